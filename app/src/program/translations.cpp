#include "program/translations.h"

#include "common/programfolder.h"

#include <quartzel/quartzel.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace belvane {

namespace {
bool installFrom(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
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
    installFrom(QStringLiteral("belvane"), translationsFolder());
}

} // namespace belvane
