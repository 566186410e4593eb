#!/usr/bin/env python3
"""Runs qmllint over the built QML modules and fails on any warning: lint_qml.py <build>/qml [part of a path]"""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

QMLLINT = "/usr/lib/qt6/bin/qmllint"


def lint(modules, folder):
    files = sorted(folder.glob("*.qml"))
    result = subprocess.run([QMLLINT, "-I", modules, "--unused-imports", "warning", *files], text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return result.stdout if result.returncode else ""


def main(modules, only=""):
    folders = sorted({file.parent for file in Path(modules).rglob("*.qml") if only in str(file.parent)})
    if not folders:
        sys.exit(f"No QML module is built in {modules}")
    with ThreadPoolExecutor() as pool:
        sys.exit("".join(pool.map(lambda folder: lint(modules, folder), folders)) or None)


if __name__ == "__main__":
    main(*sys.argv[1:])
