// The alarm message's placeholders, the two time patterns and the two date names.

#include "settings/alarmsettings.h"
#include "alarmtestsupport.h"
#include "alarm/messageexpansion.h"

#include <QLocale>
#include <QTest>

#include <memory>

using namespace belvane;
using namespace belvane::test;

// Each test calls expandMessage with a fixed time and name, or ConvertMessage through the clock
// seam, and compares the whole expanded text.
class TestMessageExpansion : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. It resets Settings, so a format set by one row does not
    // carry into the next, and rebuilds the name tables from the current default locale.
    void init()
    {
        buildNameTables();
        Settings = AlarmSettings{};
    }

    // The worked examples, at 08:00:00 on Thursday 14 March 2024 on the 12-hour clock.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        // With default settings %T comes out on the 12-hour clock with AM or PM.
        QTest::newRow("default message") << "Good morning %N is %T" << "Good morning Ada Lovelace is 08:00:00 AM";
        // At 08:00, %H gives 8 and %M gives 0, with no padding.
        QTest::newRow("hour and minute without leading zeros") << "%H:%M" << "8:0";
        QTest::newRow("two percent signs give one") << "100%%" << "100%";
        QTest::newRow("a percent sign at the end is dropped") << "50%" << "50";
        // An unknown letter keeps its percent sign, and the trailing lone percent is then dropped,
        // giving "%x".
        QTest::newRow("no placeholder: the percent stays with its letter") << "%x%" << "%x";
        // The %% pair is used up first, so the T after it is plain text.
        QTest::newRow("escaped percent before T") << "%%T" << "%T";
        QTest::newRow("weekday name as the table spells it") << "%W" << "Thursaday";
        QTest::newRow("day of month and year") << "%d.%Y" << "14.2024";
    }

    void workedExamples()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // expandMessage must leave the message it was given unchanged.
        const QString before = message;
        QCOMPARE(expandMessage(message, m_morning, QStringLiteral("Ada Lovelace"), Settings), expected);
        QCOMPARE(message, before);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("expected");

        const QDateTime evening(QDate(2024, 2, 5), QTime(20, 7, 9));
        const QString twelve = QStringLiteral("hh:mm:ss AM/PM");
        const QString day = QStringLiteral("hh:mm:ss");
        // Each lower-case letter gives the same as its capital. At 20:07:09 this means 7 for the
        // minute and 9 for the second.
        QTest::newRow("lower-case letters give the same") << "%t %h %m %s %w %y %n" << evening << twelve << "08:07:09 PM 20 7 9 Monday 2024 Ada";
        QTest::newRow("24-hour pattern") << "%T" << evening << day << "20:07:09";
        // Hour 0 shows as 12 AM, and hour 12 as 12 PM.
        QTest::newRow("midnight on the 12-hour clock") << "%T" << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << twelve << "12:00:00 AM";
        QTest::newRow("noon on the 12-hour clock") << "%T" << QDateTime(QDate(2024, 1, 1), QTime(12, 30, 5)) << twelve << "12:30:05 PM";
        QTest::newRow("last second of the day") << "%T" << QDateTime(QDate(2024, 1, 1), QTime(23, 59, 59)) << twelve << "11:59:59 PM";
        // A time format other than the two patterns goes straight to the date-time formatter, so
        // "HH-mm" gives 20-07.
        QTest::newRow("other time format goes to the formatter") << "%T" << evening << "HH-mm" << "20-07";
        QTest::newRow("month number") << "%O" << evening << twelve << "2";
        QTest::newRow("month name as the table spells it") << "%o" << evening << twelve << "Febuary";
        // The minute is %M or %m. The month is %O for its number and %o for its name.
        QTest::newRow("M is the minute, not the month") << "%M/%m" << evening << twelve << "7/7";
        QTest::newRow("Sunday is day 1") << "%W" << QDateTime(QDate(2024, 3, 10), QTime(9, 0)) << twelve << "Sunday";
        QTest::newRow("Saturday is day 7") << "%W" << QDateTime(QDate(2024, 3, 16), QTime(9, 0)) << twelve << "Saturday";
        QTest::newRow("q is no placeholder") << "%q%Q" << evening << twelve << "%q%Q";
        // A percent sign before a character that is no placeholder letter stays together with it.
        QTest::newRow("percent before a space") << "% x" << evening << twelve << "% x";
        // The placeholders are not padded: 20, 7 and 9 run together into 2079.
        QTest::newRow("only placeholders") << "%H%M%S" << evening << twelve << "2079";
        QTest::newRow("empty message") << "" << evening << twelve << "";
        QTest::newRow("a lone percent") << "%" << evening << twelve << "";
        // The first two signs give one percent sign, and the third, left at the end, is dropped.
        QTest::newRow("three percent signs") << "%%%" << evening << twelve << "%";
        QTest::newRow("non-ASCII text around a placeholder") << "Grüße %N ☀" << evening << twelve << "Grüße Ada ☀";
    }

    void placeholders()
    {
        QFETCH(QString, message);
        QFETCH(QDateTime, now);
        QFETCH(QString, timeFormat);
        QFETCH(QString, expected);
        Settings.TimeFormat = timeFormat;
        QCOMPARE(expandMessage(message, now, QStringLiteral("Ada"), Settings), expected);
    }

    // D is the whole date in the chosen form, d the day number.
    void dateForms_data()
    {
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("expected");
        const QDate date(2024, 3, 14);
        const QLocale locale = QLocale::system();
        // The named date forms use the system locale's long and short formats. The expected text
        // is worked out at run time, so it follows the machine running the test.
        QTest::newRow("Long Date") << "Long Date" << locale.toString(date, QLocale::LongFormat);
        QTest::newRow("Short Date") << "Short Date" << locale.toString(date, QLocale::ShortFormat);
        QTest::newRow("other text is a pattern") << "yyyy/MM/dd" << "2024/03/14";
    }

    void dateForms()
    {
        QFETCH(QString, dateFormat);
        QFETCH(QString, expected);
        Settings.DateFormat = dateFormat;
        QCOMPARE(expandMessage(QStringLiteral("%D|%d"), m_morning, QString(), Settings), expected + QStringLiteral("|14"));
        // Makes sure the whole date is not just the day number, so %D and %d really produce
        // different text.
        QVERIFY(expected != u"14");
    }

    void longAndShortDatesDiffer()
    {
        Settings.DateFormat = QStringLiteral("Long Date");
        const QString longDate = expandMessage(QStringLiteral("%D"), m_morning, QString(), Settings);
        Settings.DateFormat = QStringLiteral("Short Date");
        const QString shortDate = expandMessage(QStringLiteral("%D"), m_morning, QString(), Settings);
        // Works on any locale: the long form must be longer than the short one and must contain
        // the year.
        QVERIFY(longDate.size() > shortDate.size());
        QVERIFY(longDate.contains(u"2024"));
    }

    // The weekday and month names follow the user's language; English keeps its own table,
    // spellings included.
    void namesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // The C and English locales use the program's own English table, so both give the same
        // spellings.
        QTest::newRow("C") << "C" << "Thursaday March";
        QTest::newRow("English") << "en_GB" << "Thursaday March";
        QTest::newRow("German") << "de_DE" << QString::fromUtf8("Donnerstag März");
        // Polish months use the nominative, stand-alone form, not the form that goes with a date.
        QTest::newRow("Polish, standing alone") << "pl_PL" << "czwartek marzec";
        QTest::newRow("Japanese") << "ja_JP" << QString::fromUtf8("木曜日 3月");
    }

    void namesInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // The default locale is put back and the tables are rebuilt before comparing, because a
        // failed QCOMPARE returns at once and would leave later tests in this locale.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The tables are built from the default locale, so they must be rebuilt after it changes.
        buildNameTables();
        const QString shown = expandMessage(QStringLiteral("%W %o"), m_morning, QString(), Settings);
        QLocale::setDefault(before);
        buildNameTables();
        QCOMPARE(shown, expected);
    }

    // ConvertMessage takes the time from the clock seam and the name of the account.
    void convertMessageUsesTheClockAndTheAccount()
    {
        quartzel::ManualClock clock(m_morning);
        // While the guard lives, the clock seam reads the manual clock, so ConvertMessage sees
        // m_morning.
        quartzel::ScopedClockSource guard(&clock);
        const QString name = currentUserName();
        QVERIFY(!name.isEmpty());
        // Guards that the account name is a single clean entry, so the expected text can be built
        // from it directly.
        QVERIFY(!name.contains(u','));
        QCOMPARE(ConvertMessage(QStringLiteral("Good morning %N is %T"), Settings),
                 QStringLiteral("Good morning ") + name + QStringLiteral(" is 08:00:00 AM"));
        // Moving the clock 61 s makes it 08:01:01, which the unpadded placeholders show as 8:1:1.
        clock.advanceMs(61'000);
        QCOMPARE(ConvertMessage(QStringLiteral("%H:%M:%S"), Settings), QStringLiteral("8:1:1"));
    }

private:
    // A Thursday, the weekday the worked examples and the language rows expect.
    const QDateTime m_morning{QDate(2024, 3, 14), QTime(8, 0, 0)};
    AlarmSettings Settings;
};

// Makes a QCoreApplication but no GUI application, because expansion needs locales and the clock
// but no widgets.
QTEST_GUILESS_MAIN(TestMessageExpansion)
#include "tst_messageexpansion.moc"
