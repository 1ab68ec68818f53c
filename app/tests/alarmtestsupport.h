#pragma once

// Test doubles and guards for the alarm's tests: sound, alarm window and tray behind
// their seams, and the settings record the program owns.

#include "alarm/alarmmodule.h"
#include "common/programfolder.h"
#include "settings/alarmsettings.h"
#include "settings/programsettings.h"
#include "sound/soundoutput.h"
#include "tray/trayicon.h"
#include "support/programfolder.h"

#include <quartzel/clock.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace belvane::test {

// Records every play; a play "lasts" the given time on the manual clock, and can run
// code in the middle of the sound, as events handled while a sound plays would. It
// plays on the thread that asks (it moves the test's clock), so a play has happened
// when SoundPlayer::play returns; its end still arrives queued.
class RecordingSound final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override
    {
        plays << path;
        if (during)
            during();
        if (clock)
            clock->advanceMs(lengthMs);
        if (stop)
            ++stopped;
        return result && !stop;
    }
    bool playsOnSoundThread() const override { return false; }

    QStringList plays;
    std::function<void()> during;
    quartzel::ManualClock *clock = nullptr;
    qint64 lengthMs = 2000;
    bool result = true;
    // Plays that saw the stop flag raised by their end.
    int stopped = 0;
};

// Plays on the sound thread and holds every play until the test releases it or the
// player stops it, so a test can look at the program while a sound is under way.
class BlockingSound final : public SoundOutput
{
public:
    bool playFile(const QString &path, const std::atomic<bool> &stop) override
    {
        std::unique_lock lock(m_mutex);
        m_plays << path;
        ++m_started;
        m_changed.notify_all();
        // The stop flag is a plain atomic: look at it often.
        while (m_released == 0 && !stop)
            m_changed.wait_for(lock, std::chrono::milliseconds(1));
        const bool heard = !stop;
        if (heard)
            --m_released;
        else
            ++m_stopped;
        ++m_ended;
        m_changed.notify_all();
        return heard;
    }

    // Lets one held play (or the next one) end as heard.
    void releaseOne()
    {
        std::lock_guard lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
    }
    // Waits, at most a generous while, until n plays have started / ended.
    bool waitForStarted(int n) { return waitFor([&] { return m_started >= n; }); }
    bool waitForEnded(int n) { return waitFor([&] { return m_ended >= n; }); }

    QStringList plays() const
    {
        std::lock_guard lock(m_mutex);
        return m_plays;
    }
    int started() const
    {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    int ended() const
    {
        std::lock_guard lock(m_mutex);
        return m_ended;
    }
    int stopped() const
    {
        std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    template<typename Pred>
    bool waitFor(Pred pred)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), pred);
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_plays;
    int m_started = 0;
    int m_ended = 0;
    int m_stopped = 0;
    int m_released = 0;
};

// Stands in for the alarm message window: counts showings, what had been played by then
// and the moment each was given; the window stays loaded until dismiss().
class RecordingWindow final : public AlarmWindow
{
public:
    explicit RecordingWindow(const RecordingSound &sound) : m_sound(sound) {}
    bool isLoaded() const override { return m_loaded; }
    void showAlarm(const QDateTime &wentOffAt) override
    {
        ++shows;
        playsBeforeShow.push_back(int(m_sound.plays.size()));
        shownAt.push_back(wentOffAt);
        m_loaded = true;
        if (whileOpen)
            whileOpen();
    }
    void dismiss() { m_loaded = false; }

    int shows = 0;
    std::vector<int> playsBeforeShow;
    std::vector<QDateTime> shownAt;
    std::function<void()> whileOpen;

private:
    const RecordingSound &m_sound;
    bool m_loaded = false;
};

// Records what the tray is sent.
class RecordingTray final : public TrayHost
{
public:
    void notifyIcon(TrayCommand command, const NotifyIconData &data) override
    {
        commands.push_back(command);
        tips << trayTipText(data.szTip);
        icons.push_back(data.hIcon.cacheKey());
    }
    bool isAvailable() const override { return true; }
    QString lastTip() const { return tips.isEmpty() ? QString() : tips.last(); }
    qint64 lastIcon() const { return icons.empty() ? 0 : icons.back(); }

    std::vector<TrayCommand> commands;
    QStringList tips;
    std::vector<qint64> icons;
};

// Delivers what is queued (the sound's end, the window that follows it, the clock's
// events) until nothing more is posted; bounded, since each round may post the next.
inline void deliverQueued(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::sendPostedEvents();
}

// Changes the program's record in place: edit(s) on a copy, then handed back.
inline void editSettings(ProgramSettings &settings, const std::function<void(AlarmSettings &)> &edit)
{
    AlarmSettings s = settings.Settings();
    edit(s);
    settings.setSettings(s);
}

} // namespace belvane::test
