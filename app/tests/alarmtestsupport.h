#pragma once

// Test doubles and guards for the alarm's tests: sound, alarm window and tray behind
// their seams, the settings record, the program folder and the clock.

#include "alarm/alarmmodule.h"
#include "settings/alarmsettings.h"
#include "common/programfolder.h"
#include "sound/soundoutput.h"
#include "tray/trayicon.h"

#include <quartzel/clock.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace belvane::test {

// Records every play; a play "lasts" the given time on the manual clock, and can run
// code in the middle of the sound, as events handled while a sound plays would.
class RecordingSound final : public SoundOutput
{
public:
    bool playFile(const QString &path) override
    {
        plays << path;
        if (during)
            during();
        if (clock)
            clock->advanceMs(lengthMs);
        return result;
    }

    QStringList plays;
    std::function<void()> during;
    quartzel::ManualClock *clock = nullptr;
    qint64 lengthMs = 2000;
    bool result = true;
};

// Stands in for the alarm message window: counts showings and what had been played by
// then; the window stays loaded for the length of the showing.
class RecordingWindow final : public AlarmWindow
{
public:
    explicit RecordingWindow(const RecordingSound &sound) : m_sound(sound) {}
    bool isLoaded() const override { return m_loaded; }
    void showModal() override
    {
        ++shows;
        playsBeforeShow.push_back(int(m_sound.plays.size()));
        m_loaded = true;
        if (whileOpen)
            whileOpen();
        m_loaded = false;
    }

    int shows = 0;
    std::vector<int> playsBeforeShow;
    std::function<void()> whileOpen;

private:
    const RecordingSound &m_sound;
    bool m_loaded = false;
};

// Records what the tray is sent.
class RecordingTray final : public TrayHost
{
public:
    void notifyIcon(quint32 command, const NotifyIconData &data) override
    {
        commands.push_back(command);
        tips << trayTipText(data.szTip);
        icons.push_back(data.hIcon.cacheKey());
    }
    bool isAvailable() const override { return true; }
    QString lastTip() const { return tips.isEmpty() ? QString() : tips.last(); }
    qint64 lastIcon() const { return icons.empty() ? 0 : icons.back(); }

    std::vector<quint32> commands;
    QStringList tips;
    std::vector<qint64> icons;
};

struct ScopedSettings
{
    ScopedSettings() { buildNameTables(); }
    ~ScopedSettings()
    {
        Settings = m_saved;
        SettingsChanged = m_savedChanged;
    }
    ScopedSettings(const ScopedSettings &) = delete;
    ScopedSettings &operator=(const ScopedSettings &) = delete;

private:
    AlarmSettings m_saved = Settings;
    quartzel::Flag m_savedChanged = SettingsChanged;
};

// A program folder of its own holding Bells.wav, and a second playable wave file.
class ScopedProgramFolder
{
public:
    ScopedProgramFolder()
    {
        QFile::copy(QStringLiteral(BELVANE_TEST_BELLS_WAV), bells());
        QFile::copy(QStringLiteral(BELVANE_TEST_BELLS_WAV), alarmWave());
        setProgramFolderForTesting(m_dir.path());
    }
    ~ScopedProgramFolder() { setProgramFolderForTesting(QString()); }
    ScopedProgramFolder(const ScopedProgramFolder &) = delete;
    ScopedProgramFolder &operator=(const ScopedProgramFolder &) = delete;

    QString bells() const { return m_dir.filePath(QStringLiteral("Bells.wav")); }
    QString alarmWave() const { return m_dir.filePath(QStringLiteral("alarm.wav")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool ready() const { return QFile::exists(bells()) && QFile::exists(alarmWave()); }

private:
    QTemporaryDir m_dir;
};

struct ScopedTrayHost
{
    explicit ScopedTrayHost(TrayHost *host) { setTrayHost(host); }
    ~ScopedTrayHost() { setTrayHost(nullptr); }
    ScopedTrayHost(const ScopedTrayHost &) = delete;
    ScopedTrayHost &operator=(const ScopedTrayHost &) = delete;
};

struct ScopedAlarmWindow
{
    explicit ScopedAlarmWindow(AlarmWindow *window) { setAlarmWindow(window); }
    ~ScopedAlarmWindow() { setAlarmWindow(nullptr); }
    ScopedAlarmWindow(const ScopedAlarmWindow &) = delete;
    ScopedAlarmWindow &operator=(const ScopedAlarmWindow &) = delete;
};

} // namespace belvane::test
