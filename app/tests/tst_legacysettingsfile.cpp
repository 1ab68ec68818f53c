/*
 * Tests reading the old binary settings file, decoding its texts as Windows-1252 and carrying the
 * record into AlarmSettings. The read rows build files with the LegacyBytes and LegacyFields
 * helpers and compare the whole record, so every field must match, including fields cut off by the
 * end of the file, which read as zero or empty. A separate pass reads every prefix of a full file
 * from an exactly sized buffer. The apply tests check how format names map to formats and that
 * fields the file does not hold stay as they were.
 */
#include "settings/legacysettingsfile.h"

#include "settingstestsupport.h"

#include <QStringDecoder>
#include <QTest>

#include <cstring>
#include <memory>

using namespace belvane;
using belvane::testing::LegacyBytes;
using belvane::testing::LegacyFields;

// Needed so LegacySettingsRecord can be a QTest::addColumn column and be taken back out with
// QFETCH.
Q_DECLARE_METATYPE(belvane::LegacySettingsRecord)

namespace QTest {
template<>
char *toString(const LegacySettingsRecord &r)
{
    // Lets QCOMPARE print both records, every field on one line, when they differ. The numbered
    // slots follow the record's field order.
    const QString s = QStringLiteral("v%1.%2.%3 on=%4 days=%5,%6,%7,%8,%9,%10,%11 sound=\"%12\" "
                                     "repeat=%13 %14:%15:%16 time=\"%17\" date=\"%18\" msg=\"%19\"")
                          .arg(r.VersionMajor).arg(r.VersionMinor).arg(r.VersionRevision)
                          .arg(r.AlarmEnabled).arg(r.AlarmSunday).arg(r.AlarmMonday)
                          .arg(r.AlarmTuesday).arg(r.AlarmWednesday).arg(r.AlarmThursday)
                          .arg(r.AlarmFriday).arg(r.AlarmSaturday).arg(r.AlarmSound)
                          .arg(r.AlarmRepeat).arg(r.AlarmHour).arg(r.AlarmMinute)
                          .arg(r.AlarmSecond).arg(r.TimeFormatName).arg(r.DateFormatName)
                          .arg(r.AlarmMessage);
    // QTest frees the returned text with delete[], which is why it is copied with qstrdup.
    return qstrdup(s.toUtf8().constData());
}
} // namespace QTest

namespace {

// Bytes from both halves of the upper code page: 0x80..0x9F (where Windows-1252 differs
// from Latin-1) and 0xA0..0xFF.
const QByteArray SoundBytes("C:\\Sons\\R\xe9veil \x80\x85\x99.wav");
// The text SoundBytes must decode to. The read, apply and prefix tests all compare against it.
const QString SoundText = QStringLiteral(u"C:\\Sons\\R\u00e9veil \u20ac\u2026\u2122.wav");
// The implicit literal break before "e" ends the hex escape, which would otherwise swallow the
// following letter.
const QByteArray MessageBytes("\x93Guten Morgen\x94 %N \x96 Gr\xfc\xdf" "e \x81\x8d\x8f\x90\x9d \xa0\xff");
// What MessageBytes must decode to. %N stays as text because reading does not expand placeholders.
const QString MessageText =
    QStringLiteral(u"\u201cGuten Morgen\u201d %N \u2013 Gr\u00fc\u00dfe \u0081\u008d\u008f\u0090\u009d \u00a0\u00ff");

// The record that fullFields().bytes() must read back as. The first read row compares the two
// directly, so any change to one needs the same change to the other.
LegacySettingsRecord fullRecord()
{
    LegacySettingsRecord r;
    r.VersionMajor = 3;
    r.VersionMinor = 1;
    r.VersionRevision = 4;
    r.AlarmEnabled = -1;
    r.AlarmSunday = 0;
    r.AlarmMonday = -1;
    r.AlarmTuesday = -1;
    r.AlarmWednesday = -1;
    r.AlarmThursday = -1;
    r.AlarmFriday = -1;
    r.AlarmSaturday = 0;
    r.AlarmSound = SoundText;
    r.AlarmRepeat = 3;
    r.AlarmHour = 6;
    r.AlarmMinute = 45;
    r.AlarmSecond = 30;
    r.TimeFormatName = QStringLiteral("Medium Time");
    r.DateFormatName = QStringLiteral("Short Date");
    r.AlarmMessage = MessageText;
    return r;
}

// Sets only the fields the tests care about; every other field keeps the value LegacyFields starts
// with.
LegacyFields fullFields()
{
    LegacyFields f;
    f.sound = SoundBytes;
    f.repeat = 3;
    f.hour = 6;
    f.minute = 45;
    f.second = 30;
    f.dateName = "Short Date";
    f.message = MessageBytes;
    return f;
}

} // namespace

