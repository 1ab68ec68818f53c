#include "frmmain.h"
#include "messageboxes.h"
#include "programfolder.h"
#include "qtmessageboxes.h"
#include "qttrayhost.h"
#include "trayicon.h"
#include "versioninfo.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const belvane::VersionInfo &version = belvane::programVersionInfo();
    QApplication::setApplicationName(belvane::programFileBaseName());
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    QApplication::setDesktopFileName(QStringLiteral("belvane"));
    // The main window hides into the tray; closing a dialog while it is hidden must not
    // end the program. The main window's shutdown ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    belvane::QtMessageBoxes boxes;
    belvane::setMessageBoxes(&boxes);
    belvane::QtTrayHost tray;
    belvane::setTrayHost(&tray);

    int result = 1;
    try {
        belvane::frmMain window;
        window.load();
        result = QApplication::exec();
    } catch (const std::exception &e) {
        boxes.critical(belvane::applicationTitle(), QString::fromLocal8Bit(e.what()));
    }

    belvane::setTrayHost(nullptr);
    belvane::setMessageBoxes(nullptr);
    return result;
}
