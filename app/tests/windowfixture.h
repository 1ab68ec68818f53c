// What a test needs to build the program's windows: its own settings store and program
// folder, a manual clock at Monday 2 March 2026 10:15:00, and the settings, tray and sound
// player the main window is built on.
#pragma once

#include "settingstestsupport.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"

#include <quartzel/clock.h>

#include <QDateTime>

namespace belvane::testing {

struct WindowFixture
{
    ScopedSettingsStore store;
    ScopedProgramFolder folder;
    quartzel::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0))};
    quartzel::ScopedClockSource clockGuard{&clock};

    ProgramSettings settings;
    TrayIcon tray;
    SoundPlayer player;
};

} // namespace belvane::testing
