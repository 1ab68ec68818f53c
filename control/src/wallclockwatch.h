#pragma once

// Not installed: the tickers of the library hear of changes of the wall clock here; hosts
// announce what only they hear of through quartzel::announceWallClockChange() (clock.h).

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

namespace quartzel {

// The one place the library hears that local wall time jumped: the system clock set (a
// timerfd on CLOCK_REALTIME with TFD_TIMER_CANCEL_ON_SET, which the kernel cancels on every
// set of the clock and on a resume from suspend), the time zone changed (/etc/localtime
// replaced: a watch on /etc, which sees files made, removed and renamed there, not
// written), and the announcements of hosts. One per process, made on first use and owned
// by the application object; nothing of it wakes the program until something changes.
class WallClockWatch final : public QObject
{
    Q_OBJECT

public:
    // Null before the application object exists or after it is gone.
    static WallClockWatch *instance();
    ~WallClockWatch() override;

    void announce() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    explicit WallClockWatch(QObject *parent);
    bool armClockSetWatch();
    void clockSetNotified();
    void zoneFolderChanged();
    QString zoneState() const;

    int m_timerFd = -1;
    QSocketNotifier *m_clockSet = nullptr;
    QFileSystemWatcher *m_zone = nullptr;
    QString m_zoneState;
};

} // namespace quartzel
