/*
 * Keeps named property values as text, in a file of "key = value" lines whose keys match
 * case-insensitively and are stored lowercased. parse rebuilds the entries from the text and
 * records each bad or repeated line as a problem. ReadProperty converts the stored text to the
 * type of the caller's default, falling back to that default and noting a problem when the text
 * doesn't fit. WriteProperty turns a value into text, and toText and save write the entries back
 * in their order, quoting any value that wouldn't read back unchanged.
 */
#include "quartzel/propertybag.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>

#include <limits>
#include <optional>

namespace quartzel {

PropertyBag::~PropertyBag() = default;

namespace {

// A stored set is a dozen short lines; anything far larger is not one of ours.
constexpr qint64 MaxFileSize = 1 << 20;

// Wraps text in double quotes, escaping quote, backslash, newline, carriage return and tab. For
// example, a"b becomes "a\"b".
QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    out += u'"';
    return out;
}

// The text between the quotes of `value`, or nullopt when the quoting is broken or
// something other than blanks follows the closing quote.
std::optional<QString> unquoted(QStringView value)
{
    QString out;
    // Starts at index 1 because the caller passes only text that begins with a quote.
    qsizetype i = 1;
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"')
            break;
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'"': out += u'"'; break;
        case u'\\': out += u'\\'; break;
        default: return std::nullopt;
        }
    }
    // Reaching the end means no closing quote was found.
    if (i >= value.size())
        return std::nullopt;
    // Only blanks may follow the closing quote, so "ab" # note is rejected.
    if (!value.mid(i + 1).trimmed().isEmpty())
        return std::nullopt;
    return out;
}

std::optional<qint64> parseInteger(const QString &text)
{
    const QString t = text.trimmed();
    // true and false, in any case, read as -1 and 0. All other text must be a base-10 integer, so
    // 0x10 fails.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

template<typename T>
std::optional<QVariant> integerAs(qint64 v)
{
    // A value outside the target type fails rather than wrapping. For example, 40000 is rejected
    // as Short but accepted as UShort.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return std::nullopt;
    return QVariant::fromValue(static_cast<T>(v));
}

// 32-bit colour values are written signed by some containers (system colours then read
// as negative numbers) and unsigned by others; both spellings name the same 32 bits.
template<typename T>
std::optional<QVariant> thirtyTwoBitsAs(qint64 v)
{
    // Both spellings are accepted. 4294967295 stored as qint32 gives -1, and -1 stored as quint32
    // gives 4294967295.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return QVariant::fromValue(static_cast<T>(static_cast<quint32>(v)));
}

std::optional<QVariant> convert(const QString &text, const QVariant &like)
{
    const int type = like.metaType().id();
    switch (type) {
    case QMetaType::QString:
        return QVariant(text);
    case QMetaType::Bool: {
        const auto v = parseInteger(text);
        if (!v)
            return std::nullopt;
        // Any non-zero integer is true, and words other than true and false are rejected.
        return QVariant(*v != 0);
    }
    case QMetaType::Short:
        if (const auto v = parseInteger(text))
            return integerAs<qint16>(*v);
        return std::nullopt;
    case QMetaType::UShort:
        if (const auto v = parseInteger(text))
            return integerAs<quint16>(*v);
        return std::nullopt;
    case QMetaType::Int:
        if (const auto v = parseInteger(text))
            return thirtyTwoBitsAs<qint32>(*v);
        return std::nullopt;
    case QMetaType::UInt:
        if (const auto v = parseInteger(text))
            return thirtyTwoBitsAs<quint32>(*v);
        return std::nullopt;
    case QMetaType::LongLong:
        if (const auto v = parseInteger(text))
            return QVariant::fromValue(*v);
        return std::nullopt;
    case QMetaType::QPixmap:
    case QMetaType::QImage: {
        QImage image;
        const QByteArray data = QByteArray::fromBase64(text.trimmed().toLatin1());
        // Text that decodes to no bytes gives a null image, which is taken as "no picture". Bytes
        // that are present must load as PNG.
        if (!data.isEmpty() && !image.loadFromData(data, "PNG"))
            return std::nullopt;
        if (type == QMetaType::QImage)
            return QVariant(image);
        return QVariant(QPixmap::fromImage(image));
    }
    // Other types rely on QVariant's own conversion from a string.
    default: {
        QVariant v(text);
        if (!v.convert(like.metaType()))
            return std::nullopt;
        return v;
    }
    }
}

QString toStoredText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        // Bools are stored as -1 and 0, which parseInteger reads back.
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::QPixmap:
    case QMetaType::QImage: {
        const QImage image = value.metaType().id() == QMetaType::QPixmap
                                 ? value.value<QPixmap>().toImage()
                                 : value.value<QImage>();
        if (image.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QString::fromLatin1(png.toBase64());
    }
    default:
        return value.toString();
    }
}

} // namespace

