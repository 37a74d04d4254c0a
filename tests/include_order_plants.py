#!/usr/bin/env python3
"""The layer check refuses each rule's breach, planted into a copy of the tree.

Each row plants one use that docs/architecture.md forbids into one file of
the program, read into memory, and the check must refuse that very use; the
tree as it is must pass.

    include_order_plants.py <source folder> [<Qt's include folders, :-separated>]
"""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import include_order_check as check  # noqa: E402

# rule, file, planted line, what the refusal names
PLANTS = [
    ("controls use only Outcome and NumberText of platform/",
     "controls/spanner/Spanner.cpp", '#include "platform/FileSystem.h"', "platform/FileSystem.h"),
    ("controls use no desktop of platform/ either",
     "controls/splitter/Splitter.cpp", '#include "platform/QtDesktop.h"', "platform/QtDesktop.h"),
    ("preview/ uses the Worklist alone of rename/",
     "preview/NameUtils.cpp", '#include "rename/RenamePlan.h"', "rename/RenamePlan.h"),
    ("the engine takes a FileSystem&, never the POSIX one",
     "rename/RenamePlan.cpp", '#include "platform/PosixFileSystem.h"',
     "platform/PosixFileSystem.h"),
    ("the engine never uses the desktop's Qt form",
     "journal/RenameRun.cpp", '#include "platform/QtDesktop.h"', "platform/QtDesktop.h"),
    ("the engine never uses the cursor helpers",
     "preview/PreviewEngine.cpp", '#include "platform/LiftedCursors.h"',
     "platform/LiftedCursors.h"),
    ("the engine never includes Qt Widgets",
     "journal/JournalWriter.cpp", "#include <QMessageBox>", "<QMessageBox>"),
    ("the engine never includes Qt Widgets by module",
     "rename/NameRules.cpp", "#include <QtWidgets/QLabel>", "<QtWidgets/QLabel>"),
    ("a forward declaration of the POSIX file system is a use",
     "journal/JournalWriter.h", "namespace calvex { class PosixFileSystem; }",
     "PosixFileSystem of platform/PosixFileSystem.h"),
    ("a forward declaration of a plan in preview/ is a use",
     "preview/PreviewEngine.h", "struct RenamePlan;", "RenamePlan of rename/RenamePlan.h"),
    ("a forward declaration of a widget in the engine is a use",
     "rename/RenamePlan.h", "class QWidget;", "QWidget of QtWidgets"),
    ("preview/ and journal/ include none of each other",
     "preview/PreviewEngine.cpp", '#include "journal/QuotedFields.h"', "journal/QuotedFields.h"),
    ("journal/ never includes preview/",
     "journal/RenameRun.cpp", '#include "preview/NameUtils.h"', "preview/NameUtils.h"),
    ("rename/ includes neither preview/ nor journal/",
     "rename/NameRules.cpp", '#include "journal/JournalName.h"', "journal/JournalName.h"),
    ("the interfaces use nothing above them",
     "platform/FileSystem.h", '#include "platform/fast/FolderListings.h"',
     "platform/fast/FolderListings.h"),
    ("the interfaces use no implementation",
     "platform/Cancellation.cpp", '#include "platform/PosixFileSystem.h"',
     "platform/PosixFileSystem.h"),
    ("the speed tools use nothing of the seams",
     "platform/fast/PathTable.cpp", '#include "platform/FileSystem.h"', "platform/FileSystem.h"),
    ("the engine never includes a control",
     "journal/RenameRun.cpp", '#include "controls/Twips.h"', "controls/Twips.h"),
    ("a control never includes the engine",
     "controls/PropertyBag.cpp", '#include "preview/NameUtils.h"', "preview/NameUtils.h"),
    ("nothing below the window includes it",
     "platform/QtDesktop.cpp", '#include "app/CalvexMain.h"', "app/CalvexMain.h"),
    ("the program never includes the tests' support",
     "app/CalvexMain.cpp", '#include "tests/support/ScriptedPlatform.h"',
     "tests/support/ScriptedPlatform.h"),
    ("an include by angle brackets counts the same",
     "preview/NameUtils.cpp", "#include <platform/PosixFileSystem.h>",
     "platform/PosixFileSystem.h"),
    ("an include found beside the file counts the same",
     "journal/OwnFiles.cpp", '#include "../platform/QtDesktop.h"', "platform/QtDesktop.h"),
]


class Plants(unittest.TestCase):
    files = {}
    qt = None

    def test_the_tree_passes(self):
        faults, checked = check.check(self.files, self.qt)
        self.assertEqual(faults, [])
        self.assertGreater(checked, 0)

    def test_each_planted_use_is_refused(self):
        for rule, file, line, named in PLANTS:
            with self.subTest(rule):
                self.assertIn(file, self.files)
                planted = dict(self.files)
                # After the file's own lines, as a later edit would add it.
                planted[file] = planted[file] + "\n" + line + "\n"
                faults, _ = check.check(planted, self.qt)
                self.assertTrue(any(f.startswith(file + " ") and named in f for f in faults),
                                f"{line} in {file} passed: {faults}")
                self.assertEqual(len(faults), 1, faults)

    def test_a_folder_in_no_part_is_refused(self):
        planted = dict(self.files)
        planted["widgets/Extra.cpp"] = '#include "platform/Outcome.h"\n'
        faults, _ = check.check(planted, self.qt)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("widgets/Extra.cpp: its folder is in no part", faults[0])

    def test_a_use_in_a_comment_is_no_use(self):
        planted = dict(self.files)
        planted["controls/spanner/Spanner.cpp"] += (
            '\n// #include "platform/FileSystem.h"\n/* class PosixFileSystem; */\n')
        self.assertEqual(check.check(planted, self.qt)[0], [])


if __name__ == "__main__":
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    Plants.files = check.program_files(root)
    Plants.qt = check.QtHeaders(check.qt_include_folders(sys.argv[2] if len(sys.argv) > 2 else ""))
    unittest.main(argv=sys.argv[:1], verbosity=1)
