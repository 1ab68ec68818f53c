#include "common/messageboxes.h"
#include "common/offthread.h"
#include "common/programfolder.h"
#include "program/translations.h"
#include "common/versioninfo.h"
#include "session/alarmwake.h"
#include "session/belvaneservice.h"
#include "session/commandline.h"
#include "session/desktopsession.h"
#include "session/instancelock.h"
#include "program/programsession.h"
#include "settings/programsettings.h"
#include "settings/settingsstore.h"
#include "sound/soundplayer.h"
#include "tray/qttrayhost.h"
#include "tray/trayicon.h"
#include "windows/frmmain.h"
#include "windows/programstyle.h"
#include "windows/qtmessageboxes.h"

#include <QApplication>
#include <QDBusConnection>
#include <QStringList>

#include <cstdio>
#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

static void nameProgram()
{
    const belvane::VersionInfo &version = belvane::programVersionInfo();
    QCoreApplication::setApplicationName(belvane::programFileBaseName());
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
}

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // The threads beside the user-interface thread (the X event reader, the bus, short
    // file and sound-server work) allocate little: one heap shared by all of them instead
    // of a heap each, whose pages would stay with the program for its whole run. A
    // user's own setting stands.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 1);
#endif
    // With options the program only talks to the Belvane that runs, and needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Taken before the application object, which takes the startup id for itself.
    const QString activationToken = belvane::activationTokenFromEnvironment();
    if (belvane::isCommandLineCall(arguments)) {
        QCoreApplication core(argc, argv);
        nameProgram();
        belvane::installTranslations();
        return belvane::runCommandLine(QCoreApplication::arguments(), activationToken);
    }

    // The windows are small: sharing their pixels with the X server through shared memory
    // saves nothing, and costs a round trip to the server after every paint, which wakes
    // the program a second time each tick. A user's own setting stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    nameProgram();
    belvane::installTranslations();
    // The settings files are read while the main window is built.
    belvane::startReadingSettings();

    // One Belvane per session: a second start shows the first and ends. Connecting to the
    // bus (a socket, the authentication, the greeting) waits on the bus daemon; it runs on
    // a thread of its own while the main window is built, and the answer is awaited before
    // the window shows. Where no session bus can be reached, the per-user lock taken here
    // decides instead: taken at once, so that of two starts at the same moment one is
    // first.
    belvane::OffThread<QDBusConnection> connecting =
        belvane::runOffThread([] { return QDBusConnection::sessionBus(); });
    const belvane::InstanceLock instanceLock;

    QApplication::setDesktopFileName(QStringLiteral("belvane"));
    // The main window hides into the tray; closing a dialog while it is hidden must not
    // end the program. The main window's shutdown ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new belvane::ProgramStyle);

    belvane::QtMessageBoxes boxes;
    belvane::setMessageBoxes(&boxes);

    belvane::BelvaneService service;
    int result = 1;
    try {
        belvane::ProgramSettings settings;
        belvane::QtTrayHost trayHost;
        belvane::TrayIcon tray(&trayHost);
        belvane::SoundPlayer player;
        belvane::frmMain window(settings, tray, player);

        const QDBusConnection bus = connecting.result();
        if (!service.registerOn(bus) && belvane::isInstanceRunning(bus)) {
            belvane::setMessageBoxes(nullptr);
            const belvane::CommandOutcome shown = belvane::showRunningInstance(bus, activationToken);
            if (shown.exitStatus == belvane::ExitNotRunning) {
                std::fputs(qPrintable(QCoreApplication::translate(
                               "belvane::CommandLine", "Belvane is already running but does not answer")
                           + QLatin1Char('\n')),
                           stderr);
            } else if (shown.exitStatus != belvane::ExitDone) {
                std::fputs(qPrintable(shown.message + QLatin1Char('\n')), stderr);
            }
            return shown.exitStatus;
        }
        if (!bus.isConnected() && instanceLock.state() == belvane::InstanceLock::State::HeldByOther) {
            belvane::setMessageBoxes(nullptr);
            std::fputs(qPrintable(QCoreApplication::translate(
                                      "belvane::CommandLine",
                                      "Belvane is already running; without a session bus it cannot be asked "
                                      "to show its window")
                                  + QLatin1Char('\n')),
                       stderr);
            return belvane::ExitDone;
        }

        // Tray hosts are watched from here on; the window's start-up adds the icon.
        trayHost.watch();
        window.load();
        // The session's part of the buses (the system bus's connection among them) waits
        // until the window is up: the first frame needs none of it.
        const QDBusConnection systemBus = QDBusConnection::systemBus();
        belvane::DesktopSession session(&service, bus, systemBus);
        window.watchSoundServer();
        belvane::ProgramSession program(window, session);
        // The wake for the alarm, where the user asked for it; the helper is started by
        // the system bus on the first request.
        belvane::AlarmWake wake(settings, systemBus);
        QObject::connect(&wake, &belvane::AlarmWake::refused, &window, &belvane::frmMain::tellWakeRefusal);
        service.setRemote(&program);
        result = QApplication::exec();
        service.setRemote(nullptr);
    } catch (const std::exception &e) {
        service.setRemote(nullptr);
        boxes.critical(belvane::applicationTitle(), QString::fromLocal8Bit(e.what()));
    }

    belvane::setMessageBoxes(nullptr);
    return result;
}
