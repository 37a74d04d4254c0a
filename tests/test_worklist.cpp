/*
 * Tests the main window's worklist and the sorted line model behind its lists. The window tests
 * cover several paths: the state at first start, how drops and command lines fill the worklist or
 * leave items out with a note, which drop actions are accepted, and the double-click copy to the
 * clipboard. Each window test builds a Fixture that opens the window over a scripted platform, and
 * the checks read that platform's recorded prompts and clipboard writes. The remaining tests hold
 * SortedLineModel to naturalLess: bulk and single adds, large batches in several arrival orders,
 * and numbered lines must all give the same order, with every warning kept on its own line.
 */
#include "app/LineList.h"
#include "app/NaturalOrder.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <random>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

// The Arrival enum at the bottom names the orders in which naturalOrderOfLargeBatches feeds its
// lines; its data rows store it as an int.
class WorklistTest : public QObject {
    Q_OBJECT
private slots:
    // A lastIndex of -1 marks an empty worklist, so rename and preview must start disabled, and no
    // prompt may appear before the user acts.
    void firstStartShowsDesignState() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QVERIFY(w.windowTitle().startsWith(u"Calvex - Drag and drop files in the worklist - "_s));
        QCOMPARE(w.worklist().lastIndex(), -1);
        QCOMPARE(w.HistoryPath, fx.platform.folder + u"StringList.txt"_s);
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QCOMPARE(w.ComboRestore->count(), 0);
        QVERIFY(!w.DoRename->isEnabled());
        QVERIFY(!w.DoPreview->isEnabled());
        QVERIFY(w.OptReplace->isChecked());
        QVERIFY(w.DataOrd[3]->isChecked());
        // The button is looked up by its object name to check its caption.
        QCOMPARE(w.findChild<QPushButton*>(u"DataOrd4"_s)->text(), QString(u"Filesize"_s));
        QCOMPARE(w.TxOffset->text(), QString(u"0"_s));
        QCOMPARE(w.TxZeros->text(), QString(u"3"_s));
        QCOMPARE(w.CkReverse->text(), QString(u"Ascending"_s));
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    // The worklist arrays keep drop order (a, c, b), while ListIn shows the same names sorted; new
    // names start equal to the current names.
    void dropFillsArraysInDropOrderAndListSorted() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // Made in the order a, c, b so that drop order and sorted order differ.
        const QString a = fx.makeFile(u"a"_s), c = fx.makeFile(u"c"_s), b = fx.makeFile(u"b"_s);
        fx.drop({a, c, b});
        QCOMPARE(w.worklist().lastIndex(), 2);
        QCOMPARE(w.worklist().fullPaths(), QStringList({a, c, b}));
        QCOMPARE(w.worklist().names(), QStringList({u"a"_s, u"c"_s, u"b"_s}));
        QCOMPARE(w.worklist().newNames(), w.worklist().names());
        // Every item gets its folder, so three files from one folder give three copies of the
        // files folder.
        QCOMPARE(w.worklist().folders(), QStringList(3, fx.filesFolder()));
        QCOMPARE(w.ListIn->lines(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
        QVERIFY(w.DoRename->isEnabled());
        QVERIFY(w.DoPreview->isEnabled());

        // A second drop replaces the worklist; equal names from two folders both show.
        QTemporaryDir other;
        // Opening the file for writing creates it empty; the temporary QFile closes it at the end
        // of the statement.
        const QString otherA = other.path() + u"/a"_s;
        QFile(otherA).open(QIODevice::WriteOnly);
        fx.drop({otherA, a});
        QCOMPARE(w.worklist().lastIndex(), 1);
        QCOMPARE(w.worklist().fullPaths(), QStringList({otherA, a}));
        // Lines are not merged by name: both items named "a" get a line.
        QCOMPARE(w.ListIn->lines(), QStringList({u"a"_s, u"a"_s}));
    }

    // A folder is an item named by its own name in its parent; the root has
    // no such name, and an item without a name could be neither renamed nor
    // kept in a journal: it is left out, and the user told so.
    void folderIsAnItemRootIsLeftOut() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // Drops the files folder itself together with the root "/".
        fx.drop({fx.filesDir.path(), u"/"_s});
        QCOMPARE(w.worklist().lastIndex(), 0);
        QCOMPARE(w.worklist().names().at(0), QFileInfo(fx.filesDir.path()).fileName());
        // A folder item's folder is its parent path with a trailing slash.
        QCOMPARE(w.worklist().folders().at(0), QFileInfo(fx.filesDir.path()).path() + u"/"_s);
        // Exactly one OK prompt appears, and it ends with the left-out root on its own line after
        // CRLF.
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY(fx.platform.prompts.first().text.endsWith(u"\r\n/"_s));
    }

