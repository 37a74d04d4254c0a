// Long work under its progress report: the same lists, journals, prompts and
// statuses whether the progress window is shown or not, and Cancel stopping
// the work at the next item, on a scripted platform made slow on a clock of
// the test's own.
#include "app/ProgressWindow.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <memory>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;
using Op = ScriptedPlatform::Op;

namespace {

// One millisecond in the clock's nanoseconds; 100 * kMs is the tenth of a second each slow item
// takes below.
constexpr qint64 kMs = 1'000'000;

// A window on the scripted platform, with or without the progress window,
// whose clock moves only as the test says.
struct Watched {
    Fixture f;
    // The test's clock reading, in nanoseconds; it starts at zero for each Watched.
    qint64 now = 0;
    qint64 perReading = 0; // how far the clock moves each time it is read
    // Null when built without the window; windowUp checks for that, but windowText and clickCancel
    // assume the window and its dialog exist.
    std::unique_ptr<ProgressWindow> progress;

    explicit Watched(bool withWindow, bool alwaysShown = false) {
        // The fixture is opened first so that f.window exists before it is passed as the progress
        // window's parent.
        f.open();
        if (withWindow) {
            // The clock lambda captures this and moves now by perReading at every reading, so with
            // perReading left at zero only the test's own additions to now move the clock.
            progress = std::make_unique<ProgressWindow>(f.window.get(), [this] {
                now += perReading;
                return now;
            });
            progress->setAlwaysShown(alwaysShown);
            // Only the run with the window hands it to the scripted platform; the plain run leaves
            // that field untouched.
            f.platform.shown = progress.get();
        }
    }
    CalvexMain& w() { return *f.window; }
    bool windowUp() const {
        // False with no window, with a dialog not yet made, or with one made but hidden.
        return progress && progress->dialog() && progress->dialog()->isVisible();
    }
    QString windowText() const { return progress->dialog()->findChild<QLabel*>()->text(); }
    void clickCancel() {
        QTest::mouseClick(progress->dialog()->findChild<QPushButton*>(), Qt::LeftButton);
    }
    // The reports of the work whose text is `what`, the last one of them.
    const ScriptedPlatform::Work* work(const QString& what) const {
        // Searching from the end returns the latest report of that text, e.g. the second
        // "Renaming" of a run that renames twice; null when none matches.
        for (qsizetype k = f.platform.works.size() - 1; k >= 0; --k)
            if (f.platform.works[k].what == what)
                return &f.platform.works[k];
        return nullptr;
    }
};

// All that a user or a later run could see of the work, with the test's
// folders and the files' numbers (which differ from one fixture to the
// other) written alike.
struct Seen {
    // Each list holds texts so two runs compare with QCOMPARE; arrays gathers the worklist's four
    // lists and its last index.
    QStringList listIn, listOut, captions, prompts, journals, files, arrays;
    bool renameEnabled = false, previewEnabled = false;
};

Seen seen(Watched& s) {
    Fixture& f = s.f;
    CalvexMain& w = s.w();
    // Each fixture works in folders of its own, so raw paths never match; the files folder is
    // swapped for "<files>/" before the data folder for "<data>/".
    const auto same = [&](QString text) {
        return text.replace(f.filesFolder(), QStringLiteral("<files>/"))
            .replace(f.platform.folder, QStringLiteral("<data>/"));
    };
    const auto sameAll = [&](const QStringList& texts) {
        QStringList out;
        for (const QString& t : texts)
            out << same(t);
        return out;
    };
    Seen r;
    r.listIn = w.ListIn->lines();
    r.listOut = w.ListOut->lines();
    r.captions = {w.SpanListIn->Caption(), w.SpanListOut->Caption()};
    for (const ScriptedPlatform::Prompt& p : f.platform.prompts)
        r.prompts << QString::number(p.yesNo) + same(p.text);
    // Strips a trailing comma and digits, e.g. "x,1234" becomes "x"; static so the pattern is
    // built once.
    static const QRegularExpression fileNumber(QStringLiteral(",\\d+$"));
    for (const QString& j : journalsIn(f)) {
        // The journal's own name is kept as it is, ahead of its normalized lines.
        r.journals << j;
        for (const QString& line : crlfLines(f.platform.folder + j))
            r.journals << same(line).remove(fileNumber);
    }
    r.files = filesIn(f.filesFolder());
    const Worklist& list = w.worklist();
    // Paths and folders are normalized; names and new names are taken as they are.
    r.arrays = sameAll(list.fullPaths()) + sameAll(list.folders()) + list.names() + list.newNames();
    // The last index comes last, as text.
    r.arrays << QString::number(w.worklist().lastIndex());
    r.renameEnabled = w.DoRename->isEnabled();
    r.previewEnabled = w.DoPreview->isEnabled();
    return r;
}

void compareSeen(const Seen& a, const Seen& b, bool prompts = true) {
    QCOMPARE(a.listIn, b.listIn);
    QCOMPARE(a.listOut, b.listOut);
    QCOMPARE(a.captions, b.captions);
    // Optional because the cancel test's reference run answers a failure prompt that the cancelled
    // run never sees.
    if (prompts)
        QCOMPARE(a.prompts, b.prompts);
    QCOMPARE(a.journals, b.journals);
    QCOMPARE(a.files, b.files);
    QCOMPARE(a.arrays, b.arrays);
    QCOMPARE(a.renameEnabled, b.renameEnabled);
    QCOMPARE(a.previewEnabled, b.previewEnabled);
}

QStringList dropFiles(Fixture& f, const QStringList& names) {
    QStringList paths;
    for (const QString& n : names)
        paths << f.makeFile(n, n.toUtf8());
    f.drop(paths);
    return paths;
}

void queue(ScriptedPlatform& p, const QString& answers) {
    for (QChar c : answers)
        p.queueAnswers({c == u'Y' ? Answer::Yes : Answer::No});
}

// The pieces of work the table runs, each one a user's steps from an empty
// window.
void play(Watched& s, const QString& work) {
    Fixture& f = s.f;
    CalvexMain& w = s.w();
    const QStringList photos = numberedNames(QStringLiteral("img_"), 30, 2, QStringLiteral(".jpg"));
    // Each branch matches one row name of the table; a text that matches none plays nothing.
    if (work == QLatin1String("drop and its Replace preview")) {
        w.TxFrom->setText(QStringLiteral("IMG_1"));
        w.TxTo->setText(QStringLiteral("pic"));
        dropFiles(f, photos);
    } else if (work == QLatin1String("Recreate by Created, a file unreadable, go on")) {
        dropFiles(f, photos);
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        // Reading attributes fails with EACCES; the one No queued below answers the question that
        // failure raises.
        f.platform.failOn(Op::ReadAttributes, Failure{EACCES, QStringLiteral("Permission denied")},
                          1, 4);
        queue(f.platform, QStringLiteral("N"));
        w.DataOrd[0]->click();
    } else if (work == QLatin1String("Rename run, a target taken, go on")) {
        // b07.jpg is made before the list loads, so one rename target is already taken.
        f.makeFile(QStringLiteral("b07.jpg"));
        loadWorklist(f, numberedNames(QStringLiteral("a"), 20, 2, QStringLiteral(".jpg")),
                     numberedNames(QStringLiteral("b"), 20, 2, QStringLiteral(".jpg")));
        // Yes confirms the rename and No answers the question about the taken target.
        queue(f.platform, QStringLiteral("YN"));
        w.DoRename_Click();
    } else if (work == QLatin1String("Rename run, a rename fails, cancel")) {
        loadWorklist(f, numberedNames(QStringLiteral("a"), 20, 2, QStringLiteral(".jpg")),
                     numberedNames(QStringLiteral("b"), 20, 2, QStringLiteral(".jpg")));
        f.platform.failOn(Op::RenameFile, Failure{EIO, QStringLiteral("I/O error")}, 1, 9);
        queue(f.platform, QStringLiteral("YY"));
        w.DoRename_Click();
    } else if (work == QLatin1String("Rename run through swaps and a cycle")) {
        // a and b swap places, c, d and e rename in a cycle, and f goes to g, which is free.
        loadWorklist(f, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s},
                     {u"b"_s, u"a"_s, u"d"_s, u"e"_s, u"c"_s, u"g"_s});
        queue(f.platform, QStringLiteral("Y"));
        w.DoRename_Click();
    } else if (work == QLatin1String("Recreate, Rename, choose the journal, restore")) {
        dropFiles(f, photos);
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        queue(f.platform, QStringLiteral("Y"));
        w.DoRename_Click();
        // The stored lists are updated before a journal is chosen, so the journal's read lists are
        // the ones shown.
        w.UpdateStoredLists();
        chooseJournal(w, journalsIn(f).value(0));
        // The second Rename runs a second later on the scripted clock than the first.
        f.platform.clock = f.platform.clock.addSecs(1);
        queue(f.platform, QStringLiteral("Y"));
        w.DoRename_Click();
    }
}

} // namespace

