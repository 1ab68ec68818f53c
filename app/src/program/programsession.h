#pragma once

#include "session/alarmremote.h"
#include "session/alarmsessionlink.h"

#include <QObject>

namespace belvane {

class DesktopSession;
class frmDisplayAlarmMessage;
class frmMain;

// The program's side of the desktop session: what the bus and the command line ask is
// answered by the main window and the alarm window as their own menus and buttons would;
// the notification's "Stop" and "Sleep" do what the window's "Ok" and "Sleep" do (while
// the sound still plays, "Stop" ends it and the window opens at once); the window's
// answers close the notification; the main window's tick feeds the missed-alarm check.
// Made after the main window has loaded.
class ProgramSession final : public QObject, public AlarmRemote
{
    Q_OBJECT

public:
    ProgramSession(frmMain &window, DesktopSession &session, QObject *parent = nullptr);

    bool show(const QString &activationToken) override;
    bool stopAlarm() override;
    bool snooze() override;
    void setAlarmEnabled(bool on) override;
    bool alarmEnabled() const override;
    QString alarmTime() const override;

private:
    void listenTo(frmDisplayAlarmMessage *w);
    void tick();

    frmMain &m_window;
    DesktopSession &m_session;
    AlarmSessionLink m_link;
    // "Sleep" came while the sound played: the window takes it once it is open.
    bool m_sleepWhenOpen = false;
    // The window was put to sleep; its wake-up brings the notification back.
    bool m_asleep = false;
};

} // namespace belvane
