#pragma once

#include <QString>

namespace belvane {

// The folder that holds the program's data files (Bells.wav, the help pages, an old
// Belvane.ini). In the build tree that is the executable's own folder; once installed it
// is <prefix>/share/belvane. Tests point it elsewhere with setProgramFolderForTesting.
QString programFolder();

// The program file's name without its extension ("belvane"), used as the settings
// store's application name.
QString programFileBaseName();

// The application title shown in message boxes.
inline QString applicationTitle() { return QStringLiteral("Belvane"); }

void setProgramFolderForTesting(const QString &folder);

} // namespace belvane
