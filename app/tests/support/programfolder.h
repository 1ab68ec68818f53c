#pragma once

// The program folder (where Bells.wav and the old settings file live) pointed at a
// temporary folder for the guard's lifetime.

#include "common/programfolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace belvane::testing {

class ScopedProgramFolder
{
public:
    // bellsWave: a playable wave file copied in as Bells.wav and as a second file,
    // alarm.wav, which a test can give the alarm as the user's own; none when empty.
    explicit ScopedProgramFolder(const QString &bellsWave = QString())
    {
        if (!bellsWave.isEmpty()) {
            QFile::copy(bellsWave, bells());
            QFile::copy(bellsWave, alarmWave());
        }
        setProgramFolderForTesting(m_dir.path());
    }
    ~ScopedProgramFolder() { setProgramFolderForTesting(QString()); }
    ScopedProgramFolder(const ScopedProgramFolder &) = delete;
    ScopedProgramFolder &operator=(const ScopedProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString bells() const { return path(QStringLiteral("Bells.wav")); }
    QString alarmWave() const { return path(QStringLiteral("alarm.wav")); }
    // Whether both wave files were copied in.
    bool ready() const { return QFile::exists(bells()) && QFile::exists(alarmWave()); }

    QString legacyFile() const { return path(QStringLiteral("Belvane.ini")); }
    bool writeLegacy(const QByteArray &bytes) const
    {
        QFile f(legacyFile());
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace belvane::testing
