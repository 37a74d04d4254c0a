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
using namespace Qt::StringLiterals;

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
            const QStringList paths = makeFiles(folder, {u"a1.txt"_s, u"a2.txt"_s});
            taken = makeFile(folder, u"b1.txt"_s);
            fx.drop(paths);
            w.TxFrom->setText(u"a"_s);
            w.TxTo->setText(u"b"_s);
            run = confirmRename(fx);
            QCOMPARE(sortedStatus(run.status),
                     QStringList({u"[  OK  ] b2.txt"_s, u"[Error ] b1.txt"_s}));
        } else if (mode == QLatin1String("recreate")) {
            const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s});
            taken = makeFile(folder, u"n001.txt"_s);
            fx.drop(paths);
            w.OptReprocess->click();
            w.TxTo->setText(u"n"_s);
            run = confirmRename(fx);
            QCOMPARE(sortedStatus(run.status),
                     QStringList({u"[  OK  ] n000.txt"_s, u"[Error ] n001.txt"_s}));
        } else {
            // Restore proposes the old name, which another file took meanwhile.
            const Run first = renameInWindow(fx, makeFiles(folder, {u"a.txt"_s, u"c.txt"_s}),
                                             {u"b.txt"_s, u"d.txt"_s});
            QCOMPARE(first.prompts, QStringList());
            taken = makeFile(folder, u"a.txt"_s);
            run = restoreFrom(fx, first.journal);
            QCOMPARE(sortedStatus(run.status),
                     QStringList({u"[  OK  ] c.txt"_s, u"[Error ] a.txt"_s}));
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
        QCOMPARE(back.status.filter(u"[  OK  ]"_s).size(), 1);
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
        const QString folder = files.path() + u"/"_s;
        makeFiles(folder, {u"a.txt"_s, u"b.txt"_s});
        const Snapshot before = snapshot(folder);

        QProcessEnvironment env = childEnvironment();
        env.insert(u"LD_PRELOAD"_s, QString::fromUtf8(TARGET_SHIM));
        env.insert(u"CALVEX_INTRUDE_NAME"_s, u"x.txt"_s);
        env.insert(u"CALVEX_INTRUDE_AT"_s, at);
        if (noReplaceMissing)
            env.insert(u"CALVEX_NO_NOREPLACE"_s, u"1"_s);
        bool ok = false;
        const Run run = runChild({},
                                 pairArgs(data.path() + u"/"_s, folder,
                                          {u"a.txt"_s, u"x.txt"_s, u"b.txt"_s, u"y.txt"_s}),
                                 env, &ok);
        QVERIFY(ok);
        QCOMPARE(run.status, QStringList({u"[  OK  ] y.txt"_s, u"[Error ] x.txt"_s}));
        QCOMPARE(run.numbers(), QList<int>{EEXIST});
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({u"a.txt"_s, u"x.txt"_s, u"y.txt"_s}));
        QCOMPARE(after.value("a.txt"), before.value("a.txt"));
        QCOMPARE(QFile(folder + u"x.txt"_s).size(), qint64(27)); // the other program's file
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
        fx.drop(makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
        w.TxFrom->setText(u".txt"_s);
        w.TxTo->setText(u".dat"_s);
        w.DoPreview_Click();
        QVERIFY(QFile::rename(folder + u"b.txt"_s, folder + u"moved away"_s));
        const Snapshot before = snapshot(folder);
        const Run run = confirmRename(fx);
        QCOMPARE(sortedStatus(run.status),
                 QStringList({u"[  OK  ] a.dat"_s, u"[  OK  ] c.dat"_s, u"[Error ] b.dat"_s}));
        QCOMPARE(run.numbers(), QList<int>{ENOENT});
        QCOMPARE(namesOf(snapshot(folder)), QStringList({u"a.dat"_s, u"c.dat"_s, u"moved away"_s}));
        QCOMPARE(journalItems(run.journal), 3);

        const Run back = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({u"a.txt"_s, u"c.txt"_s, u"moved away"_s}));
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
        QString folder = files.path() + u"/"_s;
        makeFiles(folder, {u"a.txt"_s, u"b.txt"_s});

        if (how == QLatin1String("bind-ro")) {
            if (const QString why = bindReadOnly(files.path(), mountDir.path(), undo);
                !why.isEmpty())
                SKIP_FAULT(tally, u"read-only bind mount (EROFS): "_s + why);
            folder = mountDir.path() + u"/"_s;
        } else if (how == QLatin1String("immutable")) {
            const Command c = command(u"chattr"_s, {u"+i"_s, files.path()});
            if (!c.ok)
                SKIP_FAULT(tally, u"immutable folder (EPERM): chattr refused: "_s + c.output);
            undo.add([d = files.path()] { command(u"chattr"_s, {u"-i"_s, d}); });
        } else {
            if (::chown(encodePath(files.path()).constData(), 4242, 4242) != 0 ||
                ::chmod(encodePath(files.path()).constData(), 0755) != 0)
                SKIP_FAULT(tally, u"user namespace (EACCES): chown refused"_s);
        }
        const Snapshot before = snapshot(folder);

        Run run;
        if (how == QLatin1String("userns")) {
            bool ok = false;
            run = runChild({u"unshare"_s, u"-U"_s, u"-r"_s},
                           pairArgs(data.path() + u"/"_s, folder,
                                    {u"a.txt"_s, u"c.txt"_s, u"b.txt"_s, u"d.txt"_s}),
                           childEnvironment(), &ok);
            if (!ok && run.journal.isEmpty())
                SKIP_FAULT(tally, u"user namespace (EACCES): unshare -U -r refused"_s);
        } else {
            Fixture fx;
            fx.platform.folder = data.path() + u"/"_s;
            fx.open();
            run = renameInWindow(fx, {folder + u"a.txt"_s, folder + u"b.txt"_s},
                                 {u"c.txt"_s, u"d.txt"_s});
        }
        QCOMPARE(sortedStatus(run.status), QStringList({u"[Error ] c.txt"_s, u"[Error ] d.txt"_s}));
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
        const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        const Command c = command(u"chattr"_s, {u"+i"_s, paths[1]});
        if (!c.ok)
            SKIP_FAULT(tally, u"immutable file (EPERM): chattr refused: "_s + c.output);
        undo.add([p = paths[1]] { command(u"chattr"_s, {u"-i"_s, p}); });
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
        QCOMPARE(sortedStatus(run.status),
                 QStringList({u"[  OK  ] x.txt"_s, u"[  OK  ] z.txt"_s, u"[Error ] y.txt"_s}));
        QCOMPARE(run.numbers(), QList<int>{EPERM});
        QCOMPARE(namesOf(snapshot(folder)), QStringList({u"b.txt"_s, u"x.txt"_s, u"z.txt"_s}));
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
        undo.add([d = fx.filesDir.path()] { command(u"chattr"_s, {u"-i"_s, d}); });
        Command chattr;
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            if (renames++ == done)
                chattr = command(u"chattr"_s, {u"+i"_s, fx.filesDir.path()});
        });
        fx.drop(paths);
        w.OptRestore->setChecked(true); // the preview keeps the names proposed here
        proposeNames(w, proposed);
        fx.platform.prompts.clear();
        fx.platform.queueAnswers({Answer::Yes, Answer::No, Answer::NoToAll});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        if (!chattr.ok)
            SKIP_FAULT(tally, u"folder made immutable (EPERM): chattr refused: "_s + chattr.output);
        command(u"chattr"_s, {u"-i"_s, fx.filesDir.path()});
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
            SKIP_FAULT(tally, u"read-only data folder (EROFS): "_s + why);
        fx.open();
        const QString folder = fx.filesFolder();
        const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
        QCOMPARE(sortedStatus(run.status),
                 QStringList({u"[Error ] x.txt"_s, u"[Error ] y.txt"_s, u"[Error ] z.txt"_s}));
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
            SKIP_FAULT(tally, u"full disk for the journal (ENOSPC): "_s + why);
        const QString data = mountDir.path() + u"/"_s;

        Fixture fx;
        fx.platform.folder = data;
        fx.open();
        const QString folder = fx.filesFolder();
        QStringList names, proposed;
        for (int i = 0; i < 300; ++i) {
            names << QStringLiteral("file-%1.dat").arg(i, 3, 10, QChar(u'0'));
            proposed << QStringLiteral("renamed-%1.dat").arg(i, 3, 10, QChar(u'0'));
        }
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, proposed);

        const int renamed = static_cast<int>(run.status.filter(u"[  OK  ]"_s).size());
        QVERIFY2(renamed > 0 && renamed < 300, qPrintable(QString::number(renamed)));
        QCOMPARE(run.numbers(), QList<int>(300 - renamed, ENOSPC));
        QCOMPARE(namesOf(snapshot(folder)).filter(u"renamed-"_s).size(), renamed);
        // Whole lines only, and a line for every rename done.
        QVERIFY(fileBytes(run.journal).endsWith("\r\n"));
        // Read as the journal of a run that stopped early, not as damage.
        Outcome read;
        QCOMPARE(journalItems(run.journal, &read), renamed);
        QVERIFY(read.ok());

        QVERIFY(QFile::remove(data + u"filler"_s));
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
            SKIP_FAULT(tally, what + u": "_s + why);
        const QString folder = dir + u"/"_s;
        const QString probe = probeRename(folder);

        const QString e100 = QString(100, QChar(0xE9));
        const QStringList names{u"a.txt"_s, u"c.txt"_s, u"d.txt"_s,   u"e.txt"_s,
                                u"f.txt"_s, u"g.txt"_s, u"a"_s + e100};
        const QStringList proposed{u"b.txt"_s, u"C.txt"_s, u"E.txt"_s,   u"e.txt"_s,
                                   u"g.txt"_s, u"g.txt"_s, u"A"_s + e100};
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);

        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, proposed);
        // A clash of letter case is one only where case is ignored.
        QStringList expected{u"[  OK  ] b.txt"_s,
                             u"[  OK  ] C.txt"_s,
                             u"[      ] e.txt"_s,
                             u"[Error ] g.txt"_s,
                             u"[      ] g.txt"_s,
                             u"[  OK  ] A"_s + e100,
                             exfat ? u"[Error ] E.txt"_s : u"[  OK  ] E.txt"_s};
        QCOMPARE(sortedStatus(run.status), sortedStatus(expected));
        QCOMPARE(run.numbers(), exfat ? QList<int>({EEXIST, EEXIST}) : QList<int>{EEXIST});
        QStringList onDisk{u"b.txt"_s, u"C.txt"_s,    u"e.txt"_s,
                           u"g.txt"_s, u"A"_s + e100, exfat ? u"d.txt"_s : u"E.txt"_s,
                           u"f.txt"_s};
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
        const QString dir = mountFuse(u"exfat"_s, work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, u"exFAT through FUSE: "_s + why);
        const QString folder = dir + u"/"_s;
        const int count = 40;
        makeFiles(folder, numberedNames(u"P"_s, count, 5, u".JPG"_s));
        const Snapshot before = snapshot(folder);

        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(QString::fromUtf8(FAULT_CHILD),
                    {u"kill"_s, data.path() + u"/"_s, folder, QString::number(count), u"rename"_s,
                     QString::number(killAt), u"case"_s});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const Snapshot killed = snapshot(folder);
        QCOMPARE(lostFiles(before, killed), 0);
        const QStringList temporary =
            namesOf(killed).filter(QRegularExpression(u"^\\.calvex-tmp-"_s));
        QCOMPARE(temporary.size(), underTemporary);

        Fixture fx;
        fx.platform.folder = data.path() + u"/"_s;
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
        const QString n255 = QString(127, QChar(0xE9)) + u"a"_s;
        const QString n256 = QString(128, QChar(0xE9));
        QCOMPARE(n255.toUtf8().size(), 255);
        QCOMPARE(n256.toUtf8().size(), 256);
        const QStringList proposed{n255,          n256,         u"say \"hi\".txt"_s,  u"a\rb.txt"_s,
                                   u"a\nb.txt"_s, u"-rf.txt"_s, u"Ünïcødé ΑΒΓ.txt"_s, u"😀🎉.txt"_s};
        QStringList names;
        for (int i = 0; i < proposed.size(); ++i)
            names << QStringLiteral("plain-%1").arg(i);
        const QStringList paths = makeFiles(folder, names);
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, proposed);
        QCOMPARE(run.numbers(), QList<int>{ENAMETOOLONG});
        QCOMPARE(run.status.filter(u"[  OK  ]"_s).size(), proposed.size() - 1);
        QVERIFY(run.status.contains(u"[Error ] "_s + n256));
        QStringList onDisk = proposed;
        onDisk.replace(1, u"plain-1"_s);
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
        QVERIFY(fx.platform.prompts[0].text.contains(u"not valid UTF-8"_s));
        QCOMPARE(w.worklist().lastIndex(), -1);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 0);

        // A journal edited to name it: its field is refused, nothing loaded.
        writeBytes(fx.platform.folder + u"Log edited.txt"_s,
                   "0\r\n\"" + folder + "\",\"x\xFF.txt\",\"y.txt\"\r\n");
        QStringList messages;
        const Run run = restoreFrom(fx, fx.platform.folder + u"Log edited.txt"_s, &messages);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QString::number(EILSEQ) + u"\r\n"_s),
                 qPrintable(messages[0]));
        QCOMPARE(w.worklist().lastIndex(), -1);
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
        const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        const Snapshot before = snapshot(folder);
        const Run run = renameInWindow(fx, paths, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
        QCOMPARE(run.prompts, QStringList());
        // As a kill in the middle of the third line leaves it: the line torn,
        // the third rename never done.
        const QByteArray whole = fileBytes(run.journal);
        const qsizetype lastLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
        writeBytes(run.journal, whole.left(lastLine + (whole.size() - lastLine) / 2));
        QVERIFY(QFile::rename(folder + u"z.txt"_s, folder + u"c.txt"_s));

        QStringList messages;
        const Run back = restoreFrom(fx, run.journal, &messages);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(u"ends after 2 of its 3 items"_s));
        QCOMPARE(sortedStatus(back.status),
                 QStringList({u"[  OK  ] a.txt"_s, u"[  OK  ] b.txt"_s}));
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
            makeFiles(folder, numberedNames(u"f"_s, count, 5, u".dat"_s));
            const Snapshot before = snapshot(folder);

            QProcess child;
            child.setProcessEnvironment(childEnvironment());
            child.start(QString::fromUtf8(FAULT_CHILD),
                        {u"kill"_s, fx.platform.folder, folder, QString::number(count),
                         QString::fromLatin1(op), QString::number(at)});
            QVERIFY(child.waitForFinished(120000));
            QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                     qPrintable(QStringLiteral("seed %1: the run was not killed").arg(seed)));

            const Snapshot killed = snapshot(folder);
            QCOMPARE(killed.size(), count);
            QCOMPARE(lostFiles(before, killed), 0);
            const QStringList journals = journalsIn(fx);
            QCOMPARE(journals.size(), 1);
            const QString journal = fx.platform.folder + journals.first();
            // Killed before its first write, the journal is empty; the zeros
            // laid ahead of its lines may follow the last of them.
            const QByteArray written = withoutZeroedTail(fileBytes(journal));
            QVERIFY(written.isEmpty() || written.endsWith("\r\n"));
            const int renamed =
                static_cast<int>(namesOf(killed).filter(QRegularExpression(u"^g"_s)).size());
            const int lines = qMax(0, static_cast<int>(journalLines(journal).size()) - 1);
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
                    .arg(QLatin1StringView(op))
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
        const QString image = work.path() + u"/fs.img"_s;
        const QString dir = work.path() + u"/mnt"_s;
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile(image).open(QIODevice::WriteOnly));
        QVERIFY(QFile(image).resize(64 << 20));
        if (const Command mkfs = command(u"mkfs.ext4"_s, {u"-q"_s, u"-F"_s, image}); !mkfs.ok)
            SKIP_FAULT(tally, u"cannot make ext4: "_s + mkfs.output);
        auto mount = [&] { return command(u"mount"_s, {u"-o"_s, u"loop,commit=1"_s, image, dir}); };
        if (const Command m = mount(); !m.ok)
            SKIP_FAULT(tally, u"loop mount refused: "_s + m.output);
        undo.add([dir] { unmount(dir); });
        const QString folder = dir + u"/files/"_s;
        const QString data = dir + u"/data/"_s;
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(data));

        const int count = 1000;
        makeFiles(folder, numberedNames(u"f"_s, count, 5, u".dat"_s));
        makeFile(folder, u"g00600.dat"_s); // the item that fails and prompts
        QVERIFY(command(u"sync"_s, {}).ok);
        const Snapshot before = snapshot(folder);

        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(QString::fromUtf8(FAULT_CHILD),
                    {u"cut"_s, data, folder, QString::number(count), op, QString::number(at), dir,
                     QString::number(waitMs)});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(u"the power was not cut: "_s +
                            QString::fromLocal8Bit(child.readAllStandardError())));
        unmount(dir);
        if (const Command m = mount(); !m.ok)
            QFAIL(qPrintable(u"mounting again failed: "_s + m.output));

        const Snapshot cut = snapshot(folder);
        QCOMPARE(lostFiles(before, cut), 0);
        const QStringList journals = QDir(data).entryList({u"Log*.txt"_s}, QDir::Files);
        QCOMPARE(journals.size(), 1);
        const QString journal = data + journals.first();
        QSet<QString> recorded; // the old names the journal holds a line for
        for (const QString& line : journalLines(journal).mid(1))
            recorded.insert(line.section(u'"', 5, 5));
        int renamed = 0;
        QStringList unrecorded;
        for (const QString& name : namesOf(cut)) {
            if (!name.startsWith(u'g') || name == u"g00600.dat"_s)
                continue;
            ++renamed;
            const QString old = u"f"_s + name.mid(1);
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
        const QStringList names{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s};
        const QStringList given{u"x,1.txt"_s, u"say \"hi\".txt"_s, u"two\r\nlines"_s, u"é😀.txt"_s};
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
        variants.append({u"line ends made LF"_s, lfOnly});
        variants.append({u"line ends made CR"_s, crOnly});
        variants.append({u"item lines swapped"_s, swapped});
        variants.append({u"line 1 gone"_s, noFirstLine});
        variants.append({u"blank lines between"_s, blankLines});
        variants.append({u"copied twice"_s, doubled});
        variants.append({u"byte-order mark"_s, "\xEF\xBB\xBF" + journal});
        variants.append({u"saved as UTF-16"_s, "\xFF\xFE" + utf16});
        variants.append({u"NUL bytes"_s, QByteArray(journal).replace('a', '\0')});
        variants.append({u"quotes gone"_s, QByteArray(journal).replace("\"", "")});
        variants.append({u"commas gone"_s, QByteArray(journal).replace(",", "")});
        variants.append({u"count made huge"_s, "2147483647" + journal.mid(journal.indexOf('\r'))});
        variants.append({u"count made negative"_s, "-5" + journal.mid(journal.indexOf('\r'))});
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
            readJournalBytes(bytes, u"damaged"_s, read,
                             [](const QString&, quint64&) { return false; });
            QVERIFY2(read.items() <= bytes.size() / 3, qPrintable(label));

            // Back to the state the run left, each file renamed to the name
            // its contents had then (the restore checks that it renames the
            // very files the run renamed), then the damaged journal restored.
            const QStringList present = QDir(folder).entryList(QDir::Files);
            for (int k = 0; k < present.size(); ++k)
                QVERIFY(
                    QFile::rename(folder + present[k], folder + QString(u"parked-%1"_s).arg(k)));
            for (int k = 0; k < present.size(); ++k) {
                const QString parked = folder + QString(u"parked-%1"_s).arg(k);
                const QByteArray name = contents.key(fileBytes(parked));
                QVERIFY(!name.isEmpty());
                QVERIFY(QFile::rename(parked, decodePath(encodePath(folder) + name)));
            }
            for (const QString& j : journalsIn(fx))
                QVERIFY(QFile::remove(fx.platform.folder + j));
            QCOMPARE(snapshot(folder), renamedState);
            writeBytes(fx.platform.folder + u"Log damaged.txt"_s, bytes);
            const Run back = restoreFrom(fx, fx.platform.folder + u"Log damaged.txt"_s);
            undidSome += back.status.filter(u"[  OK  ]"_s).isEmpty() ? 0 : 1;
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
            readHistoryBytes(bytes, u"damaged"_s, texts);
            QVERIFY(texts.size() <= bytes.size());
            if (windows < 40) {
                // The window starts with whatever the file holds.
                Fixture fx;
                writeBytes(fx.platform.folder + u"StringList.txt"_s, bytes);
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
        const QList<QPair<Medium::Kind, QString>> media{{Medium::Kind::Smb, u"SMB share"_s},
                                                        {Medium::Kind::Ssh, u"SSH share"_s},
                                                        {Medium::Kind::Fat, u"FAT"_s}};
        const QList<QPair<QString, QString>> steps{
            {u"replace"_s, u"Replace run of 1,000 files, undone"_s},
            {u"recreate"_s, u"Recreate run of 1,000 files, undone"_s},
            {u"swap"_s, u"swap and a cycle of three"_s},
            {u"case"_s, u"case-only renames and a case clash"_s},
            {u"intruder"_s, u"target appears before the rename"_s},
            {u"kill"_s, u"SIGKILL in a 1,000-file run, then Restore"_s}};
        for (const auto& [kind, name] : media)
            for (const auto& [step, text] : steps)
                QTest::newRow(qPrintable(name + u": "_s + text)) << int(kind) << step;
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
            const QStringList paths = spreadFiles(folder, count, u"photo-"_s, u".jpg"_s);
            before = snapshotTree(storage);
            QCOMPARE(before.size(), count);
            Fixture fx;
            CalvexMain& w = fx.open();
            fx.drop(paths);
            if (!replace)
                w.OptReprocess->click();
            w.TxFrom->setText(u"photo-"_s);
            w.TxTo->setText(replace ? u"trip-"_s : u"n"_s);
            const Run run = confirmRename(fx);
            QCOMPARE(run.prompts, QStringList());
            QCOMPARE(run.status.filter(u"[  OK  ]"_s).size(), count);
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
                        QRegularExpression(u"^folder-\\d\\d/n(\\d{3})\\.jpg$"_s).match(name);
                    QVERIFY2(m.hasMatch(), qPrintable(name));
                    numbers.insert(m.captured(1));
                }
                QCOMPARE(numbers.size(), count);
                QCOMPARE(lostFiles(before, renamed), 0);
            }
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts, QStringList());
            QCOMPARE(back.status.filter(u"[  OK  ]"_s).size(), count);
            outcome = QStringLiteral("%1 renamed, all restored").arg(count);
        } else if (step == QLatin1String("swap")) {
            const QStringList paths =
                makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s, u"e.txt"_s});
            before = snapshotTree(storage);
            Fixture fx;
            fx.open();
            const Run run = renameInWindow(
                fx, paths, {u"b.txt"_s, u"a.txt"_s, u"d.txt"_s, u"e.txt"_s, u"c.txt"_s});
            QCOMPARE(run.prompts, QStringList());
            QCOMPARE(run.status.filter(u"[  OK  ]"_s).size(), 5);
            const Snapshot renamed = snapshotTree(storage);
            QCOMPARE(namesOf(renamed),
                     QStringList({u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s, u"e.txt"_s}));
            QCOMPARE(renamed.value("b.txt"), before.value("a.txt"));
            QCOMPARE(renamed.value("a.txt"), before.value("b.txt"));
            QCOMPARE(renamed.value("d.txt"), before.value("c.txt"));
            QCOMPARE(renamed.value("e.txt"), before.value("d.txt"));
            QCOMPARE(renamed.value("c.txt"), before.value("e.txt"));
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts, QStringList());
            outcome = QStringLiteral("swapped through a temporary name, undone");
        } else if (step == QLatin1String("case")) {
            const QStringList paths =
                makeFiles(folder, {u"photo.jpg"_s, u"x.txt"_s, u"d.txt"_s, u"e.txt"_s});
            before = snapshotTree(storage);
            Fixture fx;
            fx.open();
            const Run run =
                renameInWindow(fx, paths, {u"Photo.JPG"_s, u"X.txt"_s, u"E.txt"_s, u"e.txt"_s});
            const bool ignores = medium.ignoresCase();
            QStringList expected{u"[  OK  ] Photo.JPG"_s, u"[  OK  ] X.txt"_s, u"[      ] e.txt"_s,
                                 ignores ? u"[Error ] E.txt"_s : u"[  OK  ] E.txt"_s};
            QCOMPARE(sortedStatus(run.status), sortedStatus(expected));
            QCOMPARE(run.numbers(), ignores ? QList<int>{EEXIST} : QList<int>{});
            QStringList onDisk{u"Photo.JPG"_s, u"X.txt"_s, u"e.txt"_s,
                               ignores ? u"d.txt"_s : u"E.txt"_s};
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
            makeFiles(folder, {u"a.txt"_s, u"b.txt"_s});
            before = snapshotTree(storage);
            QProcessEnvironment env = childEnvironment();
            env.insert(u"LD_PRELOAD"_s, QString::fromUtf8(TARGET_SHIM));
            env.insert(u"CALVEX_INTRUDE_NAME"_s, u"x.txt"_s);
            env.insert(u"CALVEX_INTRUDE_AT"_s, u"link"_s);
            bool ok = false;
            const Run run = runChild({},
                                     pairArgs(data.path() + u"/"_s, folder,
                                              {u"a.txt"_s, u"x.txt"_s, u"b.txt"_s, u"y.txt"_s}),
                                     env, &ok);
            QVERIFY(ok);
            QCOMPARE(run.status, QStringList({u"[  OK  ] y.txt"_s, u"[Error ] x.txt"_s}));
            QCOMPARE(run.numbers(), QList<int>{EEXIST});
            const Snapshot after = snapshotTree(storage);
            QCOMPARE(namesOf(after), QStringList({u"a.txt"_s, u"x.txt"_s, u"y.txt"_s}));
            QCOMPARE(after.value("a.txt"), before.value("a.txt"));
            QCOMPARE(after.value("y.txt"), before.value("b.txt"));
            QCOMPARE(QFile(storage + u"x.txt"_s).size(), qint64(27)); // the other program's file
            QCOMPARE(journalItems(run.journal), 2);
            const int lost = lostFiles(before, after);
            tally.done(probe + QStringLiteral(": refused with EEXIST, the new file intact"), lost);
            QCOMPARE(lost, 0);
            return;
        } else {
            Fixture fx;
            spreadFiles(folder, count, u"f"_s, u".dat"_s);
            before = snapshotTree(storage);
            const int at = count / 2 + 1;
            QProcess child;
            child.setProcessEnvironment(childEnvironment());
            child.start(QString::fromUtf8(FAULT_CHILD),
                        {u"kill"_s, fx.platform.folder, folder, QString::number(count), u"rename"_s,
                         QString::number(at), QString::number(kSpread)});
            QVERIFY(child.waitForFinished(300000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const Snapshot killed = snapshotTree(storage);
            QCOMPARE(killed.size(), count);
            QCOMPARE(lostFiles(before, killed), 0);
            const QStringList journals = journalsIn(fx);
            QCOMPARE(journals.size(), 1);
            const QString journal = fx.platform.folder + journals.first();
            QVERIFY(withoutZeroedTail(fileBytes(journal)).endsWith("\r\n"));
            const int renamed = static_cast<int>(namesOf(killed).filter(u"/g"_s).size());
            const int lines = static_cast<int>(journalLines(journal).size()) - 1;
            QCOMPARE(renamed, at - 1);
            // The lines written ahead of their renames are at most one batch.
            QVERIFY(renamed <= lines && lines - renamed <= RenameRun::kLinesAhead);
            fx.open();
            const Run back = restoreFrom(fx, journal);
            QCOMPARE(back.status.filter(u"[  OK  ]"_s).size(), renamed);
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
        const QString a = base + u"A/"_s, b = base + u"B/"_s, moved = base + u"A moved/"_s;
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        const QStringList names = numberedNames(u"f"_s, 20, 3, u".txt"_s);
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
            given = base + u"L/"_s;
            QVERIFY(QFile::link(base + u"A"_s, base + u"L"_s));
        }
        QStringList paths;
        for (const QString& n : names)
            paths.append(given + n);
        int renames = 0;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            ++renames;
            if (how == QLatin1String("flip link")) {
                const QString to = renames % 2 ? base + u"B"_s : base + u"A"_s;
                QFile::remove(base + u"L"_s);
                QFile::link(to, base + u"L"_s);
            } else if (renames == 5) {
                QDir().rename(base + u"A"_s, base + u"A moved"_s);
                QFile::link(base + u"B"_s, base + u"A"_s);
            }
        });
        fx.drop(paths);
        const QSignalBlocker quiet(w.OptRestore);
        w.OptRestore->setChecked(true);
        proposeNames(w, numberedNames(u"g"_s, 20, 3, u".txt"_s));
        const Run run = confirmRename(fx);
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, {});
        QCOMPARE(run.prompts, QStringList());
        QCOMPARE(run.status.filter(u"[  OK  ]"_s).size(), 20);
        const Snapshot after = tree();
        // Folder B as it was; the files of A renamed where they are.
        const QString home = how == QLatin1String("flip link") ? u"A/"_s : u"A moved/"_s;
        QStringList expected;
        for (const QString& n : names)
            expected << u"B/"_s + n;
        for (const QString& n : numberedNames(u"g"_s, 20, 3, u".txt"_s))
            expected << home + n;
        expected.sort();
        QCOMPARE(namesOf(after), expected);
        for (const QString& n : names)
            QCOMPARE(after.value(encodePath(u"B/"_s + n)), before.value(encodePath(u"B/"_s + n)));
        QString outcome = QStringLiteral("all renamed in the folder they were added from");
        if (how == QLatin1String("flip link")) {
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.status.filter(u"[  OK  ]"_s).size(), 20);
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
        const QString a = base + u"A/"_s, b = base + u"B/"_s;
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        const QStringList names = numberedNames(u"f"_s, 10, 3, u".txt"_s);
        const QStringList paths = makeFiles(a, names);
        makeFiles(b, names);
        fx.drop(paths);
        const QSignalBlocker quiet(w.OptRestore);
        w.OptRestore->setChecked(true);
        proposeNames(w, numberedNames(u"g"_s, 10, 3, u".txt"_s));
        w.DoPreview_Click();

        if (how != QLatin1String("refused"))
            QVERIFY(QDir().rename(base + u"A"_s, base + u"A old"_s));
        if (how == QLatin1String("link"))
            QVERIFY(QFile::link(base + u"B"_s, base + u"A"_s));
        else if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(a) && makeFiles(a, names).size() == 10);
        else if (how == QLatin1String("refused"))
            fx.platform.failOn(ScriptedPlatform::Op::OpenFolder, Failure::fromErrno(EACCES, a), -1);
        const Snapshot beforeA = snapshot(how == QLatin1String("refused") ? a : base + u"A old/"_s);
        const Snapshot beforeB = snapshot(b);
        const Snapshot beforeNew = snapshot(a);
        const Run run = confirmRename(fx);
        QCOMPARE(run.numbers(), QList<int>{number});
        QVERIFY2(run.prompts[0].contains(a), qPrintable(run.prompts[0]));
        QVERIFY(run.prompts[0].endsWith(kFailureTail));
        QCOMPARE(run.status.size(), 10);
        QCOMPARE(run.status.filter(u"[Error ]"_s).size(), 10);
        QCOMPARE(snapshot(b), beforeB);
        QCOMPARE(snapshot(a), beforeNew);
        const Snapshot afterA = snapshot(how == QLatin1String("refused") ? a : base + u"A old/"_s);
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
        const Run run = renameInWindow(fx, makeFiles(folder, {u"a.txt"_s, u"b.txt"_s}),
                                       {u"a2.txt"_s, u"b2.txt"_s});
        QCOMPARE(run.prompts, QStringList());
        makeFile(data, QStringLiteral("victim.txt"));
        const Snapshot before = snapshot(folder);
        const Snapshot ownBefore = snapshot(data);
        const QString journal = run.journal;
        QTemporaryDir elsewhere; // another run's journal, outside both folders
        QString outcome;
        if (kind == QLatin1String("history")) {
            const QString target = folder + QStringLiteral("notes.txt");
            QVERIFY(QFile::remove(data + u"StringList.txt"_s) ||
                    !QFile::exists(data + u"StringList.txt"_s));
            QVERIFY(QFile::link(target, data + u"StringList.txt"_s));
            fx.platform.prompts.clear();
            fx.window->TxTo->setText(QStringLiteral("a new text"));
            fx.window->UpdateStoredLists();
            QCOMPARE(fx.platform.okCount(), 1);
            QVERIFY(fx.platform.prompts[0].text.contains(QStringLiteral("symbolic link")));
            QVERIFY(!QFile::exists(target));
            outcome = QStringLiteral("refused: ") +
                      fx.platform.prompts[0].text.section(u"\r\n"_s, 0, 0) +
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
            SKIP_FAULT(tally, u"full disk for the journal: "_s + why);
        const QString data = mountDir.path() + u"/"_s;
        Fixture fx;
        fx.platform.folder = data;
        fx.open();
        const QString folder = fx.filesFolder();
        QStringList names, proposed;
        for (int i = 0; i < 200; ++i) {
            names << QStringLiteral("file-%1.dat").arg(i, 3, 10, QChar(u'0'));
            proposed << QStringLiteral("renamed-%1.dat").arg(i, 3, 10, QChar(u'0'));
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
            QVERIFY2(p.startsWith(QString::number(ENOSPC) + u"\r\n"_s) &&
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
        const QString data = mountDir.path() + u"/"_s;
        const QString why = kind == u"ro"_s ? bindReadOnly(mountDir.path(), mountDir.path(), undo)
                                            : mountFullTmpfs(mountDir.path(), 0, undo);
        if (!why.isEmpty())
            SKIP_FAULT(tally, QStringLiteral("data folder %1: %2").arg(kind, why));
        Fixture fx;
        fx.platform.folder = data;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        const QStringList items = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        fx.drop(items);
        w.TxFrom->setText(u".txt"_s);
        w.TxTo->setText(u".dat"_s);
        w.DoPreview_Click();
        const Snapshot before = snapshot(folder);
        const Run run = confirmRename(fx);
        QVERIFY(!run.prompts.isEmpty());
        const QString all = run.prompts.join(QStringLiteral("\n---\n"));
        int history = 0, withItem = 0;
        for (const QString& p : run.prompts) {
            QVERIFY2(p.contains(data), qPrintable(all));
            history += p.contains(data + u"StringList.txt"_s) ? 1 : 0;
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
        const QString dir =
            mountExt4(work.path() + u"/a.img"_s, work.path() + u"/mnt"_s, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, u"ext4 image: "_s + why);
        const QString folder = dir + u"/"_s;
        const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        Snapshot before = snapshot(folder);
        Fixture fx;
        fx.open();
        const Run run = renameInWindow(fx, paths, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
        QCOMPARE(run.prompts, QStringList());
        const quint64 renamedInode = inodeOf(folder + u"x.txt"_s);
        QVERIFY(QFile::remove(folder + u"x.txt"_s));
        before.remove("a.txt"); // deleted by the user, not lost by the restore
        makeFile(folder, u"x.txt"_s);
        const QByteArray stranger = fileBytes(folder + u"x.txt"_s);
        const bool reused = inodeOf(folder + u"x.txt"_s) == renamedInode;

        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.prompts.size(), 1);
        QVERIFY2(back.prompts[0].contains(folder + "x.txt is not the file that the run being "
                                                   u"undone renamed"_s),
                 qPrintable(back.prompts[0]));
        if (reused)
            QVERIFY2(back.prompts[0].contains(u"created at another time"_s),
                     qPrintable(back.prompts[0]));
        QCOMPARE(sortedStatus(back.status),
                 sortedStatus({u"[Error ] a.txt"_s, u"[  OK  ] b.txt"_s, u"[  OK  ] c.txt"_s}));
        const Snapshot after = snapshot(folder);
        QCOMPARE(namesOf(after), QStringList({u"b.txt"_s, u"c.txt"_s, u"x.txt"_s}));
        QCOMPARE(fileBytes(folder + u"x.txt"_s), stranger);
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
        const QString mnt = work.path() + u"/mnt"_s;
        const QString imageA = work.path() + u"/a.img"_s, imageB = work.path() + u"/b.img"_s;
        QString why;
        Fixture fx;
        fx.open();
        Run run;
        QHash<QString, quint64> inodesA;
        {
            Undo undo;
            const QString dir = mountExt4(imageB, mnt, undo, why);
            if (dir.isEmpty())
                SKIP_FAULT(tally, u"ext4 image: "_s + why);
            makeFiles(dir + u"/"_s, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
        }
        Snapshot beforeB, beforeA;
        {
            Undo undo;
            const QString folder = mountExt4(imageA, mnt, undo, why) + u"/"_s;
            QVERIFY2(folder.size() > 1, qPrintable(why));
            const QStringList paths = makeFiles(folder, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
            beforeA = snapshot(folder);
            for (const QString& n : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s})
                inodesA.insert(n, inodeOf(folder + n));
            run = renameInWindow(fx, paths, {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
            QCOMPARE(run.prompts, QStringList());
        }
        int sameNumbers = 0;
        {
            Undo undo;
            const QString folder = mountExt4(imageB, mnt, undo, why, false) + u"/"_s;
            QVERIFY2(folder.size() > 1, qPrintable(why));
            const QStringList given{u"x.txt"_s, u"y.txt"_s, u"z.txt"_s},
                prior{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s};
            for (int k = 0; k < 3; ++k)
                sameNumbers += inodeOf(folder + given[k]) == inodesA.value(prior[k]) ? 1 : 0;
            beforeB = snapshot(folder);
            const Run back = restoreFrom(fx, run.journal);
            QCOMPARE(back.prompts.size(), 3);
            for (const QString& p : back.prompts)
                QVERIFY2(p.contains(u"another file system"_s), qPrintable(p));
            QCOMPARE(snapshot(folder), beforeB);
        }
        {
            Undo undo;
            const QString folder = mountExt4(imageA, mnt, undo, why, false) + u"/"_s;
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
            SKIP_FAULT(tally, kind + u": "_s + why);
        const QString folder = dir + u"/"_s;
        const int count = 600, at = 301;
        makeFiles(folder, caseOnly ? numberedNames(u"P"_s, count, 5, u".JPG"_s)
                                   : numberedNames(u"f"_s, count, 5, u".dat"_s));
        const Snapshot before = snapshot(folder);
        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        QStringList args{u"kill"_s,   data.path() + u"/"_s, folder, QString::number(count),
                         u"rename"_s, QString::number(at)};
        if (caseOnly)
            args.append(u"case"_s);
        child.start(QString::fromUtf8(FAULT_CHILD), args);
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const Snapshot killed = snapshot(folder);
        QCOMPARE(lostFiles(before, killed), 0);
        // Renamed, or on its way under a temporary name.
        const int renamed = static_cast<int>(
            namesOf(killed).filter(QRegularExpression(u"^(g|p|\\.calvex)"_s)).size());
        if (!caseOnly)
            QCOMPARE(renamed, at - 1);

        Fixture fx;
        fx.platform.folder = data.path() + u"/"_s;
        fx.open();
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);
        const QString journal = fx.platform.folder + journals.first();
        const int lines = static_cast<int>(journalLines(journal).size()) - 1;
        QVERIFY(lines > renamed); // lines written ahead of renames that never ran
        const Run back = restoreFrom(fx, journal);
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter(u"[  OK  ] "_s).size(), renamed);
        QCOMPARE(back.status.filter(u"[Error ] "_s), QStringList());
        QCOMPARE(snapshot(folder), before);
        const Run again = restoreFrom(fx, journal);
        QCOMPARE(again.prompts, QStringList());
        QCOMPARE(again.status.filter(u"[      ] "_s).size(), again.status.size());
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
        const QString dir = mountFuse(u"fuse2fs"_s, work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, u"fuse2fs: "_s + why);
        const QString folder = dir + u"/"_s;
        writeBytes(folder + u"a.txt"_s, "the first file");
        writeBytes(folder + u"b.txt"_s, "the second file, longer");
        QProcessEnvironment env = childEnvironment();
        env.insert(u"CALVEX_KILL_AT_RENAME"_s, u"1"_s);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QString::fromUtf8(FAULT_CHILD),
                    pairArgs(data.path() + u"/"_s, folder,
                             {u"a.txt"_s, u"b.txt"_s, u"b.txt"_s, u"a.txt"_s}));
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString planted = temporaryName(u"a.txt"_s, 1);
        writeBytes(folder + planted, "planted");
        const Snapshot before = snapshot(folder);

        Fixture fx;
        fx.platform.folder = data.path() + u"/"_s;
        fx.open();
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);
        // The temporary name was recorded beside the journal before the kill.
        QVERIFY(fileBytes(hopFilePath(fx.platform.folder + journals.first()))
                    .contains(planted.toUtf8()));
        const Run back = restoreFrom(fx, fx.platform.folder + journals.first());
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter(u"[  OK  ] "_s), QStringList());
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
        const QString dir = mountFuse(u"exfat"_s, work, undo, why);
        if (dir.isEmpty())
            SKIP_FAULT(tally, u"exFAT through FUSE: "_s + why);
        const QString folder = dir + u"/"_s;
        const QStringList names{u"s1"_s, u"s2"_s, u"c1"_s,        u"c2"_s,    u"c3"_s,
                                u"x1"_s, u"x2"_s, u"Photo.jpg"_s, u"notes"_s, u"p"_s};
        const QStringList proposed{u"s2"_s, u"s1"_s, u"c2"_s,        u"c3"_s,    u"c1"_s,
                                   u"x2"_s, u"x3"_s, u"photo.JPG"_s, u"NOTES"_s, u"q"_s};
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
        for (const QString& name : {u"x1"_s, u"x2"_s, u"p"_s})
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
        QDir().mkpath(work.path() + u"/lower"_s);
        makeFiles(work.path() + u"/lower/"_s, {u"l1.txt"_s, u"l2.txt"_s, u"l3.txt"_s});
        QString why;
        const QString merged = mountOverlay(work.path(), xino, undo, why);
        if (merged.isEmpty())
            SKIP_FAULT(tally, why);
        makeFiles(merged, {u"u1.txt"_s, u"u2.txt"_s});
        // A lower file copied up before the run.
        QVERIFY(QFile(merged + u"l3.txt"_s).open(QIODevice::Append));
        const QStringList names{u"l1.txt"_s, u"l2.txt"_s, u"l3.txt"_s, u"u1.txt"_s, u"u2.txt"_s};
        QStringList paths, given;
        quint64 highest = 0;
        QList<quint64> inodes;
        for (const QString& n : names) {
            paths.append(merged + n);
            given.append(u"r-"_s + n);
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
        QCOMPARE(back.status.filter(u"[  OK  ] "_s).size(), names.size());
        QCOMPARE(snapshot(merged), before);

        // The journal as the earlier layout wrote it: each line ends with
        // the inode number of its file, read unsigned.
        for (qsizetype k = 0; k < names.size(); ++k)
            QVERIFY(QFile::rename(merged + names[k], merged + given[k]));
        QByteArray old = QByteArray::number(names.size() - 1) + "\r\n";
        for (qsizetype k = 0; k < names.size(); ++k)
            old += quoteField(merged) + "," + quoteField(given[k]) + "," + quoteField(names[k]) +
                   "," + QByteArray::number(inodeOf(merged + given[k])) + "\r\n";
        const QString oldJournal = fx.platform.folder + u"Log 2020.01.01 - 00.00.00.txt"_s;
        writeBytes(oldJournal, old);
        const Run oldBack = restoreFrom(fx, oldJournal);
        QCOMPARE(oldBack.prompts, QStringList());
        QCOMPARE(oldBack.status.filter(u"[  OK  ] "_s).size(), names.size());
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
        const QStringList names = numberedNames(u"s"_s, count, 3, u".dat"_s);
        const auto writeFiles = [&](const QString& in) {
            for (int k = 0; k < count; ++k)
                writeBytes(in + names[k], "file " + QByteArray::number(1000 + k) + " of the run");
        };
        const bool overlay = medium.startsWith(QLatin1String("overlay"));
        if (overlay) {
            // In the lower layer, so that each rename copies its file up.
            QDir().mkpath(work.path() + u"/lower"_s);
            writeFiles(work.path() + u"/lower/"_s);
            folder = mountOverlay(work.path(), medium.section(u'-', 1), undo, why);
        } else {
            const QString dir =
                medium == QLatin1String("ext4")
                    ? mountExt4(work.path() + u"/a.img"_s, work.path() + u"/mnt"_s, undo, why)
                    : mountFuse(medium, work, undo, why);
            if (!dir.isEmpty()) {
                folder = dir + u"/"_s;
                writeFiles(folder);
            }
        }
        if (folder.isEmpty())
            SKIP_FAULT(tally, medium + u": "_s + why);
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
        QCOMPARE(run.status.filter(u"[  OK  ] "_s).size(), count);
        const Run back = restoreFrom(fx, run.journal);
        QCOMPARE(back.prompts, QStringList());
        QCOMPARE(back.status.filter(u"[  OK  ] "_s).size(), count);
        QCOMPARE(snapshot(folder), before);
        const Run again = restoreFrom(fx, run.journal);
        const Snapshot after = snapshot(folder);
        if (!overlay || sharingTime.isEmpty()) {
            QCOMPARE(again.prompts, QStringList());
            QCOMPARE(again.status.filter(u"[      ] "_s).size(), count);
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
                       .arg(again.status.filter(u"[  OK  ] "_s).size())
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
        const QString imageA = work.path() + u"/a.img"_s, imageB = work.path() + u"/b.img"_s,
                      mnt = work.path() + u"/mnt"_s, folder = mnt + u"/"_s;
        QDir().mkpath(mnt);
        QString why;
        if (!makeXfs(imageA, why) || (!sameImage && !makeXfs(imageB, why)))
            SKIP_FAULT(tally, why);
        const auto mountXfs = [&](const QString& device, Undo& undo) {
            const Command m = command(u"mount"_s, {u"-t"_s, u"xfs"_s, device, mnt});
            if (m.ok)
                undo.add([mnt] { unmount(mnt); });
            why = m.output;
            return m.ok;
        };
        const int count = 10;
        const QStringList names = numberedNames(u"a"_s, count, 2, u".txt"_s),
                          given = numberedNames(u"x"_s, count, 2, u".txt"_s);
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
                SKIP_FAULT(tally, u"XFS mount refused: "_s + why);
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
            const QString holder = work.path() + u"/holder.img"_s;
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
            QCOMPARE(back.status.filter(u"[  OK  ] "_s).size(), count);
            QCOMPARE(after, beforeA);
        } else {
            QCOMPARE(back.prompts.size(), count);
            for (const QString& p : back.prompts)
                QVERIFY2(p.contains(u"another file system"_s), qPrintable(p));
            QCOMPARE(back.status.filter(u"[  OK  ] "_s), QStringList());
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
