#include "settings/programsettings.h"

#include "settings/settingsstore.h"

namespace belvane {

ProgramSettings::ProgramSettings(QObject *parent)
    : ProgramSettings(defaultAlarmSettings(), parent)
{
}

ProgramSettings::ProgramSettings(const AlarmSettings &initial, QObject *parent)
    : QObject(parent), m_settings(initial)
{
    buildNameTables();
}

void ProgramSettings::setSettings(const AlarmSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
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
    const SettingsLoadResult result = belvane::LoadSettings(loaded, m_changed);
    setSettings(loaded);
    return result;
}

bool ProgramSettings::SaveSettings()
{
    return belvane::SaveSettings(m_settings, m_changed);
}

} // namespace belvane
