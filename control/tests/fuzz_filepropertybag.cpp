// Feeds arbitrary bytes to the text property bag: parsing, typed reads and writing back
// must never crash, and what it writes must read back to the same entries.

#include "quartzel/propertybag.h"

#include <QByteArray>
#include <QImage>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    quartzel::FilePropertyBag bag;
    bag.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QList<QVariant> likes{QVariant::fromValue(qint16(0)), QVariant::fromValue(qint32(0)),
                                QVariant::fromValue(quint32(0)), QVariant(false), QVariant(QString()),
                                QVariant::fromValue(QImage())};
    for (const QString &key : bag.keys()) {
        for (const QVariant &like : likes) {
            if (bag.ReadProperty(key, like).metaType() != like.metaType())
                std::abort();
        }
    }
    const QByteArray written = bag.toText();
    quartzel::FilePropertyBag again;
    again.parse(written);
    if (again.keys() != bag.keys() || again.toText() != written || !again.problems().isEmpty())
        std::abort();
    for (const QString &key : bag.keys()) {
        if (again.rawValue(key) != bag.rawValue(key))
            std::abort();
    }
    return 0;
}
