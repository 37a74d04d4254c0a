// Rename runs whose order the plan sets (chains, cycles through a temporary
// name, names proposed twice), run through the window on real files, killed
// or failed midway, and undone from their journals.
#include "journal/JournalReader.h"
#include "journal/RenameRun.h"
#include "tests/support/JournalSupport.h"
#include "tests/support/OneFolderWork.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

const QString kJournal = QStringLiteral("Log 2026.01.02 - 03.04.05.txt");

// Every file of a folder with the checksum of its contents.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out.insert(name,
                   QCryptographicHash::hash(fileBytes(folder + name), QCryptographicHash::Sha256));
    return out;
}

QStringList numbered(const QString& stem, int from, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << stem + QString::number(from + i).rightJustified(3, u'0') + u".jpg"_s;
    return names;
}

struct Killed {};

// The worklist of a run over files of one folder.
struct Work : test::OneFolderWork {
    using OneFolderWork::OneFolderWork;
    RenameInput ref() const { return {Worklist(*this)}; }
};

} // namespace

class PlannedRunsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs that only succeed in a planned order, each undone from its journal
    // to the exact starting state.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::newRow("renumbering 100 files by +1")
            << numbered(u"Trip_"_s, 1, 100) << numbered(u"Trip_"_s, 2, 100);
        QTest::newRow("renumbering 100 files by -1")
            << numbered(u"Trip_"_s, 1, 100) << numbered(u"Trip_"_s, 0, 100);
        QTest::newRow("a swap") << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s};
        QTest::newRow("a three-cycle")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"b"_s, u"c"_s, u"a"_s};
        QTest::newRow("a chain mixed with unrelated items")
            << QStringList{u"01"_s, u"x"_s, u"02"_s, u"keep"_s, u"03"_s, u"y"_s}
            << QStringList{u"00"_s, u"x2"_s, u"01"_s, u"keep"_s, u"02"_s, u"y2"_s};
        QTest::newRow("two swaps and a chain that runs into them")
            << QStringList{u"p"_s, u"q"_s, u"r"_s, u"s"_s, u"t"_s}
            << QStringList{u"q"_s, u"p"_s, u"s"_s, u"r"_s, u"u"_s};
    }
    void roundTrip() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, before, proposed);
        const auto start = snapshot(fx.filesFolder());
        QMap<QString, QByteArray> expected;
        for (int i = 0; i < before.size(); ++i)
            expected.insert(proposed[i], start.value(before[i]));

        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1); // no failure at all
        QCOMPARE(snapshot(fx.filesFolder()), expected);
        int same = 0;
        for (int i = 0; i < before.size(); ++i) {
            same += before[i] == proposed[i];
            QCOMPARE(w.worklist().fullPaths()[i], fx.filesFolder() + proposed[i]);
        }
        QCOMPARE(w.ListIn->lines().filter(u"[  OK  ] "_s).size(), before.size() - same);
        QCOMPARE(w.ListIn->count(), before.size());
        JournalContents journal;
        QVERIFY(readJournal(fx.platform, fx.platform, fx.platform.folder + kJournal, journal).ok());
        QCOMPARE(journal.announced, before.size() - 1);
        QCOMPARE(journal.items(), before.size());

        chooseJournal(w, kJournal);
        QCOMPARE(fx.platform.okCount(), 0);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(snapshot(fx.filesFolder()), start);
    }

    // The process dies just before the k-th rename of a three-cycle (a goes
    // to its temporary name, c to a, b to c, a on to b). Every file is still
    // there, and the journal restores them all.
    void killedInACycle_data() {
        QTest::addColumn<int>("killAt");
        QTest::addColumn<QStringList>("onDisk");
        QTest::newRow("before the first hop")
            << 1 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"other"_s};
        QTest::newRow("under the temporary name")
            << 2 << QStringList{u".calvex-tmp-1-a"_s, u"b"_s, u"c"_s, u"other"_s};
        QTest::newRow("halfway round")
            << 3 << QStringList{u".calvex-tmp-1-a"_s, u"a"_s, u"b"_s, u"other"_s};
        QTest::newRow("before the last hop")
            << 4 << QStringList{u".calvex-tmp-1-a"_s, u"a"_s, u"c"_s, u"other"_s};
    }
    void killedInACycle() {
        QFETCH(int, killAt);
        QFETCH(QStringList, onDisk);
        Fixture fx;
        const QStringList before{u"a"_s, u"b"_s, u"c"_s, u"other"_s};
        for (const QString& n : before)
            fx.makeFile(n, n.toUtf8() + " contents");
        const auto start = snapshot(fx.filesFolder());

        Work work(fx.filesFolder(), before, {u"b"_s, u"c"_s, u"a"_s, u"other2"_s});
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            if (++renames == killAt)
                throw Killed{};
        });
        try {
            RenameRun run(fx.platform, fx.platform, work.ref());
            qint32 index = 0;
            QVERIFY(run.start(fx.platform.folder, fx.platform.now()));
            run.renameItems(index);
            QFAIL("the run was not killed");
        } catch (const Killed&) {
        }
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [](const QString&) {});
        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        // Every contents is still there, under one name or another.
        const auto left = snapshot(fx.filesFolder());
        QCOMPARE(QSet<QByteArray>(left.cbegin(), left.cend()),
                 QSet<QByteArray>(start.cbegin(), start.cend()));
        if (killAt > 1)
            QCOMPARE(fileBytes(fx.filesFolder() + u".calvex-tmp-1-a"_s), QByteArray("a contents"));

        CalvexMain& w = fx.open();
        chooseJournal(w, kJournal);
        // The lines went out ahead of the renames; each file is found by its
        // number wherever the kill left it, so nothing fails.
        QCOMPARE(fx.platform.okCount(), 0);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1);
        QCOMPARE(snapshot(fx.filesFolder()), start);
    }

    // A restore that is killed, then the first journal chosen again: each
    // file that is back already is left where it is, each file that is not
    // is restored, and the file that the kill left under a temporary name is
    // found there. Nothing fails, and every file ends under its own name.
    void restoreKilledThenChosenAgain_data() {
        QTest::addColumn<bool>("swaps");
        QTest::addColumn<int>("killAt");
        for (int k : {1, 2, 3, 5, 8, 11})
            QTest::addRow("swaps, killed before rename %d", k) << true << k;
        QTest::newRow("plain renames, killed before rename 4") << false << 4;
    }
    void restoreKilledThenChosenAgain() {
        QFETCH(bool, swaps);
        QFETCH(int, killAt);
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList before, proposed;
        for (int i = 0; i < 4; ++i) {
            before << QString(u"a%1"_s).arg(i) << QString(u"b%1"_s).arg(i);
            proposed << (swaps ? QString(u"b%1"_s).arg(i) : QString(u"x%1"_s).arg(i))
                     << (swaps ? QString(u"a%1"_s).arg(i) : QString(u"y%1"_s).arg(i));
        }
        loadWorklist(fx, before, proposed);
        const auto start = snapshot(fx.filesFolder());
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1);

        chooseJournal(w, kJournal);
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            if (++renames == killAt)
                throw Killed{};
        });
        try {
            w.DoRename_Click();
            QFAIL("the restore was not killed");
        } catch (const Killed&) {
        }
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [](const QString&) {});

        fx.platform.prompts.clear();
        chooseJournal(w, kJournal);
        QCOMPARE(fx.platform.okCount(), 0);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1); // the confirmation alone
        QCOMPARE(snapshot(fx.filesFolder()), start);
    }

    // Cancelled at a failure inside a cycle, the run undoes the renames of
    // that cycle, so that no file keeps a temporary name and no file shows
    // a rename that was undone; its journal restores nothing.
    void cancelInsideACycle_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("renameCalls");
        // a goes to its temporary name, then d to a, c to d, b to c, and a on
        // to b. Calls: to the temporary name, the renames done, the failure,
        // their undoing, and the way back from the temporary name.
        QTest::newRow("first rename of the cycle") << "d" << 1 + 0 + 1 + 0 + 1;
        QTest::newRow("second rename") << "c" << 1 + 1 + 1 + 1 + 1;
        QTest::newRow("third rename") << "b" << 1 + 2 + 1 + 2 + 1;
        // The way back is tried once before the question, while d holds "a".
        QTest::newRow("last hop") << ".calvex-tmp-1-a" << 1 + 3 + 1 + 1 + 3 + 1;
    }
    void cancelInsideACycle() {
        QFETCH(QString, failing);
        QFETCH(int, renameCalls);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s},
                     {u"b"_s, u"c"_s, u"d"_s, u"a"_s, u"e2"_s});
        const auto start = snapshot(fx.filesFolder());
        fx.platform.failOn(ScriptedPlatform::Op::RenameFile,
                           Failure{EACCES, u"Permission denied"_s}, 1, 0,
                           fx.filesFolder() + failing);
        fx.platform.resetCalls();
        w.DoRename_Click(); // Yes to both questions
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(snapshot(fx.filesFolder()), start);
        QCOMPARE(w.ListIn->lines(), QStringList());
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), renameCalls);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.worklist().fullPaths()[i], fx.filesFolder() + w.worklist().names()[i]);

        // The journal holds no item: no rename of the run is left standing.
        QCOMPARE(crlfLines(fx.platform.folder + kJournal), QStringList{u"4"_s});
        fx.platform.prompts.clear();
        chooseJournal(w, kJournal);
        QVERIFY(!w.DoRename->isEnabled());
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 0);
        QCOMPARE(snapshot(fx.filesFolder()), start);
    }

    // A failure inside a cycle: the file that went to its temporary name is
    // put back under its own name, whether the user cancels or goes on.
    void cycleThatCannotClose_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<int>("prompts");
        QTest::newRow("Yes cancels") << Answer::Yes << QStringList{} << 2;
        QTest::newRow("No goes on")
            << Answer::No
            << QStringList{u"[Error ] alpha"_s, u"[Error ] bravo"_s, u"[Error ] charlie"_s} << 4;
    }
    void cycleThatCannotClose() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, status);
        QFETCH(int, prompts);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"alpha"_s, u"bravo"_s, u"charlie"_s},
                     {u"bravo"_s, u"charlie"_s, u"alpha"_s});
        const auto start = snapshot(fx.filesFolder());
        fx.platform.failOn(ScriptedPlatform::Op::RenameFile,
                           Failure{EACCES, u"Permission denied"_s}, 1, 0, u"charlie"_s);
        fx.platform.queueAnswers({Answer::Yes, answer});
        fx.platform.defaultAnswer = answer;
        w.DoRename_Click();
        QCOMPARE(snapshot(fx.filesFolder()), start);
        QStringList lines = w.ListIn->lines();
        lines.sort();
        QCOMPARE(lines, status);
        QCOMPARE(fx.platform.yesNoCount(), prompts);
        QVERIFY(fx.platform.prompts[1].text.startsWith(u"13\r\nPermission denied"_s));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.worklist().fullPaths()[i], fx.filesFolder() + w.worklist().names()[i]);

        // The journal restores nothing that is not needed, and harms nothing.
        chooseJournal(w, kJournal);
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        QCOMPARE(snapshot(fx.filesFolder()), start);
    }

    // Two items proposed the same name: the first takes it, the later one
    // fails without being tried, and nothing is overwritten.
    void equalProposals() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s}, {u"x"_s, u"x"_s, u"y"_s});
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        fx.platform.resetCalls();
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({u"b"_s, u"x"_s, u"y"_s}));
        QCOMPARE(fileBytes(fx.filesFolder() + u"x"_s), QByteArray("a"));
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 2);
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QVERIFY2(fx.platform.prompts[1].text.contains(u"same name"_s),
                 qPrintable(fx.platform.prompts[1].text));
        QVERIFY(fx.platform.prompts[1].text.startsWith(QString::number(EEXIST) + u"\r\n"_s));
        QStringList lines = w.ListIn->lines();
        lines.sort();
        QCOMPARE(lines, QStringList({u"[  OK  ] x"_s, u"[  OK  ] y"_s, u"[Error ] x"_s}));
        QCOMPARE(crlfLines(fx.platform.folder + kJournal).size(), 4);
    }

    // A later item given the same name is tried once the item first given it
    // has failed, and refused again once one of them holds the name.
    void equalProposalsAfterAFailure_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("failing"); // files whose rename is made to fail
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QByteArray>("xHolds"); // what the file "x" holds afterwards
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<int>("renames"); // renames tried on disk

        QTest::newRow("the first fails: the second takes the name")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"x"_s, u"x"_s} << QStringList{u"a"_s}
            << QStringList{u"a"_s, u"x"_s} << QByteArray("b")
            << QStringList{u"[Error ] x"_s, u"[  OK  ] x"_s} << 2;
        QTest::newRow("the second takes it: the third is refused untried")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"x"_s, u"x"_s}
            << QStringList{u"a"_s} << QStringList{u"a"_s, u"c"_s, u"x"_s} << QByteArray("b")
            << QStringList{u"[Error ] x"_s, u"[  OK  ] x"_s, u"[Error ] x"_s} << 2;
        QTest::newRow("the first two fail: the third takes it")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"x"_s, u"x"_s}
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s, u"x"_s} << QByteArray("c")
            << QStringList{u"[Error ] x"_s, u"[Error ] x"_s, u"[  OK  ] x"_s} << 3;
        QTest::newRow("the first takes it: the others are refused untried")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"x"_s, u"x"_s}
            << QStringList{} << QStringList{u"b"_s, u"c"_s, u"x"_s} << QByteArray("a")
            << QStringList{u"[  OK  ] x"_s, u"[Error ] x"_s, u"[Error ] x"_s} << 1;
        QTest::newRow("a name kept by an unchanged item is never tried")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"a"_s} << QStringList{}
            << QStringList{u"a"_s, u"b"_s} << QByteArray()
            << QStringList{u"[      ] a"_s, u"[Error ] a"_s} << 0;
    }
    void equalProposalsAfterAFailure() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, failing);
        QFETCH(QStringList, onDisk);
        QFETCH(QByteArray, xHolds);
        QFETCH(QStringList, status);
        QFETCH(int, renames);

        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, before, proposed);
        for (const QString& name : failing)
            fx.platform.failOn(ScriptedPlatform::Op::RenameFile,
                               Failure{EACCES, u"Permission denied"_s}, 1, 0,
                               fx.filesFolder() + name);
        fx.platform.defaultAnswer = Answer::No; // go on at every failure
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.resetCalls();
        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        if (!xHolds.isEmpty())
            QCOMPARE(fileBytes(fx.filesFolder() + u"x"_s), xHolds);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), renames);
        QStringList lines = w.ListIn->lines();
        lines.sort();
        status.sort();
        QCOMPARE(lines, status);
        // Every item has its line, and the journal undoes what was done.
        QCOMPARE(crlfLines(fx.platform.folder + kJournal).size(), before.size() + 1);
        chooseJournal(w, kJournal);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), before);
    }
};

QTEST_MAIN(PlannedRunsTest)
#include "test_planned_runs.moc"
