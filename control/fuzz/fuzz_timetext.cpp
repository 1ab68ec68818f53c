// Feeds arbitrary text to the time-text parser under several locales and checks what must
// hold for every input: no crash, no read out of bounds, and texts that parse render and
// parse back to the same time of day.

#include "timemodule.h"

#include "quartzel/enums.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace quartzel;
using namespace quartzel::TimeModule;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::array<QLocale, 4> locales{
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Finnish, QLocale::Finland),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::German, QLocale::Germany),
    };
    ScopedTimeLocale guard(locales[data[0] % locales.size()]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const auto parsed = parseTimeText(text);
    check(IsValidTimeText(text) == parsed.has_value());
    for (qint32 format = -1; format <= 4; ++format) {
        const QString out = FormatTimeText(text, format);
        if (!isValidTimeFormat(format)) {
            check(out.isEmpty());
        } else if (!parsed) {
            check(out == text);
        } else {
            check(parseTimeText(out) == parsed);
        }
    }
    if (parsed) {
        check(parsed->isValid() && parsed->msec() == 0);
        check(formatTime(*parsed, ecTwentyFourLeadZero).size() == 8);
    }

    // The same bytes read as UTF-16, which reaches characters UTF-8 decoding never yields.
    // Copied, since the bytes after the selector are not aligned for char16_t.
    QString wide(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(wide.data(), data + 1, std::size_t(wide.size()) * sizeof(char16_t));
    const auto parsedWide = parseTimeText(wide);
    if (parsedWide)
        check(parseTimeText(formatTime(*parsedWide, ecTwelveLeadZero)) == parsedWide);
    return 0;
}
