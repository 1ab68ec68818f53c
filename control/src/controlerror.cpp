#include "quartzel/controlerror.h"

namespace quartzel {

ControlError::ControlError(int number, const QString &source, const QString &description)
    : std::runtime_error((source + QLatin1String(": ") + description).toStdString())
    , m_number(number)
    , m_source(source)
    , m_description(description)
{
}

ControlError::~ControlError() = default;

ControlError ControlError::invalidPropertyValue(const QString &source)
{
    return ControlError(ErrorInvalidPropertyValue, source, QStringLiteral("Invalid property value"));
}

ControlError ControlError::overflow(const QString &source)
{
    return ControlError(ErrorOverflow, source, QStringLiteral("Overflow"));
}

} // namespace quartzel