class ProgressRunsTest : public QObject {
    Q_OBJECT
private slots:
    void sameResultsWithTheWindowShown_data();
    void sameResultsWithTheWindowShown();
    void cancelStopsAtTheNextItem_data();
    void cancelStopsAtTheNextItem();
    void cancelledRestorePreviewKeepsItsLines();
    void cancelledDropKeepsTheWorklist();
    void cancelledJournalLoadsNothing();
};

void ProgressRunsTest::sameResultsWithTheWindowShown_data() {
    QTest::addColumn<QString>("work");
    // The row's work must leave a report under each of these texts with at least one count.
    QTest::addColumn<QStringList>("reported"); // the work that reports progress
    QTest::newRow("drop and its Replace preview")
        << "drop and its Replace preview" << QStringList{u"Adding files"_s, u"Preview"_s};
    QTest::newRow("Recreate by Created, a file unreadable, go on")
        << "Recreate by Created, a file unreadable, go on" << QStringList{u"Preview"_s};
    QTest::newRow("Rename run, a target taken, go on")
        << "Rename run, a target taken, go on" << QStringList{u"Preview"_s, u"Renaming"_s};
    QTest::newRow("Rename run, a rename fails, cancel")
        << "Rename run, a rename fails, cancel" << QStringList{u"Renaming"_s};
    QTest::newRow("Rename run through swaps and a cycle")
        << "Rename run through swaps and a cycle" << QStringList{u"Renaming"_s};
    QTest::newRow("Recreate, Rename, choose the journal, restore")
        << "Recreate, Rename, choose the journal, restore"
        << QStringList{u"Reading the journal"_s, u"Renaming"_s};
}

