/*
 * Checks TimeModule's clock text handling. IsValidTimeText accepts or rejects strings,
 * parseTimeText returns an optional QTime, and FormatTimeText, formatTime and formatTimeInto
 * render a time in format 0 to 3. Judging by the table in formatTimeText_data, the formats are
 * 12-hour padded, 12-hour unpadded, 24-hour padded and 24-hour unpadded, with the designator only
 * in the first two. Most tests hold a ScopedTimeLocale, so results depend on the pinned locale
 * rather than the machine's. localeTexts exposes that locale's separator, designators and a
 * generation counter. The last two tests check how the module relates to the application default
 * locale and the system locale.
 */
#include "timemodule.h"

#include "quartzel/enums.h"

#include <QTest>

using namespace quartzel;
using namespace quartzel::TimeModule;

class TestTimeModule : public QObject
{
    Q_OBJECT

private slots:
    void isValidTimeText_data();
    void isValidTimeText();
    void parsedTime_data();
    void parsedTime();
    void formatTimeText_data();
    void formatTimeText();
    void formatTimeIntoReusesTheBuffer();
    void localeDesignators_data();
    void localeDesignators();
    void localeTimeSeparatorAccepted();
    void designatorsFollowAReload();
    void scopedLocaleRestores();
    void systemLocaleDesignators();
};

// Date order is the locale's; pin English (United States) so M/d/y is what the rows mean.
void TestTimeModule::isValidTimeText_data()
{
    // The accepted rows allow single-digit fields, optional seconds, and designators in either
    // case and on either side. They also allow a date first, in US or ISO order. The rejected rows
    // cover fields out of range, an hour that contradicts a designator, dangling separators,
    // trailing words, impossible dates and non-ASCII input.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("single-digit minute and second 7:5:0") << "7:5:0" << true;
    QTest::newRow("hour and minute 7:30") << "7:30" << true;
    QTest::newRow("24-hour 19:30:00") << "19:30:00" << true;
    QTest::newRow("12-hour 7:30:00 PM") << "7:30:00 PM" << true;
    QTest::newRow("midnight 12:00:00 AM") << "12:00:00 AM" << true;
    QTest::newRow("US date before the time") << "12/15/2026 7:30:00" << true;
    QTest::newRow("ISO date before the time") << "2026-12-15 19:30" << true;
    QTest::newRow("date alone") << "12/15/2026" << true;
    QTest::newRow("two-digit year") << "12/15/26 7:30" << true;
    QTest::newRow("lower-case designator without a blank") << "7:30pm" << true;
    QTest::newRow("bare hour with designator") << "7 PM" << true;
    QTest::newRow("designator before the time") << "PM 7:30" << true;
    QTest::newRow("blanks around") << "  07:30:00  " << true;
    QTest::newRow("last second of the day") << "23:59:59" << true;

    QTest::newRow("empty text") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("a word") << "never" << false;
    QTest::newRow("hour 24 rejected") << "24:00" << false;
    QTest::newRow("hour 25 rejected") << "25:00" << false;
    QTest::newRow("minute 60 rejected") << "7:60" << false;
    QTest::newRow("second 60 rejected") << "7:30:60" << false;
    QTest::newRow("13 with a designator rejected") << "13:00 PM" << false;
    QTest::newRow("hour 0 in the afternoon rejected") << "0:30 PM" << false;
    // A lone number is rejected, while "7 PM" above is accepted: an hour without minutes needs a
    // designator.
    QTest::newRow("bare number is no time") << "7" << false;
    QTest::newRow("dangling separator") << "7:" << false;
    QTest::newRow("dangling second separator") << "7:30:" << false;
    QTest::newRow("three-digit hour") << "123:00" << false;
    QTest::newRow("trailing text") << "7:30 tomorrow" << false;
    QTest::newRow("designator glued to a word") << "7:30 PMX" << false;
    QTest::newRow("two designators") << "AM 7:30 PM" << false;
    QTest::newRow("mixed separators") << "7:30.00" << false;
    QTest::newRow("negative hour") << "-7:30" << false;
    QTest::newRow("fraction of a second") << "7:30:00.5" << false;
    // The date part is checked as a real calendar date, not just as the shape M/d/y.
    QTest::newRow("31 February") << "2/31/2026 7:30" << false;
    QTest::newRow("date glued to the time") << "12/15/20267:30" << false;
    QTest::newRow("date followed by junk") << "12/15/2026 x" << false;
    // The explicit length of 5 keeps the NUL inside the string, so it counts as trailing junk
    // rather than as the end of the text.
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"7:30\0", 5) << false;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("٧:٣٠") << false;
}

