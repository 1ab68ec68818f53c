// Starts a program and reports, in milliseconds, how long it took until a top-level
// window with the given title was mapped (on its own, or inside a window manager's frame),
// by listening for the X server's map events instead of polling. Then stops the program.
//
// usage: mapwatch <title> <program> [arguments...]
#include "mapevents.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using belvane::bench::windowName;

namespace {

// Whether w or a window inside it (a window manager's frame holds the program's window)
// carries the title.
bool hasTitle(xcb_connection_t *c, xcb_window_t w, const std::string &title, int depth = 0)
{
    if (windowName(c, w) == title)
        return true;
    if (depth >= 2)
        return false;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = hasTitle(c, children[i], title, depth + 1);
    std::free(tree);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch <title> <program> [arguments...]\n");
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t *c = belvane::bench::watchTopLevelMaps();
    if (!c)
        return 2;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "mapwatch: cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    int result = 1;
    while (xcb_generic_event_t *ev = xcb_wait_for_event(c)) {
        const bool map = (ev->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t w = map ? reinterpret_cast<xcb_map_notify_event_t *>(ev)->window : 0;
        std::free(ev);
        if (map && hasTitle(c, w, title)) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
            result = 0;
            break;
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    return result;
}
