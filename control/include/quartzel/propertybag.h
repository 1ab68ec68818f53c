#pragma once

#include "quartzel_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quartzel {

// The set of named values a container keeps for one control instance. Keys compare
// without regard to case. A read names the type it wants through the type of its
// default and always yields a value of that type.
class QUARTZEL_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();

    // The stored value converted to defaultValue's type, or defaultValue when the key is
    // absent. A bag may throw ControlError when it cannot read.
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) = 0;
    virtual void WriteProperty(const QString &name, const QVariant &value) = 0;
};

// A property bag kept in a text file, one "key = value" per line, as the program keeps
// the set stored with its main window. Keys are written in lower case, in the order they
// were first written. Text values are written in double quotes with backslash escapes;
// a picture is written as base64 PNG data. Reading is total: lines that are not
// "key = value" are skipped and recorded, and a value that does not convert to the
// requested type reads as the default (and is recorded), so a damaged file never stops
// its owner from starting.
class QUARTZEL_EXPORT FilePropertyBag final : public PropertyBag
{
public:
    FilePropertyBag();
    ~FilePropertyBag() override;

    // Replaces the contents with the entries of the file; false when it cannot be read.
    bool load(const QString &path);
    // Writes the entries; the file is replaced whole or not at all.
    bool save(const QString &path) const;

    void parse(const QByteArray &text);
    QByteArray toText() const;

    QStringList keys() const;
    bool contains(const QString &name) const;
    // The raw text stored for a key (without quotes or escapes), empty when absent.
    QString rawValue(const QString &name) const;
    // What reading skipped or could not convert, one line each, for diagnostics.
    QStringList problems() const;

    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override;
    void WriteProperty(const QString &name, const QVariant &value) override;

private:
    struct Entry
    {
        QString key;   // lower case
        QString value; // unescaped text
    };
    int indexOf(const QString &name) const;

    QList<Entry> m_entries;
    QStringList m_problems;
};

} // namespace quartzel
