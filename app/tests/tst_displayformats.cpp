/*
 * Tests two text helpers over AlarmSettings. AlarmTimeText joins hour, minute and second with
 * colons, with no padding and no range check. ClockTimeFormat maps the exact TimeFormat text to a
 * clock format number: the rows show 0 for the 12-hour pattern and 2 for everything else.
 */
#include "settings/displayformats.h"

#include <QTest>

using namespace belvane;

class tst_ClockSettings : public QObject
{
    Q_OBJECT

private slots:
    void alarmTimeText_data();
    void alarmTimeText();
    void clockTimeFormat_data();
    void clockTimeFormat();
};

void tst_ClockSettings::alarmTimeText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");

    // An hour of 8 with minute and second 0 gives "8:0:0" rather than "08:00:00", so each field is
    // printed as a plain integer.
    QTest::newRow("default alarm has no leading zeros") << 8 << 0 << 0 << "8:0:0";
    QTest::newRow("two-digit hour, one-digit minute and second") << 23 << 5 << 9 << "23:5:9";
    QTest::newRow("midnight") << 0 << 0 << 0 << "0:0:0";
    QTest::newRow("last second of the day") << 23 << 59 << 59 << "23:59:59";
    // No range check is made, so 99, 75 and 60 come out exactly as they were stored.
    QTest::newRow("out-of-range store value passes unchanged") << 99 << 75 << 60 << "99:75:60";
    QTest::newRow("negative values keep their sign") << -1 << -30 << 0 << "-1:-30:0";
    // The fields are qint16, so these rows cover both ends of that range, sign included.
    QTest::newRow("16-bit extremes") << -32768 << 32767 << 0 << "-32768:32767:0";
}

void tst_ClockSettings::alarmTimeText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, text);

    AlarmSettings s;
    s.AlarmHour = qint16(hour);
    s.AlarmMinute = qint16(minute);
    s.AlarmSecond = qint16(second);
    QCOMPARE(AlarmTimeText(s), text);
}

void tst_ClockSettings::clockTimeFormat_data()
{
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<int>("clockFormat");

    // Only this exact text gives 0.
    QTest::newRow("12-hour pattern gives 12-hour with zeros") << "hh:mm:ss AM/PM" << 0;
    QTest::newRow("24-hour pattern gives 24-hour with zeros") << "hh:mm:ss" << 2;
    // The match is exact and case-sensitive: a change of case, an extra space, an empty text or
    // any other pattern falls to 2.
    QTest::newRow("lower-case am/pm is another text") << "hh:mm:ss am/pm" << 2;
    QTest::newRow("trailing space is another text") << "hh:mm:ss AM/PM " << 2;
    QTest::newRow("empty text") << "" << 2;
    QTest::newRow("unknown pattern") << "h:m AMPM" << 2;
}

void tst_ClockSettings::clockTimeFormat()
{
    QFETCH(QString, timeFormat);
    QFETCH(int, clockFormat);

    AlarmSettings s;
    s.TimeFormat = timeFormat;
    QCOMPARE(ClockTimeFormat(s), clockFormat);
}

// No widgets are built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ClockSettings)
#include "tst_displayformats.moc"
