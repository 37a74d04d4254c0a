/*
 * Checks that a preview marks each line whose proposed name a rename would reject, and no other
 * line. A marked line carries a tooltip with the reason and both a foreground and a background
 * colour, while every line keeps the text any preview gives it. A data-driven test covers each
 * kind of conflict, against files inside and outside the run. Two further tests drive the preview
 * from typed find text: one follows the marks through the sort and the count note under the list,
 * the other selects a red line from the keyboard and reads its accessible description. stateOf
 * finds a line by its text and reads what its row shows.
 */
#include "preview/PreviewEngine.h"
#include "tests/support/JournalSupport.h"

#include <QAccessible>
#include <QColor>
#include <QLabel>
#include <QTest>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// What one preview line shows of a warning: its tooltip text, and whether it is coloured.
struct LineState {
    QString tooltip;
    bool coloured = false;
};

// The row is found by exact text, so the first of two equal lines wins. A missing line gets a
// placeholder tooltip, so a check that expects no tooltip, or one containing the reason, fails
// instead of passing.
LineState stateOf(const LineList& list, const QString& line) {
    const qsizetype row = list.lines().indexOf(line);
    if (row < 0)
        return {QStringLiteral("(no such line)"), false};
    const QModelIndex index = list.lineModel()->index(int(row));
    // Coloured means both the foreground and the background roles hold a valid colour; one alone
    // counts as uncoloured.
    return {index.data(Qt::ToolTipRole).toString(),
            index.data(Qt::ForegroundRole).value<QColor>().isValid() &&
                index.data(Qt::BackgroundRole).value<QColor>().isValid()};
}

} // namespace

