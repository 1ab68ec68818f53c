#pragma once

#include <quartzel/types.h>

#include <QString>
#include <QStringView>

#include <optional>

class QVariant;

namespace belvane {

// Conversions between the settings store's texts and the record's fields. The store is
// a text file the user may edit by hand, so reading is total: anything that is not a
// well-formed value yields nullopt and the caller keeps the field's default.

// Decimal text, optional sign, surrounding blanks allowed ("8", "-3", " 06 ").
// nullopt for anything else and for values outside -32768..32767.
std::optional<qint16> parseSettingInteger(QStringView text);

// "True"/"False" in any letter case, or a decimal number (fraction allowed): zero is
// false, any other number true. A true flag is always -1. nullopt otherwise.
std::optional<quartzel::Flag> parseSettingFlag(QStringView text);

// The text form the program writes: "8", "-1"; "True"/"False".
QString settingIntegerText(qint16 value);
QString settingFlagText(quartzel::Flag value);

// The text held by a value read from the store. A hand-written INI value with unquoted
// commas comes back as a list; it is joined again with ", " so the text survives.
// nullopt for values that carry no text (e.g. a serialised rectangle).
std::optional<QString> settingText(const QVariant &value);

} // namespace belvane
