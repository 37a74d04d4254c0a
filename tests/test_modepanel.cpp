/*
 * Tests of the mode panel: the three mode buttons, the Recreate check boxes and sort options, and
 * the Enter key in the text boxes. ShownWindow opens and shows the main window, optionally drops
 * two files (b.txt holding "22", then a.txt holding "1") and then resets the scripted platform's
 * call counts. Each slot clicks or types, then checks which inputs are enabled and coloured, the
 * label and caption texts, the proposed names and how many attribute reads ran. With two files one
 * preview shows as two reads, so the read count tells how many previews a step caused.
 */
#include "app/LineList.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Inputs are checked by their Base palette colour with exact RGB values: white when the mode uses
// them, grey when it does not.
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

// Reads the panel's dynamic "Caption" property; a panel without one yields an empty string.
QString captionOf(QWidget* panel) {
    return panel->property("Caption").toString();
}

// Case is ignored, so the expected caption need not match the panel's letter case.
bool sameCaption(QWidget* panel, const QString& expected) {
    return captionOf(panel).compare(expected, Qt::CaseInsensitive) == 0;
}

// Enabled and white, or disabled and grey, as the mode requires.
void checkInput(QWidget* input, bool inUse) {
    // The object name is the failure message, so a wrong row names the input that failed.
    QVERIFY2(input->isEnabled() == inUse, qPrintable(input->objectName()));
    QCOMPARE(input->palette().color(QPalette::Base), inUse ? kWhite : kGrey);
}

// Returns null when no push button has that object name; callers use the result directly, so the
// names in the data tables must match the window's object names.
QPushButton* button(CalvexMain& w, const QString& name) {
    return w.findChild<QPushButton*>(name);
}

// A window shown on screen with two files dropped onto it.
struct ShownWindow {
    // Declared before w on purpose: members are built in declaration order, so the fixture exists
    // when w is bound to fx.open().
    Fixture fx;
    CalvexMain& w;
    explicit ShownWindow(bool withFiles = true) : w(fx.open()) {
        w.show();
        // Only a warning: a window that is never exposed does not stop the test here.
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("window not exposed");
        if (withFiles)
            fx.drop({fx.makeFile(u"b.txt"_s, "22"), fx.makeFile(u"a.txt"_s, "1")});
        // Reset after the drop, so reads() counts only what the test itself causes and starts at
        // 0.
        fx.platform.resetCalls();
    }
    int reads() const { return fx.platform.calls(ScriptedPlatform::Op::ReadAttributes); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void click(const QString& name) { click(button(w, name)); }
};

} // namespace