class TstLegacySettings : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readNeverLooksPastTheEnd();
    void decode_data();
    void decode();
    void decodeAgreesWithSystemCodec();
    void apply_data();
    void apply();
    void applyLeavesFieldsTheFileDoesNotHold();
};

void TstLegacySettings::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LegacySettingsRecord>("expected");

    const QByteArray full = fullFields().bytes();
    QTest::newRow("full record, texts with high bytes") << full << fullRecord();
    // The reader stops after the last field and ignores whatever follows.
    QTest::newRow("bytes after the record are ignored") << full + QByteArray("\x01\x02garbage") << fullRecord();
    // An empty buffer is no error: every number is zero and every text is empty, as in a
    // default-built record.
    QTest::newRow("zero-length file reads as all zero") << QByteArray() << LegacySettingsRecord();

    {
        LegacySettingsRecord r;
        r.VersionMajor = 3;
        r.VersionMinor = 1;
        r.VersionRevision = 4;
        r.AlarmEnabled = -1;
        r.AlarmSunday = 0x0034; // low byte present, high byte past the end
        QTest::newRow("cut inside a flag: missing byte is zero")
            << LegacyBytes().u8(3).u8(1).u8(4).i16(-1).u8(0x34).bytes() << r;
    }
    {
        LegacySettingsRecord r = fullRecord();
        r.AlarmSound = QStringLiteral("C:\\So");
        // The reader ran out inside the sound text, so all later fields keep their zero or empty
        // defaults. Version and flags stay as in fullRecord.
        r.AlarmRepeat = r.AlarmHour = r.AlarmMinute = r.AlarmSecond = 0;
        r.TimeFormatName.clear();
        r.DateFormatName.clear();
        r.AlarmMessage.clear();
        // 19 is the three version bytes plus eight 16-bit flags, as the cut-inside-a-flag row lays
        // out. The 2 is the sound text's count, and 5 keeps only "C:\So" of its bytes.
        QByteArray b = full.left(19 + 2 + 5);
        QTest::newRow("sound path cut by the end of the file") << b << r;
    }
    {
        LegacySettingsRecord r = fullRecord();
        r.AlarmMessage = QStringLiteral("ab");
        LegacyFields f = fullFields();
        f.message.clear();
        QByteArray b = f.bytes();
        // Removes the empty message's count so that a text with a larger count can take its place.
        b.chop(2);
        b += LegacyBytes().text("ab", 65535).bytes();
        // When the count runs past the end, the reader takes the bytes that are left, here "ab",
        // and does not fail.
        QTest::newRow("message count 65535 with two bytes left") << b << r;
    }
    {
        LegacySettingsRecord r;
        r.VersionMajor = 0xFF;
        r.VersionMinor = 0xFE;
        r.VersionRevision = 0x80;
        r.AlarmEnabled = 1;
        r.AlarmSunday = 0x7FFF;
        r.AlarmMonday = -32768;
        // The version bytes are read unsigned, so 0xFF is 255 and not -1. The flags keep the exact
        // 16-bit value stored, even when it is neither 0 nor -1.
        QTest::newRow("version bytes unsigned, flags as stored")
            << LegacyBytes().u8(0xFF).u8(0xFE).u8(0x80).i16(1).i16(0x7FFF).i16(-32768).bytes() << r;
    }
    {
        LegacyFields f = fullFields();
        f.sound.clear();
        f.timeName.clear();
        f.dateName.clear();
        f.message.clear();
        f.hour = -1;
        LegacySettingsRecord r = fullRecord();
        r.AlarmSound.clear();
        r.TimeFormatName.clear();
        r.DateFormatName.clear();
        r.AlarmMessage.clear();
        r.AlarmHour = -1;
        // A zero count gives an empty string, and the hour is kept as the signed value stored.
        QTest::newRow("empty texts, negative hour") << f.bytes() << r;
    }
}

