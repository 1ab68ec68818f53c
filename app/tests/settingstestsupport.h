#pragma once

// Guards and builders shared by the settings tests and benchmarks. Everything that
// changes process-wide state (store location, program folder, message boxes) is undone
// by a destructor, so a failing test cannot leak into the next.

#include "settings/alarmsettings.h"
#include "common/messageboxes.h"
#include "common/programfolder.h"
#include "support/programfolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace belvane::testing {

// Points the per-user store at a fresh folder for the guard's lifetime.
class ScopedSettingsStore
{
public:
    ScopedSettingsStore() : ScopedSettingsStore(QString()) {}
    // configHome: use this folder instead of a fresh temporary one.
    explicit ScopedSettingsStore(const QString &configHome)
        : m_home(configHome.isEmpty() ? m_dir.path() : configHome)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home);
    }
    ~ScopedSettingsStore()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ScopedSettingsStore(const ScopedSettingsStore &) = delete;
    ScopedSettingsStore &operator=(const ScopedSettingsStore &) = delete;

    QString home() const { return m_home; }
    // Where QSettings puts the store for this executable's name.
    QString file() const
    {
        const QString base = programFileBaseName();
        return QDir(m_home).filePath(base + u'/' + base + QStringLiteral(".conf"));
    }
    // Writes the store file by hand, as a user editing it would.
    bool writeRaw(const QByteArray &text) const
    {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        // Invalid for a file not there yet.
        const QDateTime wasModified = QFileInfo(file()).lastModified();
        QFile f(file());
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.flush())
            return false;
        // A user's edit comes long after the program last looked at the file. Two writes
        // here can fall within the same millisecond, and a file of the same size and time
        // is one QSettings takes for unchanged and serves from its cache.
        if (wasModified.isValid() && f.fileTime(QFileDevice::FileModificationTime) <= wasModified)
            return f.setFileTime(wasModified.addSecs(1), QFileDevice::FileModificationTime);
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_home;
};

struct RecordingMessageBoxes final : MessageBoxes
{
    QStringList criticals; // "title|text"
    QStringList questions; // "title|text"
    // What every question is answered: Yes when true.
    bool answer = false;
    void critical(const QString &title, const QString &text) override
    {
        criticals << title + u'|' + text;
    }
    bool question(const QString &title, const QString &text) override
    {
        questions << title + u'|' + text;
        return answer;
    }
};

class ScopedMessageBoxes
{
public:
    ScopedMessageBoxes() { setMessageBoxes(&boxes); }
    ~ScopedMessageBoxes() { setMessageBoxes(nullptr); }
    ScopedMessageBoxes(const ScopedMessageBoxes &) = delete;
    ScopedMessageBoxes &operator=(const ScopedMessageBoxes &) = delete;
    RecordingMessageBoxes boxes;
};

// Makes a file that nobody can delete, root included: the immutable attribute of ext2/3/4,
// XFS, Btrfs and tmpfs. active() is false where the file system or the process's
// capabilities do not allow it.
class ScopedImmutableFile
{
public:
    explicit ScopedImmutableFile(const QString &path) : m_path(path.toLocal8Bit())
    {
        m_active = setImmutable(true);
    }
    ~ScopedImmutableFile()
    {
        if (m_active)
            setImmutable(false);
    }
    ScopedImmutableFile(const ScopedImmutableFile &) = delete;
    ScopedImmutableFile &operator=(const ScopedImmutableFile &) = delete;
    bool active() const { return m_active; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray m_path;
    bool m_active = false;
};

// Builds an old settings file byte by byte in its little-endian layout.
class LegacyBytes
{
public:
    LegacyBytes &u8(quint8 v)
    {
        m_bytes.append(static_cast<char>(v));
        return *this;
    }
    LegacyBytes &i16(qint16 v)
    {
        const auto u = static_cast<quint16>(v);
        return u8(static_cast<quint8>(u & 0xFF)).u8(static_cast<quint8>(u >> 8));
    }
    // A count of count bytes followed by the given bytes (which may be fewer, to cut a file).
    LegacyBytes &text(const QByteArray &bytes, int count = -1)
    {
        i16(static_cast<qint16>(static_cast<quint16>(count < 0 ? bytes.size() : count)));
        m_bytes.append(bytes);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A whole record: version 3.1.4, then the fields in file order.
struct LegacyFields
{
    qint16 enabled = -1;
    qint16 days[7] = {0, -1, -1, -1, -1, -1, 0}; // Sunday .. Saturday
    QByteArray sound;
    qint16 repeat = 1, hour = 8, minute = 0, second = 0;
    QByteArray timeName = "Medium Time";
    QByteArray dateName = "Long Date";
    QByteArray message;

    QByteArray bytes() const
    {
        LegacyBytes b;
        b.u8(3).u8(1).u8(4).i16(enabled);
        for (qint16 d : days)
            b.i16(d);
        b.text(sound).i16(repeat).i16(hour).i16(minute).i16(second);
        b.text(timeName).text(dateName).text(message);
        return b.bytes();
    }
};

} // namespace belvane::testing
