#include "sound/soundlibrary.h"

#include "common/offthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>

#include <chrono>
#include <optional>
#include <variant>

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
    // Never destroyed: a load the program's end no longer waits for (see
    // prepareSoundLibrary) still has its loader.
    static auto *loader = new SoundLibraryLoader(soundLibraryFolders());
    return loader->library();
}

namespace {
// How long the application's end waits for a load in progress.
constexpr std::chrono::milliseconds LoadWaitAtExit{3000};

std::optional<OffThread<std::monostate>> &loading()
{
    static std::optional<OffThread<std::monostate>> load;
    return load;
}

void awaitLoading()
{
    if (loading() && !loading()->finishedWithin(LoadWaitAtExit))
        qWarning("Belvane: the sound library did not load within %lld ms; leaving it to the end of the program",
                 static_cast<long long>(LoadWaitAtExit.count()));
}
} // namespace

void prepareSoundLibrary()
{
    static std::atomic<bool> started{false};
    if (started.exchange(true))
        return;
    loading() = runOffThread([] { soundLibrary(); });
    // A load is not cut short by the application's end, which tears down what loading a
    // plugin uses: the end waits for it, as long as a load from a file system that answers
    // takes.
    qAddPostRoutine(&awaitLoading);
}

} // namespace belvane
