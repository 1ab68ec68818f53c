#include "tray/frmsystraymenu.h"

#include <QCursor>
#include <QMenu>

namespace belvane {

frmSystrayMenu::frmSystrayMenu(const TrayIcon &tray, bool alarmEnabled) : m_tray(tray)
{
    setObjectName(QStringLiteral("frmSystrayMenu"));
    setWindowTitle(tr("SysTray Menu"));

    SystemTrayMenu = new QMenu(QStringLiteral("SysTrayMenu"), this);
    SystemTrayMenu->setObjectName(QStringLiteral("SystemTrayMenu"));

    auto item = [this](const char *name, const QString &caption, void (frmSystrayMenu::*request)()) {
        QAction *a = SystemTrayMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, request);
        return a;
    };
    auto separator = [this](const char *name) {
        SystemTrayMenu->addSeparator()->setObjectName(QLatin1String(name));
    };

    ShowAlarmClock = item("ShowAlarmClock", tr("Show &Clock"), &frmSystrayMenu::showClockRequested);
    separator("Seperator1");
    // The load caption (with its old spelling) stands only until the main window's
    // start-up writes the real one.
    AlarmEnabled = item("AlarmEnabled",
                        alarmEnabled ? tr("&Disable Alarm") : tr("&Ensable Alarm"),
                        &frmSystrayMenu::alarmToggleRequested);
    Settings = item("Settings", tr("&Settings"), &frmSystrayMenu::settingsRequested);
    separator("Seperator2");
    About = item("About", tr("&About"), &frmSystrayMenu::aboutRequested);
    separator("Seperator3");
    Exit = item("Exit", tr("E&xit"), &frmSystrayMenu::exitRequested);

    SystemTrayMenu->setDefaultAction(ShowAlarmClock);
    // Styles differ in how they mark the default item; bold is what users know.
    QFont bold = ShowAlarmClock->font();
    bold.setBold(true);
    ShowAlarmClock->setFont(bold);
}

frmSystrayMenu::~frmSystrayMenu() = default;

void frmSystrayMenu::TrayWindowProc(TrayClick click)
{
    switch (click) {
    case TrayClick::LeftButton:
    case TrayClick::DoubleClick:
        emit restoreRequested();
        break;
    case TrayClick::RightButton:
        // A StatusNotifierItem host shows the menu at the icon itself, read over DBusMenu;
        // a menu of the program's own would open far from the icon.
        if (m_tray.host() && m_tray.host()->showsMenuItself())
            break;
        // The window itself is never shown; the menu it owns takes the pointer and
        // keyboard grab when it pops up, which is what bringing it forward was for.
        raise();
        SystemTrayMenu->popup(QCursor::pos(), ShowAlarmClock);
        break;
    }
}

} // namespace belvane
