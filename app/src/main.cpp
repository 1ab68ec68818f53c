/*
 * Starts the program: names it, installs Qt message boxes, then builds the settings, tray, sound
 * player and main window and runs the event loop. An exception from any of these is shown in a
 * critical message box, and the program exits with 1.
 */
#include "common/messageboxes.h"
#include "common/programfolder.h"
#include "common/versioninfo.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "tray/qttrayhost.h"
#include "tray/trayicon.h"
#include "windows/frmmain.h"
#include "windows/qtmessageboxes.h"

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

    // Stays 1 when construction or the event loop throws.
    int result = 1;
    // The objects live inside the try block, so they are destroyed before the message boxes are
    // unregistered.
    try {
        belvane::ProgramSettings settings;
        belvane::QtTrayHost trayHost;
        belvane::TrayIcon tray(&trayHost);
        belvane::SoundPlayer player;
        belvane::frmMain window(settings, tray, player);
        window.load();
        window.watchSoundServer();
        result = QApplication::exec();
    } catch (const std::exception &e) {
        boxes.critical(belvane::applicationTitle(), QString::fromLocal8Bit(e.what()));
    }

    // Unregistered while boxes still exists; boxes is destroyed when main returns.
    belvane::setMessageBoxes(nullptr);
    return result;
}
