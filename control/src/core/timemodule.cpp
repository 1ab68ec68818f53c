/*
 * Parses and formats the control's time texts against locale texts cached in one function-local
 * static. localeTexts() reads the AM/PM texts, time separator and short-date order on first use;
 * ScopedTimeLocale and reloadTimeLocale() read them again and bump the generation. parseText()
 * tries a leading designator, then a time alone, then a date with an optional time, all through
 * one bounds-checked Cursor. formatTimeInto() writes the fixed H:MM:SS shape straight into the
 * caller's buffer, with the cached designator appended in the twelve-hour formats.
 */
#include "timemodule.h"

#include "quartzel/enums.h"

#include <QDate>

#include <array>

namespace quartzel::TimeModule {

namespace {

// override is set only while a ScopedTimeLocale lives; loaded stays false until the first
// localeTexts() call, so nothing reads the locale before then.
struct LocaleState
{
    std::optional<QLocale> override;
    LocaleTexts texts;
    bool loaded = false;
};

LocaleState &localeState()
{
    static LocaleState state;
    return state;
}

// The character the locale writes between hour and minute; ':' when the pattern has none.
QChar timeSeparatorOf(const QLocale &locale)
{
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    // Skips to the first hour letter, then past the whole run of them, so for "HH.mm" the
    // character at i is '.'; a letter, digit, space or quote there gives ':'.
    while (i < pattern.size() && pattern[i] != u'h' && pattern[i] != u'H')
        ++i;
    while (i < pattern.size() && (pattern[i] == u'h' || pattern[i] == u'H'))
        ++i;
    if (i < pattern.size()) {
        const QChar c = pattern[i];
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u':';
}

void dateOrderOf(const QLocale &locale, char (&order)[3])
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    int found = 0;
    bool quoted = false;
    // Only the first d, M and y count and quoted letters are skipped, so "dd.MM.yyyy" gives d, M,
    // y.
    bool seen[3] = {false, false, false}; // d, M, y
    for (QChar c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        const int slot = c == u'd' ? 0 : c == u'M' ? 1 : c == u'y' ? 2 : -1;
        if (slot < 0 || seen[slot])
            continue;
        seen[slot] = true;
        if (found < 3)
            order[found++] = "dMy"[slot];
    }
    // A pattern lacking one of the three falls back to month, day, year.
    if (found != 3) {
        order[0] = 'M';
        order[1] = 'd';
        order[2] = 'y';
    }
}

void loadTexts(LocaleState &st)
{
    const QLocale locale = st.override ? *st.override : QLocale::system();
    LocaleTexts &t = st.texts;
    t.am = locale.amText();
    t.pm = locale.pmText();
    // A locale with blank designators would make the twelve-hour formats end in a bare space, so
    // the English texts stand in.
    if (t.am.trimmed().isEmpty())
        t.am = QStringLiteral("AM");
    if (t.pm.trimmed().isEmpty())
        t.pm = QStringLiteral("PM");
    t.timeSeparator = timeSeparatorOf(locale);
    dateOrderOf(locale, t.dateOrder);
    // Incremented on every load, the first included, so a caller holding an older value knows its
    // rendered texts are stale.
    ++t.generation;
    st.loaded = true;
}

// A cursor over the text under parse; every read is bounds-checked.
class Cursor
{
public:
    explicit Cursor(QStringView text) : m_text(text) {}

    qsizetype pos() const { return m_pos; }
    void seek(qsizetype p) { m_pos = p; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // A null QChar at the end lets callers compare peek() without checking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }

    bool skipSpaces()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && peek().isSpace())
            ++m_pos;
        // The return value tells whether anything was skipped; parseText uses it to require a
        // blank between a date and its time.
        return m_pos > start;
    }

