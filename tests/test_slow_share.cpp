// Work that waits on a slow share lets the user act: the progress window
// comes up while a folder is still being listed, and its Cancel stops the
// listing at the entry it is reading, leaving the worklist as it was. The
// folder's entries are made slow by this test's own readdir (SlowFolder).
#include "app/ProgressWindow.h"
#include "tests/support/JournalSupport.h"
#include "tests/support/SlowFolder.h"

#include <QComboBox>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calvex;
using namespace calvex::test;

namespace {

// More files than a folder needs to be listed, not just looked up file by
// file; at 20 ms an entry a whole listing would take 6 s.
constexpr int kFiles = 300;
constexpr int kDelayMs = 20;

// Clicks Cancel in the progress window as soon as it shows, and notes how
// many slow entries had been read by then.
struct CancelWhenShown {
    QTimer timer;
    int entriesAtClick = -1;

    explicit CancelWhenShown(CalvexMain& w) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, &w] {
            auto* dialog = w.findChild<QProgressDialog*>(QStringLiteral("Progress"));
            if (!dialog || !dialog->isVisible())
                return;
            timer.stop();
            entriesAtClick = SlowFolder::entriesRead;
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        timer.start();
    }
};

QStringList makeFiles(const QString& folder, const QString& prefix) {
    QDir().mkpath(folder);
    QStringList paths;
    for (const QString& name : numberedNames(prefix, kFiles, 3)) {
        QFile f(folder + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(name.toUtf8());
        paths << folder + name;
    }
    return paths;
}

} // namespace

class SlowShareTest : public QObject {
    Q_OBJECT
private slots:
    void cancelStopsTheListing_data();
    void cancelStopsTheListing();
    void cleanup() { SlowFolder::set({}, 0); }
};

void SlowShareTest::cancelStopsTheListing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("slowSecond"); // the slow folder's files come second

    // A journal's first folder is listed beside the reading of its lines,
    // the others after it: both waits let the window act.
    QTest::newRow("journal chosen, its folder listed while read") << "choose" << false;
    QTest::newRow("journal chosen, a second folder listed after") << "choose" << true;
    QTest::newRow("Ctrl+Z") << "undo" << false;
    QTest::newRow("files dropped") << "drop" << false;
}

void SlowShareTest::cancelStopsTheListing() {
    QFETCH(QString, how);
    QFETCH(bool, slowSecond);
    Fixture f;
    CalvexMain& w = f.open();
    ProgressWindow progress(&w);
    f.platform.shown = &progress;
    const QString slow = f.filesFolder() + QStringLiteral("slow/");
    QStringList paths;
    if (slowSecond)
        paths = makeFiles(f.filesFolder() + QStringLiteral("quick/"), QStringLiteral("q"));
    paths += makeFiles(slow, QStringLiteral("s"));

    if (how != QLatin1String("drop")) {
        // A run over the files, whose journal is then chosen.
        f.drop(paths);
        {
            const QSignalBlocker quiet(w.OptRestore);
            w.OptRestore->setChecked(true);
        }
        QStringList proposed;
        for (const QString& p : paths)
            proposed << QStringLiteral("n") + p.section(u'/', -1);
        proposeNames(w, proposed);
        w.DoRename_Click();
        w.UpdateStoredLists();
        QCOMPARE(journalsIn(f).size(), 1);
    }
    const QStringList fullPaths = w.worklist().fullPaths(), newNames = w.worklist().newNames();
    const qint32 lastIndex = w.worklist().lastIndex();
    f.platform.prompts.clear();

    SlowFolder::set(QDir(slow).canonicalPath().toUtf8(), kDelayMs);
    CancelWhenShown cancel(w);
    if (how == QLatin1String("choose"))
        chooseJournal(w, journalsIn(f).value(0));
    else if (how == QLatin1String("undo"))
        w.findChild<QAction*>(QStringLiteral("UndoLastRun"))->trigger();
    else
        f.drop(paths);
    const int entriesRead = SlowFolder::entriesRead;
    SlowFolder::set({}, 0);

    // The window came up during the listing, and the listing stopped at the
    // entry it was reading when Cancel was pressed.
    QVERIFY2(cancel.entriesAtClick >= 0, "the progress window never came up");
    QVERIFY2(cancel.entriesAtClick < kFiles, "the listing ended before Cancel could act");
    QVERIFY2(entriesRead - cancel.entriesAtClick <= 1,
             qPrintable(QStringLiteral("%1 entries read after Cancel")
                            .arg(entriesRead - cancel.entriesAtClick)));
    // Nothing of the work is taken, and nothing asked.
    QCOMPARE(w.worklist().fullPaths(), fullPaths);
    QCOMPARE(w.worklist().newNames(), newNames);
    QCOMPARE(w.worklist().lastIndex(), lastIndex);
    QCOMPARE(f.platform.prompts.size(), 0);
    if (how != QLatin1String("drop")) {
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QVERIFY(!w.DoRename->isEnabled());
    }
}

QTEST_MAIN(SlowShareTest)
#include "test_slow_share.moc"
