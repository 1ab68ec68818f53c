/*
 * Builds the control's rejection errors from a number, the rejecting source, the rejected value,
 * the broken rule and a translated description, and renders each as one line of text.
 */
#include "quartzel/controlerror.h"

#include <QCoreApplication>

namespace quartzel {

ControlError::ControlError(int number, const QString &source, const QVariant &value, const QString &rule,
                           const QString &description)
    : m_number(number)
    , m_source(source)
    , m_value(value)
    , m_rule(rule)
    , m_description(description)
{
}

QString ControlError::text() const
{
    // Texts are quoted so that an empty one and one with blanks can be seen.
    const QString shown = m_value.metaType().id() == QMetaType::QString
                              ? QLatin1Char('"') + m_value.toString() + QLatin1Char('"')
                              : m_value.toString();
    // With source Hour, the text value x and rule 0..23, this reads Hour "x" rejected: 0..23,
    // followed by the error number and the description in parentheses.
    return QStringLiteral("%1 %2 rejected: %3 (error %4, %5)")
        .arg(m_source, shown, m_rule)
        .arg(m_number)
        .arg(m_description);
}

ControlError ControlError::invalidPropertyValue(const QString &source, const QVariant &value, const QString &rule)
{
    // The description is looked up in the quartzel::ControlError translation context.
    return ControlError(ErrorInvalidPropertyValue, source, value, rule, QCoreApplication::translate("quartzel::ControlError", "Invalid property value"));
}

ControlError ControlError::overflow(const QString &source, const QVariant &value, const QString &rule)
{
    return ControlError(ErrorOverflow, source, value, rule, QCoreApplication::translate("quartzel::ControlError", "Overflow"));
}

} // namespace quartzel
