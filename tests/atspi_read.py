"""Reads the running calvex through the desktop's accessibility bus (AT-SPI),
as a screen reader would, and checks what the test expects of it.

usage: atspi_read.py worklist NAME...   the worklist holds exactly these lines
       atspi_read.py preview LINE...    the preview list holds exactly these lines
       atspi_read.py report TEXT        a message box shows a text holding TEXT
       atspi_read.py toggle NAME        runs the Toggle action of the button NAME
       atspi_read.py press NAME         runs the Press action of the button NAME
       atspi_read.py progress WHAT      the progress window tells of WHAT and its
                                        count grows from one reading to the next
       atspi_read.py statuses           the worklist holds status lines only;
                                        prints how many say "[  OK  ] "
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


def list_lines(name):
    for app in calvex_apps():
        for acc in walk(app):
            if acc.getRoleName() == "list" and acc.name == name:
                return [acc.getChildAtIndex(i).name for i in range(acc.childCount)]
    return None


def worklist_lines():
    return list_lines("Worklist")


def toggle(name):
    """Runs the button's Toggle action once it is enabled; its new name."""
    for app in calvex_apps():
        for acc in walk(app):
            if acc.name != name or not acc.getState().contains(pyatspi.STATE_ENABLED):
                continue
            action = acc.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Toggle":
                    action.doAction(i)
                    return True
    return False


PROGRESS_TITLE = "Calvex - Progress"


def progress_windows():
    """The progress window alone: while work goes on, the program answers
    the bus only every 50 ms, too slowly to walk its lists of many lines."""
    for app in calvex_apps():
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == PROGRESS_TITLE:
                yield window


def press(name):
    """Runs the button's Press action once it is there and enabled (Cancel:
    the one of the progress window)."""
    roots = progress_windows() if name == "Cancel" else calvex_apps()
    for root in roots:
        for acc in walk(root):
            if acc.name != name or acc.getRoleName() != "push button":
                continue
            if not acc.getState().contains(pyatspi.STATE_ENABLED):
                continue
            action = acc.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    return True
    return False


def progress_count(what):
    """The count that the progress window shows for the work WHAT, with its
    total, or None while no such window is up."""
    for window in progress_windows():
        for acc in walk(window):
            if acc.getRoleName() != "label":
                continue
            lines = (acc.name or "").split("\n")
            if len(lines) == 3 and lines[0] == what and " of " in lines[1]:
                done, total = lines[1].split(" of ")
                return int(done), int(total), lines[2]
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
            if what in ("worklist", "preview"):
                seen = list_lines("Worklist" if what == "worklist" else "Preview list")
                if seen == args:
                    print(what + ":", seen)
                    return 0
            elif what == "press":
                if press(args[0]):
                    print("pressed:", args[0])
                    return 0
            elif what == "progress":
                now = progress_count(args[0])
                if now is not None:
                    print("progress:", now)
                    if seen is not None and not isinstance(seen, str) and now[0] > seen[0]:
                        return 0
                    seen = now
            elif what == "statuses":
                seen = list_lines("Worklist")
                if seen and all(line[:9] in ("[  OK  ] ", "[Error ] ", "[      ] ") for line in seen):
                    print("ok:", sum(line.startswith("[  OK  ] ") for line in seen))
                    return 0
            elif what == "toggle":
                if toggle(args[0]):
                    print("toggled:", args[0])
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


if __name__ == "__main__":
    sys.exit(main())
