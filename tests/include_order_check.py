#!/usr/bin/env python3
"""No folder includes a header of a folder above it.

The layers of the program, lowest first, as docs/architecture.md draws them.
A file may include a header of its own entry and of any lower layer; the
entries on one line are siblings and include none of each other. An entry is
a folder, or a file's path without its extension when one file stands on a
layer of its own; the longest entry that matches a file decides its layer.
A new folder of the program goes on a line of its own here; tests/ and bench/
may include anything.

    include_order_check.py <source folder>
"""
import pathlib
import re
import sys

LAYERS = [
    "platform",  # the interfaces to the desktop and the file system, small values
    "platform/fast",  # measured speed-ups, on the interfaces
    "platform/PosixFileSystem",  # the file system on POSIX, which uses the speed-ups
    "platform/QtDesktop",  # the desktop: prompts, clipboard, file dialog
    "rename",  # the rename planner and the conflict check
    "preview journal",  # the engine: the previews; the journals and the Rename run
    "controls",  # the grid panel and the splitter
    "app",  # the window
]
FREE = ("tests", "bench")  # may include anything
SOURCE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)

RANK = {entry: rank for rank, line in enumerate(LAYERS) for entry in line.split()}


def entry_of(path):
    """The longest entry that matches a path relative to the source folder."""
    stem = path.rsplit(".", 1)[0]
    best = None
    for entry in RANK:
        if stem == entry or path.startswith(entry + "/"):
            if best is None or len(entry) > len(best):
                best = entry
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    checked = 0
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        top = rel.split("/", 1)[0]
        # Build folders: build*, and any other holding a CMake cache (the
        # Debian package builds in obj-<architecture>).
        if ("/" not in rel or top in FREE or top.startswith("build") or top.startswith(".")
                or (root / top / "CMakeCache.txt").is_file()):
            continue
        source = entry_of(rel)
        if source is None:
            faults.append(f"{rel}: its folder is in no layer of {pathlib.Path(__file__).name}")
            continue
        for name in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            # A name is found beside the file first, then from the source folder.
            for candidate in (file.parent / name, root / name):
                if candidate.is_file():
                    target = candidate.resolve().relative_to(root).as_posix()
                    break
            else:
                continue  # a system, Qt or generated header
            checked += 1
            wanted = entry_of(target)
            if wanted == source:
                continue
            if wanted is None:
                faults.append(f"{rel} includes {target}, which is in no layer")
            elif RANK[wanted] >= RANK[source]:
                where = "beside" if RANK[wanted] == RANK[source] else "above"
                faults.append(f"{rel} ({source}) includes {target} ({wanted}, {where} it)")
    for fault in faults:
        print("FAIL:", fault)
    if not faults:
        print(f"ok: {checked} includes of the program's folders follow the layer order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
