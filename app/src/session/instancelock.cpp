#include "instancelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>

namespace belvane {

namespace {

QString pathOrDefault(const QString &path)
{
    return path.isEmpty() ? InstanceLock::defaultPath() : path;
}

// Whether process pid runs and is the program named app (the name QLockFile wrote): a
// process number taken over by another program does not hold the lock.
bool isRunning(qint64 pid, const QString &app)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString running = QFileInfo(exe.symLinkTarget()).fileName();
    return running.isEmpty() || app.isEmpty() || running == QFileInfo(app).fileName();
}

} // namespace

QString InstanceLock::defaultPath()
{
    const QString name = QCoreApplication::applicationName();
    const QString fileName = name + QStringLiteral("-instance.lock");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(fileName);
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when it is unset or empty;
    // the program's settings live in the same folder.
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                      + u'/' + name);
    return config.filePath(fileName);
}

InstanceLock::InstanceLock(const QString &path)
{
    const QString file = pathOrDefault(path);
    QDir().mkpath(QFileInfo(file).path());
    m_lock = std::make_unique<QLockFile>(file);
    // Held for the program's whole run: its age says nothing. A lock whose process has
    // gone is taken over all the same.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        m_state = State::Held;
    else if (m_lock->error() == QLockFile::LockFailedError)
        m_state = State::HeldByOther;
    else
        m_state = State::Unavailable;
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld(const QString &path)
{
    const QLockFile lock(pathOrDefault(path));
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return false;
    // A lock of another machine (a config folder shared over the network) cannot be
    // judged from here; it counts as held.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return isRunning(pid, app);
}

} // namespace belvane
