#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

namespace belvane {

// The names under which the wake helper is found on the system bus; the program, the bus
// policy, the service file and the polkit action use the same.
inline constexpr auto WakeHelperService = "org.belvane.WakeHelper";
inline constexpr auto WakeHelperPath = "/org/belvane/WakeHelper";
inline constexpr auto WakeHelperInterface = "org.belvane.WakeHelper";
inline constexpr auto WakeAction = "org.belvane.wake-computer";

// The errors the helper answers with.
inline constexpr auto WakeErrorNotAuthorized = "org.belvane.WakeHelper.Error.NotAuthorized";
inline constexpr auto WakeErrorInvalidTime = "org.belvane.WakeHelper.Error.InvalidTime";
inline constexpr auto WakeErrorNotSupported = "org.belvane.WakeHelper.Error.NotSupported";
inline constexpr auto WakeErrorFailed = "org.belvane.WakeHelper.Error.Failed";

// How far ahead a wake may be asked for. The alarm repeats weekly, so its next due moment
// lies at most a week and an hour (a change of summer time) ahead; one request covers it.
inline constexpr qint64 MaxWakeAheadSeconds = 8 * 24 * 3600;

// The system's wake timers as the helper uses them: at most one per user, found by the
// user's own prefix of the unit name.
class WakeTimers
{
public:
    virtual ~WakeTimers() = default;
    // Replaces the user's timer with one that wakes the machine at unixTime. Empty on
    // success, else why not (the error's D-Bus name in errorName).
    virtual QString set(uint uid, qint64 unixTime, QString &errorName) = 0;
    virtual QString clear(uint uid, QString &errorName) = 0;
};

// The privileged wake helper's one object: SetWake(x) and ClearWake(), nothing else.
// Every call is judged by the caller's uid as the bus daemon knows it and by polkit's
// answer for the caller's bus name; no argument names a user, a unit, a path or a command.
// Each call is answered before the next is taken, so two calls of one user never overlap.
class WakeHelper final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.belvane.WakeHelper")

public:
    WakeHelper(const QDBusConnection &bus, WakeTimers &timers, QObject *parent = nullptr);

public Q_SLOTS:
    // Wakes the machine at unixTime (seconds since 1970, UTC) for the calling user,
    // replacing the user's earlier wake. Refused unless now < unixTime <= now + 8 days.
    Q_SCRIPTABLE void SetWake(qlonglong unixTime);
    // Drops the calling user's wake, if any.
    Q_SCRIPTABLE void ClearWake();

Q_SIGNALS:
    // Each call, answered or refused: for the idle timeout.
    void called();

private:
    // True with the caller's uid when polkit allows the action for the caller; otherwise
    // the call has been answered with an error.
    bool authorize(uint &uid);
    bool isAuthorized(const QString &sender);

    QDBusConnection m_bus;
    WakeTimers &m_timers;
};

// The user's timer unit name, e.g. "belvane-wake-1000-<token>.timer": the prefix is fixed
// by the uid, the token made by the helper.
QString wakeUnitPrefix(uint uid);

// The calendar form of a Unix time that systemd's OnCalendar takes: "2026-12-17 06:59:00 UTC".
QString calendarTime(qint64 unixTime);

} // namespace belvane