// Each slot builds its own ShownWindow, so nothing carries over from one test to the next.
class ModePanelTest : public QObject {
    Q_OBJECT
private slots:
    void modeTable_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<QString>("mode");
        // Each row lists the mode buttons to click by object name, whether files are dropped, and
        // the mode expected to be in force; "Recreate" is the mode of the OptReprocess button.
        QTest::newRow("startup, empty worklist") << QStringList{} << false << "Replace";
        QTest::newRow("startup, files dropped") << QStringList{} << true << "Replace";
        QTest::newRow("recreate") << QStringList{u"OptReprocess"_s} << true << "Recreate";
        QTest::newRow("recreate, empty worklist")
            << QStringList{u"OptReprocess"_s} << false << "Recreate";
        QTest::newRow("restore disables preview")
            << QStringList{u"OptRestore"_s} << true << "Restore";
        QTest::newRow("restore then replace")
            << QStringList{u"OptRestore"_s, u"OptReplace"_s} << true << "Replace";
        QTest::newRow("restore then recreate")
            << QStringList{u"OptRestore"_s, u"OptReprocess"_s} << true << "Recreate";
        QTest::newRow("same mode twice")
            << QStringList{u"OptReprocess"_s, u"OptReprocess"_s} << true << "Recreate";
    }
    void modeTable() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, withFiles);
        QFETCH(QString, mode);
        ShownWindow s(withFiles);
        CalvexMain& w = s.w;
        w.TxFrom->setText(u"find"_s);
        w.TxTo->setText(u"to"_s);
        // Taken before the clicks, to show later that a mode change leaves both lists as they
        // were.
        const QStringList listIn = w.ListIn->lines(), listOut = w.ListOut->lines();
        for (const QString& name : clicks)
            s.click(name);

        const bool replace = mode == u"Replace"_s, recreate = mode == u"Recreate"_s,
                   restore = mode == u"Restore"_s;
        // Builds the button's object name: "Recreate" maps to "OptReprocess", while "Replace"
        // gives "OptReplace" and "Restore" gives "OptRestore".
        QVERIFY(button(w, u"Opt"_s + QString(recreate ? u"Reprocess"_s : mode))->isChecked());
        checkInput(w.TxFrom, replace);
        // The second box is used in Replace (as the replacement) and in Recreate (as the common
        // part), so only Restore disables it.
        checkInput(w.TxTo, !restore);
        checkInput(w.TxOffset, recreate);
        checkInput(w.TxZeros, recreate);
        checkInput(w.ComboRestore, restore);
        // The "&" marks the mnemonic letter; the label of an input the mode does not use is empty.
        QCOMPARE(w.LabSearch->text(), replace ? QString(u"&Find"_s) : QString());
        QCOMPARE(w.LabReplace->text(), replace    ? QString(u"Replace &with"_s)
                                       : recreate ? QString(u"Co&mmon part"_s)
                                                  : QString());
        QCOMPARE(w.LabOffset->text(), recreate ? QString(u"First &number"_s) : QString());
        QCOMPARE(w.LabZeros->text(), recreate ? QString(u"Number of &digits"_s) : QString());
        QCOMPARE(w.LabRestore->text(), restore ? QString(u"Restore f&ile"_s) : QString());
        QCOMPARE(w.SpanOption->property("Enabled").toBool(), recreate);
        QCOMPARE(w.SpanOrder->property("Enabled").toBool(), recreate);
        for (QPushButton* b : {w.CkNumNam, w.CkAppend, w.CkReverse})
            QCOMPARE(b->isEnabled(), recreate);
        for (QPushButton* b : w.DataOrd)
            QCOMPARE(b->isEnabled(), recreate);
        // Rename depends only on there being files; Preview is also off in Restore.
        QCOMPARE(w.DoRename->isEnabled(), withFiles);
        QCOMPARE(w.DoPreview->isEnabled(), withFiles && !restore);

        // A mode change runs no preview and leaves every other setting alone.
        QCOMPARE(s.reads(), 0);
        QCOMPARE(w.ListIn->lines(), listIn);
        QCOMPARE(w.ListOut->lines(), listOut);
        QCOMPARE(w.TxFrom->text(), QString(u"find"_s));
        QCOMPARE(w.TxTo->text(), QString(u"to"_s));
        // These are the startup settings: first number "0", three digits, sort option 3 checked
        // and every check box clear.
        QCOMPARE(w.TxOffset->text(), QString(u"0"_s));
        QCOMPARE(w.TxZeros->text(), QString(u"3"_s));
        QVERIFY(w.DataOrd[3]->isChecked());
        QVERIFY(!w.CkNumNam->isChecked() && !w.CkAppend->isChecked() && !w.CkReverse->isChecked());
    }

    void noModeEnablesPreviewAfterRename() {
        ShownWindow s;
        // As a finished rename run leaves them.
        s.w.DoRename->setEnabled(false);
        s.w.DoPreview->setEnabled(false);
        for (const QString& name : {u"OptReprocess"_s, u"OptRestore"_s, u"OptReplace"_s}) {
            s.click(name);
            QVERIFY(!s.w.DoPreview->isEnabled());
        }
    }

    void checkBoxFlipsCaptionAndPreviewsOnce_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("checkedCaption");
        QTest::addColumn<QString>("clearCaption");
        QTest::addColumn<QString>("firstNewName"); // after checking it
        // With a first number of 0 and three digits the first proposed name is "000.txt";
        // appending the original name gives "000 (a).txt" for a.txt.
        QTest::newRow("number / name") << "CkNumNam"
                                       << "Number / Name"
                                       << "Name / Number"
                                       << "000.txt";
        QTest::newRow("append original name") << "CkAppend"
                                              << "Append Original Name"
                                              << "Delete Original Name"
                                              << "000 (a).txt";
        QTest::newRow("descending") << "CkReverse"
                                    << "Descending"
                                    << "Ascending"
                                    << "000.txt";
    }
    void checkBoxFlipsCaptionAndPreviewsOnce() {
        QFETCH(QString, box);
        QFETCH(QString, checkedCaption);
        QFETCH(QString, clearCaption);
        QFETCH(QString, firstNewName);
        ShownWindow s;
        s.click(u"OptReprocess"_s);
        QPushButton* b = button(s.w, box);
        QCOMPARE(b->text(), clearCaption);
        s.click(b);
        QVERIFY(b->isChecked());
        QCOMPARE(b->text(), checkedCaption);
        // One preview for the toggle: two reads for two files. Unchecking previews again, bringing
        // the count to 4.
        QCOMPARE(s.reads(), 2);
        QCOMPARE(s.w.worklist().newNames().first(), firstNewName);
        s.click(b);
        QVERIFY(!b->isChecked());
        QCOMPARE(b->text(), clearCaption);
        QCOMPARE(s.reads(), 4);
    }

    // However a button's state changes, its handler runs: a screen reader's
    // Toggle action changes the state without a click.
    void everyWayOfChangingAButtonRunsItsHandler_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"mouse", "space key", "accessible Press", "accessible Toggle"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void everyWayOfChangingAButtonRunsItsHandler() {
        QFETCH(QString, way);
        ShownWindow s;
        CalvexMain& w = s.w;
        // Records the state before the change and waits until it flips, so every way of changing
        // the button is held to the same result.
        auto change = [&](QPushButton* b) {
            const bool before = b->isChecked();
            if (way == u"mouse"_s) {
                s.click(b);
            } else if (way == u"space key"_s) {
                QTest::keyClick(b, Qt::Key_Space);
            } else {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                QVERIFY(a && a->actionInterface());
                a->actionInterface()->doAction(way.endsWith(u"Press"_s)
                                                   ? QAccessibleActionInterface::pressAction()
                                                   : QAccessibleActionInterface::toggleAction());
            }
            QTRY_VERIFY(b->isChecked() != before); // Press clicks a moment later
        };

        change(w.OptReprocess); // the mode procedure enables the Recreate options
        QVERIFY(w.CkReverse->isEnabled());
        QVERIFY(w.TxOffset->isEnabled());
        change(w.CkReverse);
        QCOMPARE(w.CkReverse->text(), QString(u"Descending"_s));
        QCOMPARE(s.reads(), 2);
        // Descending under the startup sort option puts b.txt first.
        QCOMPARE(w.worklist().names(), QStringList({u"b.txt"_s, u"a.txt"_s}));
        change(w.DataOrd[4]);
        // The chosen sort option is recorded as its index in DataOrd.
        QCOMPARE(w.LastSortIndex, qint16(4));
        QCOMPARE(s.reads(), 4);
        QCOMPARE(w.worklist().names(),
                 QStringList({u"b.txt"_s, u"a.txt"_s})); // "22" is larger than "1"
        change(w.CkReverse);
        QCOMPARE(w.CkReverse->text(), QString(u"Ascending"_s));
        QCOMPARE(w.worklist().names(), QStringList({u"a.txt"_s, u"b.txt"_s}));
        change(w.OptRestore);
        QVERIFY(!w.CkReverse->isEnabled());
        QVERIFY(w.ComboRestore->isEnabled());
    }

    // A preview runs only when a different option is chosen. Worked count: DataOrd[0] gives 2
    // reads, the same option again adds none, options 1 and 3 add two each for 6, and 3 again adds
    // none.
    void sortOptionPreviewsOnlyOnChange() {
        ShownWindow s;
        CalvexMain& w = s.w;
        s.click(u"OptReprocess"_s);
        QCOMPARE(w.LastSortIndex, qint16(3));
        s.click(w.DataOrd[0]); // "Created": the first click after startup
        QCOMPARE(s.reads(), 2);
        QCOMPARE(w.LastSortIndex, qint16(0));
        s.click(w.DataOrd[0]); // already in force
        QCOMPARE(s.reads(), 2);
        s.click(w.DataOrd[1]);
        s.click(w.DataOrd[3]);
        s.click(w.DataOrd[3]);
        QCOMPARE(s.reads(), 6);
        QCOMPARE(w.LastSortIndex, qint16(3));
        QVERIFY(w.DataOrd[3]->isChecked());
        // By name the files are a.txt, b.txt; by size too ("1" before "22").
        s.click(w.DataOrd[4]);
        QCOMPARE(w.worklist().names(), QStringList({u"a.txt"_s, u"b.txt"_s}));
        // The output panel's caption carries the number of proposed items.
        QVERIFY(sameCaption(w.SpanListOut, u"Preview list (2 items)"_s));
    }

    void enterKeyRunsPreview_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("mode");
        // Each row pairs a box with a mode in which that box is enabled.
        QTest::newRow("find box") << "TxFrom"
                                  << "OptReplace";
        QTest::newRow("replace box") << "TxTo"
                                     << "OptReplace";
        QTest::newRow("common part") << "TxTo"
                                     << "OptReprocess";
        QTest::newRow("first number") << "TxOffset"
                                      << "OptReprocess";
        QTest::newRow("number of digits") << "TxZeros"
                                          << "OptReprocess";
    }
    void enterKeyRunsPreview() {
        QFETCH(QString, box);
        QFETCH(QString, mode);
        ShownWindow s;
        s.click(mode);
        auto* edit = s.w.findChild<TextBox*>(box);
        QVERIFY(edit->isEnabled());
        s.w.ListOut->clear();
        // Typing alone runs no preview: the cleared output list stays empty.
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(s.w.ListOut->count(), 0);
        QVERIFY(edit->text().endsWith(u"a"_s));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(s.w.ListOut->count(), 2);
        s.w.ListOut->clear();
        // The keypad's Enter key, sent with the keypad modifier, previews just as Return does.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(s.w.ListOut->count(), 2);
    }

    // Enter previews even while the Preview button is disabled. The typed "?" is replaced by "_"
    // in the find box, and the output shows "---" for each of the two files.
    void enterRunsPreviewWhilePreviewButtonDisabled() {
        ShownWindow s;
        s.w.DoPreview->setEnabled(false);
        s.w.ListOut->clear();
        QTest::keyClicks(s.w.TxFrom, u"a?b"_s);
        QTest::keyClick(s.w.TxFrom, Qt::Key_Return);
        QCOMPARE(s.w.ListOut->lines(), QStringList({u"---"_s, u"---"_s}));
        QCOMPARE(s.w.TxFrom->text(), QString(u"a_b"_s));
    }

    // With an empty worklist, Enter, a mode change, a check box and a sort option run no preview,
    // and both list captions stay as they were. The check box caption still flips.
    void emptyWorklistIgnoresEnterAndOptions() {
        ShownWindow s(false);
        CalvexMain& w = s.w;
        const QString inCaption = captionOf(w.SpanListIn), outCaption = captionOf(w.SpanListOut);
        QTest::keyClicks(w.TxFrom, u"a"_s);
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        s.click(u"OptReprocess"_s);
        s.click(w.CkAppend);
        QCOMPARE(w.CkAppend->text(), QString(u"Append Original Name"_s));
        s.click(w.DataOrd[0]);
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QCOMPARE(captionOf(w.SpanListIn), inCaption);
        QCOMPARE(captionOf(w.SpanListOut), outCaption);
        QCOMPARE(s.reads(), 0);
    }

    // The number boxes take any characters; typed text is added after the startup "0" and "3". No
    // prompt is raised for the odd text.
    void numberBoxesAcceptAnyText() {
        ShownWindow s;
        s.click(u"OptReprocess"_s);
        QTest::keyClicks(s.w.TxOffset, u"x-1.5e!"_s);
        QTest::keyClicks(s.w.TxZeros, u"abc"_s);
        QCOMPARE(s.w.TxOffset->text(), QString(u"0x-1.5e!"_s));
        QCOMPARE(s.w.TxZeros->text(), QString(u"3abc"_s));
        QTest::keyClick(s.w.TxZeros, Qt::Key_Return);
        // "0x..." reads as 0 and "3abc" as 3.
        QCOMPARE(s.w.worklist().newNames(), QStringList({u"000.txt"_s, u"001.txt"_s}));
        QCOMPARE(s.fx.platform.prompts.size(), 0);
    }
};

QTEST_MAIN(ModePanelTest)
#include "test_modepanel.moc"