void TestTimeModule::isValidTimeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The guard sets the module's locale for this row only and restores it when the row ends.
    ScopedTimeLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(IsValidTimeText(text), valid);
}

void TestTimeModule::parsedTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");

    // 12 AM maps to hour 0 and 12 PM stays 12, while other PM hours add 12. A date part is
    // dropped, and a date alone gives midnight.
    QTest::newRow("7:5:0") << "7:5:0" << QTime(7, 5, 0);
    QTest::newRow("minutes only means second 0") << "7:30" << QTime(7, 30, 0);
    QTest::newRow("12 AM is midnight") << "12:00:00 AM" << QTime(0, 0, 0);
    QTest::newRow("12 PM is noon") << "12:00:00 PM" << QTime(12, 0, 0);
    QTest::newRow("7 PM is 19") << "7:30:00 PM" << QTime(19, 30, 0);
    QTest::newRow("single letter designator") << "7:30 p" << QTime(19, 30, 0);
    QTest::newRow("date ignored") << "12/15/2026 19:30:05" << QTime(19, 30, 5);
    QTest::newRow("date alone is midnight") << "2026-12-15" << QTime(0, 0, 0);
    QTest::newRow("date with comma before the time") << "12/15/2026, 8:04:09 AM" << QTime(8, 4, 9);
}

void TestTimeModule::parsedTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    ScopedTimeLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto parsed = parseTimeText(text);
    // has_value is checked first, so the dereference below runs only on a successful parse.
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, expected);
}

void TestTimeModule::formatTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    // Each of four times is rendered in every format 0 to 3. For example, 00:05:03 becomes
    // 12:05:03 AM in format 0 and 0:05:03 in format 3.
    const char *const times[] = {"09:05:03", "21:05:03", "00:05:03", "12:00:00"};
    const char *const rendered[4][4] = {
        {"09:05:03 AM", "09:05:03 PM", "12:05:03 AM", "12:00:00 PM"},
        {"9:05:03 AM", "9:05:03 PM", "12:05:03 AM", "12:00:00 PM"},
        {"09:05:03", "21:05:03", "00:05:03", "12:00:00"},
        {"9:05:03", "21:05:03", "0:05:03", "12:00:00"},
    };
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < 4; ++t)
            QTest::addRow("%s in format %d", times[t], f) << times[t] << f << rendered[f][t];

    QTest::newRow("7:5:0 pads minute and second") << "7:5:0" << 0 << "07:05:00 AM";
    QTest::newRow("19:30 in format 1") << "19:30" << 1 << "7:30:00 PM";
    QTest::newRow("19:30 in format 2") << "19:30" << 2 << "19:30:00";
    QTest::newRow("12:00:00 AM in format 2") << "12:00:00 AM" << 2 << "00:00:00";
    QTest::newRow("12:00:00 AM in format 3") << "12:00:00 AM" << 3 << "0:00:00";
    QTest::newRow("date alone renders midnight") << "12/15/2026" << 0 << "12:00:00 AM";
    // An out-of-range format gives empty text even when the input is bad. A valid format with
    // unparsable text returns the text unchanged.
    QTest::newRow("format 7 gives empty text") << "07:30:00" << 7 << "";
    QTest::newRow("format -1 gives empty text") << "07:30:00" << -1 << "";
    QTest::newRow("bad text with bad format is still empty") << "never" << 4 << "";
    QTest::newRow("unconvertible word comes back unchanged") << "never" << 0 << "never";
    QTest::newRow("hour 25 comes back unchanged") << "25:00" << 2 << "25:00";
    QTest::newRow("empty text stays empty") << "" << 1 << "";
}

