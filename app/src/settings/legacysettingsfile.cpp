/*
 * Reads the old binary settings record and maps it onto AlarmSettings. The record is a fixed order
 * of single bytes, 16-bit little-endian words and strings that carry a 16-bit length and are
 * decoded as Windows-1252. RecordReader answers zero past the end, so a short file gives zero
 * fields and empty strings instead of failing. applyLegacySettingsRecord turns stored flags into
 * two states, brings the repeat count into range and maps the old format names onto the settings'
 * own. Fields the record lacks keep the values already in s.
 */
#include "settings/legacysettingsfile.h"

#include "settings/alarmsettings.h"

#include <array>

namespace belvane {

namespace {

// Code points of the bytes 0x80..0x9F; 0xA0..0xFF are the same as Latin-1.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// A cursor that answers zero for everything past the end instead of reading there.
class RecordReader
{
public:
    explicit RecordReader(QByteArrayView bytes) : m_bytes(bytes) {}

    quint8 byte()
    {
        // The position advances even past the end, so the reads after it line up and also answer
        // zero.
        const quint8 b = m_pos < m_bytes.size() ? static_cast<quint8>(m_bytes[m_pos]) : 0;
        ++m_pos;
        return b;
    }

    quint16 word()
    {
        const quint16 low = byte();
        const quint16 high = byte();
        // Low byte first: bytes 0x34 then 0x12 give 0x1234. signedWord reads 0xFFFF as -1.
        return static_cast<quint16>(low | (high << 8));
    }

    qint16 signedWord() { return static_cast<qint16>(word()); }

    QString text()
    {
        const qsizetype count = word();
        const qsizetype start = qMin(m_pos, m_bytes.size());
        // Both start and available are clamped to the bytes left. Example: a count of 20 with 10
        // bytes left decodes 10 characters, but m_pos moves on by 20, so every read after it
        // answers zero.
        const qsizetype available = qMin(count, m_bytes.size() - start);
        m_pos += count;
        return decodeWindows1252(m_bytes.sliced(start, available));
    }

private:
    QByteArrayView m_bytes;
    // May run past the end; every read checks it against the size.
    qsizetype m_pos = 0;
};

quartzel::Flag normalisedFlag(qint16 stored)
{
    // Any nonzero stored word reads as set and zero as clear.
    return quartzel::toFlag(stored != 0);
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // One character per byte, so the text is as long as the input. Only 0x80..0x9F go through the
    // table, and every other byte keeps its own value as the code point.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<quint8>(c);
        *dst++ = (b >= 0x80 && b < 0xA0) ? QChar(Windows1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

LegacySettingsRecord readLegacySettingsRecord(QByteArrayView bytes)
{
    RecordReader in(bytes);
    LegacySettingsRecord r;
    r.VersionMajor = in.byte();
    r.VersionMinor = in.byte();
    r.VersionRevision = in.byte();
    r.AlarmEnabled = in.signedWord();
    r.AlarmSunday = in.signedWord();
    r.AlarmMonday = in.signedWord();
    r.AlarmTuesday = in.signedWord();
    r.AlarmWednesday = in.signedWord();
    r.AlarmThursday = in.signedWord();
    r.AlarmFriday = in.signedWord();
    r.AlarmSaturday = in.signedWord();
    r.AlarmSound = in.text();
    r.AlarmRepeat = in.signedWord();
    r.AlarmHour = in.signedWord();
    r.AlarmMinute = in.signedWord();
    r.AlarmSecond = in.signedWord();
    r.TimeFormatName = in.text();
    r.DateFormatName = in.text();
    r.AlarmMessage = in.text();
    return r;
}

void applyLegacySettingsRecord(const LegacySettingsRecord &r, AlarmSettings &s)
{
    s.AlarmEnabled = normalisedFlag(r.AlarmEnabled);
    s.AlarmSunday = normalisedFlag(r.AlarmSunday);
    s.AlarmMonday = normalisedFlag(r.AlarmMonday);
    s.AlarmTuesday = normalisedFlag(r.AlarmTuesday);
    s.AlarmWednesday = normalisedFlag(r.AlarmWednesday);
    s.AlarmThursday = normalisedFlag(r.AlarmThursday);
    s.AlarmFriday = normalisedFlag(r.AlarmFriday);
    s.AlarmSaturday = normalisedFlag(r.AlarmSaturday);
    s.AlarmSound = r.AlarmSound;
    s.AlarmRepeat = boundedAlarmRepeat(r.AlarmRepeat);
    // Copied unchecked; isValidAlarmTime decides whether the clock may use them.
    s.AlarmHour = r.AlarmHour;
    s.AlarmMinute = r.AlarmMinute;
    s.AlarmSecond = r.AlarmSecond;
    // Only the exact name "Medium Time" gives 12-hour time and only "Short Date" gives the short
    // date; any other name, an empty one included, gives 24-hour time and the long date.
    s.TimeFormat = QLatin1String(r.TimeFormatName == u"Medium Time" ? TwelveHourTimeFormat
                                                                    : TwentyFourHourTimeFormat);
    s.DateFormat = QLatin1String(r.DateFormatName == u"Short Date" ? ShortDateFormat
                                                                   : LongDateFormat);
    s.AlarmMessage = r.AlarmMessage;
}

} // namespace belvane
