#include "windows/windowactivation.h"

#include <QGuiApplication>
#include <QWidget>

namespace belvane {

bool raisingNeedsToken()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool activateWindowWith(QWidget *window, const QString &activationToken)
{
    if (!window)
        return false;
    window->raise();
    if (raisingNeedsToken()) {
        if (activationToken.isEmpty())
            return false;
        // Qt's Wayland shell activates with the token in the environment, as a launcher
        // leaves it, and removes it once used.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    }
    window->activateWindow();
    return true;
}

} // namespace belvane