void TestTimeModule::formatTimeText()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QString, expected);
    ScopedTimeLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(FormatTimeText(text, format), expected);
}

void TestTimeModule::formatTimeIntoReusesTheBuffer()
{
    ScopedTimeLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QString buffer;
    buffer.reserve(32);
    // The storage pointer is recorded to check that formatTimeInto writes into the reserved
    // capacity instead of allocating a new buffer.
    const QChar *storage = buffer.constData();
    formatTimeInto(QTime(13, 5, 9), ecTwelveLeadZero, buffer);
    QCOMPARE(buffer, u"01:05:09 PM");
    formatTimeInto(QTime(9, 5, 9), ecTwentyFourNoLeadZero, buffer);
    QCOMPARE(buffer, u"9:05:09");
    QCOMPARE(buffer.constData(), storage);
    // An unknown format, and an invalid default-constructed QTime, each leave the buffer empty.
    formatTimeInto(QTime(9, 5, 9), 9, buffer);
    QVERIFY(buffer.isEmpty());
    formatTimeInto(QTime(), ecTwentyFourLeadZero, buffer);
    QVERIFY(buffer.isEmpty());
}

void TestTimeModule::localeDesignators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pm");

    // The pm column is the PM designator expected for each locale: German keeps "PM", while
    // Finnish and Japanese have their own.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "PM";
    QTest::newRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << "ip.";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("午後");
}

// Whatever the locale's separator and designators, the texts keep the colon layout and
// read back as the same time, and the English designators are still understood.
void TestTimeModule::localeDesignators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pm);
    ScopedTimeLocale guard(locale);

    // localeTexts reflects the locale set by the guard.
    QCOMPARE(localeTexts().pm, pm);
    QCOMPARE(FormatTimeText(QStringLiteral("13:05:09"), ecTwelveLeadZero), QStringLiteral("01:05:09 ") + pm);
    // 24-hour output keeps colons even where the locale's own separator differs.
    QCOMPARE(FormatTimeText(QStringLiteral("13:05:09"), ecTwentyFourLeadZero), QStringLiteral("13:05:09"));
    QCOMPARE(FormatTimeText(QStringLiteral("8:04:09"), ecTwentyFourNoLeadZero), QStringLiteral("8:04:09"));

    // Text formatted in the locale's 12-hour style parses back to the same time.
    const QString twelve = formatTime(QTime(19, 30, 0), ecTwelveNoLeadZero);
    QCOMPARE(parseTimeText(twelve), std::optional<QTime>(QTime(19, 30, 0)));
    // The English designator is still accepted under a locale whose own designator is different.
    QCOMPARE(FormatTimeText(QStringLiteral("07:30:00 PM"), ecTwentyFourLeadZero), QStringLiteral("19:30:00"));
}

void TestTimeModule::localeTimeSeparatorAccepted()
{
    ScopedTimeLocale guard(QLocale(QLocale::Finnish, QLocale::Finland));
    // The Finnish separator '.' is accepted on input, but output still uses colons. A date comes
    // day first.
    QCOMPARE(localeTexts().timeSeparator, QChar(u'.'));
    QCOMPARE(FormatTimeText(QStringLiteral("7.30"), ecTwentyFourLeadZero), QStringLiteral("07:30:00"));
    QCOMPARE(FormatTimeText(QStringLiteral("10.11.12"), ecTwentyFourLeadZero), QStringLiteral("10:11:12"));
    QCOMPARE(FormatTimeText(QStringLiteral("15.12.2026 7.30"), ecTwentyFourLeadZero), QStringLiteral("07:30:00"));
    QCOMPARE(FormatTimeText(QStringLiteral("15.12.2026"), ecTwentyFourLeadZero), QStringLiteral("00:00:00"));
    // The range check still applies when the input uses the locale separator.
    QVERIFY(!IsValidTimeText(QStringLiteral("24.00")));
}

