/*
 * Finds the folder that holds the program's data files, and the program file's base name.
 * programFolder tries three places in order: a folder set for tests, then a data folder reached
 * from the executable's folder by a relative path fixed at build time, then the executable's
 * folder itself.
 */
#include "common/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace belvane {

namespace {
// Function-local static that setProgramFolderForTesting writes; an empty string means no override.
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Installed layout: <prefix>/bin/belvane and <prefix>/share/belvane/.
    const QString shared = QDir(exeDir).absoluteFilePath(QStringLiteral(BELVANE_BIN_TO_DATA_DIR));
    // Only an existing directory counts; cleanPath folds any "." or ".." segments left by joining
    // the relative path.
    if (QFileInfo(shared).isDir())
        return QDir::cleanPath(shared);
    return exeDir;
}

QString programFileBaseName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString base = QFileInfo(path).completeBaseName();
    // completeBaseName strips only the last suffix; when there is no base name, the fixed name is
    // used instead.
    return base.isEmpty() ? QStringLiteral("belvane") : base;
}

void setProgramFolderForTesting(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace belvane
