// Any byte string is a possible Belvane.ini. Reading it must stay inside the buffer
// (libFuzzer hands over an exactly sized copy, so the address sanitizer sees any
// overrun) and give a record whose settings are well formed.
#include "settings/legacysettingsfile.h"

#include <cstddef>
#include <cstdint>

using namespace belvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LegacySettingsRecord record = readLegacySettingsRecord(bytes);

    // One code unit per byte: the texts together cannot hold more than the file.
    const qsizetype textSize = record.AlarmSound.size() + record.TimeFormatName.size()
        + record.DateFormatName.size() + record.AlarmMessage.size();
    if (textSize > bytes.size())
        __builtin_trap();
    if (record.AlarmSound != decodeWindows1252(bytes.sliced(qMin<qsizetype>(21, bytes.size()),
                                                             record.AlarmSound.size())))
        __builtin_trap();

    AlarmSettings settings;
    applyLegacySettingsRecord(record, settings);
    const quartzel::Flag flags[] = {settings.AlarmEnabled, settings.AlarmSunday, settings.AlarmMonday,
                                    settings.AlarmTuesday, settings.AlarmWednesday,
                                    settings.AlarmThursday, settings.AlarmFriday, settings.AlarmSaturday};
    for (const quartzel::Flag f : flags) {
        if (f != quartzel::FlagTrue && f != quartzel::FlagFalse)
            __builtin_trap();
    }
    if (settings.TimeFormat != u"hh:mm:ss AM/PM" && settings.TimeFormat != u"hh:mm:ss")
        __builtin_trap();
    if (settings.DateFormat != u"Short Date" && settings.DateFormat != u"Long Date")
        __builtin_trap();
    return 0;
}
