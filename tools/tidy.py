#!/usr/bin/env python3
"""Runs clang-tidy over src/ and fails on any finding: tidy.py <build> [part of a path]

The build must be up to date: a file is passed over when it was clean with the same object file and the same checks.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def tidy(build, entry):
    compiled = Path(entry["directory"], re.search(r" -o (\S+)", entry["command"])[1])
    inputs = (compiled, Path(entry["file"]), ROOT / ".clang-tidy")
    stamp = build / "tidy" / hashlib.sha256(b"".join(file.read_bytes() for file in inputs)).hexdigest()
    if stamp.exists():
        return True
    result = subprocess.run(["clang-tidy-19", "-p", build, "--quiet", entry["file"]], text=True, capture_output=True)
    if result.returncode:
        print(result.stdout or result.stderr, end="", flush=True)
        return False
    stamp.touch()
    return True


def main(build, only=""):
    build = Path(build)
    (build / "tidy").mkdir(exist_ok=True)
    entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if Path(entry["file"]).resolve().is_relative_to(ROOT / "src") and only in entry["file"]]
    if not entries:
        sys.exit(f"No source file is built in {build}")
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        are_clean = list(pool.map(lambda entry: tidy(build, entry), entries))
    sys.exit(0 if all(are_clean) else 1)


if __name__ == "__main__":
    main(*sys.argv[1:])
