#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace belvane {

// Which Belvane of the user is the first when no session bus can tell: a lock file held
// for the life of the program. The bus stays the way instances talk (and decides whenever
// it can be reached); the lock only settles starts that find no bus, so that two of them
// never both ring.
//
// The file lies in $XDG_RUNTIME_DIR, or in the program's config folder where that is not
// set. A lock left by a program that ended without letting go (killed, crashed) is free
// again: its process is gone.
class InstanceLock
{
public:
    enum class State {
        Held,        // this program holds it
        HeldByOther, // another running Belvane holds it
        Unavailable, // not taken for another reason (a folder that cannot be written)
    };

    // Takes the lock at path (defaultPath() when empty), without waiting.
    explicit InstanceLock(const QString &path = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return m_state; }

    // Whether a running program holds the lock at path, read without taking it (the
    // command line asks this, and must not keep a starting program from taking it).
    static bool isHeld(const QString &path = {});

    // <$XDG_RUNTIME_DIR or <config home>/<program>>/<program>-instance.lock
    static QString defaultPath();

private:
    std::unique_ptr<QLockFile> m_lock;
    State m_state = State::Unavailable;
};

} // namespace belvane
