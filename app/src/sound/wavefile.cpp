#include "sound/wavefile.h"

#include "common/regularfile.h"
#include "sound/soundlibrary.h"

#include <unistd.h>

namespace belvane {

bool isPlayableWaveFile(const QString &path)
{
    // Opened on the program's side: a path that names no regular file needs no library to
    // say so, and every open of the program goes through the one openRegularFile.
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    SoundLibrary *library = soundLibrary();
    if (!library) {
        ::close(fd);
        return false;
    }
    return library->isPlayable(fd);
}

} // namespace belvane
