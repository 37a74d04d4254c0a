"""Checks a Dolphin service menu as Dolphin reads it, and writes the Exec of
its action into an application entry for desktop-file-validate and gio.

usage: servicemenu_check.py MENU OUT
"""
import configparser
import sys


def main():
    menu, out = sys.argv[1], sys.argv[2]
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(menu, encoding="utf-8")
    main_group = entry["Desktop Entry"]
    problems = []
    if main_group.get("Type") != "Service":
        problems.append("Type is not Service")
    if not main_group.get("MimeType"):
        problems.append("no MimeType")
    actions = [a for a in main_group.get("Actions", "").split(";") if a]
    if len(actions) != 1:
        problems.append("not exactly one action: %r" % actions)
    for action in actions:
        group = "Desktop Action " + action
        if group not in entry:
            problems.append("no group " + group)
            continue
        for key in ("Name", "Exec", "Icon"):
            if not entry[group].get(key):
                problems.append(group + " has no " + key)
    if problems:
        print("service menu:", "; ".join(problems))
        return 1
    action = entry["Desktop Action " + actions[0]]
    with open(out, "w", encoding="utf-8") as f:
        f.write("[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n" % (action["Name"], action["Exec"]))
    print("service menu: %s runs %s" % (action["Name"], action["Exec"]))
    return 0


sys.exit(main())
