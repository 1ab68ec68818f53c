#pragma once

#include "quartzel_export.h"

#include <QString>

#include <stdexcept>

namespace quartzel {

// Error numbers the control raises towards its callers.
inline constexpr int ErrorOverflow = 6;
inline constexpr int ErrorInvalidPropertyValue = 380;

// The error a caller of the C++ interface receives when the control rejects a value in
// user mode: a number, the name of the rejected argument or property, and a description.
class QUARTZEL_EXPORT ControlError : public std::runtime_error
{
public:
    ControlError(int number, const QString &source, const QString &description);
    ~ControlError() override;

    int number() const noexcept { return m_number; }
    QString source() const { return m_source; }
    QString description() const { return m_description; }

    // Error 380, "Invalid property value", with the given source.
    static ControlError invalidPropertyValue(const QString &source);
    // Error 6, "Overflow", with the given source.
    static ControlError overflow(const QString &source);

private:
    int m_number = 0;
    QString m_source;
    QString m_description;
};

} // namespace quartzel
