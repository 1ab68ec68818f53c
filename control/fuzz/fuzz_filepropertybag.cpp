// Feeds arbitrary bytes to the text property bag straight from memory: parsing, typed
// reads and writing back must never crash, and what it writes must read back to the
// same entries.

#include "quartzel/propertybag.h"

#include <QByteArray>
#include <QImage>
#include <QVariant>

#include <array>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    quartzel::FilePropertyBag bag;
    bag.parse(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));

    // Each key is read as one type, picked by the key's length, so the input steers every
    // conversion while one run stays cheap (reading a picture goes through the image
    // reader, by far the dearest).
    static const std::array<QVariant, 6> likes{
        QVariant::fromValue(qint16(0)), QVariant::fromValue(qint32(0)),
        QVariant::fromValue(quint32(0)), QVariant(false), QVariant(QString()),
        QVariant::fromValue(QImage())};
    for (const QString &key : bag.keys()) {
        const QVariant &like = likes[std::size_t(key.size()) % likes.size()];
        if (bag.ReadProperty(key, like).metaType() != like.metaType())
            std::abort();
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