void ProgressRunsTest::sameResultsWithTheWindowShown() {
    QFETCH(QString, work);
    QFETCH(QStringList, reported);
    // The plain run has no window; each Watched has a fixture of its own, so the two runs never
    // share files.
    Watched plain(false);
    play(plain, work);
    // The window up from the first item, and events handled at every item.
    Watched shown(true, true);
    // Each reading of the clock jumps a whole events interval, so events are handled at every
    // item.
    shown.perReading = ProgressWindow::kEventsEveryNs;
    play(shown, work);

    // The window, events and all, must change nothing a user or a later run could see.
    compareSeen(seen(plain), seen(shown));
    QVERIFY(shown.progress->dialog());
    // Made during the work, and hidden again once the work has ended.
    QVERIFY(!shown.windowUp());
    for (const QString& what : reported)
        QVERIFY2(shown.work(what) && !shown.work(what)->done.isEmpty(), qPrintable(what));
}

void ProgressRunsTest::cancelStopsAtTheNextItem_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("during"); // Cancel comes while this item is worked on
    // Each item takes 100 ms: the window is up from item 5 on (half a second);
    // before, the request to stop comes from the scripted user.
    for (const int during : {0, 3, 6, 11, 18}) {
        QTest::addRow("Rename run, during item %d", during) << "rename" << during;
        QTest::addRow("Recreate preview, during item %d", during) << "recreate" << during;
    }
}

