#!/usr/bin/env python3
"""Fails where the desktop entry or the AppStream description lacks a language.

usage: check_desktop_texts.py DESKTOP_ENTRY METAINFO LANGUAGE...

The desktop entry must carry GenericName, Comment and Keywords in every language. In the
AppStream description the summary and the screenshot's caption must be there once in every
language, and each paragraph and list of the description as many times in every language
as in English (a translation is a paragraph or list item with xml:lang, next to the
English one). A language outside the list is a fault too: it would ship half translated.
"""
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_problems(path, languages):
    problems = []
    keys = {}
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^([A-Za-z]+)(?:\[([^\]]+)\])?=(.*)$", line.rstrip("\n"))
        if m:
            keys.setdefault(m.group(1), {})[m.group(2)] = m.group(3)
    for key in ("GenericName", "Comment", "Keywords"):
        found = keys.get(key, {})
        if None not in found:
            problems.append(f"{path}: no {key}")
        for language in languages:
            if not found.get(language, "").strip():
                problems.append(f"{path}: no {key}[{language}]")
        for language in set(found) - set(languages) - {None}:
            problems.append(f"{path}: {key}[{language}] is not a language of the program")
    return problems


def counts(elements):
    out = {}
    for e in elements:
        out[e.get(LANG)] = out.get(e.get(LANG), 0) + 1
    return out


def metainfo_problems(path, languages):
    problems = []
    root = ET.parse(path).getroot()
    groups = [("summary", root.findall("summary"))]
    description = root.find("description")
    if description is None:
        return [f"{path}: no description"]
    groups.append(("description paragraph", description.findall("p")))
    for n, ul in enumerate(description.findall("ul")):
        groups.append((f"list {n + 1}'s item", ul.findall("li")))
    groups.append(("screenshot caption", root.findall("screenshots/screenshot/caption")))
    for what, elements in groups:
        found = counts(elements)
        english = found.get(None, 0)
        if english == 0:
            problems.append(f"{path}: no {what} in English")
        for language in languages:
            if found.get(language, 0) != english:
                problems.append(f"{path}: {found.get(language, 0)} {what}s in {language}, {english} in English")
        for language in set(found) - set(languages) - {None}:
            problems.append(f"{path}: {what} in {language}, which is not a language of the program")
    return problems


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    desktop, metainfo, languages = argv[1], argv[2], argv[3:]
    problems = desktop_problems(desktop, languages) + metainfo_problems(metainfo, languages)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
