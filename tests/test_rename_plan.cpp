// The worklist value and the plan of a Rename run on its own: its order, the
// paths it recognises, the temporary names of its cycles. The runs it orders, on disk and undone
// from their journals, are in test_planned_runs.
#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "rename/RenamePlan.h"
#include "tests/support/OneFolderWork.h"

#include <QTest>

#include <optional>

using namespace calvex;
using namespace Qt::StringLiterals;

namespace {

using Work = test::OneFolderWork;

} // namespace

class RenamePlanTest : public QObject {
    Q_OBJECT
private slots:
    // However a worklist is made or changed, its four lists keep one length
    // and each item's texts stay together.
    void worklistKeepsItsItemsWhole() {
        const Worklist cut({u"/f/a"_s, u"/f/b"_s, u"/f/c"_s}, {u"/f/"_s, u"/f/"_s},
                           {u"a"_s, u"b"_s, u"c"_s}, {u"x"_s, u"y"_s, u"z"_s});
        QCOMPARE(cut.count(), 2);
        QCOMPARE(cut.lastIndex(), 1);
        for (const QStringList* list :
             {&cut.fullPaths(), &cut.folders(), &cut.names(), &cut.newNames()})
            QCOMPARE(list->size(), 2);
        QCOMPARE(Worklist().lastIndex(), -1);

        const Worklist dropped = Worklist::fromPaths({u"/f/b"_s, u"/f/a"_s, u"/g/c"_s, u"d"_s});
        QCOMPARE(dropped.folders(), QStringList({u"/f/"_s, u"/f/"_s, u"/g/"_s, u""_s}));
        QCOMPARE(dropped.names(), QStringList({u"b"_s, u"a"_s, u"c"_s, u"d"_s}));
        QCOMPARE(dropped.newNames(), dropped.names());
        QVERIFY(dropped.folders().at(0).isSharedWith(dropped.folders().at(1)));

        const Worklist read = Worklist::fromParts({u"/f/"_s, u"/g/"_s}, {u"x"_s, u"y"_s},
                                                  {u"a"_s, u"b"_s, u"extra"_s});
        QCOMPARE(read.fullPaths(), QStringList({u"/f/x"_s, u"/g/y"_s}));
        QCOMPARE(read.newNames(), QStringList({u"a"_s, u"b"_s}));

        // A reorder moves every list's entry; a list shared with another
        // holder is left as that holder sees it.
        Worklist sorted = dropped;
        const QStringList namesBefore = sorted.names();
        sorted.reorder({2, 0, 3, 1});
        QCOMPARE(sorted.fullPaths(), QStringList({u"/g/c"_s, u"/f/b"_s, u"d"_s, u"/f/a"_s}));
        QCOMPARE(sorted.folders(), QStringList({u"/g/"_s, u"/f/"_s, u""_s, u"/f/"_s}));
        QCOMPARE(sorted.names(), QStringList({u"c"_s, u"b"_s, u"d"_s, u"a"_s}));
        QCOMPARE(sorted.newNames(), sorted.names());
        QCOMPARE(namesBefore, dropped.names());
        QCOMPARE(dropped.names(), QStringList({u"b"_s, u"a"_s, u"c"_s, u"d"_s}));
    }