    void dropWithoutFilesChangesNothing() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString a = fx.makeFile(u"a"_s);
        fx.drop({a});
        // Mime data with only text carries no URLs, so the drop leaves the worklist and prompts
        // untouched.
        auto* text = new QMimeData;
        text->setText(u"just text"_s);
        fx.dropMime(text);
        QCOMPARE(fx.platform.prompts.size(), 0);
        // A URL that names no local file is left out, and named.
        fx.dropUrls({QUrl(u"https://example.org/x.txt"_s)});
        QCOMPARE(w.worklist().lastIndex(), 0);
        QCOMPARE(w.worklist().fullPaths(), QStringList({a}));
        QCOMPARE(w.ListIn->lines(), QStringList({u"a"_s}));
        QCOMPARE(fx.platform.prompts.size(), 1);
        QVERIFY(fx.platform.prompts[0].text.endsWith(u"\r\nhttps://example.org/x.txt"_s));
    }

    // A drop takes only what a command line would: each path below goes
    // through a real drop and through the command line, each beside a file
    // that is taken, and both leave the same worklist and the same note.
    // "F/" stands for the files folder.
    void dropTakesWhatTheCommandLineTakes_data() {
        QTest::addColumn<QString>("given"); // a path, or a URL as text
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("note"); // the start of the note; empty: none
        const QString missing = "These items were left out, because they are not existing local "
                                u"files or folders:\r\n"_s;
        QTest::newRow("an existing file") << "F/x1.txt" << true << "";
        QTest::newRow("a path that names nothing") << "F/nothere.txt" << false << missing;
        QTest::newRow("a file URL without a host") << "file://F/x1.txt" << true << "";
        // Here the host is localhost, which is still taken as local.
        QTest::newRow("a file URL of localhost") << "file://localhostF/x1.txt" << true << "";
        QTest::newRow("a file URL of another host")
            << "file://otherhostF/x1.txt" << false << missing;
        // Named by its path, as a dropped file is.
        QTest::newRow("a file URL that names nothing")
            << "file://F/nothere.txt" << false << missing;
        QTest::newRow("a URL that is not a file's")
            << "https://example.org/x1.txt" << false << missing;
        // One 300-character component and one 4000-character component push the path past 4095
        // bytes.
        QTest::newRow("a path longer than the system takes")
            << u"F/"_s + QString(300, u'd') + u"/"_s + QString(4000, u'e') << false
            << "These items were left out, because their paths are longer than the 4095 bytes "
               "the system takes:\r\n";
    }
    void dropTakesWhatTheCommandLineTakes() {
        QFETCH(QString, given);
        QFETCH(bool, taken);
        QFETCH(QString, note);
        Fixture fx;
        const QString x1 = fx.makeFile(u"x1.txt"_s);
        const QString other = fx.makeFile(u"other.txt"_s);
        // Substituted after the files are made, so that "F/" names the fixture's real folder.
        given.replace(u"F/"_s, fx.filesFolder());
        const bool url = given.contains(u"://"_s);
        CalvexMain& w = fx.open();

        // Indexed by the bool: [true] holds the drop's result, [false] the command line's.
        QStringList worklists[2], notes[2];
        // Runs the drop and then the command line in the same window; each replaces the worklist,
        // and clearing the prompts first keeps each pass's notes apart.
        for (const bool dropped : {true, false}) {
            fx.platform.prompts.clear();
            // URLs are dropped as URLs, plain paths as local files, and the companion file is
            // always dropped as a local-file URL.
            if (dropped && url)
                fx.dropUrls({QUrl::fromEncoded(given.toUtf8()), QUrl::fromLocalFile(other)});
            else if (dropped)
                fx.drop({given, other});
            else
                w.openCommandLine({QFile::encodeName(given), QFile::encodeName(other)}, "/");
            worklists[dropped] = w.worklist().fullPaths();
            for (const ScriptedPlatform::Prompt& p : std::as_const(fx.platform.prompts))
                notes[dropped].append(p.text);
        }
        QCOMPARE(worklists[true], worklists[false]);
        QCOMPARE(notes[true], notes[false]);
        // The companion file is always taken, so only whether x1 joins it depends on the row.
        QCOMPARE(worklists[true], taken ? QStringList({x1, other}) : QStringList({other}));
        if (note.isEmpty()) {
            QCOMPARE(notes[true], QStringList{});
        } else {
            QCOMPARE(notes[true].size(), 1);
            const QString named = given.startsWith(u"file:///"_s) ? given.mid(7) : given;
            QCOMPARE(notes[true][0], note + named);
        }
    }

    // A drop only reads the paths: it is taken as a copy or a link, never as
    // the move a Shift-drag proposes, after which the source could delete
    // the files.
    void dropIsTakenAsCopyOrLink_data() {
        QTest::addColumn<int>("offered"); // Qt::DropActions
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("taken"); // the action accepted; IgnoreAction: refused
        // All three actions are offered, as a file manager's drag typically does.
        const int all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QTest::newRow("plain drag") << all << int(Qt::NoModifier) << int(Qt::CopyAction);
        // The source proposes a move, but the window still takes a copy.
        QTest::newRow("Shift-drag proposes a move")
            << all << int(Qt::ShiftModifier) << int(Qt::CopyAction);
        QTest::newRow("Ctrl+Shift-drag proposes a link")
            << all << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::LinkAction);
        // Without a copy on offer, a link is the only action the window takes.
        QTest::newRow("move or link offered") << int(Qt::MoveAction | Qt::LinkAction)
                                              << int(Qt::ShiftModifier) << int(Qt::LinkAction);
        // With nothing but a move offered, all three events must be refused and the worklist must
        // stay empty.
        QTest::newRow("only a move offered")
            << int(Qt::MoveAction) << int(Qt::NoModifier) << int(Qt::IgnoreAction);
    }
    void dropIsTakenAsCopyOrLink() {
        QFETCH(int, offered);
        QFETCH(int, modifiers);
        QFETCH(int, taken);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString a = fx.makeFile(u"a.txt"_s);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(a)});
        const auto actions = Qt::DropActions(offered);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        // The events go to the viewport, the widget that receives drags in a list view.
        QWidget* target = w.ListIn->viewport();
        const QPoint at(5, 5);
        // Enter, move and drop are sent in the order a real drag delivers them.
        QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, keys);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, keys);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, keys);
        // Confirms that Qt itself proposes a move for Shift with a move on offer, so accepting a
        // copy means the window overrode the source's proposal.
        if (keys.testFlag(Qt::ShiftModifier) && !keys.testFlag(Qt::ControlModifier) &&
            actions.testFlag(Qt::MoveAction))
            QCOMPARE(drop.proposedAction(), Qt::MoveAction); // what the source asks for
        QApplication::sendEvent(target, &drop);

        // The enter, move and drop events must all be accepted or all refused, and each accepted
        // one must carry the expected action.
        for (QDropEvent* event :
             {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
            QCOMPARE(event->isAccepted(), taken != Qt::IgnoreAction);
            if (taken != Qt::IgnoreAction)
                QCOMPARE(int(event->dropAction()), taken);
        }
        QCOMPARE(w.worklist().fullPaths(),
                 taken != Qt::IgnoreAction ? QStringList{a} : QStringList{});
    }

    void oddNamesAreTakenAsTheyAre() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // Covers spaces, a quote, non-ASCII letters, an emoji, a leading dash, "%20" and "#".
        // Since names must match exactly, "%20" must not be decoded into a space and "#" must not
        // cut off a fragment.
        const QStringList names = {u"with space.txt"_s, u"quote\"d.txt"_s, u"Ärger.txt"_s,
                                   u"🎉.png"_s,          u"-leading"_s,     u"percent%20.txt"_s,
                                   u"hash#1.txt"_s};
        QStringList paths;
        for (const QString& n : names)
            paths << fx.makeFile(n);
        fx.drop(paths);
        QCOMPARE(w.worklist().names(), names);
        QCOMPARE(w.worklist().fullPaths(), paths);
    }

    void invalidUtf8NamesAreRefusedOthersGoOn() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString good = fx.makeFile(u"good.txt"_s);
        // Raw path bytes whose 0xFF byte is not valid UTF-8.
        QByteArray bad = QFile::encodeName(fx.filesFolder()) + "bad\xff.txt";
        // Every byte except "/" is percent-encoded, so the URL carries the invalid byte through to
        // the drop.
        QUrl badUrl = QUrl::fromEncoded("file://" + bad.toPercentEncoding("/"));
        fx.dropUrls({badUrl, QUrl::fromLocalFile(good)});
        // The bad item is refused and named in one OK prompt, but the good file after it is still
        // taken.
        QCOMPARE(w.worklist().fullPaths(), QStringList({good}));
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY(fx.platform.prompts.first().text.contains(u"bad"_s));
    }

    void tipAndClipboard() {
        Fixture fx;
        CalvexMain& w = fx.open();
        fx.drop({fx.makeFile(u"x.txt"_s), fx.makeFile(u"y.txt"_s)});
        // Nothing selected: the copy is empty.
        w.ListIn_DblClick();
        QCOMPARE(fx.platform.clipboardWrites, 1);
        QCOMPARE(fx.platform.clipboard, QString());

        // The window is shown so that visualRect and mouse events work on real geometry.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QModelIndex first = w.ListIn->model()->index(0, 0);
        const QPoint at = w.ListIn->visualRect(first).center();
        // Clicking row 0 makes it the active line, whose name and hint then form the tooltip.
        QTest::mouseClick(w.ListIn->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.ListIn->toolTip(),
                 QString(u"x.txt [Double-click to copy the active filename text]"_s));
        QTest::mouseDClick(w.ListIn->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(fx.platform.clipboard, QString(u"x.txt"_s));
    }

    void naturalOrder_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("sorted");
        // Names equal apart from case are ordered uppercase first: A, a, B, b.
        QTest::newRow("case-insensitive") << QStringList{u"b"_s, u"A"_s, u"a"_s, u"B"_s}
                                          << QStringList{u"A"_s, u"a"_s, u"B"_s, u"b"_s};
        QTest::newRow("numbers by value")
            << QStringList{u"f10"_s, u"f2"_s, u"f1"_s} << QStringList{u"f1"_s, u"f2"_s, u"f10"_s};
        // Indexes compare by value, so six digits sort after five even though "[1" < "[9" as text.
        QTest::newRow("indexes beyond five digits")
            << QStringList{u"[100000] \"x\""_s, u"[99999] \"y\""_s, u"[00001] \"z\""_s}
            << QStringList{u"[00001] \"z\""_s, u"[99999] \"y\""_s, u"[100000] \"x\""_s};
        QTest::newRow("empty line first")
            << QStringList{u"a"_s, u""_s} << QStringList{u""_s, u"a"_s};
        // Equal values fall back to exact text, and '0' < '1' puts f001 before f01 before f1.
        QTest::newRow("equal values ordered by exact text")
            << QStringList{u"f1"_s, u"f01"_s, u"f001"_s}
            << QStringList{u"f001"_s, u"f01"_s, u"f1"_s};
        // The expected order is a, a-, a5, a_: a digit sorts after '-' and before '_'.
        QTest::newRow("digits against other characters")
            << QStringList{u"a_"_s, u"a5"_s, u"a-"_s, u"a"_s}
            << QStringList{u"a"_s, u"a-"_s, u"a5"_s, u"a_"_s};
        // Case is ignored beyond ASCII but accents are not, so O sorts before Ö and then Öa before
        // öb.
        QTest::newRow("letters beyond ASCII without case")
            << QStringList{u"öb"_s, u"Öa"_s, u"Ob"_s} << QStringList{u"Ob"_s, u"Öa"_s, u"öb"_s};
    }
    // Both paths must give the same order: one addLines batch, and addLine one line at a time.
    void naturalOrder() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, sorted);
        SortedLineModel bulk;
        bulk.addLines(lines);
        QCOMPARE(bulk.lines(), sorted);
        SortedLineModel single;
        for (const QString& l : lines)
            single.addLine(l);
        QCOMPARE(single.lines(), sorted);
    }

    // Thousands of lines take the batch sort's paths that a handful never
    // reach (groups split by their leading units, keys that end inside a
    // group, equal keys of different texts); its order must be the order that
    // one line at a time gives, and every warning must stay with its line.
    void naturalOrderOfLargeBatches_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("partsPerLine");
        QTest::addColumn<int>("arrival");
        // Each table pairs its parts with how many random parts make up one line.
        const QList<std::pair<const char*, std::pair<QStringList, int>>> tables{
            {"photo names",
             {{u"IMG_"_s, u"img_"_s, u"0"_s, u"1"_s, u"7"_s, u"00"_s, u"12"_s, u"99"_s, u".jpg"_s,
               u".JPG"_s},
              6}},
            {"zeros, prefixes and empty lines",
             {{u""_s, u"0"_s, u"00"_s, u"000"_s, u"a"_s, u"A"_s, u"0a"_s, u"a0"_s}, 5}},
            {"beyond ASCII",
             {{u"é"_s, u"É"_s, u"ß"_s, u"ss"_s, u"Ö"_s, u"o"_s, u"\U0001F600"_s, u"\uFFFF"_s,
               u"1"_s, u"z"_s},
              4}},
            {"long shared prefix",
             {{u"/home/someone/Pictures/2024 holiday/IMG_2024"_s, u"0"_s, u"1"_s, u"10"_s, u"x"_s},
              5}},
        };
        // Batches that arrive in order are kept as they come; those that only
        // nearly do must still be sorted.
        const QList<std::pair<const char*, int>> arrivals{
            {"shuffled", Shuffled},
            {"in order", InOrder},
            {"in order, later batch first", InOrderLaterBatchFirst},
            {"in order but some pairs swapped", InOrderPairsSwapped}};
        // Every table runs with every arrival order: four tables times four arrivals gives 16
        // rows.
        for (const auto& [table, spec] : tables)
            for (const auto& [arrival, mode] : arrivals)
                QTest::addRow("%s, %s", table, arrival) << spec.first << spec.second << mode;
    }
    void naturalOrderOfLargeBatches() {
        QFETCH(QStringList, parts);
        QFETCH(int, partsPerLine);
        QFETCH(int, arrival);
        // A fixed seed gives the same 3000 lines on every run.
        std::mt19937 random(11);
        QStringList lines, warnings;
        for (int i = 0; i < 3000; ++i) {
            // Only the long-shared-prefix table starts with a part beginning with '/', so only its
            // lines all open with that prefix; every other table starts lines empty.
            QString line = parts.first().startsWith(u'/') ? parts.first() : QString();
            for (int k = 0; k < partsPerLine; ++k)
                line += parts.at(int(random() % parts.size()));
            lines.append(line);
        }
        if (arrival != Shuffled)
            std::stable_sort(lines.begin(), lines.end(), naturalLess);
        // Swaps the neighbours at 1 and 2, 98 and 99, and so on every 97 lines, leaving the lines
        // only nearly ordered.
        if (arrival == InOrderPairsSwapped)
            for (qsizetype i = 1; i + 1 < lines.size(); i += 97)
                lines.swapItemsAt(i, i + 1);
        // Only every third line, index 0, 3, 6 and so on, gets a warning "w<i>", so a warning
        // moved to another line shows up as a mismatch.
        for (int i = 0; i < lines.size(); ++i)
            warnings.append(i % 3 ? QString() : QStringLiteral("w%1").arg(i));
        // Expected row r shows lines[expected[r]]; the sort is stable, so lines that compare equal
        // keep their original index order.
        std::vector<int> expected(lines.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return naturalLess(lines[a], lines[b]); });

        SortedLineModel model;
        // Lines come in two batches, indexes 0 to 999 and 1000 to 2999; for InOrderLaterBatchFirst
        // the second batch is added first.
        if (arrival == InOrderLaterBatchFirst) {
            model.addLines(lines.mid(1000), warnings.mid(1000));
            model.addLines(lines.mid(0, 1000), warnings.mid(0, 1000));
        } else {
            model.addLines(lines.mid(0, 1000), warnings.mid(0, 1000));
            model.addLines(lines.mid(1000), warnings.mid(1000));
        }
        QCOMPARE(model.rowCount(), lines.size());
        const QStringList shown = model.lines();
        for (int row = 0; row < lines.size(); ++row) {
            QCOMPARE(shown.at(row), lines[expected[row]]);
            QCOMPARE(model.warning(row), warnings[expected[row]]);
        }
    }

    // Numbered lines are kept as their item's number and name and ordered by
    // the number where they can be: the list must show the same lines in the
    // same order, with the same warnings, as when the same texts are added
    // spelled out.
    void numberedLinesSortAsTheirTexts_data() {
        // Either batch may be empty.
        QTest::addColumn<QList<int>>("first");  // batch added first
        QTest::addColumn<QList<int>>("second"); // then this one
        // An entry k >= 0 is a numbered line of item k, -k-1 a missing-file
        // line of item k, and 1000000 + k the plain text "t<k>".
        QTest::newRow("in order across six digits")
            << QList<int>{} << QList<int>{99998, 99999, 100000, 100001, 1234567};
        QTest::newRow("missing files among them") << QList<int>{} << QList<int>{0, -2, 2, -4, 4};
        QTest::newRow("a later batch first") << QList<int>{5, 6, 7} << QList<int>{0, 1, 2};
        QTest::newRow("after plain lines") << QList<int>{1000000, 1000010} << QList<int>{3, 1, 2};
        QTest::newRow("out of order") << QList<int>{} << QList<int>{3, 100000, 99999, -1, 2};
        // Item 4 appears as a numbered line in each batch and once more as a missing-file line
        // (-5), next to the plain text t1.
        QTest::newRow("one item twice") << QList<int>{4} << QList<int>{4, -5, 1000001};
    }
    void numberedLinesSortAsTheirTexts() {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        // Records the text each entry shows by reading back the last line after every append.
        auto batch = [](const QList<int>& entries, QStringList& texts) {
            ListLines lines;
            for (const int e : entries) {
                if (e >= 1000000)
                    lines.append(QStringLiteral("t%1").arg(e - 1000000));
                else if (e >= 0)
                    lines.appendNumbered(e, QStringLiteral("n%1.jpg").arg(e % 7));
                else
                    lines.appendMissing(-e - 1, QStringLiteral("n%1.jpg").arg((-e - 1) % 7));
                texts.append(lines.at(lines.size() - 1));
            }
            return lines;
        };
        // kept receives the ListLines and spelled receives their texts, both with the same
        // warnings.
        SortedLineModel kept, spelled;
        for (const QList<int>& entries : {first, second}) {
            QStringList texts, warnings;
            const ListLines lines = batch(entries, texts);
            for (qsizetype k = 0; k < texts.size(); ++k)
                warnings.append(k % 2 ? QString() : QStringLiteral("w ") + texts.at(k));
            kept.addLines(lines, warnings);
            spelled.addLines(texts, warnings);
        }
        QCOMPARE(kept.lines(), spelled.lines());
        for (int row = 0; row < kept.rowCount(); ++row)
            QCOMPARE(kept.warning(row), spelled.warning(row));
    }

private:
    // These orders are stored as int in the data rows of naturalOrderOfLargeBatches.
    enum Arrival { Shuffled, InOrder, InOrderLaterBatchFirst, InOrderPairsSwapped };
};

QTEST_MAIN(WorklistTest)
#include "test_worklist.moc"
