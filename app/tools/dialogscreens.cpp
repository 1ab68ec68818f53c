// Saves pictures of the settings dialog's five pages and of the about box, for looking
// at the layout with the fonts of the machine it runs on:
//   belvane_dialogscreens <output folder>
#include "settings/alarmsettings.h"
#include "windows/frmabout.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "windows/frmsettings.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTabWidget>
#include <QTextStream>

using namespace belvane;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Only the output folder is read; any further arguments are ignored, and with none the exit
    // code is 2.
    if (argc < 2) {
        QTextStream(stderr) << "usage: belvane_dialogscreens <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The dialog gets default alarm settings with an hour sound set, so the fields showing that
    // sound have text; ProgramSettings is built straight from them.
    AlarmSettings settings = defaultAlarmSettings();
    settings.HourSound = QStringLiteral("/usr/share/sounds/belvane/hour-chime.wav");
    ProgramSettings program(settings);
    SoundPlayer player;
    QTextStream log(stdout);
    log << "style " << app.style()->name() << ", font " << app.font().toString() << "\n";

    frmSettings dialog(program, player);
    dialog.show();
    for (int page = 0; page < 5; ++page) {
        dialog.TabStrip1->setCurrentIndex(page);
        // processEvents runs the tab switch's pending layout and paint events before the picture
        // is taken.
        QApplication::processEvents();
        const QString file = out.absoluteFilePath(QStringLiteral("settings-page%1.png").arg(page + 1));
        // grab() renders the widget itself, without the window-manager frame; a failed save ends
        // with exit code 1, keeping pictures already written.
        if (!dialog.grab().save(file))
            return 1;
        log << file << "\n";
    }
    dialog.reject();

    frmAbout about(nullptr);
    about.show();
    QApplication::processEvents();
    const QString file = out.absoluteFilePath(QStringLiteral("about.png"));
    if (!about.grab().save(file))
        return 1;
    log << file << "\n";
    return 0;
}
