/*
 * Holds the program's one settings record, bounding its repeat count on every way in and emitting
 * settingsChanged only when a replacement differs; loading and saving hand the record and the
 * changed flag to the store's free functions.
 */
#include "settings/programsettings.h"

#include "settings/settingsstore.h"

namespace belvane {

ProgramSettings::ProgramSettings(QObject *parent)
    : ProgramSettings(defaultAlarmSettings(), parent)
{
}

ProgramSettings::ProgramSettings(const AlarmSettings &initial, QObject *parent)
    : QObject(parent), m_settings(bounded(initial))
{
    buildNameTables();
}

AlarmSettings ProgramSettings::bounded(AlarmSettings settings)
{
    settings.AlarmRepeat = boundedAlarmRepeat(settings.AlarmRepeat);
    return settings;
}

void ProgramSettings::setSettings(const AlarmSettings &settings)
{
    const AlarmSettings taken = bounded(settings);
    if (taken == m_settings)
        return;
    m_settings = taken;
    emit settingsChanged();
}

void ProgramSettings::setAlarmEnabled(quartzel::Flag enabled)
{
    AlarmSettings s = m_settings;
    s.AlarmEnabled = enabled;
    setSettings(s);
}

void ProgramSettings::setSettingsChanged(quartzel::Flag changed)
{
    m_changed = changed;
}

SettingsLoadResult ProgramSettings::LoadSettings()
{
    AlarmSettings loaded;
    // The store fills loaded and clears m_changed; going through setSettings bounds the result and
    // signals only when it differs from the current record.
    const SettingsLoadResult result = belvane::LoadSettings(loaded, m_changed);
    setSettings(loaded);
    return result;
}

bool ProgramSettings::SaveSettings()
{
    return belvane::SaveSettings(m_settings, m_changed);
}

} // namespace belvane