// The preview marks each line whose proposed name a Rename would fail on,
// without changing any line's text, and counts them under the list.
class PreviewConflictsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the names before the run, the names proposed for them, and the files already
    // in the folder, together with the one item expected to be marked and the reason its tooltip
    // must contain.
    void eachKind_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("others"); // files in the folder outside the run
        QTest::addColumn<int>("warned");         // the item whose line is marked, -1: none
        QTest::addColumn<QString>("why");

        // Names 2 and 3 are held by items that are themselves renamed, so they are free by the
        // time they are needed. Only names held by files outside the run, or by items that keep
        // their names, count against a proposal.
        QTest::newRow("clean renumbering through names the run frees")
            << QStringList{u"1"_s, u"2"_s, u"3"_s} << QStringList{u"2"_s, u"3"_s, u"4"_s}
            << QStringList{} << -1 << "";
        QTest::newRow("clean swap") << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s}
                                    << QStringList{u"c"_s} << -1 << "";
        // Both items 0 and 1 propose "x". The expected mark is on item 1, the later of the two,
        // and item 0 stays clean.
        QTest::newRow("equal proposals: the later one")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"x"_s, u"y"_s}
            << QStringList{} << 1 << "same name";
        QTest::newRow("held by a file outside the run")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"taken"_s, u"b2"_s}
            << QStringList{u"taken"_s} << 0 << "already bears this name";
        // Item 1 proposes "b" and already is "b", so it keeps its name and item 0's proposal of
        // "b" fails.
        QTest::newRow("held by an item that keeps its name")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"b"_s} << QStringList{} << 0
            << "already bears this name";
        QTest::newRow("change of case alone, beside a file of that spelling")
            << QStringList{u"a.txt"_s, u"b"_s} << QStringList{u"A.txt"_s, u"b2"_s}
            << QStringList{u"A.txt"_s} << 0 << "already bears this name";
        // The same case-only rename, with no file spelled "A.txt" in the folder, is not marked: an
        // item's own old name does not count against it.
        QTest::newRow("change of case alone, the spelling free")
            << QStringList{u"a.txt"_s, u"b"_s} << QStringList{u"A.txt"_s, u"b2"_s}
            << QStringList{u"B"_s} << -1 << "";
        QTest::newRow("empty") << QStringList{u"a"_s, u"b"_s} << QStringList{u""_s, u"b2"_s}
                               << QStringList{} << 0 << "empty";
        // Each U+00E9 takes two bytes in UTF-8, so 128 of them make 256 bytes, one over the limit,
        // while the name is only 128 characters.
        QTest::newRow("longer than 255 bytes")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"b2"_s, QString(128, QChar(0x00E9))}
            << QStringList{} << 1 << "255 bytes";
        QTest::newRow("holding a slash")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"a2"_s, u"sub/b"_s} << QStringList{} << 1
            << "\"/\"";
        QTest::newRow("holding a NUL") << QStringList{u"a"_s, u"b"_s}
                                       << QStringList{QString(u"x"_s) + QChar(0) + u"y"_s, u"b2"_s}
                                       << QStringList{} << 0 << "NUL";
    }
    void eachKind() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, others);
        QFETCH(int, warned);
        QFETCH(QString, why);
        Fixture fx;
        CalvexMain& w = fx.open();
        for (const QString& name : others)
            fx.makeFile(name, "other");
        // The "others" files were made first, so they sit in the folder but outside the run.
        loadWorklist(fx, before, proposed);
        w.DoPreview_Click();

        // The lines are sorted on both sides, so the comparison holds whatever order the preview
        // list shows them in.
        QStringList expectedLines;
        for (int i = 0; i < before.size(); ++i)
            expectedLines << numberedLine(i, proposed[i]);
        QStringList shown = w.ListOut->lines();
        shown.sort();
        expectedLines.sort();
        QCOMPARE(shown, expectedLines); // the texts are those of any preview
        for (int i = 0; i < before.size(); ++i) {
            // The numbered prefix makes the lines of equal proposals distinct, so each item's own
            // line is found.
            const LineState state = stateOf(*w.ListOut, numberedLine(i, proposed[i]));
            if (i == warned) {
                QVERIFY2(state.tooltip.contains(why), qPrintable(state.tooltip));
                QVERIFY(state.coloured);
            } else {
                QCOMPARE(state.tooltip, QString());
                QVERIFY(!state.coloured);
            }
        }
        // Each row marks at most one item, so the count is 0 or 1.
        QCOMPARE(w.ListOut->lineModel()->warningCount(), warned < 0 ? 0 : 1);
        if (warned < 0)
            QCOMPARE(w.ListOut->note(), QString());
        else
            QVERIFY(w.ListOut->note().startsWith(u"1 name will fail"_s));
        // The caption is lower-cased before comparing, so only its wording and the item count are
        // checked, not its capitals.
        QCOMPARE(w.SpanListOut->property("Caption").toString().toLower(),
                 QString(u"preview list (%1 items)"_s).arg(before.size()));
    }

    // As a user meets it: two names that become equal after a replace. The
    // marks follow the lines through the sort and go when the conflict goes.
    void replaceModeThroughTheWindow() {
        // Find "img_" and replace it with "P". IMG_1.jpg and img_1.jpg both become P1.jpg,
        // IMG_2.jpg becomes P2.jpg, and notes.txt does not match, so its line is "---".
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList paths;
        for (const QString& n : {u"IMG_1.jpg"_s, u"notes.txt"_s, u"img_1.jpg"_s, u"IMG_2.jpg"_s})
            paths << fx.makeFile(n);
        fx.drop(paths);
        QTest::keyClicks(w.TxFrom, u"img_"_s);
        QTest::keyClicks(w.TxTo, u"P"_s);
        // No explicit preview call follows: the test relies on Return in the replacement field to
        // bring up the lines checked below.
        QTest::keyClick(w.TxTo, Qt::Key_Return);

        QStringList shown = w.ListOut->lines();
        shown.sort();
        QCOMPARE(shown, QStringList({u"---"_s, u"P1.jpg"_s, u"P1.jpg"_s, u"P2.jpg"_s}));
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 1);
        // Every marked row must read P1.jpg, so the single mark lands on one of the two colliding
        // lines after the sort.
        int marked = 0;
        for (int row = 0; row < w.ListOut->count(); ++row) {
            const QString tip = w.ListOut->lineModel()->index(row).data(Qt::ToolTipRole).toString();
            if (!tip.isEmpty()) {
                ++marked;
                QCOMPARE(w.ListOut->lines().at(row), QString(u"P1.jpg"_s));
            }
        }
        QCOMPARE(marked, 1);
        QVERIFY(!w.ListOut->note().isEmpty());

        // The replacement field still holds "P". Finding "_1" turns the two colliding names into
        // IMGP.jpg and imgP.jpg, which differ in case only, so no warning remains and the note
        // empties.
        w.TxFrom->clear();
        QTest::keyClicks(w.TxFrom, u"_1"_s);
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 0);
        QCOMPARE(w.ListOut->note(), QString());
    }

    // In the window as it opens, the note under the preview list is read
    // whole, for one failing name and for many, and the reason of a red line
    // is reached from the keyboard: shown under the list while the line is
    // selected, and given to screen readers as the line's description.
    void noteAtTheDesignSize() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // The window is sized before it is shown, so the note is measured at this size.
        w.resize(569, 450);
        w.show();
        // Taking "x_" or "old_" away gives the name of a file of the run that
        // keeps its name: one failing name, then twelve.
        QStringList paths;
        for (int k = 0; k < 12; ++k)
            paths << fx.makeFile(QString(u"IMG_%1.jpg"_s).arg(k))
                  << fx.makeFile(QString(u"old_IMG_%1.jpg"_s).arg(k));
        paths << fx.makeFile(u"x_IMG_1.jpg"_s);
        fx.drop(paths);

        // The note's text is word-wrapped inside its contents rectangle and must fit both wide and
        // high. Its bottom edge, in its parent's coordinates, must also lie above the list
        // widget's height.
        auto noteIsWhole = [&] {
            const QLabel* note = w.ListOut->findChild<QLabel*>(u"Note"_s);
            QVERIFY(note && note->isVisible());
            const QRect room = note->contentsRect();
            const QRect need =
                note->fontMetrics().boundingRect(room, Qt::TextWordWrap, note->text());
            QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                     qPrintable(note->text()));
            QVERIFY(note->geometry().bottom() < w.ListOut->height());
        };
        QTest::keyClicks(w.TxFrom, u"x_"_s);
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 1);
        noteIsWhole();

        // Walk down the list with the keys to the red line.
        w.ListOut->setFocus();
        // Home selects row 0, so no Down is pressed before row 0 is checked. The loop stops at the
        // first warned row and leaves it selected.
        QTest::keyClick(w.ListOut, Qt::Key_Home);
        int red = -1;
        for (int row = 0; row < w.ListOut->count() && red < 0; ++row) {
            if (row > 0)
                QTest::keyClick(w.ListOut, Qt::Key_Down);
            if (!w.ListOut->lineModel()->warning(row).isEmpty())
                red = row;
        }
        QVERIFY(red >= 0);
        const QString why = w.ListOut->lineModel()->warning(red);
        QCOMPARE(w.ListOut->selectedText(), w.ListOut->lines().at(red));
        // While the red line is selected, the note label shows that line's reason instead of the
        // count.
        QCOMPARE(w.ListOut->findChild<QLabel*>(u"Note"_s)->text(), why);
        noteIsWhole();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.ListOut);
        QVERIFY(list && list->tableInterface());
        // Screen readers reach the reason through the list's table interface: the cell at the red
        // row, column 0, gives it as its description.
        QAccessibleInterface* cell = list->tableInterface()->cellAt(red, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Description), why);
        // The selection moves off the red line (up, unless it is the first row), and the label
        // goes back to the count note.
        QTest::keyClick(w.ListOut, red > 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(w.ListOut->findChild<QLabel*>(u"Note"_s)->text(), w.ListOut->note());

        // Many failing names: a longer count, still whole.
        w.TxFrom->clear();
        // x_IMG_1.jpg holds no "old_", so it keeps its name, and the twelve old_IMG_k.jpg files
        // each meet an IMG_k.jpg that keeps its name.
        QTest::keyClicks(w.TxFrom, u"old_"_s);
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 12);
        QVERIFY(w.ListOut->note().startsWith(u"12 names will fail"_s));
        noteIsWhole();
    }
};

// QTEST_MAIN is used here because these tests need widgets and a shown window.
QTEST_MAIN(PreviewConflictsTest)
#include "test_preview_conflicts.moc"
