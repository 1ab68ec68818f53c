/*
 * Reads the system's monotonic and boot-time clocks in milliseconds. A caller can install other
 * clocks through a single pointer, which elapsedClocks() checks on every call.
 */
#include "elapsedclocks.h"

#include <time.h>

namespace belvane {

namespace {

qint64 readMs(clockid_t id)
{
    timespec ts{};
    // A failed read gives 0 instead of an error.
    if (clock_gettime(id, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

class SystemElapsedClocks final : public ElapsedClocks
{
public:
    qint64 monotonicMs() const override { return readMs(CLOCK_MONOTONIC); }
    qint64 boottimeMs() const override { return readMs(CLOCK_BOOTTIME); }
};

const SystemElapsedClocks systemClocks;
const ElapsedClocks *installed = nullptr;

} // namespace

const ElapsedClocks &elapsedClocks()
{
    return installed ? *installed : systemClocks;
}

void setElapsedClocks(const ElapsedClocks *clocks)
{
    installed = clocks;
}

} // namespace belvane