void TstLegacySettings::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LegacySettingsRecord, expected);
    QCOMPARE(readLegacySettingsRecord(bytes), expected);
}

// Every prefix of a full record is a valid input: reading it must give exactly the
// fields that lie inside the prefix. Under the address sanitizer a read past the end of
// the exactly-sized heap copy would abort the test.
void TstLegacySettings::readNeverLooksPastTheEnd()
{
    const QByteArray full = fullFields().bytes();
    for (qsizetype n = 0; n <= full.size(); ++n) {
        // A heap copy exactly n bytes long, so reading even one byte past the end lands outside
        // the allocation. For n of 0 this is a zero-size array.
        const std::unique_ptr<char[]> exact(new char[std::size_t(n)]);
        std::memcpy(exact.get(), full.constData(), std::size_t(n));
        const LegacySettingsRecord r = readLegacySettingsRecord(QByteArrayView(exact.get(), n));
        // The revision is the third byte, so it is present only from a three-byte prefix on.
        if (n >= 3)
            QCOMPARE(r.VersionRevision, quint8(4));
        else
            QCOMPARE(r.VersionRevision, quint8(0));
        // A cut text must be a leading part of the full decoded text, never longer and never
        // different.
        QVERIFY(r.AlarmSound.size() <= SoundText.size());
        QVERIFY(SoundText.startsWith(r.AlarmSound));
        QVERIFY(MessageText.startsWith(r.AlarmMessage));
    }
    // Ends at the full size, where the prefix must equal the whole record.
    QCOMPARE(readLegacySettingsRecord(full), fullRecord());
}

void TstLegacySettings::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << QByteArray("Bells.wav") << QStringLiteral("Bells.wav");
    QTest::newRow("euro 0x80") << QByteArray("\x80") << QStringLiteral(u"\u20ac");
    QTest::newRow("low-9 quote 0x82") << QByteArray("\x82") << QStringLiteral(u"\u201a");
    QTest::newRow("S caron 0x8A") << QByteArray("\x8a") << QStringLiteral(u"\u0160");
    QTest::newRow("trade mark 0x99") << QByteArray("\x99") << QStringLiteral(u"\u2122");
    QTest::newRow("Y diaeresis 0x9F") << QByteArray("\x9f") << QStringLiteral(u"\u0178");
    QTest::newRow("unassigned bytes keep their number")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("no-break space 0xA0") << QByteArray("\xa0") << QStringLiteral(u"\u00a0");
    QTest::newRow("latin-1 half") << QByteArray("\xe9\xfc\xdf\xff") << QStringLiteral(u"\u00e9\u00fc\u00df\u00ff");
    // The explicit size is needed because the one-argument QByteArray constructor stops at the
    // first zero byte. The decoder must carry the zero through as a character.
    QTest::newRow("nul byte kept") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TstLegacySettings::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeWindows1252(bytes), expected);
}

// Where Qt is built with ICU it knows the code page itself: an independent check of
// every one of the 256 bytes.
void TstLegacySettings::decodeAgreesWithSystemCodec()
{
    // The codec is looked up by name. Qt builds without one give an invalid decoder, and the test
    // then skips.
    QStringDecoder system("windows-1252");
    if (!system.isValid())
        QSKIP("this Qt has no windows-1252 codec to compare with");
    for (int b = 0; b < 256; ++b) {
        // Each of the 256 values is decoded on its own, so a mismatch points to a single byte.
        const char c = static_cast<char>(b);
        const QByteArrayView one(&c, 1);
        QCOMPARE(decodeWindows1252(one), QString(system(one)));
    }
}