void TestTimeModule::designatorsFollowAReload()
{
    ScopedTimeLocale outer(QLocale(QLocale::English, QLocale::UnitedStates));
    // The generation changes with each locale switch, so callers can tell that cached texts are
    // stale.
    const quint64 before = localeTexts().generation;
    {
        ScopedTimeLocale inner(QLocale(QLocale::Japanese, QLocale::Japan));
        QVERIFY(localeTexts().generation != before);
        QCOMPARE(formatTime(QTime(8, 0, 0), ecTwelveLeadZero), QString::fromUtf8("08:00:00 午前"));
    }
    // Leaving the inner guard brings back the outer English designators.
    QCOMPARE(formatTime(QTime(8, 0, 0), ecTwelveLeadZero), QStringLiteral("08:00:00 AM"));
}

namespace {

// RAII for the application-wide default locale.
class ScopedDefaultLocale
{
public:
    // m_previous is default-constructed before the body runs, so it holds the default locale from
    // before setDefault replaces it.
    explicit ScopedDefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    // Copying is deleted, so the restore in the destructor runs only once per change.
    ScopedDefaultLocale(const ScopedDefaultLocale &) = delete;
    ScopedDefaultLocale &operator=(const ScopedDefaultLocale &) = delete;

private:
    QLocale m_previous;
};

} // namespace

// The module's locale is its own seam: the application-wide default locale does not move
// it, and leaving the guard returns to the system locale's texts.
void TestTimeModule::scopedLocaleRestores()
{
    {
        ScopedTimeLocale guard(QLocale(QLocale::Japanese, QLocale::Japan));
        ScopedDefaultLocale otherDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        // The reload happens while the default locale is Finnish, yet the output stays Japanese.
        // The guard, not the default, decides the texts.
        reloadTimeLocale();
        QCOMPARE(formatTime(QTime(20, 0, 0), ecTwelveLeadZero), QString::fromUtf8("08:00:00 午後"));
    }
    // The tests run under the C locale, whose designators are AM and PM.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    // Outside every guard, the output uses the system locale's designator.
    QCOMPARE(formatTime(QTime(20, 0, 0), ecTwelveLeadZero), QStringLiteral("08:00:00 PM"));
}

// Without a guard the texts come from the user's locale (LC_ALL and friends). The suite
// runs this under C and again under fi_FI.UTF-8, where EXPECT_PM names the designator.
void TestTimeModule::systemLocaleDesignators()
{
    // Reloading first drops any texts left over from earlier guards. EXPECT_PM falls back to "PM"
    // when it is unset.
    reloadTimeLocale();
    const QString pm = qEnvironmentVariable("EXPECT_PM", QStringLiteral("PM"));
    QCOMPARE(formatTime(QTime(13, 5, 9), ecTwelveLeadZero), QStringLiteral("01:05:09 ") + pm);
    QCOMPARE(formatTime(QTime(13, 5, 9), ecTwentyFourLeadZero), QStringLiteral("13:05:09"));
    // The module's own 12-hour output, with the system designator, must convert back to 24-hour
    // time.
    QCOMPARE(FormatTimeText(QStringLiteral("01:05:09 ") + pm, ecTwentyFourLeadZero), QStringLiteral("13:05:09"));
}

// No QApplication is created. The tests use only QLocale, QTime and the module's functions.
QTEST_APPLESS_MAIN(TestTimeModule)
#include "tst_timemodule.moc"
