#include "quartzel/quartzel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <mutex>

namespace quartzel {

void installTranslations()
{
    // The library's translations are built into it as resources, so that it finds them
    // wherever it is installed and whichever program loads it.
    static std::once_flag once;
    std::call_once(once, [] {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        auto *translator = new QTranslator(app);
        if (translator->load(QLocale(), QStringLiteral("quartzel"), QStringLiteral("_"),
                             QStringLiteral(":/quartzel/translations"))
            && QCoreApplication::installTranslator(translator))
            return;
        delete translator;
    });
}

} // namespace quartzel
