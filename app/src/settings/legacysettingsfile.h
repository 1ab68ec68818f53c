#pragma once

#include "settings/alarmsettings.h"

#include <QByteArrayView>
#include <QString>

namespace belvane {

// The binary settings record that earlier versions wrote to "Belvane.ini": little-endian,
// no header, no padding; a text is a 16-bit unsigned byte count and that many bytes in
// the Windows-1252 code page. Fields are held as read, before they become settings.
struct LegacySettingsRecord
{
    quint8 VersionMajor = 0;
    quint8 VersionMinor = 0;
    quint8 VersionRevision = 0;
    qint16 AlarmEnabled = 0;
    qint16 AlarmSunday = 0;
    qint16 AlarmMonday = 0;
    qint16 AlarmTuesday = 0;
    qint16 AlarmWednesday = 0;
    qint16 AlarmThursday = 0;
    qint16 AlarmFriday = 0;
    qint16 AlarmSaturday = 0;
    QString AlarmSound;
    qint16 AlarmRepeat = 0;
    qint16 AlarmHour = 0;
    qint16 AlarmMinute = 0;
    qint16 AlarmSecond = 0;
    QString TimeFormatName;
    QString DateFormatName;
    QString AlarmMessage;

    friend bool operator==(const LegacySettingsRecord &, const LegacySettingsRecord &) = default;
};

// The longest record there can be: fixed fields plus four texts of 65535 bytes.
inline constexpr qsizetype MaxLegacyRecordSize = 35 + 4 * 65535;

// Reads one record from the start of bytes, never past its end: a field that lies past
// the end reads as zero (missing bytes of a partly present number as zero bytes), and a
// text whose count runs past the end is cut at the end. Bytes after the record are ignored.
LegacySettingsRecord readLegacySettingsRecord(QByteArrayView bytes);

// Windows-1252 to Unicode. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 controls of the same number, as Windows itself does.
QString decodeWindows1252(QByteArrayView bytes);

// Copies the record into settings. Day and switch flags become -1 for any non-zero value;
// "Medium Time" selects the 12-hour pattern and "Short Date" the short date, exactly and
// case-sensitively; every other name selects the 24-hour pattern and the long date.
// The repeat count is brought into 1..10 (boundedAlarmRepeat). AlarmSilent, HourSound and HalfHourSound are not in the record and are left alone.
void applyLegacySettingsRecord(const LegacySettingsRecord &record, AlarmSettings &settings);

} // namespace belvane
