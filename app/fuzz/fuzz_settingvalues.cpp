// Stored values are texts a user can edit. Whatever they hold, the conversions must end
// without a crash, and what they accept must survive being written and read again.
#include "settings/storetext.h"

#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace belvane;

namespace {

void check(const QString &text)
{
    if (const auto v = parseSettingInteger(text)) {
        if (parseSettingInteger(settingIntegerText(*v)) != v)
            __builtin_trap();
        // An independent reading of the same text must agree.
        bool ok = false;
        const qlonglong reference = text.trimmed().toLongLong(&ok, 10);
        if (!ok || reference != *v)
            __builtin_trap();
    }
    if (const auto f = parseSettingFlag(text)) {
        if (*f != quartzel::FlagTrue && *f != quartzel::FlagFalse)
            __builtin_trap();
        if (parseSettingFlag(settingFlagText(*f)) != f)
            __builtin_trap();
    }
    const auto asText = settingText(QVariant(text));
    if (!asText || *asText != text)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(chars, qsizetype(size)));
    check(QString::fromLatin1(chars, qsizetype(size)));
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
    check(QString::fromStdU16String(wide));
    return 0;
}
