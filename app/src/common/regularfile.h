#pragma once

#include <QString>

namespace belvane {

// Opens path for reading and gives the descriptor, or -1. Only a regular file (or a link
// to one) is kept: the open never waits for what the path names, so a named pipe without
// a writer or a device fails at once. The open itself can still wait for a file system
// that does not answer; callers on the user-interface thread run it off that thread
// (offthread.h).
int openRegularFile(const QString &path);

// How openRegularFile opens a path: open(2) in the program. A test puts in one that
// stands for a file system that does not answer.
using OpenFunction = int (*)(const char *path, int flags);
// nullptr goes back to open(2).
void setOpenFunction(OpenFunction open);

} // namespace belvane