void ProgressRunsTest::cancelStopsAtTheNextItem() {
    QFETCH(QString, work);
    QFETCH(int, during);
    const bool rename = work == QLatin1String("rename");
    const Op slowOp = rename ? Op::RenameFile : Op::ReadAttributes;
    const QString what = rename ? QStringLiteral("Renaming") : QStringLiteral("Reading the files");
    const int count = 20;
    const QStringList before = numberedNames(QStringLiteral("a"), count, 2, QStringLiteral(".jpg"));
    const QStringList after = numberedNames(QStringLiteral("b"), count, 2, QStringLiteral(".jpg"));
    // Both runs play the same steps; the recreate branch queues no answers, since it asks nothing.
    const auto start = [&](Watched& s) {
        if (rename) {
            loadWorklist(s.f, before, after);
            queue(s.f.platform, QStringLiteral("Y"));
            s.w().DoRename_Click();
        } else {
            dropFiles(s.f, before);
            s.w().OptReprocess->click();
            s.w().TxTo->setText(QStringLiteral("Trip_"));
            s.w().DataOrd[0]->click();
        }
    };

    // Not always shown and with perReading at zero, so the window appears only once the hook's 100
    // ms steps add up to half a second.
    Watched s(true);
    QString firstShown; // the window's text when it came up
    QList<bool> upAt;   // whether the window was up at each item
    s.f.platform.beforeCall(slowOp, [&](const QString&) {
        // The call count includes the call under way, so the first call is item 0.
        const int item = s.f.platform.calls(slowOp) - 1;
        upAt << s.windowUp();
        if (s.windowUp() && firstShown.isEmpty())
            firstShown = s.windowText();
        if (item == during) {
            if (s.windowUp())
                s.clickCancel();
            else
                s.f.platform.stopAt = during + 1; // the user asks before the window is up
        }
        // Each item thus takes 100 ms: item 5 begins at 500 ms, the first item at which upAt
        // expects the window.
        s.now += 100 * kMs; // the share is slow
    });
    // The scripted stop applies only to work reported under this text.
    s.f.platform.stopIn = what;
    start(s);

    // The reference: the item after it fails and the user answers Yes.
    Watched reference(false);
    // In the reference, item during + 1 fails and Yes answers the failure's question, which should
    // leave the same state as a cancel; prompts are left out of the comparison for that reason.
    reference.f.platform.failOn(slowOp, Failure{EIO, QStringLiteral("I/O error")}, 1, during + 1);
    queue(reference.f.platform, QStringLiteral("Y"));
    start(reference);
    compareSeen(seen(s), seen(reference), false);

    // Cancel took effect within one item: the item under way was finished,
    // the next one never begun.
    QCOMPARE(s.f.platform.calls(slowOp), during + 1);
    const ScriptedPlatform::Work* report = s.work(what);
    QVERIFY(report);
    QCOMPARE(report->total, count);
    QList<qint64> counted;
    for (qint64 k = 0; k <= during + 1; ++k)
        counted << k;
    // during + 2 counts: the count for the next item is still reported, and it is there that the
    // stop is seen, before its call is made.
    QCOMPARE(report->done, counted);
    QCOMPARE(report->names, before.mid(0, during + 2));
    // The window came up after half a second of work, with the count.
    for (int k = 0; k < upAt.size(); ++k)
        QCOMPARE(upAt[k], k >= 5);
    // Only runs cancelled after item 5 saw the window; its first text is for item 5.
    if (during >= 5)
        QCOMPARE(firstShown, ProgressWindow::labelText(what, 5, count, before[5]));
    QVERIFY(!s.windowUp());

    if (rename) {
        QCOMPARE(s.f.platform.prompts.size(), 1); // only "Confirm file rename?"
        // The first during + 1 files carry new names and the rest keep old ones; e.g. during 0
        // leaves one b name and 19 a names, sorted before comparing.
        QStringList files = after.mid(0, during + 1) + before.mid(during + 1);
        files.sort();
        QCOMPARE(filesIn(s.f.filesFolder()), files);
        const QStringList journal = crlfLines(s.f.platform.folder + journalsIn(s.f).value(0));
        // A head line holding count - 1, here 19, then one line for each of the during + 1 renames
        // done.
        QCOMPARE(journal.size(), during + 2);
        QCOMPARE(journal[0], QString::number(count - 1));
        // The input list keeps only the items that were renamed, and Rename is left disabled.
        QCOMPARE(s.w().ListIn->count(), during + 1);
        QVERIFY(!s.w().DoRename->isEnabled());
    } else {
        QCOMPARE(s.f.platform.prompts.size(), 0);
        // A cancelled recreate asks nothing and leaves the preview empty.
        QCOMPARE(s.w().SpanListOut->Caption(), QStringLiteral("PREVIEW LIST (0 ITEMS)"));
    }
}

