"""Drives the running calvex through the accessibility bus (AT-SPI) through a
Recreate preview and a Rename run, and with --meddle acts on every control
while each piece of work goes on, as a screen reader would: toggles every
option, mode and sort button, presses the commands, sets every text box,
selects list lines. At the end it prints what the window shows (captions,
buttons and their states, texts, both lists), for the test to compare with
a run left alone.

usage: atspi_meddle.py [--meddle] OUT
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_read import calvex_apps, walk

TOGGLES = ["Replace", "Recreate", "Restore", "Name / Number", "Delete Original Name",
           "Created", "Modified", "Accessed", "Name", "Filesize", "Ascending"]
COMMANDS = ["Preview", "Rename"]
BUTTON_ROLES = ("push button", "check box", "radio button", "toggle button")


def app():
    deadline = time.time() + 30
    while time.time() < deadline:
        for a in calvex_apps():
            return a
        time.sleep(0.2)
    raise SystemExit("calvex is not on the bus")


def windows(a, name):
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name == name:
            yield w


def main_window(a):
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name.startswith("Calvex - Drag"):
            return w
    raise SystemExit("no main window")


def controls(window):
    """The main window's controls by kind, found once while the window is
    idle: while work goes on the program answers the bus only now and then."""
    found = {"buttons": {}, "texts": [], "lists": {}}
    for acc in walk(window):
        role = acc.getRoleName()
        if role in BUTTON_ROLES and acc.name:
            found["buttons"].setdefault(acc.name, acc)
        elif role == "text":
            found["texts"].append(acc)
        elif role == "list" and acc.name in ("Worklist", "Preview list"):
            found["lists"][acc.name] = acc
    return found


def do_action(acc, wanted):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == wanted:
            action.doAction(i)
            return True
    return False


def wait_for(what, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            if what():
                return True
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.05)
    return False


def progress_up(a):
    return any(True for _ in windows(a, "Calvex - Progress") if _.getState().contains(
        pyatspi.STATE_SHOWING))


def prompt(a):
    for w in windows(a, "Calvex"):
        return w
    return None


def prepare(found):
    """Every input, its interfaces asked for while the program answers at
    once: during the work each input is then one call on the bus."""
    inputs = []

    def action(acc, wanted):
        act = acc.queryAction()
        for i in range(act.nActions):
            if act.getName(i) == wanted:
                return lambda: act.doAction(i)
        return None

    for name in TOGGLES:
        if name in found["buttons"]:
            inputs.append(("toggle " + name, action(found["buttons"][name], "Toggle")))
    for name in COMMANDS:
        if name in found["buttons"]:
            inputs.append(("press " + name, action(found["buttons"][name], "Press")))
    for k, box in enumerate(found["texts"]):
        editable = box.queryEditableText()
        inputs.append(("text %d" % k, lambda e=editable: e.setTextContents("meddled")))
    def select_first(lst):
        # A line's Toggle selects it. The lines are read anew each time: the
        # work clears and fills the lists.
        if lst.childCount == 0:
            return
        line = lst.getChildAtIndex(0)
        if not do_action(line, "Toggle"):
            raise RuntimeError("the line offers no Toggle")

    for name, lst in found["lists"].items():
        inputs.append(("select in " + name, lambda l=lst: select_first(l)))
    return [(label, act) for label, act in inputs if act is not None]


def meddle(inputs, still_working, where):
    """Every input once, each while the work still goes on."""
    sent = 0
    for label, act in inputs:
        if not still_working():
            raise SystemExit("%s: the work ended after %d of %d inputs" % (where, sent, len(inputs)))
        try:
            act()
        except Exception as error:  # a list without lines has nothing to select
            print("%s: %s: %r" % (where, label, error))
        sent += 1
    if not still_working():
        raise SystemExit("%s: the work ended before the last input was answered" % where)
    print("%s: %d inputs sent during the work" % (where, sent))


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone
        return False


def progress_window(a):
    for w in windows(a, "Calvex - Progress"):
        if showing(w):
            return w
    return None


def dump(a, out):
    window = main_window(a)
    lines = []
    for acc in walk(window):
        role = acc.getRoleName()
        state = acc.getState()
        if role == "label":
            lines.append("label %r" % acc.name)
        elif role in BUTTON_ROLES:
            lines.append("%s %r checked=%s enabled=%s" % (
                role, acc.name, state.contains(pyatspi.STATE_CHECKED),
                state.contains(pyatspi.STATE_ENABLED)))
        elif role == "text":
            text = acc.queryText()
            lines.append("text %r" % text.getText(0, text.characterCount))
        elif role == "list" and acc.name in ("Worklist", "Preview list"):
            lines.append("list %r" % acc.name)
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                lines.append("  %r selected=%s" % (
                    child.name, child.getState().contains(pyatspi.STATE_SELECTED)))
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    args = sys.argv[1:]
    meddling = args[0] == "--meddle"
    out = args[-1]
    a = app()
    if not wait_for(lambda: main_window(a) and "Recreate" in controls(main_window(a))["buttons"]):
        raise SystemExit("the window has no controls")
    found = controls(main_window(a))
    buttons = found["buttons"]

    def watch(what, timeout=30):
        """Waits for the work's window; with --meddle, sends every input
        while it is up."""
        window = [None]
        if not wait_for(lambda: window.__setitem__(0, what()) or window[0] is not None, timeout):
            raise SystemExit("no window for " + what.__name__)
        if meddling:
            meddle(inputs, lambda: showing(window[0]), what.__name__)
        if not wait_for(lambda: not showing(window[0]), 120):
            raise SystemExit(what.__name__ + " did not end")
        return window[0]

    def preview():
        return progress_window(a)

    # Recreate numbered by creation time: a preview that reads every file.
    # A Toggle is answered only once the work it starts is over: it is sent
    # from a process of its own while this one watches the work.
    do_action(buttons["Recreate"], "Toggle")
    # Asked for in Recreate mode, where every option and sort button is
    # enabled and offers its Toggle.
    if not wait_for(lambda: buttons["Created"].getState().contains(pyatspi.STATE_ENABLED)):
        raise SystemExit("Recreate did not enable its options")
    inputs = prepare(found) if meddling else []
    toggler = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(
        os.path.abspath(__file__)), "atspi_read.py"), "toggle", "Created"],
        stdout=subprocess.DEVNULL)
    watch(preview)
    if toggler.wait(timeout=60) != 0:
        raise SystemExit("the toggle that started the preview failed")

    # A Rename run: its preview, its question, its renames. A press that
    # comes while the preview still ends is refused: pressed again then.
    for _ in range(10):
        do_action(buttons["Rename"], "Press")
        if wait_for(lambda: progress_window(a) is not None, 3):
            break
    else:
        raise SystemExit("the run's preview showed no progress window")

    def the_runs_preview():
        return progress_window(a)

    def the_question():
        box = prompt(a)
        if box is not None:
            yes = [acc for acc in walk(box)
                   if acc.name == "Yes" and acc.getRoleName() == "push button"]
            if yes:
                question.append(yes[0])
                return box
        return None

    question = []

    def the_renames():
        return progress_window(a)

    watch(the_runs_preview)
    # The question stays until it is answered: answered after the inputs.
    if not wait_for(lambda: the_question() is not None):
        raise SystemExit("no question to confirm the run")
    if meddling:
        box = prompt(a)
        meddle(inputs, lambda: showing(box), "the question")
    do_action(question[-1], "Press")
    watch(the_renames)
    if not wait_for(lambda: progress_window(a) is None and prompt(a) is None, 120):
        raise SystemExit("the run did not end")
    # A press refused during the work clicks 100 ms later: the state is read
    # after that moment, so that such a click would show.
    time.sleep(0.5)
    dump(a, out)
    print("dumped")
    return 0


sys.exit(main())
