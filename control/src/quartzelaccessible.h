#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace quartzel {

// The factory Qt's accessibility asks for the control's adapter (QAccessible::installFactory).
QAccessibleInterface *quartzelAccessibleFactory(const QString &className, QObject *object);

} // namespace quartzel