void ProgressRunsTest::cancelledRestorePreviewKeepsItsLines() {
    Watched s(false);
    loadWorklist(s.f, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"w"_s, u"x"_s, u"y"_s, u"z"_s});
    s.f.platform.stopIn = QStringLiteral("Preview");
    // Stopping at item 2 keeps the two lines already drawn, while the worklist's new names keep
    // all four.
    s.f.platform.stopAt = 2;
    s.w().DoPreview_Click();
    QCOMPARE(s.w().ListOut->lines(), (QStringList{u"[00000] \"w\""_s, u"[00001] \"x\""_s}));
    QCOMPARE(s.w().ListIn->lines(), (QStringList{u"[00000] \"a\""_s, u"[00001] \"b\""_s}));
    QCOMPARE(s.w().SpanListOut->Caption(), QStringLiteral("PREVIEW LIST (2 ITEMS)"));
    QCOMPARE(s.w().worklist().newNames(), (QStringList{u"w"_s, u"x"_s, u"y"_s, u"z"_s}));
}

void ProgressRunsTest::cancelledDropKeepsTheWorklist() {
    Watched s(false);
    dropFiles(s.f, {u"a.jpg"_s, u"b.jpg"_s});
    // The snapshot is taken after the first drop, so the second, cancelled drop is measured
    // against it.
    const Seen before = seen(s);
    const auto previews = [&] {
        return std::count_if(
            s.f.platform.works.begin(), s.f.platform.works.end(),
            [](const ScriptedPlatform::Work& w) { return w.what == u"Preview"_s; });
    };
    const auto previewsBefore = previews();
    s.f.platform.stopIn = QStringLiteral("Adding files");
    // Counts 0 to 3 are reported before the stop, so done has 4 entries; the worklist, both lists
    // and the number of previews stay as before.
    s.f.platform.stopAt = 3;
    dropFiles(s.f, numberedNames(QStringLiteral("c"), 10, 2));
    const Seen afterCancel = seen(s);
    QCOMPARE(afterCancel.arrays, before.arrays);
    QCOMPARE(afterCancel.listIn, before.listIn);
    QCOMPARE(afterCancel.listOut, before.listOut);
    QCOMPARE(s.work(QStringLiteral("Adding files"))->done.size(), 4);
    QCOMPARE(previews(), previewsBefore); // no preview ran
}

void ProgressRunsTest::cancelledJournalLoadsNothing() {
    Watched s(false);
    loadWorklist(s.f, numberedNames(QStringLiteral("a"), 10, 2),
                 numberedNames(QStringLiteral("b"), 10, 2));
    queue(s.f.platform, QStringLiteral("Y"));
    s.w().DoRename_Click();
    s.w().UpdateStoredLists();
    const QStringList arrays = seen(s).arrays;
    // Prompts from the rename are cleared, so the count below covers only the journal read.
    s.f.platform.prompts.clear();
    s.f.platform.stopIn = QStringLiteral("Reading the journal");
    // Counts 0 to 4 make done's 5 entries; a journal read cancelled this way loads nothing,
    // empties both lists, clears the restore choice and asks nothing.
    s.f.platform.stopAt = 4;
    chooseJournal(s.w(), journalsIn(s.f).value(0));
    QCOMPARE(seen(s).arrays, arrays);
    QCOMPARE(s.w().ListIn->count(), 0);
    QCOMPARE(s.w().ListOut->count(), 0);
    QVERIFY(!s.w().DoRename->isEnabled());
    QCOMPARE(s.w().ComboRestore->currentIndex(), -1);
    QCOMPARE(s.f.platform.prompts.size(), 0);
    QCOMPARE(s.work(QStringLiteral("Reading the journal"))->done.size(), 5);
}

QTEST_MAIN(ProgressRunsTest)
#include "test_progress_runs.moc"
