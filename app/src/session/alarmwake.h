#pragma once

#include "wakerequest.h"

#include <QDBusConnection>
#include <QObject>

namespace belvane {

class ProgramSettings;

// Keeps the system's wake for the alarm in step with the settings: while the wake option
// is on and the alarm is armed, the computer is to wake a minute before the next due
// alarm; otherwise it is not to wake. Worked out again when the settings change, when the
// wake's moment has come (the next alarm's wake is asked for then) and when the wall clock
// is set; never on a tick.
class AlarmWake final : public QObject
{
    Q_OBJECT

public:
    AlarmWake(ProgramSettings &settings, const QDBusConnection &systemBus, QObject *parent = nullptr);

    // Works out the wake wanted now and asks for it when it changed.
    void update();
    const WakeRequester &requester() const { return m_requester; }

Q_SIGNALS:
    // The system refused the wake (told once for each new reason).
    void refused(const QString &reason);

private:
    ProgramSettings &m_settings;
    WakeRequester m_requester;
    WallClockWatch m_watch;
};

} // namespace belvane
