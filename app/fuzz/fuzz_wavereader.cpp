// Wave files come from anywhere the user points: reading one must never crash, hang or
// read out of bounds, whatever its bytes.

#include "sound/wavereader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    belvane::WaveReader reader;
    if (!reader.openMemory(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    std::vector<std::int16_t> buffer(std::size_t(256 * reader.channels()));
    // A header may claim far more frames than there are bytes; the reads stop at the data.
    for (int chunk = 0; chunk < 4096 && reader.read(buffer.data(), 256) > 0; ++chunk) {
    }
    // A repeated play reads the file again from its start.
    if (reader.rewind())
        reader.read(buffer.data(), 256);
    return 0;
}
