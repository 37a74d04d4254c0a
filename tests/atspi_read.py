"""Reads the running calvex through the desktop's accessibility bus (AT-SPI),
as a screen reader would, and checks what the test expects of it.

usage: atspi_read.py worklist NAME...   the worklist holds exactly these lines
       atspi_read.py report TEXT        a message box shows a text holding TEXT
"""
import sys
import time

import pyatspi


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def calvex_apps():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "calvex":
            yield app


def worklist_lines():
    for app in calvex_apps():
        for acc in walk(app):
            if acc.getRoleName() == "list" and acc.name == "Worklist":
                return [acc.getChildAtIndex(i).name for i in range(acc.childCount)]
    return None


def report_texts():
    texts = []
    for app in calvex_apps():
        for acc in walk(app):
            if acc.getRoleName() in ("label", "static", "text"):
                texts.append(acc.name or "")
    return texts


def main():
    what, args = sys.argv[1], sys.argv[2:]
    deadline = time.time() + 30
    seen = None
    while time.time() < deadline:
        try:
            if what == "worklist":
                seen = worklist_lines()
                if seen == args:
                    print("worklist:", seen)
                    return 0
            else:
                seen = [t for t in report_texts() if args[0] in t]
                if seen:
                    print("report:", seen[0].replace("\n", " | "))
                    return 0
        except Exception as error:  # the tree changes while it is read
            seen = repr(error)
        if what == "worklist" and seen is None and time.time() > deadline - 1:
            for app in calvex_apps():
                for acc in walk(app):
                    print(acc.getRoleName(), repr(acc.name))
        time.sleep(0.2)
    print("not found; last seen:", seen)
    return 1


sys.exit(main())
