#!/usr/bin/env python3
"""Reads a running program's widgets through the accessibility bus (AT-SPI over D-Bus),
with nothing but gdbus.

usage: atspi.py find-name <text>      prints the first accessible whose name contains text
       atspi.py extents <name>        prints "x y width height" (screen) of the accessible
                                      named exactly name
       atspi.py window <title>        prints "width height" of the window (frame or dialog)
                                      titled exactly title, then the names of the buttons
                                      in it, one a line
"""
import re
import subprocess
import sys

ACC = "org.a11y.atspi.Accessible"


def gdbus(*args, address=None):
    cmd = ["gdbus", "call"] + (["--address", address] if address else ["--session"]) + list(args)
    return subprocess.run(cmd, capture_output=True, text=True, timeout=10, check=True).stdout


def bus_address():
    out = gdbus("--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress")
    return re.match(r"\('(.*)',\)", out.strip()).group(1)


def children(addr, dest, path):
    out = gdbus("--dest", dest, "--object-path", path, "--method", ACC + ".GetChildren", address=addr)
    # GVariant text names the type only on an array's first element.
    return re.findall(r"\('([^']+)', (?:objectpath )?'([^']+)'\)", out)


def name(addr, dest, path):
    out = gdbus("--dest", dest, "--object-path", path, "--method", "org.freedesktop.DBus.Properties.Get",
                ACC, "Name", address=addr)
    m = re.match(r"\(<'(.*)'>,\)", out.strip(), re.S)
    if m:
        return m.group(1)
    m = re.match(r'\(<"(.*)">,\)', out.strip(), re.S)
    return m.group(1) if m else ""


def role(addr, dest, path):
    out = gdbus("--dest", dest, "--object-path", path, "--method", ACC + ".GetRoleName", address=addr)
    m = re.match(r"\('(.*)',\)", out.strip())
    return m.group(1) if m else ""


def buttons_under(addr, dest, path):
    found = []
    stack = children(addr, dest, path)
    while stack:
        d, p = stack.pop()
        if role(addr, d, p) == "push button":
            found.append(name(addr, d, p))
        stack.extend(children(addr, d, p))
    return sorted(found)


def walk(addr):
    stack = children(addr, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    seen = set()
    while stack:
        dest, path = stack.pop()
        if (dest, path) in seen or len(seen) > 5000:
            continue
        seen.add((dest, path))
        try:
            yield dest, path, name(addr, dest, path)
            stack.extend(children(addr, dest, path))
        except (subprocess.SubprocessError, OSError):
            continue


def main():
    addr = bus_address()
    what, text = sys.argv[1], sys.argv[2]
    for dest, path, n in walk(addr):
        if what == "find-name" and text in n:
            print(n)
            return 0
        if what == "extents" and n == text:
            out = gdbus("--dest", dest, "--object-path", path, "--method",
                        "org.a11y.atspi.Component.GetExtents", "0", address=addr)
            print(" ".join(re.findall(r"-?\d+", out)[:4]))
            return 0
        if what == "window" and n == text and role(addr, dest, path) in ("frame", "dialog", "window"):
            out = gdbus("--dest", dest, "--object-path", path, "--method",
                        "org.a11y.atspi.Component.GetExtents", "0", address=addr)
            print(" ".join(re.findall(r"-?\d+", out)[2:4]))
            for b in buttons_under(addr, dest, path):
                print(b)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
