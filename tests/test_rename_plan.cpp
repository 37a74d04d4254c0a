#include "journal/JournalReader.h"
#include "journal/RenameRun.h"
#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "rename/RenamePlan.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;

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
        names << stem + QString::number(from + i).rightJustified(3, u'0') + ".jpg";
    return names;
}

struct Killed {};

// The worklist of a run over files of one folder, for the executor alone.
struct Work : Worklist {
    Work(const QString& folder, const QStringList& before, const QStringList& proposed) {
        folders = QStringList(before.size(), folder);
        names = before;
        newNames = proposed;
        for (const QString& n : before)
            fullPaths << folder + n;
        lastIndex = qint32(names.size()) - 1;
    }
    RenameInput ref() const { return {Worklist(*this)}; }
};

} // namespace

class RenamePlanTest : public QObject {
    Q_OBJECT
private slots:
    // Runs that only succeed in a planned order, each undone from its journal
    // to the exact starting state.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::newRow("renumbering 100 files by +1")
            << numbered("Trip_", 1, 100) << numbered("Trip_", 2, 100);
        QTest::newRow("renumbering 100 files by -1")
            << numbered("Trip_", 1, 100) << numbered("Trip_", 0, 100);
        QTest::newRow("a swap") << QStringList{"a", "b"} << QStringList{"b", "a"};
        QTest::newRow("a three-cycle") << QStringList{"a", "b", "c"} << QStringList{"b", "c", "a"};
        QTest::newRow("a chain mixed with unrelated items")
            << QStringList{"01", "x", "02", "keep", "03", "y"}
            << QStringList{"00", "x2", "01", "keep", "02", "y2"};
        QTest::newRow("two swaps and a chain that runs into them")
            << QStringList{"p", "q", "r", "s", "t"} << QStringList{"q", "p", "s", "r", "u"};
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
            QCOMPARE(w.FullPaths[i], fx.filesFolder() + proposed[i]);
        }
        QCOMPARE(w.ListIn->lines().filter("[  OK  ] ").size(), before.size() - same);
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

    // The plan itself: items that wait for nothing keep index order, a chain
    // runs from its free end, a cycle goes through one temporary name.
    void order_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QString>("steps"); // item and kind: m move, t/f to/from temporary, s same
        QTest::newRow("independent")
            << QStringList{"a", "b", "c"} << QStringList{"a2", "b", "c2"} << "0m 1s 2m";
        QTest::newRow("chain") << QStringList{"1", "2", "3"} << QStringList{"2", "3", "4"}
                               << "2m 1m 0m";
        QTest::newRow("swap after an independent item")
            << QStringList{"z", "a", "b"} << QStringList{"z2", "b", "a"} << "0m 1t 2m 1f";
        QTest::newRow("a name taken by an item that keeps it")
            << QStringList{"a", "b"} << QStringList{"b", "b"} << "0m 1s";
    }
    void order() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QString, steps);
        Work work("/f/", before, proposed);
        const RenamePlan plan = planRename(work);
        QStringList got;
        for (const PlanStep& s : plan.steps) {
            const char kind = s.kind == PlanStep::Kind::Move            ? 'm'
                              : s.kind == PlanStep::Kind::ToTemporary   ? 't'
                              : s.kind == PlanStep::Kind::FromTemporary ? 'f'
                              : s.kind == PlanStep::Kind::Same          ? 's'
                                                                        : 'x';
            got << QString::number(s.item) + QLatin1Char(kind);
        }
        QCOMPARE(got.join(' '), steps);
    }

    // The preview's paths serve the run only while they fit its lists exactly.
    void previewPathsAreUsedOnlyForTheListsTheyCameFrom() {
        Work work("/f/", {"a", "b"}, {"b", "a"});
        RunPaths preview(work, 2);
        QVERIFY(preview.builtFrom(work, 2));
        QVERIFY(!preview.builtFrom(work, 1));

        // After a change of proposal the preview's paths are stale: the plan
        // must follow the lists, not them.
        work.newNames[0] = "c";
        QVERIFY(!preview.builtFrom(work, 2));
        const RenamePlan plan = planRename(work, &preview);
        QCOMPARE(plan.steps.size(), 2u);
        QVERIFY(plan.steps[0].kind == PlanStep::Kind::Move && plan.steps[0].item == 0);
        QVERIFY(plan.steps[1].kind == PlanStep::Kind::Move && plan.steps[1].item == 1);

        // Equal lists that were copied anew do not count as the same lists.
        Worklist copied = work;
        copied.fullPaths.detach();
        QVERIFY(!preview.builtFrom(copied, 2));
    }

    // An item's current path is its full path, also where that is not its
    // folder and name joined; and the paths stay right while the run writes
    // the full paths, which they do not share.
    void currentPathsAreTheFullPaths() {
        Work work("/f/", {"a", "b"}, {"x", "y"});
        work.fullPaths[1] = "/g/b";
        const RunPaths paths(work, 2);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/a")), 0);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/g/", u"b")), 1);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/b")), -1);
        work.fullPaths[0] = "/f/x";
        work.fullPaths[1] = "/f/y";
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/a")), 0);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/g/b")), 1);
        QVERIFY(paths.uses(JoinedPath(u"/f/y")));
        QVERIFY(!paths.uses(JoinedPath(u"/f/b")));
    }

    void temporaryNameShowsTheNameAndFits() {
        QCOMPARE(temporaryName("IMG_0001.JPG", 3), QString(".calvex-tmp-3-IMG_0001.JPG"));
        const QString longName =
            QString(100, QChar(0x00E9)) + QString::fromUcs4(U"\U0001F600").repeated(20);
        const QString temp = temporaryName(longName, 12);
        QVERIFY(encodePath(temp).size() <= 255);
        QVERIFY(encodePath(temp).size() > 250);
        QVERIFY(longName.startsWith(temp.mid(QString(".calvex-tmp-12-").size())));
        QVERIFY(!temp.back().isHighSurrogate());
        QVERIFY(isTemporaryName(temp));
    }

    // The process dies just before the k-th rename of a three-cycle (a goes
    // to its temporary name, c to a, b to c, a on to b). Every file is still
    // there, and the journal restores them all.
    void killedInACycle_data() {
        QTest::addColumn<int>("killAt");
        QTest::addColumn<QStringList>("onDisk");
        QTest::newRow("before the first hop") << 1 << QStringList{"a", "b", "c", "other"};
        QTest::newRow("under the temporary name")
            << 2 << QStringList{".calvex-tmp-1-a", "b", "c", "other"};
        QTest::newRow("halfway round") << 3 << QStringList{".calvex-tmp-1-a", "a", "b", "other"};
        QTest::newRow("before the last hop")
            << 4 << QStringList{".calvex-tmp-1-a", "a", "c", "other"};
    }
    void killedInACycle() {
        QFETCH(int, killAt);
        QFETCH(QStringList, onDisk);
        Fixture fx;
        const QStringList before{"a", "b", "c", "other"};
        for (const QString& n : before)
            fx.makeFile(n, n.toUtf8() + " contents");
        const auto start = snapshot(fx.filesFolder());

        Work work(fx.filesFolder(), before, {"b", "c", "a", "other2"});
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
            QCOMPARE(fileBytes(fx.filesFolder() + ".calvex-tmp-1-a"), QByteArray("a contents"));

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
            before << QString("a%1").arg(i) << QString("b%1").arg(i);
            proposed << (swaps ? QString("b%1").arg(i) : QString("x%1").arg(i))
                     << (swaps ? QString("a%1").arg(i) : QString("y%1").arg(i));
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
        loadWorklist(fx, {"a", "b", "c", "d", "e"}, {"b", "c", "d", "a", "e2"});
        const auto start = snapshot(fx.filesFolder());
        fx.platform.failOn(ScriptedPlatform::Op::RenameFile, Failure{EACCES, "Permission denied"},
                           1, 0, fx.filesFolder() + failing);
        fx.platform.resetCalls();
        w.DoRename_Click(); // Yes to both questions
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(snapshot(fx.filesFolder()), start);
        QCOMPARE(w.ListIn->lines(), QStringList());
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), renameCalls);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.FullPaths[i], fx.filesFolder() + w.Names[i]);

        // The journal holds no item: no rename of the run is left standing.
        QCOMPARE(crlfLines(fx.platform.folder + kJournal), QStringList{"4"});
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
            << Answer::No << QStringList{"[Error ] alpha", "[Error ] bravo", "[Error ] charlie"}
            << 4;
    }
    void cycleThatCannotClose() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, status);
        QFETCH(int, prompts);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"alpha", "bravo", "charlie"}, {"bravo", "charlie", "alpha"});
        const auto start = snapshot(fx.filesFolder());
        fx.platform.failOn(ScriptedPlatform::Op::RenameFile, Failure{EACCES, "Permission denied"},
                           1, 0, "charlie");
        fx.platform.queueAnswers({Answer::Yes, answer});
        fx.platform.defaultAnswer = answer;
        w.DoRename_Click();
        QCOMPARE(snapshot(fx.filesFolder()), start);
        QStringList lines = w.ListIn->lines();
        lines.sort();
        QCOMPARE(lines, status);
        QCOMPARE(fx.platform.yesNoCount(), prompts);
        QVERIFY(fx.platform.prompts[1].text.startsWith("13\r\nPermission denied"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.FullPaths[i], fx.filesFolder() + w.Names[i]);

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
        loadWorklist(fx, {"a", "b", "c"}, {"x", "x", "y"});
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        fx.platform.resetCalls();
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({"b", "x", "y"}));
        QCOMPARE(fileBytes(fx.filesFolder() + "x"), QByteArray("a"));
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 2);
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QVERIFY2(fx.platform.prompts[1].text.contains("same name"),
                 qPrintable(fx.platform.prompts[1].text));
        QVERIFY(fx.platform.prompts[1].text.startsWith(QString::number(EEXIST) + "\r\n"));
        QStringList lines = w.ListIn->lines();
        lines.sort();
        QCOMPARE(lines, QStringList({"[  OK  ] x", "[  OK  ] y", "[Error ] x"}));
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
            << QStringList{"a", "b"} << QStringList{"x", "x"} << QStringList{"a"}
            << QStringList{"a", "x"} << QByteArray("b") << QStringList{"[Error ] x", "[  OK  ] x"}
            << 2;
        QTest::newRow("the second takes it: the third is refused untried")
            << QStringList{"a", "b", "c"} << QStringList{"x", "x", "x"} << QStringList{"a"}
            << QStringList{"a", "c", "x"} << QByteArray("b")
            << QStringList{"[Error ] x", "[  OK  ] x", "[Error ] x"} << 2;
        QTest::newRow("the first two fail: the third takes it")
            << QStringList{"a", "b", "c"} << QStringList{"x", "x", "x"} << QStringList{"a", "b"}
            << QStringList{"a", "b", "x"} << QByteArray("c")
            << QStringList{"[Error ] x", "[Error ] x", "[  OK  ] x"} << 3;
        QTest::newRow("the first takes it: the others are refused untried")
            << QStringList{"a", "b", "c"} << QStringList{"x", "x", "x"} << QStringList{}
            << QStringList{"b", "c", "x"} << QByteArray("a")
            << QStringList{"[  OK  ] x", "[Error ] x", "[Error ] x"} << 1;
        QTest::newRow("a name kept by an unchanged item is never tried")
            << QStringList{"a", "b"} << QStringList{"a", "a"} << QStringList{}
            << QStringList{"a", "b"} << QByteArray() << QStringList{"[      ] a", "[Error ] a"}
            << 0;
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
                               Failure{EACCES, "Permission denied"}, 1, 0, fx.filesFolder() + name);
        fx.platform.defaultAnswer = Answer::No; // go on at every failure
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.resetCalls();
        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        if (!xHolds.isEmpty())
            QCOMPARE(fileBytes(fx.filesFolder() + "x"), xHolds);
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

QTEST_MAIN(RenamePlanTest)
#include "test_rename_plan.moc"
