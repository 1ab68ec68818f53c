/*
 * Opens a path read-only through a replaceable open function and keeps the descriptor only when
 * fstat reports a regular file. The function pointer is atomic, so a test can swap it while other
 * threads are opening files.
 */
#include "common/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace belvane {

namespace {
int systemOpen(const char *path, int flags)
{
    return ::open(path, flags);
}

// Read by every thread that opens a file, detached ones included.
std::atomic<OpenFunction> &openFunction()
{
    static std::atomic<OpenFunction> function{&systemOpen};
    return function;
}
} // namespace

int openRegularFile(const QString &path)
{
    if (path.isEmpty())
        return -1;
    const QByteArray name = QFile::encodeName(path);
    // Loaded once, so every EINTR retry uses the same function even if it is swapped meanwhile.
    const OpenFunction open = openFunction();
    int fd;
    do
        fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st = {};
    // Any other kind of file is closed here, so the caller only ever gets a regular file or -1.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void setOpenFunction(OpenFunction open)
{
    // A null pointer restores the system open.
    openFunction() = open ? open : &systemOpen;
}

} // namespace belvane
