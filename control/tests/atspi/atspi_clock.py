#!/usr/bin/python3
"""Reads a running program's Quartzel clock over the accessibility bus as a screen reader
does (pyatspi), then waits for the events of the next time it shows.

usage: atspi_clock.py <application name> <time pattern> <seconds>
Finds the label whose name matches the pattern, checks that its text is the same time,
and waits up to <seconds> for a name change and a text change of that label to another
time. Prints what it read and saw; exit status 0 when all of it held.
"""
import re
import sys

import pyatspi
from gi.repository import GLib


def find_clock(app_name, pattern):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        return pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRoleName() == "label" and pattern.match(a.name or ""))
    return None


def main():
    app_name, pattern, seconds = sys.argv[1], re.compile(sys.argv[2]), float(sys.argv[3])
    clock = None
    for _ in range(int(seconds * 10)):
        clock = find_clock(app_name, pattern)
        if clock is not None:
            break
        GLib.usleep(100000)
    if clock is None:
        print("no label with a time in", app_name)
        return 1
    first = clock.name
    text = clock.queryText().getText(0, -1)
    print("read role=%s name=%s text=%s" % (clock.getRoleName(), first, text))
    if text != first:
        print("the text is not the shown time")
        return 1

    seen = {"name": None, "text": None}

    def on_event(event):
        try:
            if event.source is None or event.source.path != clock.path:
                return
            if event.type.startswith("object:property-change:accessible-name"):
                seen["name"] = event.source.name
            elif event.type.startswith("object:text-changed:insert"):
                seen["text"] = event.any_data
        except Exception:  # an object gone while the event travelled
            return
        if seen["name"] and seen["text"]:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:text-changed")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    print("events name=%s text=%s" % (seen["name"], seen["text"]))
    for value in seen.values():
        if not value or not pattern.match(value) or value == first:
            print("no change event with another time")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
