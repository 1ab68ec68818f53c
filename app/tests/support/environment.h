#pragma once

// Process-wide environment a test changes for a while, put back by a destructor so that a
// failing test cannot leak into the next.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

#include <time.h>

namespace belvane::testing {

// Sets an environment variable (or unsets it, given no value) for the guard's lifetime.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Sets TZ for the guard's lifetime; the C library and with it QDateTime's local time
// follow at once, and again when the guard ends.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone) : m_tz(std::in_place, "TZ", QByteArray(zone)) { tzset(); }
    ~ScopedTimeZone()
    {
        m_tz.reset();
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    std::optional<ScopedEnv> m_tz;
};

} // namespace belvane::testing
