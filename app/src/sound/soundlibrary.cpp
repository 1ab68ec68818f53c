#include "sound/soundlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>
#include <QThreadPool>

namespace belvane {

SoundLibraryLoader::SoundLibraryLoader(QStringList folders) : m_folders(std::move(folders)) {}

// The module stays loaded to the end of the process: a sound thread may still be in it.
SoundLibraryLoader::~SoundLibraryLoader() = default;

QString SoundLibraryLoader::moduleFileName()
{
    return QStringLiteral(BELVANE_SOUND_MODULE_FILE);
}

SoundLibrary *SoundLibraryLoader::library()
{
    std::call_once(m_once, [this] { load(); });
    return m_library;
}

void SoundLibraryLoader::load()
{
    QString file;
    for (const QString &folder : m_folders) {
        const QString candidate = QDir(folder).filePath(moduleFileName());
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    // Said once on the error output, where whoever starts the program from a terminal
    // or checks an installation sees it; the program itself goes on without sound.
    if (file.isEmpty()) {
        qWarning("Belvane: could not find %s in %s; no sound can be played",
                 qPrintable(moduleFileName()), qPrintable(m_folders.join(QLatin1String(", "))));
        return;
    }
    m_loader = std::make_unique<QPluginLoader>(file);
    QObject *instance = m_loader->instance();
    m_library = qobject_cast<SoundLibrary *>(instance);
    if (!m_library) {
        qWarning("Belvane: could not load %s (%s); no sound can be played", qPrintable(file),
                 qPrintable(instance ? QStringLiteral("not the sound library this program needs")
                                     : m_loader->errorString()));
        return;
    }
    // A first use on the sound thread creates the module's object there; it belongs
    // with the application, which outlives that thread.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && instance->thread() == QThread::currentThread())
        instance->moveToThread(app->thread());
}

QStringList soundLibraryFolders()
{
    if (!QCoreApplication::instance())
        return {};
    const QDir exeDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral(BELVANE_BIN_TO_SOUND_MODULE_DIR))),
            exeDir.absolutePath()};
}

SoundLibrary *soundLibrary()
{
    static SoundLibraryLoader loader(soundLibraryFolders());
    return loader.library();
}

void prepareSoundLibrary()
{
    static std::atomic<bool> started{false};
    if (started.exchange(true))
        return;
    // The global pool, not a thread of its own: the application waits for the pool's work
    // as it ends, so the loader is never torn down under a load in progress.
    QThreadPool::globalInstance()->start([] { soundLibrary(); });
}

} // namespace belvane
