// The busy cursor of long runs: shown while the run works, gone on every way
// out (finished, cancelled at a failure, declined at the question).
#include "support/TestSupport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

class BusyCursorTest : public QObject {
    Q_OBJECT
private slots:
    void restoredOnEveryWayOut_data();
    void restoredOnEveryWayOut();
};

void BusyCursorTest::restoredOnEveryWayOut_data() {
    QTest::addColumn<QString>("run");
    QTest::newRow("Replace preview finished") << "replace";
    QTest::newRow("Recreate preview cancelled at an unreadable file") << "recreate-cancel";
    QTest::newRow("Rename declined at the question") << "rename-no";
}

void BusyCursorTest::restoredOnEveryWayOut() {
    QFETCH(QString, run);
    Fixture f;
    CalvexMain& w = f.open();
    // Enough items to count as a long run. A drop takes only files that
    // exist; they are removed after it, with their folder, so that each
    // proposed name is looked up on its own rather than in one listing of
    // the folder.
    QStringList paths;
    QVERIFY(QDir().mkdir(f.filesFolder() + u"gone"_s));
    for (int i = 0; i < 2500; ++i) {
        paths << f.filesFolder() + QStringLiteral("gone/missing_%1.jpg").arg(i);
        QVERIFY(QFile(paths.last()).open(QIODevice::WriteOnly));
    }
    f.drop(paths);
    QCOMPARE(w.worklist().lastIndex(), 2499);
    QVERIFY(QDir(f.filesFolder() + u"gone"_s).removeRecursively());
    QVERIFY(!QGuiApplication::overrideCursor());

    // Every row reads the files while it works: attributes in Recreate, and
    // whether each proposed name is taken in the others.
    bool busyMeanwhile = false;
    const auto seeCursor = [&](const QString&) {
        const QCursor* c = QGuiApplication::overrideCursor();
        busyMeanwhile = busyMeanwhile || (c && c->shape() == Qt::WaitCursor);
    };
    f.platform.beforeCall(ScriptedPlatform::Op::ReadAttributes, seeCursor);
    f.platform.beforeCall(ScriptedPlatform::Op::PathExists, seeCursor);
    // Names that change, so that the preview checks whether each is taken.
    w.TxFrom->setText(QStringLiteral("missing"));
    if (run == QLatin1String("replace")) {
        w.DoPreview_Click();
        QCOMPARE(w.ListOut->count(), 2500);
    } else if (run == QLatin1String("recreate-cancel")) {
        w.OptReprocess->click();
        f.platform.queueAnswers({Answer::Yes});
        w.DoPreview_Click();
        QCOMPARE(w.ListIn->count(), 0);
    } else {
        f.platform.queueAnswers({Answer::No});
        w.DoRename_Click();
        QVERIFY(w.DoRename->isEnabled());
    }
    QVERIFY(busyMeanwhile);
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(BusyCursorTest)
#include "test_busycursor.moc"
