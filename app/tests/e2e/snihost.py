#!/usr/bin/python3
"""A small StatusNotifierItem host for the end-to-end tests, speaking the protocol on the
session bus as a desktop's tray does (KDE Plasma, waybar): it owns the watcher's name,
takes the items' registrations and, as one-shot commands, reads an item's properties and
its menu over DBusMenu and calls the item as a user's clicks would.

usage: snihost.py serve                 be the watcher and the host; prints "registered <item>"
       snihost.py items                 prints the registered items, one a line
       snihost.py props                 prints the first item's properties but its pictures,
                                        name=value a line
       snihost.py menu                  prints the first item's menu: "<id> <type> <label>" a line,
                                        children indented; "toggle-type" and "disposition" as set
       snihost.py click <label>         sends "clicked" to the menu item with that label
       snihost.py activate              calls Activate(0, 0), as a left click on the icon
"""
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_IFACE = "org.kde.StatusNotifierItem"
MENU_IFACE = "com.canonical.dbusmenu"

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
"""


def serve():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    items = []
    node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)

    def on_call(conn, sender, path, iface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            (service,) = params.unpack()
            # A path alone names an object of the caller's connection.
            item = sender + service if service.startswith("/") else service + "/StatusNotifierItem"
            if item not in items:
                items.append(item)
                # The item's connection going away unregisters it.
                owner = item.split("/", 1)[0]
                Gio.bus_watch_name_on_connection(conn, owner, Gio.BusNameWatcherFlags.NONE, None,
                                                 lambda c, n, it=item: drop(c, it))
            conn.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                             GLib.Variant("(s)", (item,)))
            print("registered " + item, flush=True)
        invocation.return_value(None)

    def drop(conn, item):
        if item in items:
            items.remove(item)
            conn.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemUnregistered",
                             GLib.Variant("(s)", (item,)))
            print("unregistered " + item, flush=True)

    def on_get(conn, sender, path, iface, prop):
        if prop == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", items)
        if prop == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    bus.register_object(WATCHER_PATH, node.interfaces[0], on_call, on_get, None)

    def acquired(conn, name):
        conn.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierHostRegistered", None)
        print("watcher " + name, flush=True)

    Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE, acquired, None)
    Gio.bus_own_name_on_connection(bus, "org.kde.StatusNotifierHost-e2e", Gio.BusNameOwnerFlags.NONE,
                                   None, None)
    GLib.MainLoop().run()


def call(bus, service, path, iface, method, args, reply):
    return bus.call_sync(service, path, iface, method, args,
                         GLib.VariantType.new(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def first_item(bus):
    (items,) = call(bus, WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                    GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")), "(v)").unpack()
    if not items:
        sys.exit("no item registered")
    service, path = items[0].split("/", 1)
    return service, "/" + path


def props(bus, service, path):
    (values,) = call(bus, service, path, "org.freedesktop.DBus.Properties", "GetAll",
                     GLib.Variant("(s)", (ITEM_IFACE,)), "(a{sv})").unpack()
    return values


def layout(bus, service, path):
    menu = props(bus, service, path)["Menu"]
    result = call(bus, service, menu, MENU_IFACE, "GetLayout",
                  GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))").unpack()
    return menu, result[1]


def walk(node, depth=0):
    ident, properties, children = node
    yield depth, ident, properties
    for child in children:
        yield from walk(child, depth + 1)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "serve":
        serve()
        return
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    if command == "items":
        (items,) = call(bus, WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")), "(v)").unpack()
        for item in items:
            print(item)
        return
    service, path = first_item(bus)
    if command == "props":
        # The pictures are left out: only what a host reads as text.
        for name, value in sorted(props(bus, service, path).items()):
            if not name.endswith("Pixmap"):
                print("%s=%s" % (name, value))
    elif command == "menu":
        _, root = layout(bus, service, path)
        for depth, ident, p in walk(root):
            if depth == 0:
                continue
            extra = "".join(" %s=%s" % (k, p[k]) for k in ("toggle-type", "disposition", "enabled")
                            if k in p)
            print("%s%d %s %s%s" % ("  " * (depth - 1), ident, p.get("type", "standard"),
                                    p.get("label", ""), extra))
    elif command == "click":
        menu, root = layout(bus, service, path)
        for _, ident, p in walk(root):
            if p.get("label") == sys.argv[2]:
                call(bus, service, menu, MENU_IFACE, "Event",
                     GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)), None)
                return
        sys.exit("no menu item labelled " + sys.argv[2])
    elif command == "activate":
        call(bus, service, path, ITEM_IFACE, "Activate", GLib.Variant("(ii)", (0, 0)), None)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
