/*
 * Drives the main window with simulated key presses alone and checks where focus lands and what
 * each key changes. The helpers key and type always send to whichever widget holds focus at that
 * moment. Each step therefore relies on the one before having moved focus as expected, and each
 * focusWidget check confirms it. runByKeyboard performs a Replace run on two dropped files. The
 * undo tests then check the order of Ctrl+Z: pending edits in a text box are undone first, and
 * only then does Ctrl+Z choose Restore mode with the run's log. Answers to confirmation questions
 * must be queued on the fixture's platform before the key that asks them.
 */
#include "tests/support/JournalSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Sends one key click to the widget focused at the time of the call, so a wrong focus move earlier
// sends this key to another control.
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

// Types the text one character at a time into the currently focused widget; it has the same
// dependence on focus as key.
void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace

// A session done by keyboard alone.
class KeyboardTest : public QObject {
    Q_OBJECT

    // A Replace run done with the keys alone: Alt+F, "IMG_", Tab, "x", Enter,
    // Alt+R, and Yes to "Confirm file rename?".
    static void runByKeyboard(Fixture& fx, CalvexMain& w) {
        // Both names start with "IMG_", so replacing that prefix with "x" turns them into x1.jpg
        // and x2.jpg.
        fx.drop({fx.makeFile(u"IMG_1.jpg"_s), fx.makeFile(u"IMG_2.jpg"_s)});
        w.activateWindow();
        // QTRY_COMPARE polls until the window is really active; Alt shortcuts and focusWidget are
        // only meaningful once it is.
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        key(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.TxFrom);
        type(u"IMG_"_s);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.TxTo);
        type(u"x"_s);
        key(Qt::Key_Return);
        // The Yes answer is queued before Alt+R because the rename confirmation is asked while
        // that key is handled.
        fx.platform.queueAnswers({Answer::Yes});
        key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({u"x1.jpg"_s, u"x2.jpg"_s}));
    }

private slots:
    void ctrlZRightAfterARunOffersItsUndo() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        runByKeyboard(fx, w);
        // Focus stays in the To box where Enter was pressed, and the run itself does not select
        // Restore.
        QCOMPARE(QApplication::focusWidget(), w.TxTo);
        QVERIFY(!w.OptRestore->isChecked());

        // Right after a run, with no edit pending in the box, Ctrl+Z selects Restore, picks the
        // run's log and loads the old names into the worklist. It also moves focus to the rename
        // button.
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log 2026.01.02 - 03.04.05.txt"_s));
        QCOMPARE(w.worklist().newNames(), QStringList({u"IMG_1.jpg"_s, u"IMG_2.jpg"_s}));
        QCOMPARE(QApplication::focusWidget(), w.DoRename);
        fx.platform.queueAnswers({Answer::Yes});
        // Space presses the focused rename button; with Yes queued, both files get their names
        // from before the run back.
        key(Qt::Key_Space);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({u"IMG_1.jpg"_s, u"IMG_2.jpg"_s}));
    }

    void typingAfterTheRunIsUndoneFirst() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        runByKeyboard(fx, w);
        // Alt+F returns focus to the From box, and End moves the cursor past "IMG_" so that the
        // typed "ab" is appended.
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_End);
        type(u"ab"_s);
        QCOMPARE(w.TxFrom->text(), QString(u"IMG_ab"_s));
        // Ctrl+Z undoes the typing in the box, never the typing before the run.
        for (int i = 0; i < 4 && w.TxFrom->text() != u"IMG_"_s; ++i) {
            // The box may undo "ab" in one or in several steps, so the loop allows up to four
            // presses; none of them may select Restore yet.
            key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(!w.OptRestore->isChecked());
        }
        QCOMPARE(w.TxFrom->text(), QString(u"IMG_"_s));
        // The box now holds its text from before the run, so this Ctrl+Z changes nothing in the
        // box and offers the run's undo instead.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.TxFrom->text(), QString(u"IMG_"_s));
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log 2026.01.02 - 03.04.05.txt"_s));
    }

    void ctrlZBeforeAnyRunStillUndoesTyping() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        // Alt+W moves focus to the To box, as the check on TxTo below shows.
        key(Qt::Key_W, Qt::AltModifier);
        type(u"a"_s);
        // With no run yet, Ctrl+Z only removes the typed "a", and the mode stays Replace.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.TxTo->text(), QString());
        QVERIFY(w.OptReplace->isChecked());
    }

    // Tab and Shift+Tab stop once in each group of option buttons, on the one
    // chosen; the arrow keys change the choice.
    void tabLandsOnTheCheckedOption() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile(u"a.txt"_s)});
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        // Alt+C chooses Reprocess mode, which brings the sort options and check boxes into the tab
        // walk below.
        key(Qt::Key_C, Qt::AltModifier);
        QVERIFY(w.OptReprocess->isChecked());
        // Clicking the first sort option makes it the checked one, so it becomes that group's
        // single tab stop.
        w.DataOrd[0]->click(); // "Created"
        key(Qt::Key_D, Qt::AltModifier);
        // Alt+D puts focus in the zeros box, which is where the Tab walk starts.
        QCOMPARE(QApplication::focusWidget(), w.TxZeros);

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.OptReprocess);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkNumNam);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkAppend);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[0]);
        // An arrow key moves the focus and the check together to the next option in the group.
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[1]);
        QVERIFY(w.DataOrd[1]->isChecked());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkReverse);
        // Shift+Tab returns to the option now checked, DataOrd[1], not to DataOrd[0] where the
        // group was first entered.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[1]);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.CkAppend);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        // Two steps back from CkAppend: past CkNumNam to the checked mode option.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.OptReprocess);

        // Restore mode: the modes' stop moves with the choice.
        key(Qt::Key_Right);
        // Right from Reprocess checks Restore and moves the modes' tab stop along with the check.
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(QApplication::focusWidget(), w.OptRestore);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        // In Restore mode the stop just before the mode options is the log combo.
        QCOMPARE(QApplication::focusWidget(), w.ComboRestore);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.OptRestore);
    }
};

// QTEST_MAIN creates a QApplication, which these tests need because they show real widgets and
// send them key events.
QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
