#pragma once

#include <QString>

namespace belvane {

// The folder of the program's translations (belvane_<language>.qm): translations/ in the
// program folder, beside the executable in the build tree, share/belvane when installed.
QString translationsFolder();

// Puts the program, the clock control, Qt itself and the help pages into the user's
// language (the system locale's list of languages, LANGUAGE included) for the running
// application. English, the language of the texts themselves, needs no file; a language
// without one stays English. Called once, after the application object is made.
void installTranslations();

} // namespace belvane