void TstLegacySettings::apply_data()
{
    QTest::addColumn<QString>("timeName");
    QTest::addColumn<QString>("dateName");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("dateFormat");

    // Only the exact names "Medium Time" and "Long Time" choose a time format (the 12-hour and the
    // 24-hour pattern). "Short Date" and "Long Date" are carried over as names.
    QTest::newRow("Medium Time and Short Date")
        << "Medium Time" << "Short Date" << "hh:mm:ss AM/PM" << "Short Date";
    QTest::newRow("Long Time and Long Date") << "Long Time" << "Long Date" << "hh:mm:ss" << "Long Date";
    // Any name that is not matched, here an empty one, falls back to the 24-hour pattern and "Long
    // Date".
    QTest::newRow("empty names") << "" << "" << "hh:mm:ss" << "Long Date";
    // Matching is case-sensitive and not trimmed, so these rows also fall back.
    QTest::newRow("names differ in case only")
        << "medium time" << "short date" << "hh:mm:ss" << "Long Date";
    QTest::newRow("trailing blank is another name")
        << "Medium Time " << "Short Date " << "hh:mm:ss" << "Long Date";
    QTest::newRow("a pattern instead of a name")
        << "hh:mm:ss AM/PM" << "dd/MM/yyyy" << "hh:mm:ss" << "Long Date";
}

void TstLegacySettings::apply()
{
    QFETCH(QString, timeName);
    QFETCH(QString, dateName);
    QFETCH(QString, timeFormat);
    QFETCH(QString, dateFormat);

    // Only the two names differ between rows. The other checks show that the remaining fields are
    // copied as they are for every name.
    LegacySettingsRecord r = fullRecord();
    r.TimeFormatName = timeName;
    r.DateFormatName = dateName;
    AlarmSettings s;
    applyLegacySettingsRecord(r, s);
    QCOMPARE(s.TimeFormat, timeFormat);
    QCOMPARE(s.DateFormat, dateFormat);
    QCOMPARE(s.AlarmSound, SoundText);
    QCOMPARE(s.AlarmMessage, MessageText);
    QCOMPARE(s.AlarmRepeat, qint16(3));
    QCOMPARE(s.AlarmHour, qint16(6));
    QCOMPARE(s.AlarmMinute, qint16(45));
    QCOMPARE(s.AlarmSecond, qint16(30));
}

void TstLegacySettings::applyLeavesFieldsTheFileDoesNotHold()
{
    // A default record whose flags are set by hand. Every flag that is not zero, whether 1, 0x100
    // or -1, reads as true, and only zero reads as false.
    LegacySettingsRecord r;
    r.AlarmEnabled = 1; // written by hand or another tool: still true
    r.AlarmSunday = 0;
    r.AlarmMonday = 0x100;
    r.AlarmSaturday = -1;
    AlarmSettings s;
    // These three fields have no place in the record, so applying it must leave their values
    // alone.
    s.AlarmSilent = quartzel::FlagTrue;
    s.HourSound = QStringLiteral("/sounds/hour.wav");
    s.HalfHourSound = QStringLiteral("/sounds/half.wav");
    applyLegacySettingsRecord(r, s);

    QCOMPARE(s.AlarmEnabled, quartzel::FlagTrue);
    QCOMPARE(s.AlarmSunday, quartzel::FlagFalse);
    QCOMPARE(s.AlarmMonday, quartzel::FlagTrue);
    QCOMPARE(s.AlarmSaturday, quartzel::FlagTrue);
    QCOMPARE(s.AlarmSilent, quartzel::FlagTrue);
    QCOMPARE(s.HourSound, QStringLiteral("/sounds/hour.wav"));
    QCOMPARE(s.HalfHourSound, QStringLiteral("/sounds/half.wav"));
}

// No application object is created, because reading, decoding and applying need no event loop.
QTEST_APPLESS_MAIN(TstLegacySettings)
#include "tst_legacysettingsfile.moc"
