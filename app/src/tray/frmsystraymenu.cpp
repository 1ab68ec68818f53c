#include "tray/frmsystraymenu.h"

#include "windows/frmmain.h"

#include <QCursor>
#include <QMenu>

namespace belvane {

frmSystrayMenu::frmSystrayMenu(frmMain *mainWindow, bool alarmEnabled) : m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmSystrayMenu"));
    setWindowTitle(tr("SysTray Menu"));

    SystemTrayMenu = new QMenu(QStringLiteral("SysTrayMenu"), this);
    SystemTrayMenu->setObjectName(QStringLiteral("SystemTrayMenu"));

    auto item = [this](const char *name, const QString &caption, void (frmSystrayMenu::*click)()) {
        QAction *a = SystemTrayMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, click);
        return a;
    };
    auto separator = [this](const char *name) {
        SystemTrayMenu->addSeparator()->setObjectName(QLatin1String(name));
    };

    ShowAlarmClock = item("ShowAlarmClock", tr("Show &Clock"),
                          &frmSystrayMenu::ShowAlarmClockClick);
    separator("Seperator1");
    // The load caption (with its old spelling) stands only until the main window's
    // start-up writes the real one.
    AlarmEnabled = item("AlarmEnabled",
                        alarmEnabled ? tr("&Disable Alarm") : tr("&Ensable Alarm"),
                        &frmSystrayMenu::AlarmEnabledClick);
    Settings = item("Settings", tr("&Settings"), &frmSystrayMenu::SettingsClick);
    separator("Seperator2");
    About = item("About", tr("&About"), &frmSystrayMenu::AboutClick);
    separator("Seperator3");
    Exit = item("Exit", tr("E&xit"), &frmSystrayMenu::ExitClick);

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
        if (m_main)
            m_main->restoreFromTray();
        break;
    case TrayClick::RightButton:
        // A StatusNotifierItem host shows the menu at the icon itself, read over DBusMenu;
        // a menu of the program's own would open far from the icon.
        if (m_main && m_main->trayShowsMenuItself())
            break;
        // The window itself is never shown; the menu it owns takes the pointer and
        // keyboard grab when it pops up, which is what bringing it forward was for.
        raise();
        SystemTrayMenu->popup(QCursor::pos(), ShowAlarmClock);
        break;
    }
}

void frmSystrayMenu::ShowAlarmClockClick()
{
    if (!m_main)
        return;
    m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->raise();
    m_main->activateWindow();
    m_main->show();
}

void frmSystrayMenu::AlarmEnabledClick()
{
    if (m_main)
        m_main->toggleAlarm();
}

void frmSystrayMenu::SettingsClick()
{
    // Unlike the main window's command, the time format is not handed to the clock
    // afterwards: a new time format waits for the next start.
    if (m_main)
        m_main->showSettings(false);
}

void frmSystrayMenu::AboutClick()
{
    if (m_main)
        m_main->showAbout();
}

void frmSystrayMenu::ExitClick()
{
    if (m_main)
        m_main->exitProgram();
}

} // namespace belvane
