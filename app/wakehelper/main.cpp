// belvane-wake-helper: started by the system bus when a user's Belvane asks to have the
// computer woken for its alarm. Runs as root, owns org.belvane.WakeHelper, and ends after a
// minute without calls: the wakes themselves are kept by systemd.
#include "systemdwaketimers.h"
#include "wakehelper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include <syslog.h>

namespace {

constexpr int IdleExitMs = 60000;

} // namespace

int main(int argc, char *argv[])
{
    // "--log-to-stderr" copies the log to standard error as well, for a bus daemon whose
    // output is read (tests); the system's log has it either way.
    const bool copyToStderr = argc == 2 && std::strcmp(argv[1], "--log-to-stderr") == 0;
    if (argc > 1 && !copyToStderr) {
        std::fputs("usage: belvane-wake-helper (started by the system bus)\n", stderr);
        return 2;
    }
    openlog("belvane-wake-helper", LOG_PID | (copyToStderr ? LOG_PERROR : 0), LOG_DAEMON);

    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        syslog(LOG_ERR, "cannot connect to the system bus");
        return 1;
    }
    belvane::SystemdWakeTimers timers(bus);
    belvane::WakeHelper helper(bus, timers);
    if (!bus.registerObject(QLatin1String(belvane::WakeHelperPath), &helper,
                            QDBusConnection::ExportScriptableSlots)
        || !bus.registerService(QLatin1String(belvane::WakeHelperService))) {
        syslog(LOG_ERR, "cannot own %s on the system bus", belvane::WakeHelperService);
        return 1;
    }

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(IdleExitMs);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    QObject::connect(&helper, &belvane::WakeHelper::called, &idle, qOverload<>(&QTimer::start));
    idle.start();
    return QCoreApplication::exec();
}
