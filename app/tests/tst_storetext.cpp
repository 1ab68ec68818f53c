/*
 * Table-driven checks of the conversions between settings text and values. parseSettingInteger
 * should accept only a signed or unsigned, blank-padded decimal that fits in 16 bits, and
 * parseSettingFlag should accept True or False in any case, or a number. The writers produce text
 * that reads back, and settingText gets text out of a QVariant. Each pair of slots follows the
 * QtTest data pattern: the _data slot declares columns and named rows, and the matching slot
 * fetches one row at a time and compares. An empty optional stands for input that was rejected.
 */
#include "settings/storetext.h"

#include <QRect>
#include <QTest>
#include <QVariant>

#include <optional>

using namespace belvane;

// Registering the optional types lets them serve as QTest table columns and pass through QFETCH.
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace QTest {
// QCOMPARE prints mismatched values through QTest::toString. A present value is printed as its
// number and an empty one as nullopt, in a qstrdup copy that QtTest releases.
template<>
char *toString(const std::optional<qint16> &v)
{
    return qstrdup(v ? QByteArray::number(*v).constData() : "nullopt");
}
template<>
char *toString(const std::optional<QString> &v)
{
    // The quotes around the text keep an empty string apart from nullopt in a failure message.
    return qstrdup(v ? ('"' + v->toUtf8() + '"').constData() : "nullopt");
}
} // namespace QTest

class TstSettingsValues : public QObject
{
    Q_OBJECT

private slots:
    void integer_data();
    void integer();
    void flag_data();
    void flag();
    void integerText_data();
    void integerText();
    void flagText_data();
    void flagText();
    void text_data();
    void text();
};

// Rows cover both edges of qint16. -32768 and 32767 parse, while one step past either end is
// rejected rather than wrapped. A 400-digit run is rejected, but 50 zeros before a 7 still give 7,
// so overflow is judged by value, not by length.
void TstSettingsValues::integer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<qint16>>("expected");

    QTest::newRow("plain") << "8" << std::optional<qint16>(8);
    QTest::newRow("zero") << "0" << std::optional<qint16>(0);
    QTest::newRow("leading zero") << "06" << std::optional<qint16>(6);
    QTest::newRow("negative") << "-3" << std::optional<qint16>(-3);
    QTest::newRow("explicit plus") << "+12" << std::optional<qint16>(12);
    // Blanks around the number are ignored. An inner blank, as in the row "1 2", is rejected, so
    // trimming happens only at the ends.
    QTest::newRow("blanks around") << "  59 " << std::optional<qint16>(59);
    // No range narrower than 16 bits is applied here, so 99 comes back as 99.
    QTest::newRow("hour 99 kept as stored") << "99" << std::optional<qint16>(99);
    QTest::newRow("largest 16-bit") << "32767" << std::optional<qint16>(32767);
    QTest::newRow("smallest 16-bit") << "-32768" << std::optional<qint16>(-32768);
    QTest::newRow("one past largest") << "32768" << std::optional<qint16>();
    QTest::newRow("one past smallest") << "-32769" << std::optional<qint16>();
    QTest::newRow("far outside 16 bits") << "4294967302" << std::optional<qint16>();
    QTest::newRow("long digit run") << QString(400, u'9') << std::optional<qint16>();
    QTest::newRow("many leading zeros") << QString(50, u'0') + u'7' << std::optional<qint16>(7);
    // Empty and all-blank text both give nullopt, as do a lone sign, words, fractions, a hex
    // prefix and a doubled sign.
    QTest::newRow("empty") << "" << std::optional<qint16>();
    QTest::newRow("blank") << "   " << std::optional<qint16>();
    QTest::newRow("sign only") << "-" << std::optional<qint16>();
    QTest::newRow("not a number") << "eight" << std::optional<qint16>();
    QTest::newRow("trailing letters") << "8am" << std::optional<qint16>();
    QTest::newRow("fraction") << "8.5" << std::optional<qint16>();
    QTest::newRow("hex") << "0x10" << std::optional<qint16>();
    QTest::newRow("inner blank") << "1 2" << std::optional<qint16>();
    QTest::newRow("double sign") << "--1" << std::optional<qint16>();
    QTest::newRow("truth word") << "True" << std::optional<qint16>();
    // A single Arabic-Indic digit is rejected, even though Unicode counts it as a decimal digit.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663") << std::optional<qint16>();
}

// Runs once for each row of integer_data and compares the optional result with the row's
// expectation.
void TstSettingsValues::integer()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(parseSettingInteger(stored), expected);
}