FilePropertyBag::FilePropertyBag() = default;
FilePropertyBag::~FilePropertyBag() = default;

// A linear search with case-insensitive comparison, so keys written in any case find the
// lowercased stored key.
int FilePropertyBag::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool FilePropertyBag::load(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened fails without recording a problem.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > MaxFileSize) {
        m_problems << QStringLiteral("%1: larger than %2 bytes, not read").arg(path).arg(MaxFileSize);
        // An oversized file records a problem and leaves the current entries as they were.
        return false;
    }
    // Reading at most MaxFileSize bytes also caps a file that grew after the size check.
    parse(file.read(MaxFileSize));
    return true;
}

bool FilePropertyBag::save(const QString &path) const
{
    // QSaveFile replaces the file only on commit, and commit reports a failed write, so a failure
    // leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toText());
    return file.commit();
}

void FilePropertyBag::parse(const QByteArray &text)
{
    m_entries.clear();
    m_problems.clear();
    // Lines are numbered from 1 in the problems. Trimming below also drops the carriage return of
    // CRLF lines.
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        // A byte order mark may open the file, or any line of files pasted together.
        QString line = lines[n].trimmed();
        while (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        // Lines opening with # or ; are comments. A # later in a line belongs to the value.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // With no '=', or only blanks before it, the key is empty and the line is reported.
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed().toLower();
        if (key.isEmpty()) {
            m_problems << QStringLiteral("line %1: not \"key = value\"").arg(n + 1);
            continue;
        }
        // Everything after the first '=' is the value, so a value may itself contain '='.
        const QString raw = line.mid(eq + 1).trimmed();
        QString value = raw;
        if (raw.startsWith(u'"')) {
            const auto inner = unquoted(raw);
            if (!inner) {
                m_problems << QStringLiteral("line %1: broken quoting").arg(n + 1);
                continue;
            }
            value = *inner;
        }
        const int at = indexOf(key);
        // The later value replaces the earlier one, but the entry keeps its first position.
        if (at >= 0) {
            m_problems << QStringLiteral("line %1: \"%2\" given again, the later value counts").arg(n + 1).arg(key);
            m_entries[at].value = value;
        } else {
            m_entries.append({key, value});
        }
    }
}

QByteArray FilePropertyBag::toText() const
{
    QString out;
    for (const Entry &e : m_entries) {
        out += e.key;
        out += QLatin1String(" = ");
        // Quote whenever the plain form would not read back the same text.
        const bool plain = !e.value.isEmpty() && e.value == e.value.trimmed() && !e.value.startsWith(u'"')
                           && !e.value.contains(u'\n') && !e.value.contains(u'\r');
        out += plain ? e.value : quoted(e.value);
        out += u'\n';
    }
    return out.toUtf8();
}

QStringList FilePropertyBag::keys() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.key;
    return out;
}

bool FilePropertyBag::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

// A missing key and an empty stored value both give an empty string, so contains is the way to
// tell them apart.
QString FilePropertyBag::rawValue(const QString &name) const
{
    const int at = indexOf(name);
    return at < 0 ? QString() : m_entries[at].value;
}

QStringList FilePropertyBag::problems() const
{
    return m_problems;
}

QVariant FilePropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue)
{
    const int at = indexOf(name);
    // A missing key returns the default without recording a problem.
    if (at < 0)
        return defaultValue;
    if (const auto v = convert(m_entries[at].value, defaultValue))
        return *v;
    m_problems << QStringLiteral("\"%1\": \"%2\" is not a %3, the default is used")
                      .arg(m_entries[at].key, m_entries[at].value, QString::fromLatin1(defaultValue.typeName()));
    return defaultValue;
}

void FilePropertyBag::WriteProperty(const QString &name, const QVariant &value)
{
    // Strings are stored unchanged, so a string that looks like a number still reads back as text.
    const QString text = value.metaType().id() == QMetaType::QString ? value.toString() : toStoredText(value);
    const int at = indexOf(name);
    // An existing key keeps its position and spelling. A new one is lowercased and added at the
    // end.
    if (at >= 0)
        m_entries[at].value = text;
    else
        m_entries.append({name.toLower(), text});
}

} // namespace quartzel
