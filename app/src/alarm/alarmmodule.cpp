#include "alarm/alarmmodule.h"

#include "common/programfolder.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "sound/wavefile.h"

#include <quartzel/clock.h>

#include <QDir>

namespace belvane {

static_assert(SoundPlayer::MaxCount == MaxAlarmRepeat,
              "the player plays every repeat count the settings hold, and no more");

namespace {
QTime wholeSeconds(const QTime &t)
{
    return QTime(t.hour(), t.minute(), t.second());
}
} // namespace

QString alarmSoundToPlay(const QString &configured)
{
    if (isPlayableWaveFile(configured))
        return configured;
    return QDir(programFolder()).filePath(QString::fromLatin1(DefaultAlarmSoundFile));
}

AlarmModule::AlarmModule(ProgramSettings &settings, SoundPlayer &player, QObject *parent)
    : QObject(parent), m_settings(settings), m_player(player)
{
    connect(&m_player, &SoundPlayer::finished, this, &AlarmModule::soundEnded);
}

void AlarmModule::PlayWaveFile(qint16 count, const QString &path)
{
    m_player.play(path, count);
}

bool AlarmModule::isAlarmInProgress() const
{
    return m_phase != Phase::Idle || (m_window && m_window->isLoaded());
}

void AlarmModule::SoundAlarm(qint16 count, const QString &path)
{
    m_wentOffAt = quartzel::currentDateTime();
    emit alarmWentOff(m_wentOffAt);
    if (m_settings.Settings().AlarmSilent != quartzel::FlagFalse) {
        openWindow();
        return;
    }
    m_count = count;
    m_path = path;
    m_phase = Phase::WaitingForSound;
    // A chime still playing has its end; the alarm follows it.
    if (!m_player.isPlaying())
        startAlarmSound();
}

void AlarmModule::startAlarmSound()
{
    // Refused only while another sound plays; the alarm then follows that one's end.
    m_phase = m_player.play(m_path, m_count, &alarmSoundToPlay) ? Phase::Playing
                                                                : Phase::WaitingForSound;
}

void AlarmModule::soundEnded()
{
    switch (m_phase) {
    case Phase::Idle:
        break;
    case Phase::WaitingForSound:
        startAlarmSound();
        break;
    case Phase::Playing:
        openWindow();
        break;
    }
}

void AlarmModule::stopAlarmSound()
{
    if (m_phase == Phase::WaitingForSound)
        openWindow();
    else if (m_phase == Phase::Playing)
        m_player.stop();
}

void AlarmModule::goOffLate(qint64 lateMs)
{
    if (isAlarmInProgress())
        return;
    const AlarmSettings &s = m_settings.Settings();
    m_lateMs = lateMs;
    SoundAlarm(s.AlarmRepeat, s.AlarmSound);
    m_lateMs = 0;
}

void AlarmModule::openWindow()
{
    m_phase = Phase::Idle;
    const QDateTime wentOffAt = m_wentOffAt;
    m_wentOffAt = QDateTime();
    if (m_window)
        m_window->showAlarm(wentOffAt);
}

void AlarmModule::answerAlarmTriggered()
{
    // The clock raises the event on every tick of the alarm's second: one alarm at a time.
    if (isAlarmInProgress())
        return;
    const QDateTime now = quartzel::currentDateTime();
    // When the clocks go back, the hour before the change comes twice and the clock
    // raises the alarm in both. The user set one alarm for that day, so the second one,
    // the same second of the same date at another distance from UTC, goes unanswered.
    // A clock set back by hand keeps its distance from UTC and rings again.
    const QTime second = wholeSeconds(now.time());
    if (m_lastDate == now.date() && m_lastTime == second
        && m_lastOffsetFromUtc != now.offsetFromUtc())
        return;
    const AlarmSettings &s = m_settings.Settings();
    if (dayFlag(s, dayOfWeek(now.date())) == quartzel::FlagTrue) {
        m_lastDate = now.date();
        m_lastTime = second;
        m_lastOffsetFromUtc = now.offsetFromUtc();
        SoundAlarm(s.AlarmRepeat, s.AlarmSound);
    }
}

void AlarmModule::answerHour()
{
    PlayWaveFile(1, m_settings.Settings().HourSound);
}

void AlarmModule::answerHalfHour()
{
    PlayWaveFile(1, m_settings.Settings().HalfHourSound);
}

} // namespace belvane
