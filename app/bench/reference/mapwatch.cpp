// Starts a program and reports, in milliseconds, how long it took until a top-level
// window with the given title was mapped, by listening for the X server's map events
// instead of polling. Then stops the program.
//
// usage: mapwatch <title> <program> [arguments...]
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns the window's WM_NAME of any property type, read up to 256 units long, or an empty string
// when the server gives no reply.
std::string windowName(xcb_connection_t *c, xcb_window_t w)
{
    const auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    std::string name(static_cast<const char *>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch <title> <program> [arguments...]\n");
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Selecting substructure events on the root brings a MapNotify for each of its children
    // mapped; this is sent and flushed before the fork, so the program's first window cannot be
    // mapped unseen.
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    // Taken before the fork, so the figure includes starting the process.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program and its arguments, already ending in argv's terminating null.
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "mapwatch: cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    int result = 1;
    // A null event means the connection is lost; the loop ends with result still 1.
    while (xcb_generic_event_t *ev = xcb_wait_for_event(c)) {
        // Masking off the top bit also counts events sent by another client.
        const bool map = (ev->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t w = map ? reinterpret_cast<xcb_map_notify_event_t *>(ev)->window : 0;
        std::free(ev);
        // The title must match exactly.
        if (map && windowName(c, w) == title) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
            result = 0;
            break;
        }
    }
    // The program is stopped whether or not the window was seen.
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    return result;
}
