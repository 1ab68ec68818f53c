#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <atomic>
#include <memory>
#include <mutex>

class QPluginLoader;

namespace belvane {

// What the program needs of wave files and of the desktop sound server. It lives in a
// module of its own (a Qt plugin), loaded on first use: libsndfile and libpulse bring a
// dozen more libraries (codecs, libsystemd) that would otherwise be loaded, relocated and
// partly paged in at every start-up, while most runs never play a sound. Every function
// may run on any thread.
class SoundLibrary
{
public:
    virtual ~SoundLibrary() = default;
    // Whether the regular file open at fd (see openRegularFile) is a wave file the program
    // can read that holds at least one frame of sound. Takes the descriptor over and
    // closes it.
    virtual bool isPlayable(int fd) = 0;
    // Plays path count times in a row through the sound server and returns when the
    // sound has ended or stop has become true; true if every repetition was heard.
    virtual bool play(const QString &path, int count, const std::atomic<bool> &stop) = 0;
    // Whether the sound server answers a connection now, asked through libpulse.
    virtual bool isServerReachable() = 0;
};

// Finds and loads the module that implements SoundLibrary, once, on the first call of
// library() (from whichever thread asks first). A module that is missing or will not
// load is said once on the program's error output; library() then answers nullptr, and
// every sound counts as unplayable and unheard.
class SoundLibraryLoader
{
public:
    // Looks for the module file in these folders, in this order.
    explicit SoundLibraryLoader(QStringList folders);
    ~SoundLibraryLoader();
    SoundLibraryLoader(const SoundLibraryLoader &) = delete;
    SoundLibraryLoader &operator=(const SoundLibraryLoader &) = delete;

    SoundLibrary *library();
    // The module's file name, the same in every folder.
    static QString moduleFileName();

private:
    void load();

    const QStringList m_folders;
    std::once_flag m_once;
    std::unique_ptr<QPluginLoader> m_loader;
    SoundLibrary *m_library = nullptr;
};

// The program's module: in the installed layout <prefix>/lib/<multiarch>/belvane, reached
// from the executable's folder; in the build tree beside the executable.
QStringList soundLibraryFolders();

// The program's loader over soundLibraryFolders(); nullptr without the module.
SoundLibrary *soundLibrary();

// Starts loading the program's sound library off this thread (runOffThread), unless that
// has begun already: a sound due soon (the alarm's) then does not wait for it. Returns at
// once. The application's end waits for a load in progress, at most a few seconds.
void prepareSoundLibrary();

} // namespace belvane

#define BelvaneSoundLibrary_iid "org.belvane.Belvane.SoundLibrary/1"
Q_DECLARE_INTERFACE(belvane::SoundLibrary, BelvaneSoundLibrary_iid)
