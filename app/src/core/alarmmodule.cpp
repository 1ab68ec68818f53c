#include "alarmmodule.h"

#include "alarmsettings.h"
#include "programfolder.h"
#include "soundoutput.h"
#include "wavefile.h"

#include <quartzel/clock.h>

#include <QCoreApplication>
#include <QDir>

namespace belvane {

namespace {
AlarmWindow *&installedWindow()
{
    static AlarmWindow *window = nullptr;
    return window;
}

// Set while SoundAlarm runs: from the first note until the modal show returns.
bool &sounding()
{
    static bool flag = false;
    return flag;
}

QDateTime &wentOffAt()
{
    static QDateTime moment;
    return moment;
}

// Where on the wall clock the last alarm went off, and at which distance from UTC.
struct LastAlarm
{
    QDate date;
    QTime time;
    int offsetFromUtc = 0;
};

LastAlarm &lastAlarm()
{
    static LastAlarm last;
    return last;
}

QTime wholeSeconds(const QTime &t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

quartzel::Flag dayFlag(const AlarmSettings &s, int day)
{
    switch (day) {
    case 1: return s.AlarmSunday;
    case 2: return s.AlarmMonday;
    case 3: return s.AlarmTuesday;
    case 4: return s.AlarmWednesday;
    case 5: return s.AlarmThursday;
    case 6: return s.AlarmFriday;
    case 7: return s.AlarmSaturday;
    default: return quartzel::FlagFalse;
    }
}
} // namespace

AlarmWindow *alarmWindow()
{
    return installedWindow();
}

void setAlarmWindow(AlarmWindow *window)
{
    installedWindow() = window;
}

int dayOfWeek(const QDate &date)
{
    // QDate counts Monday 1 .. Sunday 7.
    return date.dayOfWeek() % 7 + 1;
}

QString alarmSoundToPlay(const QString &configured)
{
    if (isPlayableWaveFile(configured))
        return configured;
    return QDir(programFolder()).filePath(QString::fromLatin1(DefaultAlarmSoundFile));
}

void PlayWaveFile(const qint16 &count, const QString &path)
{
    const qint16 times = count;
    for (qint16 i = 1; i <= times && i > 0; ++i) {
        playWaveOnce(path);
        QCoreApplication::processEvents();
    }
}

bool isAlarmInProgress()
{
    return sounding() || (alarmWindow() && alarmWindow()->isLoaded());
}

void SoundAlarm(const qint16 &count, const QString &path)
{
    sounding() = true;
    wentOffAt() = quartzel::currentDateTime();
    struct Reset
    {
        ~Reset()
        {
            sounding() = false;
            wentOffAt() = QDateTime();
        }
    } reset;
    if (Settings.AlarmSilent == quartzel::FlagFalse)
        PlayWaveFile(count, alarmSoundToPlay(path));
    // The events handled between the plays may have ended the program's main window.
    if (AlarmWindow *window = alarmWindow())
        window->showModal();
}

QDateTime alarmWentOffAt()
{
    return wentOffAt();
}

quartzel::Flag AlarmIsArmed(const AlarmSettings &record)
{
    if (record.AlarmEnabled != quartzel::FlagTrue)
        return quartzel::FlagFalse;
    for (int day = 1; day <= 7; ++day)
        if (dayFlag(record, day) != quartzel::FlagFalse)
            return quartzel::FlagTrue;
    return quartzel::FlagFalse;
}

void answerAlarmTriggered()
{
    // The clock raises the event again on every tick of the alarm's second until the
    // answer returns, and the answer returns only when the window closes or hides: one
    // alarm at a time.
    if (isAlarmInProgress())
        return;
    const QDateTime now = quartzel::currentDateTime();
    // When the clocks go back, the hour before the change comes twice and the clock
    // raises the alarm in both. The user set one alarm for that day, so the second one,
    // the same second of the same date at another distance from UTC, goes unanswered.
    // A clock set back by hand keeps its distance from UTC and rings again.
    LastAlarm &last = lastAlarm();
    const QTime second = wholeSeconds(now.time());
    if (last.date == now.date() && last.time == second && last.offsetFromUtc != now.offsetFromUtc())
        return;
    if (dayFlag(Settings, dayOfWeek(now.date())) == quartzel::FlagTrue) {
        last = {now.date(), second, now.offsetFromUtc()};
        SoundAlarm(Settings.AlarmRepeat, Settings.AlarmSound);
    }
}

void answerHour()
{
    PlayWaveFile(1, Settings.HourSound);
}

void answerHalfHour()
{
    PlayWaveFile(1, Settings.HalfHourSound);
}

} // namespace belvane
