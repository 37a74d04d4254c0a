#!/usr/bin/env python3
"""Each part of the program uses only what docs/architecture.md lets it use.

The parts of the program, lowest first, as docs/architecture.md draws them.
A part holds folders and files (a file as its path without its extension);
the longest entry that matches a file decides its part. A file may use any
header of its own part and what its part's line names: another part by name
(all of its headers), or one header by its path (that header alone, where
the map allows a part only some of another). Its Qt headers must come from
the Qt modules its line names.

A use is an include ("..." or <...>) or a forward declaration: `class X;`
uses the header of the program that defines X, or the Qt module that has X.
A file of a folder that no part holds fails, and so does a use of a file
outside the program's parts (tests/ and bench/, which may use anything).

    include_order_check.py <source folder> [<Qt's include folders, :-separated>]

Qt's include folders are asked of qtpaths6 when they are not given.
"""
import pathlib
import posixpath
import re
import subprocess
import sys
from dataclasses import dataclass

CORE = ("QtCore",)
WIDGETS = ("QtCore", "QtGui", "QtWidgets")


@dataclass(frozen=True)
class Part:
    holds: tuple  # folders, or files without their extension
    uses: tuple  # parts by name, or single headers by path
    qt: tuple  # the Qt modules it may include


PARTS = {
    # Plain tools of speed that know nothing of the rest: the path hash table,
    # prefetching, ASCII fast paths, the sort keys, shared texts compared, work
    # on a thread beside the caller's.
    "fast tools": Part(("platform/fast/Ascii", "platform/fast/KeyOrder", "platform/fast/PathTable",
                        "platform/fast/Prefetch", "platform/fast/SharedText",
                        "platform/fast/WorkBeside"), (), CORE),
    # The two seams and the small values; FileSystem names the path table's
    # FolderNames for its listings.
    "platform": Part(("platform",), ("platform/fast/PathTable.h",), CORE),
    # Speed-ups over the file system seam: listings, reads through a folder.
    "fast": Part(("platform/fast",), ("fast tools", "platform"), CORE),
    "posix": Part(("platform/PosixFileSystem",), ("fast tools", "platform", "fast"), CORE),
    # The desktop's Qt form and the cursor helpers rank with the window: no
    # part of the engine or the controls may use them.
    "desktop": Part(("platform/QtDesktop", "platform/LiftedCursors"), ("platform",), WIDGETS),
    # The engine takes a FileSystem& and never sees widgets.
    "rename": Part(("rename",), ("fast tools", "platform", "fast"), CORE),
    "preview": Part(("preview",), ("rename/Worklist.h", "fast tools", "platform", "fast"), CORE),
    "journal": Part(("journal",), ("rename", "fast tools", "platform", "fast"), CORE),
    # The grid panel and the splitter share the failure type and the numbers.
    "controls": Part(("controls",), ("platform/Outcome.h", "platform/NumberText.h"), WIDGETS),
    "app": Part(("app",), ("fast tools", "platform", "fast", "posix", "desktop", "rename",
                           "preview", "journal", "controls"), WIDGETS),
}
FREE = ("tests", "bench")  # may use anything
SOURCE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(["<])([^">]+)[">]', re.MULTILINE)
# A forward declaration, at the start of a line or of a statement (a friend
# declaration is none); a nested class declared in its class names no header.
DECLARATION = re.compile(r"(?:^|[{;])[ \t]*(?:class|struct)[ \t]+(\w+)[ \t]*;", re.MULTILINE)
DEFINITION = re.compile(r"^[ \t]*(?:class|struct)[ \t]+(\w+)[ \t]*(?:final[ \t]*)?[:{]",
                        re.MULTILINE)
# Comments are left out; a string may hold "//" or "/*" and stays.
CODE = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.DOTALL)


def without_comments(text):
    return CODE.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else " ", text)

ENTRIES = {entry: name for name, part in PARTS.items() for entry in part.holds}


