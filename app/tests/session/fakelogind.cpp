// A stand-in for logind on a private system bus: owns org.freedesktop.login1 and sends
// PrepareForSleep(true) for a line "sleep" and PrepareForSleep(false) for a line "wake" on
// its standard input. Prints "ready" once it owns the name; ends at the end of its input.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fputs("fakelogind: cannot own org.freedesktop.login1\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QString pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending += QString::fromLatin1(buffer, int(n));
        int end;
        while ((end = pending.indexOf(QLatin1Char('\n'))) >= 0) {
            const QString line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line != QLatin1String("sleep") && line != QLatin1String("wake"))
                continue;
            QDBusMessage signal = QDBusMessage::createSignal(
                QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                QStringLiteral("PrepareForSleep"));
            signal << (line == QLatin1String("sleep"));
            bus.send(signal);
            bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("GetId")));
            std::printf("sent %s\n", qPrintable(line));
            std::fflush(stdout);
        }
    });
    return QCoreApplication::exec();
}
