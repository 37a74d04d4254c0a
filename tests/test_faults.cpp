// Real faults on real file systems, each set up and torn down here, and after
// each the promise checked: every file is renamed as proposed or left as it
// was, nothing is overwritten, every failure reaches the user with its cause,
// and the journal brings every renamed file back. Needs root for the mounts,
// chattr and namespaces; where the machine refuses a step, the fault is
// skipped with a message that names it. The closing table goes to the log and
// to fault-table.txt in the working folder.
#include "journal/HistoryFile.h"
#include "journal/JournalReader.h"
#include "journal/QuotedFields.h"
#include "journal/RenameRun.h"
#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "rename/RenamePlan.h"
#include "tests/support/FaultRuns.h"
#include "tests/support/FaultTable.h"
#include "tests/support/FileSnapshot.h"
#include "tests/support/JournalSupport.h"
#include "tests/support/Media.h"
#include "tests/support/Mounts.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace calvex;
using namespace calvex::test;

class FaultTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The windows make their data folder the current one.
        m_tablePath = QDir::current().absoluteFilePath(QStringLiteral("fault-table.txt"));
        if (::geteuid() != 0)
            qWarning("not root: the faults that need mounts, chattr or namespaces are skipped");
    }

    void cleanupTestCase() {
        const QString text = faultTableText();
        std::printf("\n%s", text.toUtf8().constData());
        std::fflush(stdout);
        QFile out(m_tablePath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(text.toUtf8());
    }

    // The target name is taken by a file outside the worklist, in each mode.
    void targetExists_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Replace mode") << "replace";
        QTest::newRow("Recreate mode") << "recreate";
        QTest::newRow("Restore mode, the old name taken meanwhile") << "restore";
    }
    void targetExists() {
        QFETCH(QString, mode);
        Tally tally(QStringLiteral("target exists"));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        Run run;
        QString taken;
        if (mode == QLatin1String("replace")) {
            const QStringList paths = makeFiles(folder, {"a1.txt", "a2.txt"});
            taken = makeFile(folder, "b1.txt");
            fx.drop(paths);
            w.TxFrom->setText("a");
            w.TxTo->setText("b");
            run = confirmRename(fx);
            QCOMPARE(sortedStatus(run.status), QStringList({"[  OK  ] b2.txt", "[Error ] b1.txt"}));
        } else if (mode == QLatin1String("recreate")) {
            const QStringList paths = makeFiles(folder, {"a.txt", "b.txt"});
            taken = makeFile(folder, "n001.txt");
            fx.drop(paths);
            w.OptReprocess->click();
            w.TxTo->setText("n");
            run = confirmRename(fx);
            QCOMPARE(sortedStatus(run.status),
                     QStringList({"[  OK  ] n000.txt", "[Error ] n001.txt"}));
        } else {
            // Restore proposes the old name, which another file took meanwhile.
            const Run first =
                renameInWindow(fx, makeFiles(folder, {"a.txt", "c.txt"}), {"b.txt", "d.txt"});
            QCOMPARE(first.prompts, QStringList());
            taken = makeFile(folder, "a.txt");
            run = restoreFrom(fx, first.journal);
            QCOMPARE(sortedStatus(run.status), QStringList({"[  OK  ] c.txt", "[Error ] a.txt"}));
        }
        const Snapshot before = snapshot(folder);
        QCOMPARE(run.numbers(), QList<int>{EEXIST});
        QVERIFY(run.prompts[0].endsWith(kFailureTail));
        QCOMPARE(journalItems(run.journal), 2);
        const QByteArray takenSum = before.value(encodePath(QFileInfo(taken).fileName()));
        QVERIFY(!takenSum.isEmpty());

        // The run undone: the file that was renamed goes back, the taken name
        // keeps its own file.
        const Run back = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after.value(encodePath(QFileInfo(taken).fileName())), takenSum);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(back.status.filter("[  OK  ]").size(), 1);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("refused with EEXIST, the other file intact; run undone"), lost);
        QCOMPARE(lost, 0);
    }

    // Another program creates the target in the instant before the rename.
    void targetAppearsAtTheLastMoment_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("noReplaceMissing");
        QTest::newRow("before renameat2") << "renameat2" << false;
        QTest::newRow("before link, on a file system without NOREPLACE") << "link" << true;
    }
    void targetAppearsAtTheLastMoment() {
        QFETCH(QString, at);
        QFETCH(bool, noReplaceMissing);
        Tally tally(QStringLiteral("target appears before the rename"));
        QTemporaryDir data, files;
        const QString folder = files.path() + "/";
        makeFiles(folder, {"a.txt", "b.txt"});
        const Snapshot before = snapshot(folder);

        QProcessEnvironment env = childEnvironment();
        env.insert("LD_PRELOAD", TARGET_SHIM);
        env.insert("CALVEX_INTRUDE_NAME", "x.txt");
        env.insert("CALVEX_INTRUDE_AT", at);
        if (noReplaceMissing)
            env.insert("CALVEX_NO_NOREPLACE", "1");
        bool ok = false;
        const Run run =
            runChild({}, pairArgs(data.path() + "/", folder, {"a.txt", "x.txt", "b.txt", "y.txt"}),
                     env, &ok);
        QVERIFY(ok);
        QCOMPARE(run.status, QStringList({"[  OK  ] y.txt", "[Error ] x.txt"}));
        QCOMPARE(run.numbers(), QList<int>{EEXIST});
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({"a.txt", "x.txt", "y.txt"}));
        QCOMPARE(after.value("a.txt"), before.value("a.txt"));
        QCOMPARE(QFile(folder + "x.txt").size(), qint64(27)); // the other program's file
        QCOMPARE(journalItems(run.journal), 2);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("refused with EEXIST, the new file intact"), lost);
        QCOMPARE(lost, 0);
    }

    void sourceVanished() {
        Tally tally(QStringLiteral("source vanished between preview and rename"));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        fx.drop(makeFiles(folder, {"a.txt", "b.txt", "c.txt"}));
        w.TxFrom->setText(".txt");
        w.TxTo->setText(".dat");
        w.DoPreview_Click();
        QVERIFY(QFile::rename(folder + "b.txt", folder + "moved away"));
        const Snapshot before = snapshot(folder);
        const Run run = confirmRename(fx);
        QCOMPARE(sortedStatus(run.status),
                 QStringList({"[  OK  ] a.dat", "[  OK  ] c.dat", "[Error ] b.dat"}));
        QCOMPARE(run.numbers(), QList<int>{ENOENT});
        QCOMPARE(namesOf(snapshot(folder)), QStringList({"a.dat", "c.dat", "moved away"}));
        QCOMPARE(journalItems(run.journal), 3);

        const Run back = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({"a.txt", "c.txt", "moved away"}));
        QCOMPARE(back.numbers(), QList<int>{ENOENT}); // b.dat never existed
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("ENOENT reported, the others renamed; run undone"), lost);
        QCOMPARE(lost, 0);
    }

    // A folder that cannot be written: every rename in it fails with the
    // system's own reason and changes nothing.
    void folderCannotBeWritten_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("read-only bind mount") << "bind-ro" << EROFS;
        QTest::newRow("chattr +i on the folder") << "immutable" << EPERM;
        QTest::newRow("user namespace, folder of another user") << "userns" << EACCES;
    }
    void folderCannotBeWritten() {
        QFETCH(QString, how);
        QFETCH(int, expected);
        Tally tally(QStringLiteral("folder cannot be written"));
        QTemporaryDir data, files, mountDir;
        Undo undo; // before the folders go
        QString folder = files.path() + "/";
        makeFiles(folder, {"a.txt", "b.txt"});

        if (how == QLatin1String("bind-ro")) {
            if (const QString why = bindReadOnly(files.path(), mountDir.path(), undo);
                !why.isEmpty())
                SKIP_FAULT(tally, "read-only bind mount (EROFS): " + why);
            folder = mountDir.path() + "/";
        } else if (how == QLatin1String("immutable")) {
            const Command c = command("chattr", {"+i", files.path()});
            if (!c.ok)
                SKIP_FAULT(tally, "immutable folder (EPERM): chattr refused: " + c.output);
            undo.add([d = files.path()] { command("chattr", {"-i", d}); });
        } else {
            if (::chown(encodePath(files.path()).constData(), 4242, 4242) != 0 ||
                ::chmod(encodePath(files.path()).constData(), 0755) != 0)
                SKIP_FAULT(tally, "user namespace (EACCES): chown refused");
        }
        const Snapshot before = snapshot(folder);

        Run run;
        if (how == QLatin1String("userns")) {
            bool ok = false;
            run =
                runChild({"unshare", "-U", "-r"},
                         pairArgs(data.path() + "/", folder, {"a.txt", "c.txt", "b.txt", "d.txt"}),
                         childEnvironment(), &ok);
            if (!ok && run.journal.isEmpty())
                SKIP_FAULT(tally, "user namespace (EACCES): unshare -U -r refused");
        } else {
            Fixture fx;
            fx.platform.folder = data.path() + "/";
            fx.open();
            run = renameInWindow(fx, {folder + "a.txt", folder + "b.txt"}, {"c.txt", "d.txt"});
        }
        QCOMPARE(sortedStatus(run.status), QStringList({"[Error ] c.txt", "[Error ] d.txt"}));
        QCOMPARE(run.numbers(), QList<int>({expected, expected}));
        QCOMPARE(journalItems(run.journal), 2);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("refused with %1, nothing changed").arg(errnoName(expected)),
                   lost);
        QCOMPARE(lost, 0);
    }

    void immutableFile() {
        Tally tally(QStringLiteral("immutable file (chattr +i)"));
        Fixture fx;
        Undo undo; // before the folders go
        fx.open();
        const QString folder = fx.filesFolder();
        const QStringList paths = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
        const Command c = command("chattr", {"+i", paths[1]});
        if (!c.ok)
            SKIP_FAULT(tally, "immutable file (EPERM): chattr refused: " + c.output);
        undo.add([p = paths[1]] { command("chattr", {"-i", p}); });
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {"x.txt", "y.txt", "z.txt"});
        QCOMPARE(sortedStatus(run.status),
                 QStringList({"[  OK  ] x.txt", "[  OK  ] z.txt", "[Error ] y.txt"}));
        QCOMPARE(run.numbers(), QList<int>{EPERM});
        QCOMPARE(namesOf(snapshot(folder)), QStringList({"b.txt", "x.txt", "z.txt"}));
        const Run back = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("refused with EPERM, the others renamed; run undone"), lost);
        QCOMPARE(lost, 0);
    }

    // A folder made immutable in the middle of a large run: every rename in
    // it from then on fails with EPERM, which takes two answers (No, then No
    // to All) rather than one a file. Each item keeps its status line and its
    // journal line, the end says how many failures went unasked, and the
    // journal undoes the renames done before.
    void folderMadeImmutableDuringTheRun() {
        Tally tally(QStringLiteral("folder made immutable during a 1,000-file run"));
        Fixture fx;
        Undo undo; // before the folders go
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        const int count = 1000, done = 100; // renames done before the folder is made immutable
        const QStringList names = numberedNames(QStringLiteral("a"), count, 4);
        const QStringList paths = makeFiles(folder, names);
        const QStringList proposed = numberedNames(QStringLiteral("b"), count, 4);
        const Snapshot before = snapshot(folder);
        undo.add([d = fx.filesDir.path()] { command("chattr", {"-i", d}); });
        Command chattr;
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            if (renames++ == done)
                chattr = command("chattr", {"+i", fx.filesDir.path()});
        });
        fx.drop(paths);
        w.OptRestore->setChecked(true); // the preview keeps the names proposed here
        w.NewNames = proposed;
        fx.platform.prompts.clear();
        fx.platform.queueAnswers({Answer::Yes, Answer::No, Answer::NoToAll});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        if (!chattr.ok)
            SKIP_FAULT(tally, "folder made immutable (EPERM): chattr refused: " + chattr.output);
        command("chattr", {"-i", fx.filesDir.path()});
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, {});

        QList<int> asked; // the numbers of the questions after the confirmation
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k)
            if (fx.platform.prompts[k].yesNo)
                asked.append(
                    fx.platform.prompts[k].text.section(QStringLiteral("\r\n"), 0, 0).toInt());
        QCOMPARE(asked, QList<int>({EPERM, EPERM}));
        QCOMPARE(fx.platform.noToAllCount(), 1);
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY(fx.platform.prompts.last().text.contains(
            QStringLiteral(": %1.").arg(count - done - 2)));
        const QStringList status = w.ListIn->lines();
        QCOMPARE(status.filter(QStringLiteral("[  OK  ] b")).size(), done);
        QCOMPARE(status.filter(QStringLiteral("[Error ] b")).size(), count - done);
        const QString journal = fx.platform.folder + journalsIn(fx).value(0);
        QCOMPARE(journalItems(journal), count);
        QCOMPARE(namesOf(snapshot(folder)), names.mid(done) + proposed.mid(0, done));

        const Run back = restoreFrom(fx, journal);
        QCOMPARE(back.prompts, QStringList());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("EPERM asked twice for %1 files; run undone").arg(count - done),
                   lost);
        QCOMPARE(lost, 0);
    }

    // The journal folder cannot be written: nothing may be renamed, since
    // nothing could be undone.
    void journalFolderReadOnly() {
        Tally tally(QStringLiteral("data folder read-only: no journal"));
        Fixture fx;
        Undo undo; // before the folders go
        const QString data = fx.dataDir.path();
        if (const QString why = bindReadOnly(data, data, undo); !why.isEmpty())
            SKIP_FAULT(tally, "read-only data folder (EROFS): " + why);
        fx.open();
        const QString folder = fx.filesFolder();
        const QStringList paths = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {"x.txt", "y.txt", "z.txt"});
        QCOMPARE(sortedStatus(run.status),
                 QStringList({"[Error ] x.txt", "[Error ] y.txt", "[Error ] z.txt"}));
        // Creating the journal, line 1, and each item.
        QCOMPARE(run.numbers(), QList<int>(5, EROFS));
        QVERIFY(run.journal.isEmpty());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("EROFS reported, nothing renamed"), lost);
        QCOMPARE(lost, 0);
    }

    // The journal's disk fills up in the middle of a run.
    void journalDiskFullMidRun() {
        Tally tally(QStringLiteral("journal disk full mid-run (tmpfs)"));
        QTemporaryDir mountDir;
        Undo undo; // before the folder goes
        // All but two pages filled.
        if (const QString why = mountFullTmpfs(mountDir.path(), 2, undo); !why.isEmpty())
            SKIP_FAULT(tally, "full disk for the journal (ENOSPC): " + why);
        const QString data = mountDir.path() + "/";

        Fixture fx;
        fx.platform.folder = data;
        fx.open();
        const QString folder = fx.filesFolder();
        QStringList names, proposed;
        for (int i = 0; i < 300; ++i) {
            names << QStringLiteral("file-%1.dat").arg(i, 3, 10, QChar('0'));
            proposed << QStringLiteral("renamed-%1.dat").arg(i, 3, 10, QChar('0'));
        }
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, proposed);

        const int renamed = static_cast<int>(run.status.filter("[  OK  ]").size());
        QVERIFY2(renamed > 0 && renamed < 300, qPrintable(QString::number(renamed)));
        QCOMPARE(run.numbers(), QList<int>(300 - renamed, ENOSPC));
        QCOMPARE(namesOf(snapshot(folder)).filter("renamed-").size(), renamed);
        // Whole lines only, and a line for every rename done.
        QVERIFY(fileBytes(run.journal).endsWith("\r\n"));
        // Read as the journal of a run that stopped early, not as damage.
        Outcome read;
        QCOMPARE(journalItems(run.journal, &read), renamed);
        QVERIFY(read.ok());

        QVERIFY(QFile::remove(data + "filler"));
        QStringList messages;
        const Run back = restoreFrom(fx, run.journal, &messages);
        QCOMPARE(messages.size(), 1); // the run stopped before its announced items
        QCOMPARE(back.prompts, QStringList());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("%1 renamed with their lines, %2 refused with ENOSPC; undone")
                       .arg(renamed)
                       .arg(300 - renamed),
                   lost);
        QCOMPARE(lost, 0);
    }

    // File systems without RENAME_NOREPLACE, through FUSE: exFAT (no link()
    // either, and letter case ignored) and ext4 through fuse2fs.
    void fuseFileSystems_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("exFAT") << "exfat";
        QTest::newRow("ext4 through fuse2fs") << "fuse2fs";
    }
    void fuseFileSystems() {
        QFETCH(QString, kind);
        Tally tally(QStringLiteral("FUSE file system"));
        const bool exfat = kind == QLatin1String("exfat");
        const QString what =
            exfat ? QStringLiteral("exFAT through FUSE") : QStringLiteral("ext4 through fuse2fs");
        QTemporaryDir work;
        Undo undo; // before the folder goes
        QString why;
        const QString dir = mountFuse(kind, work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, what + ": " + why);
        const QString folder = dir + "/";
        const QString probe = probeRename(folder);

        const QString e100 = QString(100, QChar(0xE9));
        const QStringList names{"a.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt", "a" + e100};
        const QStringList proposed{"b.txt", "C.txt", "E.txt",   "e.txt",
                                   "g.txt", "g.txt", "A" + e100};
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);

        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, proposed);
        // A clash of letter case is one only where case is ignored.
        QStringList expected{"[  OK  ] b.txt",
                             "[  OK  ] C.txt",
                             "[      ] e.txt",
                             "[Error ] g.txt",
                             "[      ] g.txt",
                             "[  OK  ] A" + e100,
                             exfat ? "[Error ] E.txt" : "[  OK  ] E.txt"};
        QCOMPARE(sortedStatus(run.status), sortedStatus(expected));
        QCOMPARE(run.numbers(), exfat ? QList<int>({EEXIST, EEXIST}) : QList<int>{EEXIST});
        QStringList onDisk{
            "b.txt", "C.txt", "e.txt", "g.txt", "A" + e100, exfat ? "d.txt" : "E.txt", "f.txt"};
        onDisk.sort();
        QCOMPARE(namesOf(snapshot(folder)), onDisk);

        const Run back = restoreFrom(fx, run.journal);
        // The item refused because a duplicate took its name: the file under
        // that name has the same size and modification time (the times are
        // kept to the second). fuse2fs gives it a number of its own, so it is
        // told apart and the item keeps its name; exfat-fuse makes its numbers
        // up, and a number the journal does not hold tells nothing, so the
        // rename back is tried and refused (EEXIST). The item whose case clash
        // was refused keeps its name without a prompt.
        QCOMPARE(back.prompts.size(), exfat ? 1 : 0);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(probe + QStringLiteral(": renamed by the fallback, case-only renamed, ") +
                       (exfat ? QStringLiteral("case clash refused")
                              : QStringLiteral("case clash is no clash")) +
                       QStringLiteral("; undone"),
                   lost);
        QCOMPARE(lost, 0);
    }

    // A change of letter case alone on exFAT goes through a temporary name;
    // killed between its two hops, the journal still tells where the file is.
    void caseOnlyRenameKilledBetweenHops_data() {
        QTest::addColumn<int>("killAt");
        QTest::addColumn<int>("underTemporary");
        // The first file: the plain rename, refused; to the temporary name;
        // on. The later ones go through the temporary name at once.
        QTest::newRow("before the first hop") << 2 << 0;
        QTest::newRow("between the hops of the first file") << 3 << 1;
        QTest::newRow("before the first hop of the sixth file") << 14 << 0;
        QTest::newRow("between the hops of the sixth file") << 15 << 1;
    }
    void caseOnlyRenameKilledBetweenHops() {
        QFETCH(int, killAt);
        QFETCH(int, underTemporary);
        Tally tally(QStringLiteral("exFAT: case-only rename killed"));
        QTemporaryDir work, data;
        Undo undo;
        QString why;
        const QString dir = mountFuse("exfat", work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, "exFAT through FUSE: " + why);
        const QString folder = dir + "/";
        const int count = 40;
        makeFiles(folder, numberedNames("P", count, 5, ".JPG"));
        const Snapshot before = snapshot(folder);

        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(FAULT_CHILD, {"kill", data.path() + "/", folder, QString::number(count),
                                  "rename", QString::number(killAt), "case"});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const Snapshot killed = snapshot(folder);
        QCOMPARE(lostFiles(before, killed), 0);
        const QStringList temporary = namesOf(killed).filter(QRegularExpression("^\\.calvex-tmp-"));
        QCOMPARE(temporary.size(), underTemporary);

        Fixture fx;
        fx.platform.folder = data.path() + "/";
        fx.open();
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);
        restoreFrom(fx, fx.platform.folder + journals.first());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("killed before rename %1: %2 under a temporary name; restored")
                       .arg(killAt)
                       .arg(temporary.size()),
                   lost);
        QCOMPARE(lost, 0);
    }

    // Names at the length limit and names that the journal must carry whole.
    void unusualNames() {
        Tally tally(QStringLiteral("names: 255/256 bytes, quote, CR, LF, dash, non-ASCII, emoji"));
        Fixture fx;
        fx.open();
        const QString folder = fx.filesFolder();
        const QString n255 = QString(127, QChar(0xE9)) + "a";
        const QString n256 = QString(128, QChar(0xE9));
        QCOMPARE(n255.toUtf8().size(), 255);
        QCOMPARE(n256.toUtf8().size(), 256);
        const QStringList proposed{n255,       n256,      "say \"hi\".txt",  "a\rb.txt",
                                   "a\nb.txt", "-rf.txt", "Ünïcødé ΑΒΓ.txt", "😀🎉.txt"};
        QStringList names;
        for (int i = 0; i < proposed.size(); ++i)
            names << QStringLiteral("plain-%1").arg(i);
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, proposed);
        QCOMPARE(run.numbers(), QList<int>{ENAMETOOLONG});
        QCOMPARE(run.status.filter("[  OK  ]").size(), proposed.size() - 1);
        QVERIFY(run.status.contains("[Error ] " + n256));
        QStringList onDisk = proposed;
        onDisk.replace(1, "plain-1");
        onDisk.sort();
        QCOMPARE(namesOf(snapshot(folder)), onDisk);
        QCOMPARE(journalItems(run.journal), proposed.size());

        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.numbers(), QList<int>{}); // the name was never given: nothing to undo
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("all renamed but the 256-byte name (ENAMETOOLONG); undone"),
                   lost);
        QCOMPARE(lost, 0);
    }

    // A name that is not UTF-8 beside the name it would decode to.
    void invalidUtf8NextToReplacementCharacter() {
        Tally tally(QStringLiteral("name not UTF-8 beside a U+FFFD name"));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QByteArray folder = encodePath(fx.filesFolder());
        for (const QByteArray& name : {QByteArray("x\xFF.txt"), QByteArray("x\xEF\xBF\xBD.txt")}) {
            const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QVERIFY(::write(fd, name.constData(), name.size()) == name.size());
            ::close(fd);
        }
        const Snapshot before = snapshot(fx.filesFolder());

        // Dropped: refused with a message, the worklist stays empty.
        fx.dropUrls({QUrl::fromEncoded("file://" + folder.toPercentEncoding("/") + "x%FF.txt")});
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY(fx.platform.prompts[0].text.contains("not valid UTF-8"));
        QCOMPARE(w.LastIndex, -1);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 0);

        // A journal edited to name it: its field is refused, nothing loaded.
        writeBytes(fx.platform.folder + "Log edited.txt",
                   "0\r\n\"" + folder + "\",\"x\xFF.txt\",\"y.txt\"\r\n");
        QStringList messages;
        const Run run = restoreFrom(fx, fx.platform.folder + "Log edited.txt", &messages);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QString::number(EILSEQ) + "\r\n"), qPrintable(messages[0]));
        QCOMPARE(w.LastIndex, -1);
        QVERIFY(run.journal.isEmpty());
        const Snapshot after = snapshot(fx.filesFolder());
        for (auto it = after.begin(); it != after.end(); ++it) // names QDir cannot remove
            ::unlink((folder + it.key()).constData());
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("refused at the drop and in a journal (EILSEQ); both untouched"),
                   lost);
        QCOMPARE(lost, 0);
    }

    // The journal of a run killed while it wrote its last line.
    void restoreFromTornJournal() {
        Tally tally(QStringLiteral("restore from a journal torn in its last line"));
        Fixture fx;
        fx.open();
        const QString folder = fx.filesFolder();
        const QStringList paths = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {"x.txt", "y.txt", "z.txt"});
        QCOMPARE(run.prompts, QStringList());
        // As a kill in the middle of the third line leaves it: the line torn,
        // the third rename never done.
        const QByteArray whole = fileBytes(run.journal);
        const qsizetype lastLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
        writeBytes(run.journal, whole.left(lastLine + (whole.size() - lastLine) / 2));
        QVERIFY(QFile::rename(folder + "z.txt", folder + "c.txt"));

        QStringList messages;
        const Run back = restoreFrom(fx, run.journal, &messages);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains("ends after 2 of its 3 items"));
        QCOMPARE(sortedStatus(back.status), QStringList({"[  OK  ] a.txt", "[  OK  ] b.txt"}));
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("torn line reported, the whole lines restored"), lost);
        QCOMPARE(lost, 0);
    }

    // Killed at random points of a large run: the files are all still there,
    // and the journal brings back every one that was renamed.
    void killedAtRandomPoints() {
        const int count = 5000;
        const quint32 seed = qEnvironmentVariableIsSet("CALVEX_FAULT_SEED")
                                 ? qEnvironmentVariableIntValue("CALVEX_FAULT_SEED")
                                 : QRandomGenerator::system()->generate();
        QRandomGenerator random(seed);
        for (int round = 1; round <= 10; ++round) {
            const char* ops[] = {"append", "rename", "sync"};
            const char* op = ops[random.bounded(3)];
            // Line 1, then the item lines in batches, each one write and one sync.
            const int batches = 1 + (count + RenameRun::kLinesAhead - 1) / RenameRun::kLinesAhead;
            const int limit = op[0] == 'r' ? count : batches;
            const int at = random.bounded(1, limit + 1);
            Tally tally(QStringLiteral("SIGKILL in a %1-file run, round %2").arg(count).arg(round));

            Fixture fx;
            const QString folder = fx.filesFolder();
            makeFiles(folder, numberedNames("f", count, 5, ".dat"));
            const Snapshot before = snapshot(folder);

            QProcess child;
            child.setProcessEnvironment(childEnvironment());
            child.start(FAULT_CHILD, {"kill", fx.platform.folder, folder, QString::number(count),
                                      op, QString::number(at)});
            QVERIFY(child.waitForFinished(120000));
            QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                     qPrintable(QStringLiteral("seed %1: the run was not killed").arg(seed)));

            const Snapshot killed = snapshot(folder);
            QCOMPARE(killed.size(), count);
            QCOMPARE(lostFiles(before, killed), 0);
            const QStringList journals = journalsIn(fx);
            QCOMPARE(journals.size(), 1);
            const QString journal = fx.platform.folder + journals.first();
            // Killed before its first write, the journal is empty.
            const QByteArray written = fileBytes(journal);
            QVERIFY(written.isEmpty() || written.endsWith("\r\n"));
            const int renamed =
                static_cast<int>(namesOf(killed).filter(QRegularExpression("^g")).size());
            const int lines = qMax(0, static_cast<int>(crlfLines(journal).size()) - 1);
            // Every rename has its line; the lines written ahead of their
            // renames are at most one batch.
            QVERIFY2(renamed <= lines && lines - renamed <= RenameRun::kLinesAhead,
                     qPrintable(QStringLiteral("seed %1: %2 renamed, %3 lines")
                                    .arg(seed)
                                    .arg(renamed)
                                    .arg(lines)));

            fx.open();
            restoreFrom(fx, journal);
            const Snapshot after = snapshot(folder);
            QCOMPARE(after, before);
            const int lost = lostFiles(before, after);
            tally.done(
                QStringLiteral("killed before %1 call %2 (seed %3): %4 renamed, all restored")
                    .arg(op)
                    .arg(at)
                    .arg(seed)
                    .arg(renamed),
                lost);
            QCOMPARE(lost, 0);
        }
    }

    // The power goes during a run: ext4 on a loop device, the journal on the
    // same disk, shut down without flushing its log, then mounted again. The
    // log commits every second, so renames reach the disk on their own while
    // a prompt waits. Every rename that survived has its line, and the
    // journal brings every file back.
    void powerCut_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("2.5 s into a failure prompt") << "prompt" << 1 << 2500;
        QTest::newRow("just before a rename") << "rename" << 450 << 0;
        QTest::newRow("2.5 s after a rename") << "rename" << 820 << 2500;
    }
    void powerCut() {
        QFETCH(QString, op);
        QFETCH(int, at);
        QFETCH(int, waitMs);
        Tally tally(QStringLiteral("power cut"));
        QTemporaryDir work;
        Undo undo; // before the folder goes
        const QString image = work.path() + "/fs.img";
        const QString dir = work.path() + "/mnt";
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile(image).open(QIODevice::WriteOnly));
        QVERIFY(QFile(image).resize(64 << 20));
        if (const Command mkfs = command("mkfs.ext4", {"-q", "-F", image}); !mkfs.ok)
            SKIP_FAULT(tally, "cannot make ext4: " + mkfs.output);
        auto mount = [&] { return command("mount", {"-o", "loop,commit=1", image, dir}); };
        if (const Command m = mount(); !m.ok)
            SKIP_FAULT(tally, "loop mount refused: " + m.output);
        undo.add([dir] { unmount(dir); });
        const QString folder = dir + "/files/";
        const QString data = dir + "/data/";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(data));

        const int count = 1000;
        makeFiles(folder, numberedNames("f", count, 5, ".dat"));
        makeFile(folder, "g00600.dat"); // the item that fails and prompts
        QVERIFY(command("sync", {}).ok);
        const Snapshot before = snapshot(folder);

        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(FAULT_CHILD, {"cut", data, folder, QString::number(count), op,
                                  QString::number(at), dir, QString::number(waitMs)});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable("the power was not cut: " + child.readAllStandardError()));
        unmount(dir);
        if (const Command m = mount(); !m.ok)
            QFAIL(qPrintable("mounting again failed: " + m.output));

        const Snapshot cut = snapshot(folder);
        QCOMPARE(lostFiles(before, cut), 0);
        const QStringList journals = QDir(data).entryList({"Log*.txt"}, QDir::Files);
        QCOMPARE(journals.size(), 1);
        const QString journal = data + journals.first();
        QSet<QString> recorded; // the old names the journal holds a line for
        for (const QString& line : crlfLines(journal).mid(1))
            recorded.insert(line.section('"', 5, 5));
        int renamed = 0;
        QStringList unrecorded;
        for (const QString& name : namesOf(cut)) {
            if (!name.startsWith('g') || name == "g00600.dat")
                continue;
            ++renamed;
            const QString old = "f" + name.mid(1);
            if (!recorded.contains(old))
                unrecorded << old;
        }
        QVERIFY2(unrecorded.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 renamed files have no line, e.g. %3")
                                .arg(unrecorded.size())
                                .arg(renamed)
                                .arg(unrecorded.value(0))));
        QVERIFY(renamed > 0);

        Fixture fx;
        fx.platform.folder = data;
        fx.open();
        restoreFrom(fx, journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("cut %1 ms after %2 %3: %4 renames survived, each with its "
                                  "line; all restored")
                       .arg(waitMs)
                       .arg(op)
                       .arg(at)
                       .arg(renamed),
                   lost);
        QCOMPARE(lost, 0);
    }

    // A real journal, damaged in the ways an editor, a copy or a crash damage
    // one, is read and restored on real files: it never crashes, and no file
    // is lost, whatever the damage makes the restore do.
    void damagedJournals() {
        Tally tally(QStringLiteral("damaged journals, read and restored"));
        Fixture fx;
        fx.open();
        const QString folder = fx.filesFolder();
        const QStringList names{"a.txt", "b.txt", "c.txt", "d.txt"};
        const QStringList given{"x,1.txt", "say \"hi\".txt", "two\r\nlines", "é😀.txt"};
        const Run run = renameInWindow(fx, makeFiles(folder, names), given);
        QCOMPARE(run.prompts, QStringList());
        const QByteArray journal = fileBytes(run.journal);
        QVERIFY(QFile::remove(run.journal));
        const Snapshot renamedState = snapshot(folder);

        QList<QPair<QString, QByteArray>> variants;
        for (qsizetype n = 0; n < journal.size(); ++n)
            variants.append({QStringLiteral("cut at byte %1").arg(n), journal.left(n)});
        const QList<QByteArray> lines = journal.split('\n');
        QByteArray swapped = journal, lfOnly = journal, crOnly = journal,
                   doubled = journal + journal;
        lfOnly.replace("\r\n", "\n");
        crOnly.replace("\r\n", "\r");
        if (lines.size() > 3)
            swapped = lines[0] + '\n' + lines[2] + '\n' + lines[1] + '\n' + lines.mid(3).join('\n');
        QByteArray noFirstLine = journal.mid(journal.indexOf('\n') + 1);
        QByteArray blankLines = journal;
        blankLines.replace("\r\n", "\r\n\r\n");
        QString utf16Text = QString::fromUtf8(journal);
        QByteArray utf16(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
        variants.append({"line ends made LF", lfOnly});
        variants.append({"line ends made CR", crOnly});
        variants.append({"item lines swapped", swapped});
        variants.append({"line 1 gone", noFirstLine});
        variants.append({"blank lines between", blankLines});
        variants.append({"copied twice", doubled});
        variants.append({"byte-order mark", "\xEF\xBB\xBF" + journal});
        variants.append({"saved as UTF-16", "\xFF\xFE" + utf16});
        variants.append({"NUL bytes", QByteArray(journal).replace('a', '\0')});
        variants.append({"quotes gone", QByteArray(journal).replace("\"", "")});
        variants.append({"commas gone", QByteArray(journal).replace(",", "")});
        variants.append({"count made huge", "2147483647" + journal.mid(journal.indexOf('\r'))});
        variants.append({"count made negative", "-5" + journal.mid(journal.indexOf('\r'))});
        QRandomGenerator random(6);
        for (int k = 0; k < 150; ++k) {
            QByteArray v = journal;
            static const char bytes[] = {'"', ',', '\r', '\n', '\0', '\xFF', '/', '.'};
            const int pos = random.bounded(static_cast<int>(v.size()));
            switch (random.bounded(3)) {
            case 0:
                v[pos] = bytes[random.bounded(8)];
                break;
            case 1:
                v.remove(pos, random.bounded(1, 8));
                break;
            default:
                v.insert(pos, bytes[random.bounded(8)]);
                break;
            }
            variants.append({QStringLiteral("random damage %1").arg(k), v});
        }

        QMap<QByteArray, QByteArray> contents; // the files as the run left them
        for (auto it = renamedState.begin(); it != renamedState.end(); ++it)
            contents.insert(it.key(), fileBytes(decodePath(encodePath(folder) + it.key())));

        int restored = 0, lost = 0, undidSome = 0;
        for (const auto& [label, bytes] : variants) {
            JournalContents read;
            readJournalBytes(bytes, "damaged", read,
                             [](const QString&, quint64&) { return false; });
            QVERIFY2(read.items() <= bytes.size() / 3, qPrintable(label));

            // Back to the state the run left, each file renamed to the name
            // its contents had then (the restore checks that it renames the
            // very files the run renamed), then the damaged journal restored.
            const QStringList present = QDir(folder).entryList(QDir::Files);
            for (int k = 0; k < present.size(); ++k)
                QVERIFY(QFile::rename(folder + present[k], folder + QString("parked-%1").arg(k)));
            for (int k = 0; k < present.size(); ++k) {
                const QString parked = folder + QString("parked-%1").arg(k);
                const QByteArray name = contents.key(fileBytes(parked));
                QVERIFY(!name.isEmpty());
                QVERIFY(QFile::rename(parked, decodePath(encodePath(folder) + name)));
            }
            for (const QString& j : journalsIn(fx))
                QVERIFY(QFile::remove(fx.platform.folder + j));
            QCOMPARE(snapshot(folder), renamedState);
            writeBytes(fx.platform.folder + "Log damaged.txt", bytes);
            const Run back = restoreFrom(fx, fx.platform.folder + "Log damaged.txt");
            undidSome += back.status.filter("[  OK  ]").isEmpty() ? 0 : 1;
            const Snapshot after = snapshot(folder);
            QVERIFY2(after.size() == renamedState.size(), qPrintable(label));
            const int lostHere = lostFiles(renamedState, after);
            QVERIFY2(lostHere == 0, qPrintable(label));
            lost += lostHere;
            ++restored;
        }
        QVERIFY2(undidSome > journal.size() / 2, // most damage leaves something to undo
                 qPrintable(QStringLiteral("%1 of %2 undid renames").arg(undidSome).arg(restored)));
        tally.done(QStringLiteral("%1 damaged journals read and restored (%2 undid renames), "
                                  "none crashed")
                       .arg(restored)
                       .arg(undidSome),
                   lost);
    }

    // History files as an editor or a crash leave them: read without a crash,
    // the texts before the damage kept.
    void damagedHistoryFiles() {
        Tally tally(QStringLiteral("damaged history files"));
        const QByteArray history = "\"abc\"\r\n\"x\"\"y\"\r\n\"1,2\"\r\n\"é😀\"\r\n";
        QList<QByteArray> variants;
        for (qsizetype n = 0; n <= history.size(); ++n)
            variants.append(history.left(n));
        variants.append(QByteArray(history).replace("\r\n", "\n"));
        variants.append("\xEF\xBB\xBF" + history);
        variants.append(QByteArray(history).replace("\"", ""));
        variants.append(history + "\r\n\r\n");
        variants.append(QByteArray(history).replace('b', '\xFF'));
        variants.append(QByteArray(3000, '"'));
        variants.append(QByteArray(3000, ','));
        variants.append(QByteArray(3000, '\0'));
        QRandomGenerator random(7);
        for (int k = 0; k < 300; ++k) {
            QByteArray v = history;
            v[random.bounded(static_cast<int>(v.size()))] = char(random.bounded(256));
            variants.append(v);
        }
        int windows = 0;
        for (const QByteArray& bytes : variants) {
            QStringList texts;
            readHistoryBytes(bytes, "damaged", texts);
            QVERIFY(texts.size() <= bytes.size());
            if (windows < 40) {
                // The window starts with whatever the file holds.
                Fixture fx;
                writeBytes(fx.platform.folder + "StringList.txt", bytes);
                CalvexMain& w = fx.open();
                QCOMPARE(w.History.value(0), QString());
                QCOMPARE(w.HistoryCount, w.History.size() - 1);
                QVERIFY(fx.platform.okCount() <= 1);
                ++windows;
            }
        }
        tally.done(
            QStringLiteral("%1 damaged history files read, none crashed").arg(variants.size()), 0);
    }

    // File systems as users meet them away from their own disk: an SMB share
    // and an SSH share, each served on 127.0.0.1 and mounted through FUSE,
    // and a FAT image. None offers RENAME_NOREPLACE; the SSH share offers
    // hard links, the other two neither, and they ignore letter case.
    void sharesAndDrives_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("step");
        const QList<QPair<Medium::Kind, QString>> media{{Medium::Kind::Smb, "SMB share"},
                                                        {Medium::Kind::Ssh, "SSH share"},
                                                        {Medium::Kind::Fat, "FAT"}};
        const QList<QPair<QString, QString>> steps{
            {"replace", "Replace run of 1,000 files, undone"},
            {"recreate", "Recreate run of 1,000 files, undone"},
            {"swap", "swap and a cycle of three"},
            {"case", "case-only renames and a case clash"},
            {"intruder", "target appears before the rename"},
            {"kill", "SIGKILL in a 1,000-file run, then Restore"}};
        for (const auto& [kind, name] : media)
            for (const auto& [step, text] : steps)
                QTest::newRow(qPrintable(name + ": " + text)) << int(kind) << step;
    }
    void sharesAndDrives() {
        QFETCH(int, kind);
        QFETCH(QString, step);
        Tally tally(QStringLiteral("share or drive"));
        QTemporaryDir work;
        const Medium medium(Medium::Kind(kind), work.path());
        if (!medium.ok())
            SKIP_FAULT(tally, medium.error());
        const QString folder = medium.folder();
        const QString storage = medium.storage();
        const QString probe = probeRename(folder);
        const int count = 1000;
        Snapshot before;
        QString outcome;

        if (step == QLatin1String("replace") || step == QLatin1String("recreate")) {
            const bool replace = step == QLatin1String("replace");
            const QStringList paths = spreadFiles(folder, count, "photo-", ".jpg");
            before = snapshotTree(storage);
            QCOMPARE(before.size(), count);
            Fixture fx;
            CalvexMain& w = fx.open();
            fx.drop(paths);
            if (!replace)
                w.OptReprocess->click();
            w.TxFrom->setText("photo-");
            w.TxTo->setText(replace ? "trip-" : "n");
            const Run run = confirmRename(fx);
            QCOMPARE(run.prompts, QStringList());
            QCOMPARE(run.status.filter("[  OK  ]").size(), count);
            const Snapshot renamed = snapshotTree(storage);
            if (replace) {
                Snapshot expected;
                for (auto it = before.begin(); it != before.end(); ++it)
                    expected.insert(QByteArray(it.key()).replace("photo-", "trip-"), it.value());
                QCOMPARE(renamed, expected);
            } else {
                // n000.jpg to n999.jpg, each once, whatever the order of the files.
                QSet<QString> numbers;
                for (const QString& name : namesOf(renamed)) {
                    const QRegularExpressionMatch m =
                        QRegularExpression("^folder-\\d\\d/n(\\d{3})\\.jpg$").match(name);
                    QVERIFY2(m.hasMatch(), qPrintable(name));
                    numbers.insert(m.captured(1));
                }
                QCOMPARE(numbers.size(), count);
                QCOMPARE(lostFiles(before, renamed), 0);
            }
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts, QStringList());
            QCOMPARE(back.status.filter("[  OK  ]").size(), count);
            outcome = QStringLiteral("%1 renamed, all restored").arg(count);
        } else if (step == QLatin1String("swap")) {
            const QStringList paths =
                makeFiles(folder, {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
            before = snapshotTree(storage);
            Fixture fx;
            fx.open();
            const Run run =
                renameInWindow(fx, paths, {"b.txt", "a.txt", "d.txt", "e.txt", "c.txt"});
            QCOMPARE(run.prompts, QStringList());
            QCOMPARE(run.status.filter("[  OK  ]").size(), 5);
            const Snapshot renamed = snapshotTree(storage);
            QCOMPARE(namesOf(renamed), QStringList({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));
            QCOMPARE(renamed.value("b.txt"), before.value("a.txt"));
            QCOMPARE(renamed.value("a.txt"), before.value("b.txt"));
            QCOMPARE(renamed.value("d.txt"), before.value("c.txt"));
            QCOMPARE(renamed.value("e.txt"), before.value("d.txt"));
            QCOMPARE(renamed.value("c.txt"), before.value("e.txt"));
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts, QStringList());
            outcome = QStringLiteral("swapped through a temporary name, undone");
        } else if (step == QLatin1String("case")) {
            const QStringList paths = makeFiles(folder, {"photo.jpg", "x.txt", "d.txt", "e.txt"});
            before = snapshotTree(storage);
            Fixture fx;
            fx.open();
            const Run run = renameInWindow(fx, paths, {"Photo.JPG", "X.txt", "E.txt", "e.txt"});
            const bool ignores = medium.ignoresCase();
            QStringList expected{"[  OK  ] Photo.JPG", "[  OK  ] X.txt", "[      ] e.txt",
                                 ignores ? "[Error ] E.txt" : "[  OK  ] E.txt"};
            QCOMPARE(sortedStatus(run.status), sortedStatus(expected));
            QCOMPARE(run.numbers(), ignores ? QList<int>{EEXIST} : QList<int>{});
            QStringList onDisk{"Photo.JPG", "X.txt", "e.txt", ignores ? "d.txt" : "E.txt"};
            onDisk.sort();
            QCOMPARE(namesOf(snapshotTree(storage)), onDisk);
            const Run back = restoreFrom(fx, run.journal);
            // E.txt was never given: the file is found under its name from
            // before and keeps it, without a prompt.
            QCOMPARE(back.prompts, QStringList());
            outcome = ignores ? QStringLiteral("case-only renamed, case clash refused; undone")
                              : QStringLiteral("case-only renamed, case clash is no clash; undone");
        } else if (step == QLatin1String("intruder")) {
            // The file appears just before link(), the last call before the
            // rename where link() is offered, and before the check that
            // precedes rename() where it is not.
            QTemporaryDir data;
            makeFiles(folder, {"a.txt", "b.txt"});
            before = snapshotTree(storage);
            QProcessEnvironment env = childEnvironment();
            env.insert("LD_PRELOAD", TARGET_SHIM);
            env.insert("CALVEX_INTRUDE_NAME", "x.txt");
            env.insert("CALVEX_INTRUDE_AT", "link");
            bool ok = false;
            const Run run = runChild(
                {}, pairArgs(data.path() + "/", folder, {"a.txt", "x.txt", "b.txt", "y.txt"}), env,
                &ok);
            QVERIFY(ok);
            QCOMPARE(run.status, QStringList({"[  OK  ] y.txt", "[Error ] x.txt"}));
            QCOMPARE(run.numbers(), QList<int>{EEXIST});
            const Snapshot after = snapshotTree(storage);
            QCOMPARE(namesOf(after), QStringList({"a.txt", "x.txt", "y.txt"}));
            QCOMPARE(after.value("a.txt"), before.value("a.txt"));
            QCOMPARE(after.value("y.txt"), before.value("b.txt"));
            QCOMPARE(QFile(storage + "x.txt").size(), qint64(27)); // the other program's file
            QCOMPARE(journalItems(run.journal), 2);
            const int lost = lostFiles(before, after);
            tally.done(probe + QStringLiteral(": refused with EEXIST, the new file intact"), lost);
            QCOMPARE(lost, 0);
            return;
        } else {
            Fixture fx;
            spreadFiles(folder, count, "f", ".dat");
            before = snapshotTree(storage);
            const int at = count / 2 + 1;
            QProcess child;
            child.setProcessEnvironment(childEnvironment());
            child.start(FAULT_CHILD, {"kill", fx.platform.folder, folder, QString::number(count),
                                      "rename", QString::number(at), QString::number(kSpread)});
            QVERIFY(child.waitForFinished(300000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const Snapshot killed = snapshotTree(storage);
            QCOMPARE(killed.size(), count);
            QCOMPARE(lostFiles(before, killed), 0);
            const QStringList journals = journalsIn(fx);
            QCOMPARE(journals.size(), 1);
            const QString journal = fx.platform.folder + journals.first();
            QVERIFY(fileBytes(journal).endsWith("\r\n"));
            const int renamed = static_cast<int>(namesOf(killed).filter("/g").size());
            const int lines = static_cast<int>(crlfLines(journal).size()) - 1;
            QCOMPARE(renamed, at - 1);
            // The lines written ahead of their renames are at most one batch.
            QVERIFY(renamed <= lines && lines - renamed <= RenameRun::kLinesAhead);
            fx.open();
            const Run back = restoreFrom(fx, journal);
            QCOMPARE(back.status.filter("[  OK  ]").size(), renamed);
            outcome = QStringLiteral("killed before rename %1: %2 renamed, all restored")
                          .arg(at)
                          .arg(renamed);
        }
        const Snapshot after = snapshotTree(storage);
        QCOMPARE(temporaryNames(after), 0);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(probe + QStringLiteral(": ") + outcome, lost);
        QCOMPARE(lost, 0);
    }

    // ---- Folders that change under a run -------------------------------------------

    // A folder on the way to the files changes while the run renames in it:
    // every rename still lands in the folder the files were added from, and
    // no file moves to another folder.
    void folderChangesDuringRun_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a link in the path given, flipped at every rename") << "flip link";
        QTest::newRow("the folder moved away and a link to another put in its place") << "replace";
    }
    void folderChangesDuringRun() {
        QFETCH(QString, how);
        Tally tally(QStringLiteral("folder changes during a run"));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString base = fx.filesFolder();
        const QString a = base + "A/", b = base + "B/", moved = base + "A moved/";
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        const QStringList names = numberedNames("f", 20, 3, ".txt");
        makeFiles(a, names);
        makeFiles(b, names);
        const auto tree = [&] {
            Snapshot all;
            for (const QString& folder : {a, b, moved}) {
                if (QFileInfo(folder.chopped(1)).isSymLink())
                    continue; // the link put in the folder's place
                const Snapshot one = snapshot(folder);
                for (auto it = one.begin(); it != one.end(); ++it)
                    all.insert(encodePath(QFileInfo(folder.chopped(1)).fileName()) + '/' + it.key(),
                               it.value());
            }
            return all;
        };
        const Snapshot before = tree();
        QString given = a;
        if (how == QLatin1String("flip link")) {
            given = base + "L/";
            QVERIFY(QFile::link(base + "A", base + "L"));
        }
        QStringList paths;
        for (const QString& n : names)
            paths.append(given + n);
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            ++renames;
            if (how == QLatin1String("flip link")) {
                const QString to = renames % 2 ? base + "B" : base + "A";
                QFile::remove(base + "L");
                QFile::link(to, base + "L");
            } else if (renames == 5) {
                QDir().rename(base + "A", base + "A moved");
                QFile::link(base + "B", base + "A");
            }
        });
        fx.drop(paths);
        const QSignalBlocker quiet(w.OptRestore);
        w.OptRestore->setChecked(true);
        w.NewNames = numberedNames("g", 20, 3, ".txt");
        const Run run = confirmRename(fx);
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, {});
        QCOMPARE(run.prompts, QStringList());
        QCOMPARE(run.status.filter("[  OK  ]").size(), 20);
        const Snapshot after = tree();
        // Folder B as it was; the files of A renamed where they are.
        const QString home = how == QLatin1String("flip link") ? "A/" : "A moved/";
        QStringList expected;
        for (const QString& n : names)
            expected << "B/" + n;
        for (const QString& n : numberedNames("g", 20, 3, ".txt"))
            expected << home + n;
        expected.sort();
        QCOMPARE(namesOf(after), expected);
        for (const QString& n : names)
            QCOMPARE(after.value(encodePath("B/" + n)), before.value(encodePath("B/" + n)));
        QString outcome = QStringLiteral("all renamed in the folder they were added from");
        if (how == QLatin1String("flip link")) {
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.status.filter("[  OK  ]").size(), 20);
            QCOMPARE(tree(), before);
            outcome += QStringLiteral("; run undone");
        }
        const int lost = lostFiles(before, tree());
        tally.done(outcome, lost);
        QCOMPARE(lost, 0);
    }

    // The folder of the files is another one by the time Rename is clicked:
    // nothing is renamed in it, and the user is told once, by the folder's name.
    void folderChangedBeforeRename_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("number");
        QTest::newRow("replaced by a link to another folder") << "link" << ESTALE;
        QTest::newRow("replaced by another folder") << "folder" << ESTALE;
        QTest::newRow("moved away") << "gone" << ENOENT;
        QTest::newRow("cannot be opened") << "refused" << EACCES;
    }
    void folderChangedBeforeRename() {
        QFETCH(QString, how);
        QFETCH(int, number);
        Tally tally(QStringLiteral("folder changed before Rename"));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString base = fx.filesFolder();
        const QString a = base + "A/", b = base + "B/";
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        const QStringList names = numberedNames("f", 10, 3, ".txt");
        const QStringList paths = makeFiles(a, names);
        makeFiles(b, names);
        fx.drop(paths);
        const QSignalBlocker quiet(w.OptRestore);
        w.OptRestore->setChecked(true);
        w.NewNames = numberedNames("g", 10, 3, ".txt");
        w.DoPreview_Click();

        if (how != QLatin1String("refused"))
            QVERIFY(QDir().rename(base + "A", base + "A old"));
        if (how == QLatin1String("link"))
            QVERIFY(QFile::link(base + "B", base + "A"));
        else if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(a) && makeFiles(a, names).size() == 10);
        else if (how == QLatin1String("refused"))
            fx.platform.failOn(ScriptedPlatform::Op::OpenFolder, Failure::fromErrno(EACCES, a), -1);
        const Snapshot beforeA = snapshot(how == QLatin1String("refused") ? a : base + "A old/");
        const Snapshot beforeB = snapshot(b);
        const Snapshot beforeNew = snapshot(a);
        const Run run = confirmRename(fx);
        QCOMPARE(run.numbers(), QList<int>{number});
        QVERIFY2(run.prompts[0].contains(a), qPrintable(run.prompts[0]));
        QVERIFY(run.prompts[0].endsWith(kFailureTail));
        QCOMPARE(run.status.size(), 10);
        QCOMPARE(run.status.filter("[Error ]").size(), 10);
        QCOMPARE(snapshot(b), beforeB);
        QCOMPARE(snapshot(a), beforeNew);
        const Snapshot afterA = snapshot(how == QLatin1String("refused") ? a : base + "A old/");
        QCOMPARE(afterA, beforeA);
        QCOMPARE(journalItems(run.journal), 10);
        const int lost = lostFiles(beforeA, afterA) + lostFiles(beforeB, snapshot(b));
        tally.done(QStringLiteral("nothing renamed, told once (%1)").arg(number), lost);
        QCOMPARE(lost, 0);
    }

    // ---- Calvex's own files taken over, and what a failing journal tells ----

    // A journal or the history file that is not Calvex's own: a link, an
    // endless file, a file larger than any run writes, a first line that
    // points into Calvex's own folder. Nothing is read through a link,
    // nothing of the user's is renamed, and each is refused with its reason.
    void ownFilesTakenOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("journal replaced by a link to another run's journal") << "link";
        QTest::newRow("journal that is a link to /proc/self/pagemap") << "endless";
        QTest::newRow("2 GiB sparse journal") << "sparse";
        QTest::newRow("first item line with an empty folder") << "empty folder";
        QTest::newRow("history file replaced by a link") << "history";
    }
    void ownFilesTakenOver() {
        QFETCH(QString, kind);
        Tally tally(QStringLiteral("Calvex's own file taken over"));
        Fixture fx;
        fx.open();
        const QString data = fx.platform.folder;
        const QString folder = fx.filesFolder();
        // A run whose journal is the one taken over; its files, and a file of
        // the user's in Calvex's own folder, must stay as they are.
        const Run run =
            renameInWindow(fx, makeFiles(folder, {"a.txt", "b.txt"}), {"a2.txt", "b2.txt"});
        QCOMPARE(run.prompts, QStringList());
        makeFile(data, QStringLiteral("victim.txt"));
        const Snapshot before = snapshot(folder);
        const Snapshot ownBefore = snapshot(data);
        const QString journal = run.journal;
        QTemporaryDir elsewhere; // another run's journal, outside both folders
        QString outcome;
        if (kind == QLatin1String("history")) {
            const QString target = folder + QStringLiteral("notes.txt");
            QVERIFY(QFile::remove(data + "StringList.txt") ||
                    !QFile::exists(data + "StringList.txt"));
            QVERIFY(QFile::link(target, data + "StringList.txt"));
            fx.platform.prompts.clear();
            fx.window->TxTo->setText(QStringLiteral("a new text"));
            fx.window->UpdateStoredLists();
            QCOMPARE(fx.platform.okCount(), 1);
            QVERIFY(fx.platform.prompts[0].text.contains(QStringLiteral("symbolic link")));
            QVERIFY(!QFile::exists(target));
            outcome = QStringLiteral("refused: ") +
                      fx.platform.prompts[0].text.section("\r\n", 0, 0) +
                      QStringLiteral(", nothing written through the link");
        } else {
            QVERIFY(QFile::remove(journal));
            if (kind == QLatin1String("link")) {
                const QString other = elsewhere.path() + QStringLiteral("/other journal.txt");
                writeBytes(other, "0\r\n\"" + folder.toUtf8() + "\",\"a.txt\",\"a2.txt\"\r\n");
                QVERIFY(QFile::link(other, journal));
            } else if (kind == QLatin1String("endless")) {
                QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), journal));
            } else if (kind == QLatin1String("sparse")) {
                QFile f(journal);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("1\r\n");
                QVERIFY(f.resize(qint64(2) << 30));
            } else {
                writeBytes(journal, "0\r\n\"\",\"victim.txt\",\"renamed.txt\"\r\n");
            }
            fx.window->UpdateStoredLists();
            const bool listed =
                fx.window->ComboRestore->findText(QFileInfo(journal).fileName()) >= 0;
            JournalContents contents;
            const Outcome read = readJournal(fx.platform, fx.platform, journal, contents);
            QVERIFY(!read);
            QCOMPARE(contents.items(), 0);
            if (kind == QLatin1String("link") || kind == QLatin1String("endless")) {
                QVERIFY(!listed); // only regular files are offered
                QCOMPARE(read.number(), ELOOP);
            } else {
                QVERIFY(listed);
                // Chosen, it is refused with its reason, and Rename stays off.
                fx.platform.prompts.clear();
                chooseJournal(*fx.window, QFileInfo(journal).fileName());
                QCOMPARE(fx.platform.okCount(), 1);
                QVERIFY(!fx.window->DoRename->isEnabled());
                QCOMPARE(read.number(), kind == QLatin1String("sparse") ? EFBIG : EINVAL);
            }
            outcome = QStringLiteral("refused with %1%2: %3")
                          .arg(errnoName(read.number()))
                          .arg(kind == QLatin1String("link") || kind == QLatin1String("endless")
                                   ? QStringLiteral(", not listed")
                                   : QString())
                          .arg(read.description().section(QStringLiteral(": "), 0, 0).left(60));
        }
        QCOMPARE(snapshot(folder), before);
        Snapshot ownAfter = snapshot(data);
        QCOMPARE(ownAfter.value("victim.txt"), ownBefore.value("victim.txt"));
        const int lost = lostFiles(before, snapshot(folder));
        tally.done(outcome, lost);
        QCOMPARE(lost, 0);
    }

    // The journal's disk fills up: every prompt names the journal and the
    // item whose line did not go out.
    void journalDiskFullNamesJournalAndItem() {
        Tally tally(QStringLiteral("journal disk full: the prompt names the journal and the item"));
        QTemporaryDir mountDir;
        Undo undo;
        if (const QString why = mountFullTmpfs(mountDir.path(), 1, undo); !why.isEmpty())
            SKIP_FAULT(tally, "full disk for the journal: " + why);
        const QString data = mountDir.path() + "/";
        Fixture fx;
        fx.platform.folder = data;
        fx.open();
        const QString folder = fx.filesFolder();
        QStringList names, proposed;
        for (int i = 0; i < 200; ++i) {
            names << QStringLiteral("file-%1.dat").arg(i, 3, 10, QChar('0'));
            proposed << QStringLiteral("renamed-%1.dat").arg(i, 3, 10, QChar('0'));
        }
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, makeFiles(folder, names), proposed);
        QVERIFY(!run.prompts.isEmpty());
        // Every prompt names the journal; those of an item's line name the
        // item too. Line 1 and the closing of the journal belong to no item:
        // where the disk is full before line 1 (the companion took the last
        // page), those two name the journal alone.
        int naming = 0;
        for (const QString& p : run.prompts) {
            QVERIFY2(p.startsWith(QString::number(ENOSPC) + "\r\n") &&
                         p.contains(QStringLiteral("writing the journal %1").arg(run.journal)),
                     qPrintable(p));
            if (p.contains(QStringLiteral("writing the journal %1, the line of %2file-")
                               .arg(run.journal, folder)))
                ++naming;
        }
        QVERIFY2(naming >= 1 && run.prompts.size() - naming <= 2,
                 qPrintable(run.prompts.join(QStringLiteral("\n---\n"))));
        const int lost = lostFiles(before, snapshot(folder));
        tally.done(QStringLiteral("%1 prompts, each naming the journal, %2 of them its item too")
                       .arg(run.prompts.size())
                       .arg(naming),
                   lost);
        QCOMPARE(lost, 0);
    }

    // A data folder that takes nothing, read-only or full from the start: a
    // Replace run writes the history, the journal and its companion there,
    // and every prompt names the file it could not write; the prompts of an
    // item's line name the item too.
    void dataFolderFailuresNameTheirFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only") << "ro";
        QTest::newRow("full") << "full";
    }
    void dataFolderFailuresNameTheirFiles() {
        QFETCH(QString, kind);
        Tally tally(QStringLiteral("data folder takes nothing: each prompt names its file"));
        QTemporaryDir mountDir;
        Undo undo;
        const QString data = mountDir.path() + "/";
        const QString why = kind == "ro" ? bindReadOnly(mountDir.path(), mountDir.path(), undo)
                                         : mountFullTmpfs(mountDir.path(), 0, undo);
        if (!why.isEmpty())
            SKIP_FAULT(tally, QStringLiteral("data folder %1: %2").arg(kind, why));
        Fixture fx;
        fx.platform.folder = data;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        const QStringList items = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
        fx.drop(items);
        w.TxFrom->setText(".txt");
        w.TxTo->setText(".dat");
        w.DoPreview_Click();
        const Snapshot before = snapshot(folder);
        const Run run = confirmRename(fx);
        QVERIFY(!run.prompts.isEmpty());
        const QString all = run.prompts.join(QStringLiteral("\n---\n"));
        int history = 0, withItem = 0;
        for (const QString& p : run.prompts) {
            QVERIFY2(p.contains(data), qPrintable(all));
            history += p.contains(data + "StringList.txt") ? 1 : 0;
            for (const QString& item : items)
                withItem += p.contains(item) ? 1 : 0;
        }
        QVERIFY2(history >= 1, qPrintable(all));
        QVERIFY2(withItem >= items.size(), qPrintable(all));
        const int lost = lostFiles(before, snapshot(folder));
        tally.done(QStringLiteral("%1 prompts, each naming its file, %2 the history, %3 an item")
                       .arg(run.prompts.size())
                       .arg(history)
                       .arg(withItem),
                   lost);
        QCOMPARE(lost, 0);
    }

    // ---- Which file a restore acts on: the identities beside the journal ----------
    // A journal's companion tells the file each line renamed from any other
    // that bears its name later: a new file that got the freed inode number,
    // another drive mounted at the same folder, a file planted under a
    // temporary name; and on file systems without lasting inode numbers, the
    // run's own files are found by their size and times.

    // ext4 gives a new file the inode number a delete has just freed.
    void reusedInodeNumber() {
        Tally tally(QStringLiteral("ext4: a new file got the renamed file's inode number"));
        QTemporaryDir work;
        Undo undo;
        QString why;
        const QString dir = mountExt4(work.path() + "/a.img", work.path() + "/mnt", undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, "ext4 image: " + why);
        const QString folder = dir + "/";
        const QStringList paths = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
        Snapshot before = snapshot(folder);
        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, {"x.txt", "y.txt", "z.txt"});
        QCOMPARE(run.prompts, QStringList());
        const quint64 renamedInode = inodeOf(folder + "x.txt");
        QVERIFY(QFile::remove(folder + "x.txt"));
        before.remove("a.txt"); // deleted by the user, not lost by the restore
        makeFile(folder, "x.txt");
        const QByteArray stranger = fileBytes(folder + "x.txt");
        const bool reused = inodeOf(folder + "x.txt") == renamedInode;

        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.prompts.size(), 1);
        QVERIFY2(back.prompts[0].contains(folder + "x.txt is not the file that the run being "
                                                   "undone renamed"),
                 qPrintable(back.prompts[0]));
        if (reused)
            QVERIFY2(back.prompts[0].contains("created at another time"),
                     qPrintable(back.prompts[0]));
        QCOMPARE(sortedStatus(back.status),
                 sortedStatus({"[Error ] a.txt", "[  OK  ] b.txt", "[  OK  ] c.txt"}));
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(fileBytes(folder + "x.txt"), stranger);
        const int lost = lostFiles(before, after);
        tally.done(reused ? QStringLiteral("the inode number was given again at once; the new "
                                           "file left alone, the prompt says why")
                          : QStringLiteral("another inode number this time; the new file left "
                                           "alone, the prompt says why"),
                   lost);
        QCOMPARE(lost, 0);
    }

    // Two ext4 images made the same way number their files alike; mounted in
    // turn at the same folder, the second one's files are not the run's. The
    // first one mounted again is the run's drive: the restore goes through.
    void anotherDriveAtTheSameFolder() {
        Tally tally(QStringLiteral("ext4: another drive mounted at the same folder"));
        QTemporaryDir work;
        const QString mnt = work.path() + "/mnt";
        const QString imageA = work.path() + "/a.img", imageB = work.path() + "/b.img";
        QString why;
        Fixture fx;
        fx.open();
        Run run;
        QHash<QString, quint64> inodesA;
        {
            Undo undo;
            const QString dir = mountExt4(imageB, mnt, undo, why);
            if (dir.isEmpty())
                SKIP_FAULT(tally, "ext4 image: " + why);
            makeFiles(dir + "/", {"x.txt", "y.txt", "z.txt"});
        }
        Snapshot beforeB, beforeA;
        {
            Undo undo;
            const QString folder = mountExt4(imageA, mnt, undo, why) + "/";
            QVERIFY2(folder.size() > 1, qPrintable(why));
            const QStringList paths = makeFiles(folder, {"a.txt", "b.txt", "c.txt"});
            beforeA = snapshot(folder);
            for (const char* n : {"a.txt", "b.txt", "c.txt"})
                inodesA.insert(n, inodeOf(folder + n));
            run = renameInWindow(fx, paths, {"x.txt", "y.txt", "z.txt"});
            QCOMPARE(run.prompts, QStringList());
        }
        int sameNumbers = 0;
        {
            Undo undo;
            const QString folder = mountExt4(imageB, mnt, undo, why, false) + "/";
            QVERIFY2(folder.size() > 1, qPrintable(why));
            const QStringList given{"x.txt", "y.txt", "z.txt"}, prior{"a.txt", "b.txt", "c.txt"};
            for (int k = 0; k < 3; ++k)
                sameNumbers += inodeOf(folder + given[k]) == inodesA.value(prior[k]) ? 1 : 0;
            beforeB = snapshot(folder);
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts.size(), 3);
            for (const QString& p : back.prompts)
                QVERIFY2(p.contains("another file system"), qPrintable(p));
            QCOMPARE(snapshot(folder), beforeB);
        }
        {
            Undo undo;
            const QString folder = mountExt4(imageA, mnt, undo, why, false) + "/";
            QVERIFY2(folder.size() > 1, qPrintable(why));
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts, QStringList());
            const Snapshot after = snapshot(folder);
            QCOMPARE(after, beforeA);
            const int lost = lostFiles(beforeA, after);
            tally.done(QStringLiteral("%1 of 3 files of the other drive bore the run's inode "
                                      "numbers; all left alone, the run's drive restored")
                           .arg(sameNumbers),
                       lost);
            QCOMPARE(lost, 0);
        }
    }

    // Through FUSE the inode numbers do not last; killed mid-run, the restore
    // and the same journal chosen again ask nothing for items in place.
    void killedOnFuseRestoredTwice_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("caseOnly");
        QTest::newRow("exFAT") << "exfat" << false;
        QTest::newRow("ext4 through fuse2fs") << "fuse2fs" << false;
        // Each file through a temporary name: P00000.JPG to p00000.jpg.
        QTest::newRow("exFAT, letter case alone") << "exfat" << true;
    }
    void killedOnFuseRestoredTwice() {
        QFETCH(QString, kind);
        QFETCH(bool, caseOnly);
        Tally tally(QStringLiteral("killed run restored twice"));
        QTemporaryDir work, data;
        Undo undo;
        QString why;
        const QString dir = mountFuse(kind, work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, kind + ": " + why);
        const QString folder = dir + "/";
        const int count = 600, at = 301;
        makeFiles(folder, caseOnly ? numberedNames("P", count, 5, ".JPG")
                                   : numberedNames("f", count, 5, ".dat"));
        const Snapshot before = snapshot(folder);
        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        QStringList args{"kill",   data.path() + "/",  folder, QString::number(count),
                         "rename", QString::number(at)};
        if (caseOnly)
            args.append("case");
        child.start(FAULT_CHILD, args);
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const Snapshot killed = snapshot(folder);
        QCOMPARE(lostFiles(before, killed), 0);
        // Renamed, or on its way under a temporary name.
        const int renamed =
            static_cast<int>(namesOf(killed).filter(QRegularExpression("^(g|p|\\.calvex)")).size());
        if (!caseOnly)
            QCOMPARE(renamed, at - 1);

        Fixture fx;
        fx.platform.folder = data.path() + "/";
        fx.open();
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);
        const QString journal = fx.platform.folder + journals.first();
        const int lines = static_cast<int>(crlfLines(journal).size()) - 1;
        QVERIFY(lines > renamed); // lines written ahead of renames that never ran
        const Run back = restoreFrom(fx, journal);
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter("[  OK  ] ").size(), renamed);
        QCOMPARE(back.status.filter("[Error ] "), QStringList());
        QCOMPARE(snapshot(folder), before);
        const Run again = restoreFrom(fx, journal);
        QCOMPARE(again.prompts, QStringList());
        QCOMPARE(again.status.filter("[      ] ").size(), again.status.size());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("killed before rename %1, %2 files renamed, %3 lines written: "
                                  "restored, and chosen again, without a prompt")
                       .arg(at)
                       .arg(renamed)
                       .arg(lines),
                   lost);
        QCOMPARE(lost, 0);
    }

    // A swap killed before its first rename; another program then puts a
    // file under the temporary name the journal names. It is left alone, and
    // the run's files, never renamed, keep their names without a prompt.
    void plantedTemporaryName() {
        Tally tally(
            QStringLiteral("ext4 through fuse2fs: a file planted under the temporary name"));
        QTemporaryDir work, data;
        Undo undo;
        QString why;
        const QString dir = mountFuse("fuse2fs", work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, "fuse2fs: " + why);
        const QString folder = dir + "/";
        writeBytes(folder + "a.txt", "the first file");
        writeBytes(folder + "b.txt", "the second file, longer");
        QProcessEnvironment env = childEnvironment();
        env.insert("CALVEX_KILL_AT_RENAME", "1");
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(FAULT_CHILD,
                    pairArgs(data.path() + "/", folder, {"a.txt", "b.txt", "b.txt", "a.txt"}));
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString planted = temporaryName("a.txt", 1);
        writeBytes(folder + planted, "planted");
        const Snapshot before = snapshot(folder);

        Fixture fx;
        fx.platform.folder = data.path() + "/";
        fx.open();
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);
        // The temporary name was recorded beside the journal before the kill.
        QVERIFY(fileBytes(hopFilePath(fx.platform.folder + journals.first()))
                    .contains(planted.toUtf8()));
        const Run back = restoreFrom(fx, fx.platform.folder + journals.first());
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter("[  OK  ] "), QStringList());
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        QCOMPARE(fileBytes(folder + planted), QByteArray("planted"));
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("swap killed before its first rename: the planted file left "
                                  "alone, the run's files kept their names, no prompt"),
                   lost);
        QCOMPARE(lost, 0);
    }

    // On exFAT, where letter case is ignored, a run with a swap, a cycle of
    // three, a chain and changes of case alone writes the journal any reader
    // can follow: one line per item in the worklist's order, no temporary
    // name. A reader of that layout alone (each line renamed back in order,
    // never over a file that exists) brings the chain and the plain renames
    // back and leaves the rest as they are; Calvex's own restore brings
    // everything back.
    void journalLayoutOnExfat() {
        Tally tally(QStringLiteral("exFAT: the journal read by its layout alone"));
        QTemporaryDir work;
        Undo undo;
        QString why;
        const QString dir = mountFuse("exfat", work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, "exFAT through FUSE: " + why);
        const QString folder = dir + "/";
        const QStringList names{"s1", "s2", "c1",        "c2",    "c3",
                                "x1", "x2", "Photo.jpg", "notes", "p"};
        const QStringList proposed{"s2", "s1", "c2",        "c3",    "c1",
                                   "x2", "x3", "photo.JPG", "NOTES", "q"};
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);
        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, proposed);
        QCOMPARE(run.prompts, QStringList());
        const Snapshot renamed = snapshot(folder);
        QStringList expected = proposed;
        expected.sort();
        QCOMPARE(namesOf(renamed), expected);

        const QStringList lines = crlfLines(run.journal);
        QCOMPARE(lines.value(0), QString::number(names.size() - 1));
        QCOMPARE(lines.size(), names.size() + 1);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(lines[i + 1],
                     QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(folder, proposed[i], names[i]));

        // The reader of the layout alone.
        int back = 0;
        for (const QString& line : lines.mid(1)) {
            const QString given = folder + line.section(u'"', 3, 3);
            const QString prior = folder + line.section(u'"', 5, 5);
            if (QFileInfo::exists(prior)) // where case is ignored, the file itself
                continue;
            back += ::rename(encodePath(given).constData(), encodePath(prior).constData()) == 0;
        }
        const Snapshot plain = snapshot(folder);
        QCOMPARE(lostFiles(before, plain), 0);
        for (const QString& name : {"x1", "x2", "p"})
            QCOMPARE(plain.value(name.toUtf8()), before.value(name.toUtf8()));
        QCOMPARE(back, 3);

        // Calvex's own restore, from what that reader left.
        const Run restored = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("swap, cycle, chain and case alone: one line an item, no "
                                  "temporary name; the layout alone undoes %1 of 10, Calvex the "
                                  "rest")
                       .arg(back),
                   lost);
        QCOMPARE(lost, 0);
    }

    // Overlay gives a lower-layer file another inode number once a rename has
    // copied it up, and with xino numbers of 2^63 and more; the run's files
    // are found all the same, and a journal of the earlier layout, its inode
    // numbers at the ends of its lines, reads and restores.
    void overlayLayers_data() {
        QTest::addColumn<QString>("xino");
        QTest::newRow("without xino") << "off";
        QTest::newRow("with xino") << "on";
    }
    void overlayLayers() {
        QFETCH(QString, xino);
        Tally tally(QStringLiteral("overlay, lower layer on ext4, upper on tmpfs"));
        QTemporaryDir work; // on the host's own file system
        Undo undo;
        QDir().mkpath(work.path() + "/lower");
        makeFiles(work.path() + "/lower/", {"l1.txt", "l2.txt", "l3.txt"});
        QString why;
        const QString merged = mountOverlay(work.path(), xino, undo, why);
        if (merged.isEmpty())
            SKIP_FAULT(tally, why);
        makeFiles(merged, {"u1.txt", "u2.txt"});
        // A lower file copied up before the run.
        QVERIFY(QFile(merged + "l3.txt").open(QIODevice::Append));
        const QStringList names{"l1.txt", "l2.txt", "l3.txt", "u1.txt", "u2.txt"};
        QStringList paths, given;
        quint64 highest = 0;
        QList<quint64> inodes;
        for (const QString& n : names) {
            paths.append(merged + n);
            given.append("r-" + n);
            inodes.append(inodeOf(merged + n));
            highest = qMax(highest, inodes.last());
        }
        const Snapshot before = snapshot(merged);

        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, given);
        QCOMPARE(run.prompts, QStringList());
        int renumbered = 0;
        for (qsizetype k = 0; k < 3; ++k)
            renumbered += inodeOf(merged + given[k]) != inodes[k] ? 1 : 0;
        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter("[  OK  ] ").size(), names.size());
        QCOMPARE(snapshot(merged), before);

        // The journal as the earlier layout wrote it: each line ends with
        // the inode number of its file, read unsigned.
        for (qsizetype k = 0; k < names.size(); ++k)
            QVERIFY(QFile::rename(merged + names[k], merged + given[k]));
        QByteArray old = QByteArray::number(names.size() - 1) + "\r\n";
        for (qsizetype k = 0; k < names.size(); ++k)
            old += quoteField(merged) + "," + quoteField(given[k]) + "," + quoteField(names[k]) +
                   "," + QByteArray::number(inodeOf(merged + given[k])) + "\r\n";
        const QString oldJournal = fx.platform.folder + "Log 2020.01.01 - 00.00.00.txt";
        writeBytes(oldJournal, old);
        const Run oldBack = restoreFrom(fx, oldJournal);
        QCOMPARE(oldBack.prompts, QStringList());
        QCOMPARE(oldBack.status.filter("[  OK  ] ").size(), names.size());
        const Snapshot after = snapshot(merged);
        QCOMPARE(after, before);
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("xino=%1, inode numbers up to %2, %3 of 3 lower files "
                                  "renumbered by the copy-up: restored; so is a journal of the "
                                  "earlier layout")
                       .arg(xino)
                       .arg(highest >= (quint64(1) << 63) ? QStringLiteral("2^63 and more")
                                                          : QString::number(highest))
                       .arg(renumbered),
                   lost);
        QCOMPARE(lost, 0);
    }

    // The same journal chosen twice: the first restore puts every file back,
    // the second finds each under its old name and renames nothing, asks
    // nothing. The files are of one size and written one after the other (on
    // exFAT and fuse2fs within the same second, as their times are shown),
    // and the run rotated their names, so that each name the run gave holds
    // another of them after the first restore. Where the numbers last only
    // while mounted, they tell the files apart on that mount; overlay without
    // xino keeps no number through the copy-up of a rename, and the files are
    // told apart by their times, to the nanosecond.
    void sameJournalRestoredTwice_data() {
        QTest::addColumn<QString>("medium");
        QTest::newRow("exFAT") << "exfat";
        QTest::newRow("ext4 through fuse2fs") << "fuse2fs";
        QTest::newRow("overlay without xino") << "overlay-off";
        QTest::newRow("overlay with xino") << "overlay-on";
        QTest::newRow("ext4") << "ext4";
    }
    void sameJournalRestoredTwice() {
        QFETCH(QString, medium);
        Tally tally(QStringLiteral("same journal restored twice"));
        QTemporaryDir work;
        Undo undo;
        QString why, folder;
        const int count = 200;
        const QStringList names = numberedNames("s", count, 3, ".dat");
        const auto writeFiles = [&](const QString& in) {
            for (int k = 0; k < count; ++k)
                writeBytes(in + names[k], "file " + QByteArray::number(1000 + k) + " of the run");
        };
        const bool overlay = medium.startsWith(QLatin1String("overlay"));
        if (overlay) {
            // In the lower layer, so that each rename copies its file up.
            QDir().mkpath(work.path() + "/lower");
            writeFiles(work.path() + "/lower/");
            folder = mountOverlay(work.path(), medium.section('-', 1), undo, why);
        } else {
            const QString dir =
                medium == QLatin1String("ext4")
                    ? mountExt4(work.path() + "/a.img", work.path() + "/mnt", undo, why)
                    : mountFuse(medium, work, undo, why);
            if (!dir.isEmpty()) {
                folder = dir + "/";
                writeFiles(folder);
            }
        }
        if (folder.isEmpty())
            SKIP_FAULT(tally, medium + ": " + why);
        // The files that share their modification time with another one.
        QHash<qint64, int> times;
        QList<qint64> timeOf;
        for (const QString& n : names) {
            struct stat st;
            QVERIFY(::stat(encodePath(folder + n).constData(), &st) == 0);
            timeOf.append(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
            ++times[timeOf.last()];
        }
        QStringList sharingTime;
        for (int k = 0; k < count; ++k)
            if (times.value(timeOf[k]) > 1)
                sharingTime.append(names[k]);
        QStringList paths, rotated;
        for (int k = 0; k < count; ++k) {
            paths.append(folder + names[k]);
            rotated.append(names[(k + 1) % count]);
        }
        const Snapshot before = snapshot(folder);

        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, rotated);
        QCOMPARE(run.prompts, QStringList());
        QCOMPARE(run.status.filter("[  OK  ] ").size(), count);
        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter("[  OK  ] ").size(), count);
        QCOMPARE(snapshot(folder), before);
        const Run again = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        if (!overlay || sharingTime.isEmpty()) {
            QCOMPARE(again.prompts, QStringList());
            QCOMPARE(again.status.filter("[      ] ").size(), count);
            QCOMPARE(after, before);
        } else {
            // Known by their size and time alone, files that share both may
            // be taken for each other; no other file may move.
            for (const QString& n : names)
                if (after.value(n.toUtf8()) != before.value(n.toUtf8()))
                    QVERIFY2(sharingTime.contains(n), qPrintable(n));
        }
        const int lost = lostFiles(before, after);
        tally.done(QStringLiteral("%1 files of one size, %2 of them sharing their modification "
                                  "time with another, names rotated: restored, and chosen again, "
                                  "%3 renamed and %4 prompts")
                       .arg(count)
                       .arg(sharingTime.size())
                       .arg(again.status.filter("[  OK  ] ").size())
                       .arg(again.prompts.size()),
                   lost);
        QCOMPARE(lost, 0);
    }

    // XFS makes statfs's id of its device's number; its own UUID tells the
    // file system instead. The run's image attached to another loop device is
    // restored; another image made the same way, attached to the device the
    // run's image had, holding files of the names the run gave and numbered
    // alike, keeps every file, and the prompts say why.
    void xfsImageOnAnotherDevice_data() {
        QTest::addColumn<bool>("sameImage");
        QTest::newRow("the run's image on another loop device") << true;
        QTest::newRow("another image on the run's loop device") << false;
    }
    void xfsImageOnAnotherDevice() {
        QFETCH(bool, sameImage);
        Tally tally(QStringLiteral("XFS"));
        if (::geteuid() != 0)
            SKIP_FAULT(tally, QStringLiteral("needs root to mount XFS images"));
        QTemporaryDir work;
        const QString imageA = work.path() + "/a.img", imageB = work.path() + "/b.img",
                      mnt = work.path() + "/mnt", folder = mnt + "/";
        QDir().mkpath(mnt);
        QString why;
        if (!makeXfs(imageA, why) || (!sameImage && !makeXfs(imageB, why)))
            SKIP_FAULT(tally, why);
        const auto mountXfs = [&](const QString& device, Undo& undo) {
            const Command m = command("mount", {"-t", "xfs", device, mnt});
            if (m.ok)
                undo.add([mnt] { unmount(mnt); });
            why = m.output;
            return m.ok;
        };
        const int count = 10;
        const QStringList names = numberedNames("a", count, 2, ".txt"),
                          given = numberedNames("x", count, 2, ".txt");
        Fixture fx;
        fx.open();
        Run run;
        QString deviceA;
        Snapshot beforeA;
        QList<quint64> inodesA;
        {
            Undo undo;
            deviceA = attachLoop(imageA, undo, why);
            if (deviceA.isEmpty())
                SKIP_FAULT(tally, why);
            if (!mountXfs(deviceA, undo))
                SKIP_FAULT(tally, "XFS mount refused: " + why);
            const QStringList paths = makeFiles(folder, names);
            beforeA = snapshot(folder);
            for (const QString& p : paths)
                inodesA.append(inodeOf(p));
            run = renameInWindow(fx, paths, given);
            QCOMPARE(run.prompts, QStringList());
        }
        Undo undo;
        QString device;
        if (sameImage) {
            // A file attached first takes the device the run's image had.
            const QString holder = work.path() + "/holder.img";
            QFile f(holder);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(1 << 20));
            f.close();
            QVERIFY2(!attachLoop(holder, undo, why).isEmpty(), qPrintable(why));
            device = attachLoop(imageA, undo, why);
            QVERIFY2(!device.isEmpty(), qPrintable(why));
            QVERIFY(device != deviceA);
        } else {
            device = attachLoop(imageB, undo, why, deviceA);
            QVERIFY2(!device.isEmpty(), qPrintable(why));
        }
        QVERIFY2(mountXfs(device, undo), qPrintable(why));
        int sameNumbers = 0;
        if (!sameImage) {
            const QStringList paths = makeFiles(folder, given);
            for (int k = 0; k < count; ++k)
                sameNumbers += inodeOf(paths[k]) == inodesA[k] ? 1 : 0;
        }
        const Snapshot before = snapshot(folder);
        const Run back = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        if (sameImage) {
            QCOMPARE(back.prompts, QStringList());
            QCOMPARE(back.status.filter("[  OK  ] ").size(), count);
            QCOMPARE(after, beforeA);
        } else {
            QCOMPARE(back.prompts.size(), count);
            for (const QString& p : back.prompts)
                QVERIFY2(p.contains("another file system"), qPrintable(p));
            QCOMPARE(back.status.filter("[  OK  ] "), QStringList());
            QCOMPARE(after, before);
        }
        const int lost = lostFiles(sameImage ? beforeA : before, after);
        tally.done(sameImage ? QStringLiteral("%1 on %2, then on %3: all %4 files restored")
                                   .arg(QFileInfo(imageA).fileName(), deviceA, device)
                                   .arg(count)
                             : QStringLiteral("%1 of %2 files of the other image bore the run's "
                                              "inode numbers on %3: all left alone, the prompts "
                                              "say why")
                                   .arg(sameNumbers)
                                   .arg(count)
                                   .arg(device),
                   lost);
        QCOMPARE(lost, 0);
    }

private:
    QString m_tablePath;
};

QTEST_MAIN(FaultTest)
#include "test_faults.moc"
