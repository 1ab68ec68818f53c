// The X side of the benchmarks that time windows by the X server's map events
// (alarmlatency, stopwatch/mapwatch): header-only, so that the stopwatch, built on its own
// outside the project, can use it too.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace belvane::bench {

inline std::string windowName(xcb_connection_t *c, xcb_window_t w)
{
    const auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    std::string name(static_cast<const char *>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// A connection to $DISPLAY that receives a MapNotify for every top-level window mapped
// from now on (the root window's substructure), or nullptr, said on standard error.
inline xcb_connection_t *watchTopLevelMaps()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the display\n");
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    return c;
}

} // namespace belvane::bench
