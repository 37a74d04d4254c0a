#include "journal/RenameRun.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <csignal>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

// A Rename run that is killed leaves a journal from which every rename done
// before the kill can be undone.
class RenameKillTest : public QObject {
    Q_OBJECT
private slots:
    void killedRunIsRestoredFromItsJournal() {
        const int count = 20000;
        Fixture fx;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << u"f"_s + QString::number(i).rightJustified(5, u'0') + u".dat"_s;
            QFile f(fx.filesFolder() + names.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QProcess child;
        child.start(QString::fromUtf8(RENAME_CHILD),
                    {fx.platform.folder, fx.filesFolder(), QString::number(count)});
        QVERIFY(child.waitForStarted());
        QString journal;
        auto linesWritten = [&] {
            const QStringList found = journalsIn(fx);
            if (found.isEmpty())
                return qsizetype(0);
            journal = fx.platform.folder + found.first();
            return journalLines(journal).size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(linesWritten() > 500, 30000);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QStringList lines = journalLines(journal);
        QVERIFY2(lines.size() < count + 1, "the run ended before the kill");
        const QStringList renamed = QDir(fx.filesFolder()).entryList({u"g*"_s}, QDir::Files);
        QVERIFY(!renamed.isEmpty());
        // Every rename has its line; the lines written ahead of their renames
        // are at most one batch.
        const qsizetype items = lines.size() - 1;
        QVERIFY(renamed.size() <= items);
        QVERIFY(items - renamed.size() <= RenameRun::kLinesAhead);

        CalvexMain& w = fx.open();
        chooseJournal(w, QFileInfo(journal).fileName());
        QCOMPARE(fx.platform.okCount(), 1); // the journal ends before its announced items
        QCOMPARE(w.worklist().lastIndex(), items - 1);
        QVERIFY(w.DoRename->isEnabled());

        // The items whose renames never ran are found under their own names:
        // no prompt but the confirmation.
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), names);
        QCOMPARE(fx.platform.yesNoCount(), 1);
    }
};

QTEST_MAIN(RenameKillTest)
#include "test_rename_kill.moc"
