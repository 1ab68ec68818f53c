#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// Time texts: the four time formats of the control and the rule that decides whether a
// text is a time.
//
// Separator: every text this module produces uses ':' between hour, minute and second,
// whatever the user's locale says. The read-out, the alarm comparison and the values the
// program stores all rely on that fixed shape (the tick takes the hour from the first two
// characters and expects separators at the third and sixth place), so a locale whose
// time separator is '.' (fi_FI) must not change it. The parser accepts ':' always and,
// in addition, the locale's own time separator, so a user who types "7.30" under fi_FI
// is understood.
//
// Designators: AM/PM texts come from the locale (QLocale::system() unless a
// ScopedTimeLocale is active), falling back to "AM"/"PM" where the locale has none. They
// are read once and cached; call reloadTimeLocale() after the system locale changes.
//
// Everything here runs on the user-interface thread; the cache is not locked.
namespace quartzel::TimeModule {

// Renders `text` in `format` (0..3). A format outside 0..3 gives an empty text; a text
// that is not a time comes back unchanged.
QString FormatTimeText(const QString &text, qint32 format);

// True when `text` holds a time of day (or a date alone, meaning midnight).
bool IsValidTimeText(const QString &text);

// The strict, total parser behind both routines. Accepted forms, surrounded by optional
// blanks:
//   H:M[:S] with one or two digits each (hour 0..23, minute and second 0..59);
//   the same or a bare hour followed by a designator ("7:30:00 PM", "7 pm"), hour 1..12
//   (0 in the morning only); the locale's designators and AM/PM/A/P in any case;
//   a designator before the time ("PM 7:30", the order some locales write);
//   a date before the time, or a date alone (midnight): yyyy-MM-dd, or three numbers
//   separated by '/', '-' or '.' in the locale's short-date order (two- or four-digit year).
// Anything else, including trailing text, gives nullopt. Never reads outside `text`.
std::optional<QTime> parseTimeText(QStringView text);

// The same without the date forms: only a time of day (and designator) is taken, so a
// text with a date part, or a date alone, gives nullopt.
std::optional<QTime> parseTimeOfDayText(QStringView text);

// Renders a time of day in `format`; empty for a format outside 0..3. Milliseconds are
// ignored.
QString formatTime(QTime time, qint32 format);

// The same into a caller-owned buffer, reusing its capacity: the tick calls this twice a
// second and must not allocate. `out` is left empty for a format outside 0..3.
void formatTimeInto(QTime time, qint32 format, QString &out);

// The texts taken from the locale. `generation` changes whenever they are re-read, so
// callers that cache rendered texts know when to drop them.
struct LocaleTexts
{
    QString am;
    QString pm;
    QChar timeSeparator = u':';
    // Short-date component order: 'd', 'M', 'y' in the order the locale writes them.
    char dateOrder[3] = {'M', 'd', 'y'};
    quint64 generation = 0;
};

const LocaleTexts &localeTexts();

// Re-reads the locale texts (after a QEvent::LocaleChange, for instance).
void reloadTimeLocale();

// RAII: makes the module read its texts from `locale` instead of the system locale for the
// guard's lifetime. Guards nest; the destructor restores what was active before.
class ScopedTimeLocale
{
public:
    explicit ScopedTimeLocale(const QLocale &locale);
    ~ScopedTimeLocale();
    ScopedTimeLocale(const ScopedTimeLocale &) = delete;
    ScopedTimeLocale &operator=(const ScopedTimeLocale &) = delete;

private:
    std::optional<QLocale> m_previous;
};

} // namespace quartzel::TimeModule