void TstSettingsValues::flag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<qint16>>("expected");
    // Flags are -1 for true and 0 for false. The flagText rows write those same values as True and
    // False.
    const std::optional<qint16> yes(-1), no(0), neither;

    QTest::newRow("True") << "True" << yes;
    QTest::newRow("False") << "False" << no;
    QTest::newRow("true lower case") << "true" << yes;
    QTest::newRow("TRUE upper case") << "TRUE" << yes;
    QTest::newRow("fAlSe mixed case") << "fAlSe" << no;
    // A number reads as a flag by its value. Zero, spelled as -0, 0.000 or 300 zeros, is false.
    // Anything else is true and comes back as -1, never as the number itself; that includes 2, the
    // fraction 0.5, and 70000, which does not fit in 16 bits.
    QTest::newRow("number 1") << "1" << yes;
    QTest::newRow("number 0") << "0" << no;
    QTest::newRow("number -1") << "-1" << yes;
    QTest::newRow("number 2") << "2" << yes;
    QTest::newRow("minus zero") << "-0" << no;
    QTest::newRow("zero with fraction") << "0.000" << no;
    QTest::newRow("fraction") << "0.5" << yes;
    QTest::newRow("number outside 16 bits") << "70000" << yes;
    QTest::newRow("long zero run") << QString(300, u'0') << no;
    QTest::newRow("blanks around") << " True " << yes;
    QTest::newRow("empty") << "" << neither;
    // Other words give nullopt, even yes, on, or True with letters added, and so do malformed
    // numbers such as "." or "1.2.3".
    QTest::newRow("yes") << "yes" << neither;
    QTest::newRow("on") << "on" << neither;
    QTest::newRow("Truth") << "Truth" << neither;
    QTest::newRow("point only") << "." << neither;
    QTest::newRow("two points") << "1.2.3" << neither;
    QTest::newRow("sign only") << "+" << neither;
}

void TstSettingsValues::flag()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(parseSettingFlag(stored), expected);
}

// Written integers carry no leading zeros and no plus sign.
void TstSettingsValues::integerText_data()
{
    QTest::addColumn<qint16>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("eight, no leading zero") << qint16(8) << "8";
    QTest::newRow("zero") << qint16(0) << "0";
    QTest::newRow("negative") << qint16(-32768) << "-32768";
    QTest::newRow("largest") << qint16(32767) << "32767";
}

void TstSettingsValues::integerText()
{
    QFETCH(qint16, value);
    QFETCH(QString, expected);
    QCOMPARE(settingIntegerText(value), expected);
    // The second comparison is a round trip: the written text must parse back to the same value,
    // at both ends of the 16-bit range too.
    QCOMPARE(parseSettingInteger(settingIntegerText(value)), std::optional<qint16>(value));
}

void TstSettingsValues::flagText_data()
{
    QTest::addColumn<qint16>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("true") << qint16(-1) << "True";
    QTest::newRow("false") << qint16(0) << "False";
    // 1 is written as True as well, not only -1.
    QTest::newRow("other non-zero is true") << qint16(1) << "True";
}

void TstSettingsValues::flagText()
{
    QFETCH(qint16, value);
    QFETCH(QString, expected);
    QCOMPARE(settingFlagText(value), expected);
}

// settingText takes a QVariant as a settings store might return it. A string comes back as it is,
// and a string list comes back joined with a comma and a space. Bytes and numbers turn into text,
// and a rectangle or an invalid variant gives nullopt.
void TstSettingsValues::text_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::newRow("text") << QVariant(QStringLiteral("Good morning %N is %T"))
                          << std::optional<QString>(QStringLiteral("Good morning %N is %T"));
    // An empty string still counts as text. The result is an optional holding an empty QString,
    // which is distinct from nullopt.
    QTest::newRow("empty text") << QVariant(QString()) << std::optional<QString>(QString());
    QTest::newRow("unquoted commas come back joined")
        << QVariant(QStringList{QStringLiteral("Good morning"), QStringLiteral("%N is %T")})
        << std::optional<QString>(QStringLiteral("Good morning, %N is %T"));
    QTest::newRow("byte array") << QVariant(QByteArray("abc")) << std::optional<QString>(QStringLiteral("abc"));
    QTest::newRow("number") << QVariant(12) << std::optional<QString>(QStringLiteral("12"));
    QTest::newRow("rectangle carries no text") << QVariant(QRect(1, 2, 3, 4)) << std::optional<QString>();
    QTest::newRow("invalid") << QVariant() << std::optional<QString>();
}

void TstSettingsValues::text()
{
    QFETCH(QVariant, stored);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(settingText(stored), expected);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TstSettingsValues)
#include "tst_storetext.moc"
