#pragma once

#include "quartzel_export.h"

#include <QString>
#include <QVariant>

namespace quartzel {

// Error numbers of the control's invalid-value report.
inline constexpr int ErrorOverflow = 6;
inline constexpr int ErrorInvalidPropertyValue = 380;

// Why the control rejected a value: the error number, the property or argument it was
// meant for (source), the value itself, the rule it broke, and the short description
// ("Invalid property value"). A value type: the control keeps the last one (lastError())
// and announces each (errorRaised()); nothing is thrown.
class QUARTZEL_EXPORT ControlError final
{
public:
    ControlError(int number, const QString &source, const QVariant &value, const QString &rule,
                 const QString &description);

    int number() const noexcept { return m_number; }
    QString source() const { return m_source; }
    QVariant value() const { return m_value; }
    QString rule() const { return m_rule; }
    QString description() const { return m_description; }
    // One line for people: AlarmTime "25:61" rejected: <rule> (error 380, Invalid property value)
    QString text() const;

    // Error 380, "Invalid property value".
    static ControlError invalidPropertyValue(const QString &source, const QVariant &value, const QString &rule);
    // Error 6, "Overflow".
    static ControlError overflow(const QString &source, const QVariant &value, const QString &rule);

private:
    int m_number = 0;
    QString m_source;
    QVariant m_value;
    QString m_rule;
    QString m_description;
};

} // namespace quartzel
