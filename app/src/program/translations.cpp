#include "program/translations.h"

#include "common/programfolder.h"
#include "help/helprequest.h"

#include <quartzel/quartzel.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace belvane {

namespace {
// The installed translation, or nullptr where none was found for the user's languages.
const QTranslator *installFrom(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}
} // namespace

QString translationsFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("translations"));
}

void installTranslations()
{
    // Qt's own texts: the standard buttons, the file dialog, the command line's "Usage:".
    installFrom(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    quartzel::installTranslations();
    // The help follows the language the program's file was chosen for: the file is
    // belvane_<language>.qm and the help's pages in that language are in help/<language>.
    const QString prefix = QStringLiteral("belvane_");
    const QTranslator *program = installFrom(QStringLiteral("belvane"), translationsFolder());
    setHelpLanguage(program ? QFileInfo(program->filePath()).completeBaseName().mid(prefix.size()) : QString());
}

} // namespace belvane
