#include "sound/soundserver.h"

#include "common/offthread.h"
#include "sound/soundlibrary.h"
#include "sound/soundoutput.h"

#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace belvane {

namespace {

// The unix sockets an address list names (PulseAudio's "unix:PATH" or a bare absolute
// path, separated by blanks), or nothing when it names anything else too: a TCP address,
// a host, an entry for another machine.
std::optional<QStringList> socketsOf(const QString &servers)
{
    QStringList sockets;
    for (const QString &entry : servers.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (entry.startsWith(QLatin1String("unix:")))
            sockets << entry.mid(5);
        else if (entry.startsWith(QLatin1Char('/')))
            sockets << entry;
        else
            return std::nullopt;
    }
    if (sockets.isEmpty())
        return std::nullopt;
    return sockets;
}

// Whether one of the client configuration files that libpulse reads names a server of its
// own; which of them libpulse would take does not matter here, only that the default
// sockets may not be the answer.
bool clientConfigNamesServer()
{
    QStringList files;
    const QString own = qEnvironmentVariable("PULSE_CLIENTCONFIG");
    if (!own.isEmpty()) {
        files << own;
    } else {
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty())
            config = QDir::homePath() + QStringLiteral("/.config");
        files << config + QStringLiteral("/pulse/client.conf")
              << QDir::homePath() + QStringLiteral("/.pulse/client.conf")
              << QStringLiteral("/etc/pulse/client.conf");
        const QDir drop(QStringLiteral("/etc/pulse/client.conf.d"));
        // (A name filter would start the expression engine too.)
        for (const QString &name : drop.entryList(QDir::Files))
            if (name.endsWith(QLatin1String(".conf")))
                files << drop.filePath(name);
    }
    // A line "default-server = <address>". Read without regular expressions: this runs at
    // start-up, and the expression engine would be the only one to start there.
    const auto namesServer = [](const QByteArray &line) {
        const QByteArray setting = line.trimmed();
        if (!setting.startsWith("default-server"))
            return false;
        const QByteArray rest = setting.mid(int(std::strlen("default-server"))).trimmed();
        return rest.startsWith('=') && !rest.mid(1).trimmed().isEmpty();
    };
    return std::any_of(files.cbegin(), files.cend(), [&](const QString &file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> lines = f.read(1 << 16).split('\n');
        return std::any_of(lines.cbegin(), lines.cend(), namesServer);
    });
}

// Where the sound server listens when that is on unix sockets only, in the order libpulse
// tries them; nothing when only libpulse can tell.
std::optional<QStringList> serverSockets()
{
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return socketsOf(qEnvironmentVariable("PULSE_SERVER"));
    if (clientConfigNamesServer())
        return std::nullopt;
    QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (runtime.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (xdg.isEmpty())
            return std::nullopt;
        runtime = xdg + QStringLiteral("/pulse");
    }
    return QStringList{runtime + QStringLiteral("/native"), QStringLiteral("/var/run/pulse/native")};
}

// Whether something listens on the unix socket at path: a connection is taken, or the
// listener's queue is full (it is there, only busy). Never waits.
bool socketTakesConnection(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (rc < 0 && errno == EINTR);
    const bool taken = rc == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return taken;
}

} // namespace

// The watch asks at start-up and every ten seconds after; asked through libpulse, that
// would load the sound library (libpulse, libsndfile and a dozen libraries behind them) at
// every start, and with it the memory and start-up time the library is kept apart to
// save. PulseAudio and PipeWire's PulseAudio server listen on a unix socket, so where the
// address is only unix sockets (PULSE_SERVER naming them, or, without it and without a
// server set in a client.conf, the per-user socket in $PULSE_RUNTIME_PATH or
// $XDG_RUNTIME_DIR/pulse, then the system-wide one) a connection to the socket answers,
// and libpulse is left unloaded until a sound plays. Any other address is asked through
// libpulse. What the socket cannot tell: a server that takes the connection but then
// refuses the client (plays then fail at once, as they do without a server), and an
// address published on the X display's root window, which libpulse takes before the
// default sockets (on a desktop it names the same per-user socket; where it names another
// server, the watch's answer can differ from what a play finds).
bool isSoundServerReachable()
{
    if (const std::optional<QStringList> sockets = serverSockets())
        return std::any_of(sockets->cbegin(), sockets->cend(), socketTakesConnection);
    SoundLibrary *library = soundLibrary();
    return library && library->isServerReachable();
}

bool canSoundBeHeard()
{
    if (!dynamic_cast<SoundServerOutput *>(soundOutput()))
        return true;
    return isSoundServerReachable();
}

SoundServerWatch::SoundServerWatch(QObject *parent) : QObject(parent) {}

SoundServerWatch::~SoundServerWatch() = default;

void SoundServerWatch::check()
{
    if (m_asking)
        return;
    m_asking = true;
    runOffThread(&isSoundServerReachable).then(this, [this](bool reachable) {
        m_asking = false;
        answer(reachable);
    });
}

void SoundServerWatch::answer(bool reachable)
{
    if (reachable == m_reachable)
        return;
    m_reachable = reachable;
    Q_EMIT reachableChanged(reachable);
}

} // namespace belvane