    // The plan itself: items that wait for nothing keep index order, a chain
    // runs from its free end, a cycle goes through one temporary name.
    void order_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QString>("steps"); // item and kind: m move, t/f to/from temporary, s same
        QTest::newRow("independent") << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                     << QStringList{u"a2"_s, u"b"_s, u"c2"_s} << "0m 1s 2m";
        QTest::newRow("chain") << QStringList{u"1"_s, u"2"_s, u"3"_s}
                               << QStringList{u"2"_s, u"3"_s, u"4"_s} << "2m 1m 0m";
        QTest::newRow("swap after an independent item")
            << QStringList{u"z"_s, u"a"_s, u"b"_s} << QStringList{u"z2"_s, u"b"_s, u"a"_s}
            << "0m 1t 2m 1f";
        QTest::newRow("a name taken by an item that keeps it")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"b"_s} << "0m 1s";
    }
    void order() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QString, steps);
        Work work(u"/f/"_s, before, proposed);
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
        QCOMPARE(got.join(u' '), steps);
    }

    // The preview's paths serve the run only while they fit its lists exactly.
    void previewPathsAreUsedOnlyForTheListsTheyCameFrom() {
        Work work(u"/f/"_s, {u"a"_s, u"b"_s}, {u"b"_s, u"a"_s});
        RunPaths preview(work, 2);
        QVERIFY(preview.builtFrom(work, 2));
        QVERIFY(!preview.builtFrom(work, 1));

        // After a change of proposal the preview's paths are stale: the plan
        // must follow the lists, not them.
        work.setNewName(0, u"c"_s);
        QVERIFY(!preview.builtFrom(work, 2));
        const RenamePlan plan = planRename(work, &preview);
        QCOMPARE(plan.steps.size(), 2u);
        QVERIFY(plan.steps[0].kind == PlanStep::Kind::Move && plan.steps[0].item == 0);
        QVERIFY(plan.steps[1].kind == PlanStep::Kind::Move && plan.steps[1].item == 1);

        // Equal lists that were copied anew do not count as the same lists.
        QStringList copiedPaths = work.fullPaths();
        copiedPaths.detach();
        const Worklist copied(copiedPaths, work.folders(), work.names(), work.newNames());
        QVERIFY(!preview.builtFrom(copied, 2));
    }

    // The paths know the worklist they were built from by the token it gave
    // them: every change made to it takes a new one, and a worklist handed
    // on by a move, as the window hands its worklist to a run, keeps it.
    void previewPathsFollowEveryChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stillTheirs");
        QTest::newRow("none") << "none" << true;
        QTest::newRow("moved on") << "move" << true;
        QTest::newRow("a new name") << "new name" << false;
        QTest::newRow("a full path") << "full path" << false;
        QTest::newRow("a path split again") << "split" << false;
        QTest::newRow("reordered") << "reorder" << false;
        // A copy changed as often as the worklist, in another way: their
        // lists differ, whatever their histories have in common.
        QTest::newRow("a copy changed as often") << "copy" << false;
    }
    void previewPathsFollowEveryChange() {
        QFETCH(QString, change);
        QFETCH(bool, stillTheirs);
        Worklist work = Work(u"/f/"_s, {u"a"_s, u"b"_s}, {u"b"_s, u"a"_s});
        std::optional<RunPaths> paths(std::in_place, work, 2);
        if (change == u"move") {
            Worklist movedOn = std::move(work);
            QVERIFY(!paths->builtFrom(work, 2));
            work = std::move(movedOn);
        } else if (change == u"new name") {
            work.setNewName(0, u"c"_s);
        } else if (change == u"full path") {
            work.setFullPath(1, u"/f/c"_s);
        } else if (change == u"split") {
            work.setFullPath(1, u"/g/b"_s);
            paths.emplace(work, 2);
            work.splitFullPath(1);
        } else if (change == u"reorder") {
            work.reorder({1, 0});
        } else if (change == u"copy") {
            Worklist copy = work;
            copy.setNewName(0, u"c"_s);
            paths.emplace(copy, 2);
            work.setNewName(0, u"d"_s);
        }
        QCOMPARE(paths->builtFrom(work, 2), stillTheirs);
        // The plan takes the paths over only where they are the worklist's.
        const RenamePlan plan = planRename(work, &*paths);
        QVERIFY(plan.usesPath(work.folders().at(0) + work.newNames().at(0)));
    }

    // An item's current path is its full path, also where that is not its
    // folder and name joined; and the paths stay right while the run writes
    // the full paths, which they do not share.
    void currentPathsAreTheFullPaths() {
        Work work(u"/f/"_s, {u"a"_s, u"b"_s}, {u"x"_s, u"y"_s});
        work.setFullPath(1, u"/g/b"_s);
        const RunPaths paths(work, 2);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/a")), 0);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/g/", u"b")), 1);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/b")), -1);
        work.setFullPath(0, u"/f/x"_s);
        work.setFullPath(1, u"/f/y"_s);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/f/a")), 0);
        QCOMPARE(paths.renamedAwayFrom(JoinedPath(u"/g/b")), 1);
        QVERIFY(paths.uses(JoinedPath(u"/f/y")));
        QVERIFY(!paths.uses(JoinedPath(u"/f/b")));
    }

    void temporaryNameShowsTheNameAndFits() {
        QCOMPARE(temporaryName(u"IMG_0001.JPG"_s, 3), QString(u".calvex-tmp-3-IMG_0001.JPG"_s));
        const QString longName =
            QString(100, QChar(0x00E9)) + QString::fromUcs4(U"\U0001F600").repeated(20);
        const QString temp = temporaryName(longName, 12);
        QVERIFY(encodePath(temp).size() <= 255);
        QVERIFY(encodePath(temp).size() > 250);
        QVERIFY(longName.startsWith(temp.mid(QString(u".calvex-tmp-12-"_s).size())));
        QVERIFY(!temp.back().isHighSurrogate());
        QVERIFY(isTemporaryName(temp));
    }
};

QTEST_APPLESS_MAIN(RenamePlanTest)
#include "test_rename_plan.moc"