def part_of(path):
    """The part whose longest entry matches a path relative to the source folder."""
    stem = path.rsplit(".", 1)[0]
    best = None
    for entry in ENTRIES:
        if stem == entry or path.startswith(entry + "/"):
            if best is None or len(entry) > len(best):
                best = entry
    return ENTRIES[best] if best else None


def allowed(source, target):
    """Whether a file of part `source` may use `target`, a file of the program."""
    wanted = part_of(target)
    if wanted == source:
        return True
    return wanted is not None and (wanted in PARTS[source].uses or target in PARTS[source].uses)


class QtHeaders:
    """Which Qt module each public Qt header (and so each Qt class) is in."""

    def __init__(self, include_folders):
        self.module = {}
        for folder in include_folders:
            folder = pathlib.Path(folder)
            root = folder.parent if folder.name.startswith("Qt") else folder
            for module in root.glob("Qt*"):
                if module.is_dir():
                    for header in module.iterdir():
                        if header.is_file():
                            self.module.setdefault(header.name, module.name)
        if not self.module:
            raise SystemExit(f"no Qt headers found in {include_folders}")

    def of(self, name):
        first = name.split("/", 1)[0]
        if "/" in name and first.startswith("Qt"):
            return first
        return self.module.get(name)


def program_files(root):
    """Every source file under root, by its path relative to it, but for build folders."""
    files = {}
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        top = rel.split("/", 1)[0]
        # Build folders: build*, and any other holding a CMake cache (the
        # Debian package builds in obj-<architecture>).
        if ("/" not in rel or top.startswith("build") or top.startswith(".")
                or (root / top / "CMakeCache.txt").is_file()):
            continue
        files[rel] = file.read_text(encoding="utf-8", errors="replace")
    return files


def check(files, qt):
    """The faults of files (path -> text) against PARTS, and how many uses were checked."""
    defined = {}
    for rel, text in files.items():
        if rel.endswith(".h") and part_of(rel):
            for name in DEFINITION.findall(without_comments(text)):
                defined.setdefault(name, set()).add(rel)

    faults = []
    checked = 0
    for rel, text in sorted(files.items()):
        if rel.split("/", 1)[0] in FREE:
            continue
        source = part_of(rel)
        if source is None:
            faults.append(f"{rel}: its folder is in no part of {pathlib.Path(__file__).name}")
            continue
        code = without_comments(text)

        def refuse(what, target, where):
            faults.append(f"{rel} ({source}) {what} {target} ({where}), which {source} may not use")

        for quote, name in INCLUDE.findall(code):
            # A name is found beside the file first, then from the source folder.
            near = posixpath.normpath(posixpath.join(posixpath.dirname(rel), name))
            target = near if quote == '"' and near in files else name if name in files else None
            checked += 1
            if target is not None:
                if not allowed(source, target):
                    refuse("includes", target, part_of(target) or "no part")
            elif (module := qt.of(name)) and module not in PARTS[source].qt:
                refuse("includes", f"<{name}>", module)
        for name in DECLARATION.findall(code):
            checked += 1
            headers = defined.get(name, set())
            if headers:
                if not any(allowed(source, h) for h in headers):
                    target = sorted(headers)[0]
                    refuse(f"declares {name} of", target, part_of(target))
            elif (module := qt.of(name)) and module not in PARTS[source].qt:
                refuse(f"declares {name} of", module, "Qt")
    return faults, checked


def qt_include_folders(argument):
    if argument:
        return [folder for folder in re.split("[:;]", argument) if folder]
    try:
        answer = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], check=True,
                                capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        raise SystemExit("Qt's include folders: give them, or put qtpaths6 on the PATH")
    return [answer]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    qt = QtHeaders(qt_include_folders(sys.argv[2] if len(sys.argv) > 2 else ""))
    faults, checked = check(program_files(root), qt)
    for fault in faults:
        print("FAIL:", fault)
    if not faults:
        print(f"ok: {checked} uses in the program's parts follow docs/architecture.md")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
