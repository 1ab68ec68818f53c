#!/usr/bin/env python3
"""Fails on a translation file that is not complete for the sources it translates.

usage: check_translations.py LUPDATE SOURCE_DIR... -- TS_FILE...

Each .ts file is first brought up to date with the sources (lupdate on a copy, as the
update_translations target would): a text in the sources that the file lacks then shows up
as unfinished. Every message of the updated copy must be finished and neither obsolete nor
vanished, and the file itself must hold nothing obsolete. Each translation must keep the
source's placeholders (%1..%99, %n) and, where the source has a keyboard accelerator
("&File"), have one of its own.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d{1,2}|n)")
ACCELERATOR = re.compile(r"&[^&\s]")


def accelerators(text):
    return ACCELERATOR.findall(text.replace("&&", ""))


def problems_in(ts_path, shown_name):
    problems = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{shown_name}: [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                wanted = sorted(set(PLACEHOLDER.findall(source)))
                got = sorted(set(PLACEHOLDER.findall(form)))
                # A plural form may spell out its single number ("eine Sekunde").
                if message.get("numerus") == "yes":
                    wanted = [p for p in wanted if p != "%n"]
                    got = [p for p in got if p != "%n"]
                if wanted != got:
                    problems.append(f"{where}: placeholders {got} instead of {wanted} in {form!r}")
                if accelerators(source) and len(accelerators(form)) != 1:
                    problems.append(f"{where}: no single accelerator in {form!r}")
    return problems


def main(argv):
    lupdate = argv[1]
    split = argv.index("--")
    sources, ts_files = argv[2:split], argv[split + 1:]
    if not ts_files:
        print("no translation files given")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            ts = Path(ts)
            if not ts.is_file():
                problems.append(f"{ts}: missing")
                continue
            problems += [p + " (in the file)" for p in problems_in(ts, ts.name) if p.endswith(("obsolete", "vanished"))]
            copy = Path(tmp) / ts.name
            shutil.copyfile(ts, copy)
            result = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *sources,
                                     "-ts", str(copy)], capture_output=True, text=True)
            if result.returncode != 0:
                problems.append(f"{ts.name}: lupdate failed: {result.stderr.strip()}")
                continue
            problems += problems_in(copy, ts.name)
    for p in problems:
        print(p)
    print(f"{len(ts_files)} translation files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
