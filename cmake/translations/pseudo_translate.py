#!/usr/bin/env python3
"""Writes a pseudo-translation: every text of a .ts file, translated as itself between
the marks U+27E6 and U+27E7, plural forms included.

usage: pseudo_translate.py IN.ts OUT.ts

A window shown under it shows every text that goes through the translation system
marked; a text without the marks was never translated.
"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source_path, out_path):
    tree = ET.parse(source_path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        marked = OPEN + source + CLOSE
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = marked
        else:
            translation.text = marked
    tree.getroot().set("language", "en")
    tree.write(out_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
