#!/usr/bin/env python3
"""Fails when a file below src/ includes a header, or imports a QML module, from a folder that is not beneath its own.

Also catches `co_return m_member;`: QCoro moves from whatever it is given, which would empty the member.
"""

import re
import sys
from pathlib import Path

# Bottom first. Folders on one floor do not know each other, and neither do two features below screens/.
FLOORS = [["core"], ["platform"], ["domain"], ["storage", "server"], ["printing"], ["services"], ["kit"], ["components"],
          ["screens"], ["app"]]
# Folders that may use less than everything beneath them.
ONLY = {"domain": {"core"}, "kit": {"core", "platform"}}

FLOOR_OF = {folder: floor for floor, folders in enumerate(FLOORS) for folder in folders}
SOURCES = Path(__file__).resolve().parent.parent / "src"


def used_paths(text):
    for header in re.findall(r'^#include "([^"]+/[^"]+)"', text, re.M):
        yield header.split("/")
    for module in re.findall(r"^import DodoRAV\.([\w.]+)", text, re.M):
        yield [re.sub(r"(?<!^)(?=[A-Z])", "_", part).lower() for part in module.split(".")]


def may_use(user, used):
    if user[0] == used[0]:
        return user[0] != "screens" or user[1] == used[1]
    if user[0] in ONLY:
        return used[0] in ONLY[user[0]]
    return used[0] in FLOOR_OF and FLOOR_OF[used[0]] < FLOOR_OF[user[0]]


def faults_of(file):
    name = file.relative_to(SOURCES)
    text = file.read_text(encoding="utf-8")
    for used in used_paths(text):
        if not may_use(name.parts, used):
            yield f"src/{name} must not use {'/'.join(used)}"
    for member in re.findall(r"co_return (\*?m_(?:\w|\.|->)+);", text):
        yield f"src/{name} would move from {member}: write co_return auto({member});"


def main():
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp", ".qml"))
    sys.exit("\n".join(fault for file in files for fault in faults_of(file)) or None)


if __name__ == "__main__":
    main()