    bool accept(QChar c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // An unsigned ASCII number of 1..maxDigits digits; fails on a longer run of digits.
    std::optional<int> number(int maxDigits, int *digits = nullptr)
    {
        int value = 0;
        int count = 0;
        while (!atEnd() && peek() >= u'0' && peek() <= u'9') {
            // The count is checked before the digit is taken: with maxDigits 2, "123" fails at the
            // third digit instead of reading 12 and leaving 3.
            if (++count > maxDigits)
                return std::nullopt;
            value = value * 10 + (peek().unicode() - u'0');
            ++m_pos;
        }
        if (count == 0)
            return std::nullopt;
        if (digits)
            *digits = count;
        return value;
    }

    // Morning (false) or afternoon (true) when a designator starts here. The match must
    // end the word: "PMX" is no designator.
    std::optional<bool> designator(const LocaleTexts &texts)
    {
        struct Candidate
        {
            QStringView text;
            bool pm;
        };
        const std::array<Candidate, 6> candidates{{
            {texts.am, false},
            {texts.pm, true},
            {u"AM", false},
            {u"PM", true},
            {u"A", false},
            {u"P", true},
        }};
        const QStringView rest = m_text.sliced(m_pos);
        qsizetype bestLength = 0;
        bool bestPm = false;
        // The longest match wins, so "PM" beats "P"; a candidate no longer than the best so far is
        // skipped, so a locale text equal to a fallback changes nothing.
        for (const Candidate &c : candidates) {
            if (c.text.isEmpty() || c.text.size() <= bestLength)
                continue;
            if (!rest.startsWith(c.text, Qt::CaseInsensitive))
                continue;
            // Only a following letter spoils the match: "PMX" is rejected, while "PM" followed by
            // a space or digit is taken.
            if (rest.size() > c.text.size() && rest[c.text.size()].isLetter())
                continue;
            bestLength = c.text.size();
            bestPm = c.pm;
        }
        if (bestLength == 0)
            return std::nullopt;
        m_pos += bestLength;
        return bestPm;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

bool isTimeSeparator(QChar c, const LocaleTexts &texts)
{
    return c == u':' || c == texts.timeSeparator;
}

// H:M[:S] or a bare hour, then an optional designator, then the end of the text.
// `prefix` is a designator that stood before the time.
std::optional<QTime> parseTimePart(Cursor &cur, const LocaleTexts &texts, std::optional<bool> prefix)
{
    const auto hour = cur.number(2);
    if (!hour)
        return std::nullopt;
    int minute = 0;
    int second = 0;
    bool hasMinutes = false;
    // The separator met after the hour must repeat before the seconds, so "7:30.15" fails even
    // where '.' is the locale's separator.
    const QChar sep = cur.peek();
    if (!cur.atEnd() && isTimeSeparator(sep, texts)) {
        cur.accept(sep);
        const auto m = cur.number(2);
        if (!m)
            return std::nullopt;
        minute = *m;
        hasMinutes = true;
        if (cur.accept(sep)) {
            const auto s = cur.number(2);
            if (!s)
                return std::nullopt;
            second = *s;
        }
    }
    cur.skipSpaces();
    std::optional<bool> pm = prefix;
    // A designator before the time rules out a second one after it: "PM 7:30 PM" leaves text and
    // fails.
    if (!prefix) {
        pm = cur.designator(texts);
        cur.skipSpaces();
    }
    if (!cur.atEnd())
        return std::nullopt;
    // A bare hour is a time only with a designator: "7" gives nullopt, "7 pm" gives 19:00.
    if (!hasMinutes && !pm)
        return std::nullopt;
    if (minute > 59 || second > 59)
        return std::nullopt;
    int h = *hour;
    if (pm) {
        if (h > 12 || (h == 0 && *pm))
            return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12, 7 PM becomes 19; 0 AM is 0, and 0 PM was refused above.
        h = h % 12 + (*pm ? 12 : 0);
    } else if (h > 23) {
        return std::nullopt;
    }
    return QTime(h, minute, second);
}

// Three numbers with one separator ('/', '-' or '.'): a leading four-digit year means
// year-month-day, otherwise the locale's short-date order. Two-digit years fall in
// 1930..2029.
std::optional<QDate> parseDatePart(Cursor &cur, const LocaleTexts &texts)
{
    int digits[3] = {0, 0, 0};
    int values[3] = {0, 0, 0};
    QChar sep;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            const QChar c = cur.peek();
            // The first separator fixes the one the third number needs: "1/2-2024" fails.
            if (i == 1) {
                if (c != u'/' && c != u'-' && c != u'.')
                    return std::nullopt;
                sep = c;
            } else if (c != sep) {
                return std::nullopt;
            }
            cur.accept(c);
        }
        const auto v = cur.number(4, &digits[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int yearDigits = 0;
    // A leading four-digit number means year, month, day whatever the locale's order; "2024-1-5"
    // is 5 January 2024.
    if (digits[0] == 4) {
        year = values[0];
        yearDigits = 4;
        month = values[1];
        day = values[2];
        if (digits[1] > 2 || digits[2] > 2)
            return std::nullopt;
    } else {
        for (int i = 0; i < 3; ++i) {
            switch (texts.dateOrder[i]) {
            case 'y':
                year = values[i];
                yearDigits = digits[i];
                break;
            case 'M':
                if (digits[i] > 2)
                    return std::nullopt;
                month = values[i];
                break;
            default:
                if (digits[i] > 2)
                    return std::nullopt;
                day = values[i];
                break;
            }
        }
    }
    // Two-digit years: 29 becomes 2029, 30 becomes 1930. A one- or three-digit year is refused.
    if (yearDigits == 2)
        year += year < 30 ? 2000 : 1900;
    else if (yearDigits != 4)
        return std::nullopt;
    // QDate rejects month 13, day 0 or 30 February, so range checks happen here.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Advances p by two characters; the values given are hours, minutes and seconds, all below 60.
void writeTwoDigits(QChar *&p, int v)
{
    *p++ = QChar(u'0' + v / 10);
    *p++ = QChar(u'0' + v % 10);
}

} // namespace

// Loads lazily, so the first caller pays for reading the locale.
const LocaleTexts &localeTexts()
{
    LocaleState &st = localeState();
    if (!st.loaded)
        loadTexts(st);
    return st.texts;
}

void reloadTimeLocale()
{
    loadTexts(localeState());
}

// The previous override, possibly none, is copied before being replaced, so nested guards unwind
// in reverse order and each restores its predecessor.
ScopedTimeLocale::ScopedTimeLocale(const QLocale &locale)
    : m_previous(localeState().override)
{
    localeState().override = locale;
    reloadTimeLocale();
}

ScopedTimeLocale::~ScopedTimeLocale()
{
    localeState().override = m_previous;
    reloadTimeLocale();
}

namespace {

std::optional<QTime> parseText(QStringView text, bool withDate)
{
    const LocaleTexts &texts = localeTexts();
    Cursor cur(text);
    cur.skipSpaces();
    // Kept so the date attempt can restart after a failed time attempt has moved the cursor.
    const qsizetype start = cur.pos();

    // After a leading designator only a time may follow; no date is tried.
    if (const auto prefix = cur.designator(texts)) {
        cur.skipSpaces();
        return parseTimePart(cur, texts, prefix);
    }

    // A time alone comes first: under a locale whose time separator is '.', "10.11.12" is
    // the time a user typed, not a date.
    if (auto t = parseTimePart(cur, texts, std::nullopt))
        return t;
    if (!withDate)
        return std::nullopt;

    cur.seek(start);
    if (!parseDatePart(cur, texts))
        return std::nullopt;
    // An optional comma may follow the date. "2024-01-05" alone is midnight, "2024-01-05 7:30" is
    // 7:30, but "2024-01-05,7:30" fails for want of a blank.
    cur.accept(u',');
    const bool spaced = cur.skipSpaces();
    if (cur.atEnd())
        return QTime(0, 0, 0);
    if (!spaced)
        return std::nullopt;
    // After a date the time may still carry its designator in front, as in "5/1/2024 PM 7:30".
    const auto prefix = cur.designator(texts);
    if (prefix)
        cur.skipSpaces();
    return parseTimePart(cur, texts, prefix);
}

} // namespace

std::optional<QTime> parseTimeText(QStringView text)
{
    return parseText(text, true);
}

std::optional<QTime> parseTimeOfDayText(QStringView text)
{
    return parseText(text, false);
}

bool IsValidTimeText(const QString &text)
{
    return parseTimeText(text).has_value();
}

void formatTimeInto(QTime time, qint32 format, QString &out)
{
    // A format outside 0..3 or an invalid time leaves the buffer empty instead of partly written.
    if (!isValidTimeFormat(format) || !time.isValid()) {
        out.resize(0);
        return;
    }
    const bool twelve = isTwelveHourFormat(format);
    const bool leadZero = format == ecTwelveLeadZero || format == ecTwentyFourLeadZero;
    int hour = time.hour();
    const QString *designator = nullptr;
    if (twelve) {
        const LocaleTexts &texts = localeTexts();
        designator = hour < 12 ? &texts.am : &texts.pm;
        // 00:15 reads 12:15:00 AM and 13:05 reads 1:05:00 PM.
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    const bool twoDigitHour = leadZero || hour >= 10;
    // "7:05:09" is 7 characters and "07:05:09" or "13:05:09" is 8; a designator adds a space and
    // its own length, so "1:05:00 PM" is 10. The buffer is sized exactly, then written through a
    // raw pointer.
    const qsizetype length = (twoDigitHour ? 8 : 7) + (designator ? 1 + designator->size() : 0);
    out.resize(length);
    QChar *p = out.data();
    if (twoDigitHour)
        writeTwoDigits(p, hour);
    else
        *p++ = QChar(u'0' + hour);
    *p++ = u':';
    writeTwoDigits(p, time.minute());
    *p++ = u':';
    writeTwoDigits(p, time.second());
    if (designator) {
        *p++ = u' ';
        for (QChar c : *designator)
            *p++ = c;
    }
}

QString formatTime(QTime time, qint32 format)
{
    QString out;
    formatTimeInto(time, format, out);
    return out;
}

QString FormatTimeText(const QString &text, qint32 format)
{
    // The format is checked before parsing, so a bad format gives an empty text even when the
    // input is not a time.
    if (!isValidTimeFormat(format))
        return QString();
    const auto time = parseTimeText(text);
    if (!time)
        return text;
    return formatTime(*time, format);
}

} // namespace quartzel::TimeModule
