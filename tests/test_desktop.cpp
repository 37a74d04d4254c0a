/*
 * Qt Test cases for the main window and the desktop layer, each built on its own Fixture, which
 * opens a CalvexMain and records what its scripted platform was asked to show. The command-line
 * cases turn argument bytes into a worklist, strip the -style option and report missing paths in a
 * single OK prompt; the results are checked against a drop of the same files or against the
 * prompts and items they leave. Other cases drive real Qt widgets: QtDesktop's message boxes
 * answered from their own event loop, Ctrl+O and the context menu's file dialog, accessible names,
 * tab order, caption fit and access keys.
 */
#include "app/CaptionButton.h"
#include "app/LocalPaths.h"
#include "platform/QtDesktop.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    // Two fixtures hold files of the same names in different folders: one gets them as
    // command-line arguments, the other as a drop, and both must leave the same worklist names,
    // list lines and Rename state.
    void commandLineFillsWorklistAsADrop() {
        Fixture dropped, opened;
        dropped.open();
        opened.open();
        QStringList paths;
        for (const QString& name : {u"b.txt"_s, u"a.txt"_s, u"c d.txt"_s}) {
            dropped.makeFile(name);
            paths << opened.makeFile(name);
        }
        // Arguments reach the program as bytes, so each path is encoded as the system would pass
        // it; the empty second argument is the start folder, which absolute paths do not need.
        QList<QByteArray> args;
        for (const QString& p : paths)
            args << QFile::encodeName(p);
        opened.window->openCommandLine(args, {});
        QStringList droppedPaths;
        for (const QString& name : {u"b.txt"_s, u"a.txt"_s, u"c d.txt"_s})
            droppedPaths << dropped.filesFolder() + name;
        dropped.drop(droppedPaths);

        CalvexMain& w = *opened.window;
        // Full paths differ between the two folders, so only the opened window's paths are
        // compared with its own, in the order b, a, c d as given.
        QCOMPARE(w.worklist().fullPaths(), paths);
        QCOMPARE(w.worklist().names(), dropped.window->worklist().names());
        QCOMPARE(w.ListIn->lines(), dropped.window->ListIn->lines());
        QCOMPARE(w.DoRename->isEnabled(), dropped.window->DoRename->isEnabled());
        QCOMPARE(opened.platform.prompts.size(), 0);
    }

    // The taken column says whether the argument becomes item 0 of the worklist or is refused in a
    // single OK prompt that leaves the worklist empty (lastIndex -1).
    void commandLineForms_data() {
        QTest::addColumn<QString>("argument"); // %1 is the files folder without its "/"
        QTest::addColumn<bool>("taken");
        QTest::newRow("absolute") << "%1/a.txt" << true;
        QTest::newRow("file URL") << "file://%1/a.txt" << true;
        // Per this row, a folder given with a trailing slash still yields one worklist item.
        QTest::newRow("folder with trailing slash") << "%1/" << true;
        QTest::newRow("missing") << "%1/missing.txt" << false;
        // A non-file URL has no local path and is reported like a missing file.
        QTest::newRow("remote URL") << "https://example.org/a.txt" << false;
    }
    void commandLineForms() {
        QFETCH(QString, argument);
        QFETCH(bool, taken);
        Fixture fx;
        fx.makeFile(u"a.txt"_s);
        CalvexMain& w = fx.open();
        w.openCommandLine({QFile::encodeName(argument.arg(fx.filesDir.path()))}, {});
        // When the argument is taken, no OK prompt is shown; when it is refused, exactly one is
        // shown, carrying the "not existing local files" text.
        QCOMPARE(w.worklist().lastIndex(), taken ? 0 : -1);
        QCOMPARE(fx.platform.okCount(), taken ? 0 : 1);
        if (taken)
            QVERIFY(!w.worklist().names().at(0).isEmpty());
        else
            QVERIFY(fx.platform.prompts.first().text.contains(u"not existing local files"_s));
    }

    // Every argument is a path, read in the folder the program was started
    // in, even after the program has moved to its data folder; "--" ends the
    // reading of file URLs.
    void argumentsArePathsInTheStartFolder_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("names"); // the worklist's names, in order
        QTest::newRow("relative") << QStringList{u"a.txt"_s, u"./b.txt"_s}
                                  << QStringList{u"a.txt"_s, u"b.txt"_s};
        // These look like Qt's own options, but files of these names exist in the start folder, so
        // each is kept as a file name, in order.
        QTest::newRow("names Qt takes for its options")
            << QStringList{u"-platform"_s, u"a.txt"_s, u"-style"_s, u"-reverse"_s}
            << QStringList{u"-platform"_s, u"a.txt"_s, u"-style"_s, u"-reverse"_s};
        // After the first "--", "file:x" is read as a plain name rather than a URL, and a second
        // "--" is just a name.
        QTest::newRow("after --, a name like a URL or another --")
            << QStringList{u"--"_s, u"file:x"_s, u"--"_s, u"-style"_s}
            << QStringList{u"file:x"_s, u"--"_s, u"-style"_s};
        // Before "--", a file URL becomes its local path; the "--" itself adds no item.
        QTest::newRow("before --, a file URL")
            << QStringList{u"file://%1/b.txt"_s, u"--"_s, u"a.txt"_s}
            << QStringList{u"b.txt"_s, u"a.txt"_s};
    }
    void argumentsArePathsInTheStartFolder() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, names);
        Fixture fx;
        // Every name the rows use is created, so each argument resolves to an existing file and no
        // row produces a prompt.
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"-platform"_s, u"-style"_s,
                                    u"-reverse"_s, u"file:x"_s, u"--"_s})
            fx.makeFile(name);
        CalvexMain& w = fx.open();
        QList<QByteArray> args;
        for (const QString& a : arguments)
            args << QFile::encodeName(a.arg(fx.filesDir.path()));
        const QString before = QDir::currentPath();
        // The current folder is moved away from the files, so relative names can only be found
        // through the start folder passed below.
        QDir::setCurrent(fx.dataDir.path()); // as the journal list leaves it
        w.openCommandLine(args, QFile::encodeName(fx.filesDir.path()));
        // The current folder is restored so that later tests start from the same place.
        QDir::setCurrent(before);
        QCOMPARE(fx.platform.prompts.size(), 0);
        QCOMPARE(w.worklist().names(), names);
        // QStringList(n, value) holds n copies, so every item must lie in the files folder.
        QCOMPARE(w.worklist().folders(), QStringList(names.size(), fx.filesFolder()));
    }

    // Qt's way of choosing a style is taken out of the arguments before "--",
    // unless a file in the start folder bears the name.
    void styleOption_data() {
        // arguments is what takeStyleOption receives, style is the value it should return (empty
        // for none), and left is what must remain of the arguments afterwards.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files"); // in the start folder
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("left");
        // Both the option and its value are removed, and the other arguments keep their order.
        QTest::newRow("apart") << QStringList{u"a.txt"_s, u"-style"_s, u"fusion"_s, u"b.txt"_s}
                               << QStringList{} << u"fusion"_s
                               << QStringList{u"a.txt"_s, u"b.txt"_s};
        QTest::newRow("joined") << QStringList{u"-style=Adwaita-Dark"_s, u"a.txt"_s}
                                << QStringList{} << u"Adwaita-Dark"_s << QStringList{u"a.txt"_s};
        // Every -style is removed, and the later one sets the style, so nothing is left.
        QTest::newRow("the last one chooses")
            << QStringList{u"-style"_s, u"windows"_s, u"-style=fusion"_s} << QStringList{}
            << "fusion" << QStringList{};
        // A file named -style in the start folder makes the argument a file name, so nothing is
        // taken.
        QTest::newRow("a file so named")
            << QStringList{u"-style"_s, u"fusion"_s} << QStringList{u"-style"_s} << u""_s
            << QStringList{u"-style"_s, u"fusion"_s};
        QTest::newRow("after --") << QStringList{u"--"_s, u"-style"_s, u"fusion"_s} << QStringList{}
                                  << u""_s << QStringList{u"--"_s, u"-style"_s, u"fusion"_s};
        // A trailing -style with no value after it is left in place and chooses nothing.
        QTest::newRow("no name after it") << QStringList{u"a.txt"_s, u"-style"_s} << QStringList{}
                                          << u""_s << QStringList{u"a.txt"_s, u"-style"_s};
        QTest::newRow("an empty name")
            << QStringList{u"-style="_s} << QStringList{} << u""_s << QStringList{u"-style="_s};
    }
    void styleOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(QString, style);
        QFETCH(QStringList, left);
        Fixture fx;
        for (const QString& name : files)
            fx.makeFile(name);
        QList<QByteArray> args;
        for (const QString& a : arguments)
            args << a.toUtf8();
        // takeStyleOption edits args in place and returns the chosen style's bytes.
        QCOMPARE(takeStyleOption(fx.platform, args, QFile::encodeName(fx.filesDir.path())),
                 style.toUtf8());
        QList<QByteArray> wanted;
        for (const QString& a : left)
            wanted << a.toUtf8();
        QCOMPARE(args, wanted);
    }

    // 100000 missing paths give one prompt of 12 CRLF lines: a heading, the first ten names
    // (missing-0 to missing-9), then a count of the rest, 100000 - 10 = 99990.
    void aLongReportShowsTheFirstFewAndACount() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QList<QByteArray> args;
        for (int k = 0; k < 100000; ++k)
            args << "missing-" + QByteArray::number(k);
        w.openCommandLine(args, QFile::encodeName(fx.filesDir.path()));
        QCOMPARE(fx.platform.okCount(), 1);
        const QStringList lines = fx.platform.prompts.first().text.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.at(1), QString(u"missing-0"_s));
        QCOMPARE(lines.at(10), QString(u"missing-9"_s));
        QCOMPARE(lines.at(11), QString(u"... and 99990 more"_s));
        QCOMPARE(w.worklist().lastIndex(), -1);
    }

    // The desktop's questions as the user answers them: Enter takes Yes, the
    // default; Escape says No, with No to All beside it too; No to All is an
    // answer of its own.
    void questionAnswers_data() {
        QTest::addColumn<bool>("noToAll");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Answer>("expected");
        QTest::newRow("Yes/No, Enter") << false << "Enter" << Answer::Yes;
        QTest::newRow("Yes/No, Escape") << false << "Escape" << Answer::No;
        QTest::newRow("with No to All, Enter") << true << "Enter" << Answer::Yes;
        QTest::newRow("with No to All, Escape") << true << "Escape" << Answer::No;
        QTest::newRow("with No to All, No to All") << true << "No to All" << Answer::NoToAll;
    }
    void questionAnswers() {
        QFETCH(bool, noToAll);
        QFETCH(QString, action);
        QFETCH(Answer, expected);
        QMessageBox::StandardButtons buttons;
        // stayedOpen records a keystroke that failed to close the box; clicking No afterwards
        // still lets the modal call return, so the test cannot hang.
        bool stayedOpen = false;
        // The question is modal: it is answered from the event loop it runs.
        std::function<void()> answer = [&] {
            // The timer can fire before the box is shown, so the lambda re-arms itself every 10 ms
            // until a modal QMessageBox is active; it calls itself through the std::function
            // captured by reference.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            // The buttons are read before the answer, while the box still exists.
            buttons = box->standardButtons();
            if (action == QLatin1String("No to All"))
                box->button(QMessageBox::NoToAll)->click();
            else
                QTest::keyClick(box,
                                action == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            if (box->isVisible()) {
                stayedOpen = true;
                box->button(QMessageBox::No)->click();
            }
        };
        // The zero-delay timer is queued before the modal call below, so it runs inside the box's
        // own event loop.
        QTimer::singleShot(0, answer);
        QtDesktop desktop;
        const Answer given = noToAll ? desktop.askYesNoOrNoToAll(QStringLiteral("1\r\nfailed"))
                                     : desktop.askYesNo(QStringLiteral("1\r\nfailed"));
        QVERIFY(!stayedOpen);
        QCOMPARE(given, expected);
        // NoButton is zero, so without No to All the expected set is Yes | No alone.
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No |
                              (noToAll ? QMessageBox::NoToAll : QMessageBox::NoButton));
    }

    void missingPathsAreReportedOnceAndLeftOut() {
        Fixture fx;
        const QString a = fx.makeFile(u"a.txt"_s);
        CalvexMain& w = fx.open();
        // One existing path and two missing ones: the existing path is kept, and the missing ones
        // appear in one prompt, CRLF-joined, in the order given.
        w.openCommandLine({QFile::encodeName(a), "/no/such/one", "/no/such/two"}, {});
        QCOMPARE(w.worklist().fullPaths(), QStringList({a}));
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY(fx.platform.prompts.first().text.contains(u"/no/such/one\r\n/no/such/two"_s));
    }

    void ctrlOOpensTheFileDialogAndReplacesTheWorklist() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A file is dropped first, so the Ctrl+O result shows the worklist is replaced rather than
        // added to.
        fx.drop({fx.makeFile(u"old.txt"_s)});
        const QString x = fx.makeFile(u"x.txt"_s), y = fx.makeFile(u"y.txt"_s);
        fx.platform.fileChoices.append({QUrl::fromLocalFile(y), QUrl::fromLocalFile(x)});
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fx.platform.fileDialogs, 1);
        // The worklist keeps the dialog's order, y before x.
        QCOMPARE(w.worklist().fullPaths(), QStringList({y, x}));
        QVERIFY(w.DoPreview->isEnabled());

        // A cancelled dialog is a drop without files: nothing changes.
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fx.platform.fileDialogs, 2);
        QCOMPARE(w.worklist().fullPaths(), QStringList({y, x}));
    }

    // Not Calvex's own folder, the current one: where the user's files are.
    void fileDialogOpensWhereFilesWereLastAdded() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QTemporaryDir chosenDir;
        const QString chosen = chosenDir.path() + u"/c.txt"_s;
        QFile(chosen).open(QIODevice::WriteOnly);
        fx.platform.fileChoices.append({QUrl::fromLocalFile(chosen)});
        // Each call opens the dialog through AddFiles_Click, which also adds any queued choice,
        // and returns the folder the dialog was opened in.
        auto dialogFolder = [&] {
            w.AddFiles_Click();
            return fx.platform.fileDialogFolder;
        };
        // The first call also adds c.txt, so the second opens in its folder, with a trailing
        // slash.
        QCOMPARE(dialogFolder(), QDir::homePath()); // nothing added yet
        QCOMPARE(dialogFolder(), chosenDir.path() + u"/"_s);
        fx.drop({fx.makeFile(u"a.txt"_s)});
        QCOMPARE(dialogFolder(), fx.filesFolder());
        w.openCommandLine({QFile::encodeName(chosen)}, {});
        // c.txt was the last added, and its folder is then deleted, so the dialog falls back to
        // the home folder.
        chosenDir.remove();
        QCOMPARE(dialogFolder(), QDir::homePath());
    }

    void worklistMenuOffersAddFiles() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // With ActionsContextMenu, the widget's own action list is its context menu, so the list
        // read here is the menu.
        QCOMPARE(w.ListIn->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> actions = w.ListIn->actions();
        // The guide and the About box follow it.
        QStringList texts;
        for (QAction* action : actions)
            texts << action->text();
        QCOMPARE(texts, QStringList({u"Add files..."_s, u"Help"_s, u"About Calvex"_s}));
        const QString a = fx.makeFile(u"a.txt"_s);
        fx.platform.fileChoices.append({QUrl::fromLocalFile(a)});
        // The first action opens the same scripted file dialog and adds its choice.
        actions.first()->trigger();
        QCOMPARE(w.worklist().fullPaths(), QStringList({a}));
    }

    void screenReaderNames() {
        Fixture fx;
        CalvexMain& w = fx.open();
        auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(w.TxFrom), QString(u"Find"_s));
        QCOMPARE(name(w.TxTo), QString(u"Replace with"_s));
        QCOMPARE(name(w.ComboRestore), QString(u"Restore file"_s));
        QCOMPARE(name(w.ListIn), QString(u"Worklist"_s));
        QCOMPARE(name(w.ListOut), QString(u"Preview list"_s));
        QCOMPARE(name(w.DoRename), QString(u"Rename"_s));

        fx.drop({fx.makeFile(u"x.txt"_s)});
        // Once the worklist has an item, Rename must offer the press action to assistive tools.
        QAccessibleInterface* rename = QAccessible::queryAccessibleInterface(w.DoRename);
        QVERIFY(rename->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.ListIn);
        // The list exposes one accessible child per worklist item, named by the file name.
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString(u"x.txt"_s));
    }

    void tabOrderRunsFromSettingsToActions() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QList<QWidget*> expected = {w.TxFrom,       w.TxTo,       w.TxOffset,     w.TxZeros,
                                    w.ComboRestore, w.OptReplace, w.OptReprocess, w.OptRestore,
                                    w.CkNumNam,     w.CkAppend};
        for (QPushButton* b : w.DataOrd)
            expected << b;
        expected << w.CkReverse << w.DoRename << w.DoPreview;
        // From each listed widget, the focus chain is walked past widgets that take no focus or
        // are not listed, and the next listed widget must follow.
        for (qsizetype i = 0; i + 1 < expected.size(); ++i) {
            QWidget* next = expected[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !expected.contains(next))
                next = next->nextInFocusChain();
            QCOMPARE(next, expected[i + 1]);
        }
    }

    void noCaptionIsCutOff() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // A fixed small window size, so the captions are measured at a known width.
        w.resize(569, 450);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Every caption state of the three check boxes, too.
        for (int round = 0; round < 2; ++round) {
            for (CaptionButton* b : w.findChildren<CaptionButton*>()) {
                QStyleOptionButton option;
                option.initFrom(b);
                // The contents rectangle from the style is the room a caption has inside its
                // button.
                const QRect room =
                    b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
                QVERIFY2(QFontMetrics(b->captionFont()).horizontalAdvance(b->text()) <=
                             room.width(),
                         qPrintable(b->objectName() + u": "_s + b->text()));
                // Fitting must not push the caption font below 6 points.
                QVERIFY(b->captionFont().pointSizeF() >= 6.0);
            }
            w.OptReprocess->click();
            for (QPushButton* b : {w.CkNumNam, w.CkAppend, w.CkReverse})
                b->click();
        }
    }

    // A caption marks its access key, which the platform underlines; the
    // caption reads as before.
    void accessKeysMarkedInCaptions() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Alt+W must move focus to TxTo; the & in each caption marks its key.
        QTest::keyClick(&w, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(w.TxTo->hasFocus());
        // Alt+C checks Recreate, whose caption "Re&create" marks C.
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        QVERIFY(w.OptReprocess->isChecked());
        QCOMPARE(w.OptReprocess->text(), QString(u"Re&create"_s));
        QCOMPARE(w.DoRename->text(), QString(u"&Rename"_s));
        // In Recreate mode the common part's label has a key of its own.
        QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(w.TxTo->hasFocus());
        // ListIn must be enabled to take focus, so that TxTo loses it before the next key.
        QVERIFY(w.ListIn->isEnabled());
        w.ListIn->setFocus();
        // In Recreate mode, Alt+W no longer leads to TxTo.
        QTest::keyClick(&w, Qt::Key_W, Qt::AltModifier);
        QVERIFY(!w.TxTo->hasFocus());
    }
};

// QTEST_MAIN creates the QApplication these widget tests need; the moc include supports the
// Q_OBJECT class declared in this file.
QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
