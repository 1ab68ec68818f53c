#include "clocktick.h"

#include "colors.h"
#include "segmentrenderer.h"
#include "timemodule.h"

namespace quartzel {

namespace {

// Marks an event's handler as running for the length of the call, also when it throws.
class RaisingGuard
{
public:
    explicit RaisingGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RaisingGuard() { m_flag = false; }
    RaisingGuard(const RaisingGuard &) = delete;
    RaisingGuard &operator=(const RaisingGuard &) = delete;

private:
    bool &m_flag;
};

int digitAt(const QString &text, qsizetype i)
{
    if (i >= text.size())
        return -1;
    const char16_t c = text[i].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

// The two-digit number at `i`, or -1 when either character is not a digit.
int twoDigitsAt(const QString &text, qsizetype i)
{
    const int hi = digitAt(text, i);
    const int lo = digitAt(text, i + 1);
    return hi < 0 || lo < 0 ? -1 : hi * 10 + lo;
}

// One latch step: raise when the condition holds and neither the latch nor a running
// handler of the same event says it has been raised; clear the latch once it no longer
// holds.
template <typename Raise>
void latchStep(bool matches, Flag &latch, bool &raising, Raise raise)
{
    if (matches) {
        if (latch == FlagFalse && !raising) {
            {
                RaisingGuard guard(raising);
                raise();
            }
            latch = FlagTrue;
        }
    } else if (latch == FlagTrue) {
        latch = FlagFalse;
    }
}

} // namespace

void ClockTick::refreshAlarmText(const QString &alarmTime, qint32 format)
{
    const quint64 generation = TimeModule::localeTexts().generation;
    if (format == m_alarmFormatSource && generation == m_alarmLocaleGeneration
        && alarmTime == m_alarmTimeSource) {
        return;
    }
    m_alarmText = TimeModule::FormatTimeText(alarmTime, format);
    m_alarmTimeSource = alarmTime;
    m_alarmFormatSource = format;
    m_alarmLocaleGeneration = generation;
}

void ClockTick::Tick(QTime sampled, const TickProperties &props, SegmentRenderer &renderer,
                     const QPalette &palette, TickEvents &events)
{
    form(sampled, props);
    PaintShown(props, renderer, palette);
    raiseEvents(props, events);
}

void ClockTick::Tick(QTime sampled, const TickProperties &props, TickEvents &events)
{
    form(sampled, props);
    raiseEvents(props, events);
}

void ClockTick::form(QTime sampled, const TickProperties &props)
{
    const qint32 format = props.TimeFormat;
    const bool twelveHour = isTwelveHourFormat(format);

    // Whole seconds only: two ticks within one second must form the same texts. A time
    // that is no time (a clock source that failed) forms empty texts: every cell stays
    // unlit and no event is raised, rather than showing and chiming a made-up midnight.
    const QTime now = sampled.isValid() ? QTime(sampled.hour(), sampled.minute(), sampled.second())
                                        : QTime();
    m_shownValid = now.isValid();
    TimeModule::formatTimeInto(now, ecTwentyFourLeadZero, m_displayText);

    // The current-time text is DisplayText rendered in the control's format; since
    // DisplayText is the canonical 24-hour text of `now`, rendering `now` directly gives
    // the same text without a parse.
    TimeModule::formatTimeInto(now, format, m_currentText);
    refreshAlarmText(props.AlarmTime, format);

    if (twelveHour && now.isValid()) {
        const int h = now.hour();
        m_isAM = toFlag(h < 12);
        const int h12 = h == 0 ? 12 : h > 12 ? h - 12 : h;
        m_displayText[0] = QChar(u'0' + h12 / 10);
        m_displayText[1] = QChar(u'0' + h12 % 10);
    }

    // Separators that do not flash are lit whenever the read-out has one; the blink turns
    // once a tick.
    if (!isTrue(props.Flash) && m_displayText.left(8).contains(u':'))
        m_separatorOn = FlagTrue;
    m_shownSeparatorOn = m_separatorOn;
    m_separatorOn = Flag(~m_separatorOn);
}

void ClockTick::PaintShown(const TickProperties &props, SegmentRenderer &renderer, const QPalette &palette) const
{
    const QRgb fore = resolveColor(props.ForeColor, palette);
    const QRgb unlit = resolveColor(props.DigitalBackColor, palette);
    const qint32 format = props.TimeFormat;
    const bool twelveHour = isTwelveHourFormat(format);

    renderer.DrawUnlitDigits(unlit);

    const bool noLeadZero = format == ecTwelveNoLeadZero || format == ecTwentyFourNoLeadZero;
    for (int cell = 0; cell < 8 && cell < m_displayText.size(); ++cell) {
        const QChar c = m_displayText[cell];
        if (c == u':') {
            renderer.DrawSeparator(cell, isTrue(m_shownSeparatorOn) ? fore : unlit);
            continue;
        }
        const int digit = digitAt(m_displayText, cell);
        if (digit < 0 || (digit == 0 && cell == 0 && noLeadZero))
            continue;
        renderer.DrawDigit(cell, digit, fore);
    }

    renderer.DrawUnlitAmPm(unlit);
    if (props.Style == ecLong && twelveHour && m_shownValid)
        renderer.DrawAmPmIndicator(m_isAM == FlagTrue, resolveColor(props.AMPMColor, palette));

    renderer.DrawUnlitAlarm(unlit);
    if (isTrue(props.AlarmEnabled) && props.Style == ecLong)
        renderer.DrawAlarmIndicator(resolveColor(props.AlarmColor, palette));
}

void ClockTick::raiseEvents(const TickProperties &props, TickEvents &events)
{
    // An empty text is no time: with a format outside 0..3 both texts are empty and must
    // not count as a match.
    const bool alarmMatches = isTrue(props.AlarmEnabled) && !m_currentText.isEmpty()
        && m_currentText == m_alarmText;
    latchStep(alarmMatches, m_alarmLatch, m_raisingAlarm, [&] { events.AlarmTriggered(); });

    // The hour and the half hour read DisplayText as it stands now: a tick run inside the
    // alarm handler may have rewritten it, and its later time is the one that must decide
    // the latches.
    const bool fullHour = twoDigitsAt(m_displayText, 3) == 0 && twoDigitsAt(m_displayText, 6) == 0;
    latchStep(fullHour, m_hourLatch, m_raisingHour, [&] { events.Hour(); });

    const bool halfHour = twoDigitsAt(m_displayText, 3) == 30 && twoDigitsAt(m_displayText, 6) == 0;
    latchStep(halfHour, m_halfHourLatch, m_raisingHalfHour, [&] { events.HalfHour(); });
}

} // namespace quartzel
