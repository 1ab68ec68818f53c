#pragma once

// Real pieces of a desktop session for the session tests, each started by the test and
// stopped by its process id when the guard goes: a bus daemon of our own (standing in for
// the session bus or for the system bus), an X server, and the dunst notification server.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace sessiontest {

inline void stop(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// A dbus-daemon on a socket of its own, with no services to start on demand: what is on
// it is what the test put there.
class PrivateBus
{
public:
    explicit PrivateBus(const QString &folder, const QString &name)
        : m_name(name + QString::number(++instances()))
    {
        // A socket and connection names of its own: a bus that a test before this one
        // stopped may leave its socket file and its connections behind for a moment.
        const QString socket = QDir(folder).filePath(m_name + QStringLiteral(".socket"));
        m_address = QStringLiteral("unix:path=") + socket;
        const QString config = QDir(folder).filePath(m_name + QStringLiteral(".conf"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(QStringLiteral(
                    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><listen>%1</listen>\n"
                    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                    .arg(m_address)
                    .toUtf8());
        f.close();
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        // The daemon prints its address once it listens: a socket file alone may exist a
        // moment before connections are accepted on it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                        QStringLiteral("--config-file=") + config});
        if (!m_daemon.waitForStarted(5000))
            return;
        QDeadlineTimer ready(30000);
        while (!m_daemon.canReadLine() && m_daemon.state() == QProcess::Running && !ready.hasExpired())
            m_daemon.waitForReadyRead(100);
    }
    ~PrivateBus()
    {
        for (const QString &c : m_connections)
            QDBusConnection::disconnectFromBus(c);
        stop(m_daemon);
    }
    QString address() const { return m_address; }
    bool isRunning() const { return m_daemon.state() == QProcess::Running; }
    // A connection of its own each time, as another program would have.
    QDBusConnection connect(const QString &who)
    {
        const QString name = m_name + QLatin1Char('-') + who;
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    static int &instances()
    {
        static int count = 0;
        return count;
    }

    QString m_name;
    QString m_address;
    QProcess m_daemon;
    QStringList m_connections;
};

// Xvfb on a free display, which it names itself.
class XServer
{
public:
    XServer()
    {
        m_server.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null")});
        if (!m_server.waitForStarted(5000))
            return;
        for (int i = 0; i < 200 && !m_server.canReadLine(); ++i)
            m_server.waitForReadyRead(50);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer() { stop(m_server); }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// dunst on the given X display and bus. Its context menu ("dunstctl context") goes through
// a stand-in for dmenu that records the menu and picks the line holding the word last put
// into choose().
class Dunst
{
public:
    Dunst(const QString &folder, const QString &display, const QString &busAddress)
        : m_folder(folder)
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), display);
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        const QString menu = path("dmenu.sh");
        QFile script(menu);
        if (script.open(QIODevice::WriteOnly)) {
            // The menu is written aside and moved into place: once menu.txt is there it is whole.
            script.write(QStringLiteral("#!/bin/sh\ncat > '%3'\nmv '%3' '%1'\ngrep -m1 -i -- \"$(cat '%2')\" '%1'\n")
                             .arg(path("menu.txt"), path("choice.txt"), path("menu.part"))
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        QFile config(path("dunstrc"));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral("[global]\ndmenu = %1\n").arg(menu).toUtf8());
            config.close();
        }
        m_dunst.setProcessEnvironment(m_env);
        m_dunst.setStandardOutputFile(path("dunst.log"));
        m_dunst.setStandardErrorFile(path("dunst.log"));
        m_dunst.start(QStringLiteral("dunst"), {QStringLiteral("-config"), path("dunstrc")});
        m_dunst.waitForStarted(5000);
    }
    ~Dunst() { stop(m_dunst); }

    QString path(const char *name) const { return QDir(m_folder).filePath(QLatin1String(name)); }

    // dunstctl with the server's bus; its standard output.
    QString ctl(const QStringList &arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral("dunstctl"), arguments);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    int displayed() const { return ctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt(); }
    QString history() const { return ctl({QStringLiteral("history")}); }

    // Opens the context menu of what is shown and picks the entry holding the word; the
    // menu dunst offered is returned.
    QString chooseFromMenu(const QString &word)
    {
        QFile choice(path("choice.txt"));
        if (choice.open(QIODevice::WriteOnly))
            choice.write(word.toUtf8());
        choice.close();
        QFile::remove(path("menu.txt"));
        ctl({QStringLiteral("context")});
        QFile menu(path("menu.txt"));
        (void)QTest::qWaitFor([&] { return menu.exists(); }, 20000);
        menu.open(QIODevice::ReadOnly);
        return QString::fromUtf8(menu.readAll());
    }

private:
    QString m_folder;
    QProcessEnvironment m_env;
    QProcess m_dunst;
};

} // namespace sessiontest
