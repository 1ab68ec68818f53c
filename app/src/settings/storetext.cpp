/*
 * Converts between the store's texts and the record's integer and flag values, answering nullopt
 * for any malformed text so the caller keeps its default. Both parsers trim blanks and share
 * skipSign; the integer parser caps its running total, the flag parser takes a word or a decimal
 * number, and settingText turns what the store reader returns into one text.
 */
#include "settings/storetext.h"

#include <QStringList>
#include <QVariant>

namespace belvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView skipSign(QStringView text, bool *negative = nullptr)
{
    if (negative)
        *negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        if (negative)
            *negative = text.front() == u'-';
        return text.sliced(1);
    }
    return text;
}

} // namespace

std::optional<qint16> parseSettingInteger(QStringView text)
{
    bool negative = false;
    const QStringView digits = skipSign(text.trimmed(), &negative);
    if (digits.isEmpty())
        return std::nullopt;
    // Accumulate with a ceiling so that arbitrarily long digit runs cannot overflow.
    constexpr int limit = 32768;
    int magnitude = 0;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        // The limit is 32768 rather than 32767 so that "-32768" fits: it builds magnitude 32768
        // and negates to the smallest qint16.
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    // Only the negative side reaches 32768, so "32768" or "+32768" is refused here.
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<qint16>(negative ? -magnitude : magnitude);
}

std::optional<quartzel::Flag> parseSettingFlag(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return quartzel::FlagTrue;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return quartzel::FlagFalse;

    // The sign does not change the flag: "-0.0" is false and "-2" is true.
    const QStringView number = skipSign(t);
    bool sawDigit = false;
    bool sawPoint = false;
    bool nonZero = false;
    for (const QChar c : number) {
        if (isAsciiDigit(c)) {
            sawDigit = true;
            nonZero = nonZero || c != u'0';
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    return quartzel::toFlag(nonZero);
}

QString settingIntegerText(qint16 value)
{
    return QString::number(value);
}

QString settingFlagText(quartzel::Flag value)
{
    return quartzel::isTrue(value) ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<QString> settingText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(QStringLiteral(", "));
    // These types turn into their text through QVariant::toString.
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return value.toString();
    // Any other type, such as a rectangle, carries no text.
    default:
        return std::nullopt;
    }
}

} // namespace belvane
