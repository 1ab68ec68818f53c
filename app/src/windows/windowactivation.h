#pragma once

#include <QString>

class QWidget;

namespace belvane {

// Brings a shown window to the front with the input focus, the way the platform allows.
// On X the program asks for it itself. A Wayland compositor activates a window only for
// an activation token that a launcher handed out (XDG_ACTIVATION_TOKEN), which a second
// start passes on to the running program: with a token the compositor is asked, without
// one there is nothing to ask with. Returns whether the window could be raised.
bool activateWindowWith(QWidget *window, const QString &activationToken);

// Whether windows can be raised only with an activation token (Wayland).
bool raisingNeedsToken();

} // namespace belvane
