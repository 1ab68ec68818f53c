#pragma once

#include "help/helprequest.h"

class QCoreApplication;

namespace belvane {

class HelpViewer;

// The program's one help request state (the hidden help form's dialog).
HelpDialog &helpDialog();

// Start-up: the help file path, command 1 and an empty keyword.
void setUpHelp();

// Shows the help viewer for the request now held by helpDialog().
void ShowHelp();

// The main window's help commands.
void helpContents(); // command 15, show, command back to 1
void helpIndex();    // command 257, show; the command stays 257
void helpMe();       // topic 26, command 1, show

// The program's default help: the contents of the help file, whatever the help
// commands asked before.
void showDefaultHelp();

// F1 anywhere in the application opens the default help (showDefaultHelp()). Installed
// once by the main window at start-up.
void installHelpKey(QCoreApplication *app);

// The viewer window, created on first use; nullptr before that and after unloadHelp().
HelpViewer *helpViewer();

// Shutdown: closes and frees the viewer.
void unloadHelp();

} // namespace belvane
