#pragma once

#include "settings/alarmsettings.h"
#include "settings/settingsstore.h"

#include <QObject>

namespace belvane {

// The program's settings: the one AlarmSettings record the windows, the alarm and the
// tray read, and the flag that says the settings dialog changed it without a save since.
// Owned by the program and handed to whoever needs it; every change of the record is
// signalled, so that the clock, the status bar and the tray follow a change when it
// happens instead of being told again on every tick.
class ProgramSettings final : public QObject
{
    Q_OBJECT
public:
    explicit ProgramSettings(QObject *parent = nullptr);
    // A program that starts from a given record (tests, the simulated year).
    explicit ProgramSettings(const AlarmSettings &initial, QObject *parent = nullptr);

    const AlarmSettings &Settings() const { return m_settings; }
    quartzel::Flag SettingsChanged() const { return m_changed; }

    // Replaces the record; signals settingsChanged when anything differs. The flag is
    // left as it is. Whatever the caller hands in, the record holds a repeat count the
    // program plays (boundedAlarmRepeat).
    void setSettings(const AlarmSettings &settings);
    // Switches the alarm on or off (the menus' toggle); the flag is left as it is.
    void setAlarmEnabled(quartzel::Flag enabled);
    void setSettingsChanged(quartzel::Flag changed);

    // The store's routines applied to this record (see settingsstore.h). A load tells
    // what it did besides filling the record (an import, an unreadable store).
    SettingsLoadResult LoadSettings();
    bool SaveSettings();

signals:
    // The record changed; emitted after the change.
    void settingsChanged();

private:
    static AlarmSettings bounded(AlarmSettings settings);

    AlarmSettings m_settings;
    quartzel::Flag m_changed = quartzel::FlagFalse;
};

} // namespace belvane
