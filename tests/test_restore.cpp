/*
 * Checks the Restore side of the main window: how the journals in the platform folder are listed
 * in ComboRestore, how choosing one refreshes the list and loads it into the worklist, how damaged
 * or hostile journal bytes are read, and how a restore through DoRename_Click leaves alone the
 * files that the run did not rename. Each test builds a Fixture, writes journals as raw bytes with
 * writeBytes or runs a rename first, opens the window, and then checks the worklist, ListIn and
 * ListOut, the Rename button and the prompts that the scripted platform recorded. Answers to
 * yes/no prompts are queued, or set as a default, before the click that asks them. The Ctrl+Z
 * tests show the window and wait for it, so that the key reaches its shortcut.
 */
#include "journal/IdentityFile.h"
#include "journal/JournalName.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "preview/PreviewEngine.h"
#include "tests/support/JournalSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

class RestoreTest : public QObject {
    Q_OBJECT
private slots:
    void startupListsJournalsSortedWithNothingSelected() {
        Fixture fx;
        const QString d = fx.platform.folder;
        for (const char* name : {"Log b.txt", "Log a (10).txt", "Log a (2).txt", "Log a.txt",
                                 "log c.txt", "Log d.TXT", "Other.txt"})
            writeBytes(d + QLatin1StringView(name), "-1\r\n");
        QDir(d).mkdir(u"Log folder.txt"_s);
        CalvexMain& w = fx.open();
        QStringList items;
        for (int i = 0; i < w.ComboRestore->count(); ++i)
            items << w.ComboRestore->itemText(i);
        // Only names that fit "Log*.txt" with case are offered; "log c.txt", "Log d.TXT",
        // "Other.txt" and the folder are left out. Numbers inside names compare by value, so "(2)"
        // comes before "(10)", and both come before the name with no number.
        QCOMPARE(items, QStringList({u"Log a (2).txt"_s, u"Log a (10).txt"_s, u"Log a.txt"_s,
                                     u"Log b.txt"_s}));
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QCOMPARE(fx.platform.prompts.size(), 0);
        // Startup also makes the journals folder the process's current directory.
        QCOMPARE(QDir::currentPath() + u"/"_s, d);
    }

    // The journal list orders the names Calvex writes by their text, as the
    // list boxes order the same texts: a run's copies within one second too.
    void journalListInTheOrderOfTheListBoxes() {
        Fixture fx;
        const QDateTime run(QDate(2026, 9, 30), QTime(23, 59, 59));
        QStringList written;
        // Three times, each with copies 1, 2 and 10, give nine names in the form Calvex writes
        // them.
        for (const QDateTime& when : {run, run.addSecs(1), run.addDays(-200)})
            for (int copy : {1, 2, 10})
                written << journalFileName(when, copy);
        for (const QString& name : written)
            writeBytes(fx.platform.folder + name, "-1\r\n");
        CalvexMain& w = fx.open();
        QStringList items;
        for (int i = 0; i < w.ComboRestore->count(); ++i)
            items << w.ComboRestore->itemText(i);
        // The same names go into ListIn so that the list box's own order can be compared with the
        // combo's, entry by entry.
        w.ListIn->addLines(written);
        QCOMPARE(items, w.ListIn->lines());
        // Within one second copy 1 has no number, so the three copies of one run sort "(2)",
        // "(10)", then the name with no number.
        QCOMPARE(items.mid(3, 3), QStringList({u"Log 2026.09.30 - 23.59.59 (2).txt"_s,
                                               u"Log 2026.09.30 - 23.59.59 (10).txt"_s,
                                               u"Log 2026.09.30 - 23.59.59.txt"_s}));
    }

    // A failing history step ends the refresh with no journal selected, even
    // where one was selected before or the refill would have selected one.
    void historyFailureInARefreshLeavesNothingSelected() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log a.txt"_s, "0\r\n\"/x/\",\"b\",\"a\"\r\n");
        writeBytes(fx.platform.folder + u"Log b.txt"_s, "0\r\n\"/x/\",\"d\",\"c\"\r\n");
        CalvexMain& w = fx.open();
        // TxFrom holds text, so a refresh has a find text to add to the history; the AppendToFile
        // failure armed next is what makes that history step fail.
        w.TxFrom->setText(u"find"_s);
        fx.platform.failOn(ScriptedPlatform::Op::AppendToFile, Failure{ENOSPC, u"No space"_s}, 2);
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->currentIndex(), -1);

        chooseJournal(w, u"Log b.txt"_s); // its refresh fails in the history step
        QCOMPARE(fx.platform.okCount(), 2);
        // The message is the errno, CRLF, the description, and then in parentheses the step that
        // failed and the history file's path.
        QCOMPARE(fx.platform.prompts[1].text, QString::number(ENOSPC) +
                                                  "\r\nNo space (adding to the history of find and "
                                                  u"replace texts, "_s +
                                                  w.HistoryPath + u")"_s);
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        // The failed refresh loaded nothing and cleared RefreshBusy, so later refreshes and
        // choices are not blocked.
        QCOMPARE(w.worklist().lastIndex(), -1);
        QVERIFY(!w.RefreshBusy);
    }

    // The selection is kept by name, wherever the refill puts the journal;
    // setting it loads nothing.
    void refreshKeepsTheChosenJournalAndLoadsNothing() {
        Fixture fx;
        const QString d = fx.platform.folder;
        writeBytes(d + u"Log b.txt"_s, "-1\r\n");
        writeBytes(d + u"Log c.txt"_s, "-1\r\n");
        CalvexMain& w = fx.open();
        // Index 1 is "Log c.txt"; adding "Log a.txt" moves it to index 2, yet it stays the one
        // chosen.
        w.ComboRestore->setCurrentIndex(1);
        writeBytes(d + u"Log a.txt"_s, "-1\r\n");
        fx.platform.resetCalls();
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 3);
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log c.txt"_s));
        // No ReadFile call shows that keeping the selection did not load the journal again.
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ReadFile), 0);
        QVERIFY(!w.RefreshBusy);

        // Journals removed behind the program's back: the chosen one stays
        // chosen while it is there, and nothing is chosen once it is gone.
        QFile::remove(d + u"Log a.txt"_s);
        QFile::remove(d + u"Log b.txt"_s);
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 1);
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log c.txt"_s));
        writeBytes(d + u"Log d.txt"_s, "-1\r\n");
        QFile::remove(d + u"Log c.txt"_s);
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 1);
        // "Log d.txt" now holds the only place, and the selection does not move to it.
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
    }

    // The user picks the second journal while the first was deleted outside
    // the program: the journal loaded is the one picked, never the one that
    // moved to its place; a journal deleted after it was picked loads nothing.
    void theJournalChosenIsTheJournalLoaded() {
        Fixture fx;
        const QString d = fx.platform.folder;
        const QString f = fx.filesFolder();
        fx.makeFile(u"b-new"_s);
        fx.makeFile(u"c-new"_s);
        writeBytes(d + u"Log a.txt"_s, "-1\r\n");
        // Each item line holds the folder, the name the file bears now and the name to restore.
        writeBytes(d + u"Log b.txt"_s,
                   (u"0\r\n\""_s + f + u"\",\"b-new\",\"b-old\"\r\n"_s).toUtf8());
        writeBytes(d + u"Log c.txt"_s,
                   (u"0\r\n\""_s + f + u"\",\"c-new\",\"c-old\"\r\n"_s).toUtf8());
        CalvexMain& w = fx.open();
        w.OptRestore->click();
        QFile::remove(d + u"Log a.txt"_s);
        // Any yes/no that the load asks is answered No, and the worklist is still filled, as the
        // next check shows.
        fx.platform.defaultAnswer = Answer::No; // restored by names, without identities
        chooseJournal(w, u"Log b.txt"_s);
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log b.txt"_s));
        // The worklist comes from "Log b.txt", although "Log a.txt" was removed and the list
        // offered at that point was out of date.
        QCOMPARE(w.worklist().newNames(), QStringList({u"b-old"_s}));

        QFile::remove(d + u"Log c.txt"_s);
        chooseJournal(w, u"Log c.txt"_s);
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QCOMPARE(fx.platform.okCount(), 1);
        // The journal removed after listing gives an OK message that starts with ENOENT, and the
        // earlier worklist, Rename and ListIn are all cleared; no file on disk is touched.
        QVERIFY(fx.platform.prompts.last().text.startsWith(QString::number(ENOENT) + u"\r\n"_s));
        QVERIFY(!w.DoRename->isEnabled());
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(filesIn(f), QStringList({u"b-new"_s, u"c-new"_s}));
    }

    void choosingDuringARefreshDoesNothing() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log a.txt"_s, "0\r\n\"/x/\",\"b\",\"a\"\r\n");
        CalvexMain& w = fx.open();
        // RefreshBusy is set by hand, as during a refresh; a choice made then must neither read
        // the journal nor list the folder.
        w.RefreshBusy = true;
        fx.platform.resetCalls();
        chooseJournal(w, u"Log a.txt"_s);
        QCOMPARE(w.worklist().lastIndex(), -1);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ReadFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ListFiles), 0);
    }

    // A failing refresh is reported with OK, and the list keeps working.
    void refreshFailureIsReportedAndTheListKeepsWorking() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log a.txt"_s, "0\r\n\"/x/\",\"b\",\"a\"\r\n");
        // Only the first ListFiles call fails, so the startup refresh reports the error and the
        // next refresh lists the journal.
        fx.platform.failOn(ScriptedPlatform::Op::ListFiles, Failure{EIO, u"Input/output error"_s},
                           1);
        CalvexMain& w = fx.open(); // the startup refresh fails
        QCOMPARE(fx.platform.okCount(), 1);
        // The text is the errno as a number, CRLF, and the description from the scripted failure.
        QCOMPARE(fx.platform.prompts[0].text, QString(u"5\r\nInput/output error"_s));
        QVERIFY(!w.RefreshBusy);
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 1);

        fx.platform.failOn(ScriptedPlatform::Op::ListFiles, Failure{EIO, u"Input/output error"_s},
                           1);
        // Rename is turned on by hand, so that turning it off can be seen to come from the failed
        // refresh.
        w.DoRename->setEnabled(true);
        chooseJournal(w, u"Log a.txt"_s);
        QCOMPARE(fx.platform.okCount(), 2);
        QVERIFY(!w.DoRename->isEnabled());
        QCOMPARE(w.worklist().lastIndex(), -1);
        QVERIFY(!w.RefreshBusy);
        QCOMPARE(w.ComboRestore->count(), 1); // still offered

        chooseJournal(w, u"Log a.txt"_s);
        QCOMPARE(fx.platform.okCount(), 2);
        // The second choice lists without failing and loads the one item; the okCount stays at 2,
        // so no message was added.
        QCOMPARE(w.worklist().lastIndex(), 0);
        QCOMPARE(w.worklist().fullPaths(), QStringList{u"/x/b"_s});
        QVERIFY(w.DoRename->isEnabled());
    }

    // Journals as a crash, a cancelled run, a hand edit or plain damage leave
    // them. None may crash, hang or allocate beyond the file's size.
    void readingJournals_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("names");    // expected now (field 2)
        QTest::addColumn<QStringList>("newNames"); // to restore (field 3)
        QTest::addColumn<bool>("renameEnabled");
        QTest::addColumn<QString>("message"); // the start of the OK message; empty: none

        const QStringList none;
        QTest::newRow("finished run of three")
            << QByteArray("2\r\n\"/t/\",\"T_1.jpg\",\"a.jpg\"\r\n\"/t/\",\"b.txt\",\"b.txt\"\r\n"
                          "\"/t/\",\"T_3.jpg\",\"c.jpg\"\r\n")
            << 2 << QStringList(3, u"/t/"_s) << QStringList{u"T_1.jpg"_s, u"b.txt"_s, u"T_3.jpg"_s}
            << QStringList{u"a.jpg"_s, u"b.txt"_s, u"c.jpg"_s} << true << "";
        QTest::newRow("cancelled run: the items read can be restored")
            << QByteArray("4\r\n\"/t/\",\"n\",\"o\"\r\n") << 0 << QStringList{u"/t/"_s}
            << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << QString(u"The run of this journal stopped after 1 of its 5 items"_s);
        QTest::newRow("line 1 is -1")
            << QByteArray("-1\r\n") << -1 << none << none << none << true << "";
        QTest::newRow("empty file") << QByteArray() << -1 << none << none << none << false
                                    << QString::number(ENODATA) + u"\r\nLine 1"_s;
        QTest::newRow("no number on line 1")
            << QByteArray("two\r\n\"/t/\",\"n\",\"o\"\r\n") << -1 << none << none << none << false
            << QString::number(EBADMSG) + u"\r\nLine 1 of the journal holds no item count"_s;
        // Lines after the announced items are not taken, and the user is told.
        const QString unread = u"Line 1 of this journal announces "_s;
        QTest::newRow("line 1 below -1 reads as -1, the line after it is named")
            << QByteArray("-7\r\n\"/t/\",\"n\",\"o\"\r\n") << -1 << none << none << none << false
            << unread + u"0 items, and the 1 lines that follow them were not read"_s;
        QTest::newRow("line 1 is -1 with items after it")
            << QByteArray("-1\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"m\",\"p\"\r\n\r\n") << -1 << none
            << none << none << false
            << unread + u"0 items, and the 2 lines that follow them were not read"_s;
        QTest::newRow("line 1 announces fewer items than follow")
            << QByteArray("0\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"m\",\"p\"\r\n\"/t/\",\"q\",\"r\"")
            << 0 << QStringList{u"/t/"_s} << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << unread + u"1 items, and the 2 lines that follow them were not read"_s;
        QTest::newRow("count below 32 bits")
            << QByteArray("-99999999999\r\n") << -1 << none << none << none << false
            << QString::number(EBADMSG) + u"\r\n"_s;
        QTest::newRow("count beyond 32 bits")
            << QByteArray("99999999999\r\n\"/t/\",\"n\",\"o\"\r\n") << -1 << none << none << none
            << false << QString::number(EBADMSG) + u"\r\n"_s;
        QTest::newRow("huge count, one item")
            << QByteArray("2147483647\r\n\"/t/\",\"n\",\"o\"\r\n") << 0 << QStringList{u"/t/"_s}
            << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << QString(u"The run of this journal stopped after 1 of its 2147483648 items"_s);
        QTest::newRow("item cut inside a quoted field")
            << QByteArray("1\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"m") << 0 << QStringList{u"/t/"_s}
            << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << QString::number(EBADMSG) + u"\r\nA quoted field is not closed"_s;
        QTest::newRow("binary garbage") << QByteArray(4096, '\0') << -1 << none << none << none
                                        << false << QString::number(EBADMSG) + u"\r\n"_s;
        QTest::newRow("a folder holding a comma")
            << QByteArray("0\r\n\"/a,b/\",\"n,1\",\"o\"\r\n") << 0 << QStringList{u"/a,b/"_s}
            << QStringList{u"n,1"_s} << QStringList{u"o"_s} << true << "";
        QTest::newRow("doubled quotes and a line break")
            << QByteArray("0\r\n\"/t/\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n") << 0
            << QStringList{u"/t/"_s} << QStringList{u"say \"hi\""_s}
            << QStringList{u"two\r\nlines"_s} << true << "";
        QTest::newRow("edited by hand: bare fields, LF line ends, no last line end")
            << QByteArray("1\n/t/,n,o\n\"/u/\" ,\"m\",\"p\"") << 1
            << QStringList{u"/t/"_s, u"/u/"_s} << QStringList{u"n"_s, u"m"_s}
            << QStringList{u"o"_s, u"p"_s} << true << "";
        QTest::newRow("saved by an editor with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "0\r\n\"/t/\",\"n\",\"o\"\r\n")
            << 0 << QStringList{u"/t/"_s} << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << "";
        // Decoded, the bytes would name the file whose name holds U+FFFD.
        QTest::newRow("a name that is not UTF-8 ends the journal before it")
            << QByteArray("1\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"x\xFF\",\"y\"\r\n") << 0
            << QStringList{u"/t/"_s} << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << QString::number(EILSEQ) + u"\r\nA field is not valid UTF-8 text"_s;
        QTest::newRow("a bare field that is not UTF-8")
            << QByteArray("0\r\n/t/,x\xC3,y\r\n") << -1 << none << none << none << false
            << QString::number(EILSEQ) + u"\r\nA field is not valid UTF-8 text"_s;
        QTest::newRow("a line with the number of its file")
            << QByteArray("0\r\n\"/t/\",\"n\",\"o\",1234567\r\n") << 0 << QStringList{u"/t/"_s}
            << QStringList{u"n"_s} << QStringList{u"o"_s} << true << "";

        // Edited by hand or made to harm: the line is refused and named, and
        // the items before it can still be restored.
        const QByteArray good = "2\r\n\"/t/\",\"n\",\"o\"\r\n";
        const QString refused =
            QString::number(EINVAL) + u"\r\nLine 3 of the journal cannot be used"_s;
        // The NUL sits inside the array, so sizeof - 1 keeps it and drops only the terminator;
        // building from the bare pointer would stop at the NUL.
        static const char nulGiven[] = "\"/t/\",\"a\0-old.txt\",\"y\"";
        static const char nulPrior[] = "\"/t/\",\"y\",\"a\0-old.txt\"";
        const QList<QPair<const char*, QByteArray>> hostile{
            {"a NUL in the name the file bears", QByteArray(nulGiven, sizeof nulGiven - 1)},
            {"a NUL in the name to restore", QByteArray(nulPrior, sizeof nulPrior - 1)},
            {"an empty folder", "\"\",\"StringList.txt\",\"y\""},
            {"a relative folder", "\"t/\",\"n\",\"o\""},
            {"a folder with .. in it", "\"/t/../etc/\",\"n\",\"o\""},
            {"a folder with an empty part", "\"/t//u/\",\"n\",\"o\""},
            {"a name to restore that leaves the folder", "\"/t/\",\"n\",\"../o\""},
            {"a name to restore of 256 bytes", "\"/t/\",\"n\",\"" + QByteArray(256, 'o') + "\""},
            // The name the file bears passes the same checks.
            {"a name the file bears that leaves the folder", "\"/t/\",\"../n\",\"o\""},
            {"a name the file bears that is a path", "\"/t/\",\"/\",\"o\""},
            {"a name the file bears of \".\"", "\"/t/\",\".\",\"o\""},
            {"a name the file bears of \"..\"", "\"/t/\",\"..\",\"o\""},
            {"an empty name the file bears", "\"/t/\",\"\",\"o\""},
            {"a name the file bears of 256 bytes",
             "\"/t/\",\"" + QByteArray(256, 'n') + "\",\"o\""},
        };
        for (const auto& [label, line] : hostile)
            QTest::newRow(label) << good + line + "\r\n"
                                 << 0 << QStringList{u"/t/"_s} << QStringList{u"n"_s}
                                 << QStringList{u"o"_s} << true << refused;
        QTest::newRow("a field of 10 MB is refused before it is read")
            << good + "\"/t/\",\"" + QByteArray(10 << 20, 'x') + "\",\"o\"\r\n"
            << 0 << QStringList{u"/t/"_s} << QStringList{u"n"_s} << QStringList{u"o"_s} << true
            << QString::number(ENAMETOOLONG) + u"\r\nA field holds more than"_s;
    }
    void readingJournals() {
        QFETCH(QByteArray, content);
        QFETCH(int, lastIndex);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, names);
        QFETCH(QStringList, newNames);
        QFETCH(bool, renameEnabled);
        QFETCH(QString, message);

        Fixture fx;
        writeBytes(fx.platform.folder + u"Log x.txt"_s, content);
        CalvexMain& w = fx.open();
        // Rename is turned on and ListIn holds "stale" beforehand, so each row shows that the load
        // sets the button and empties the list.
        w.DoRename->setEnabled(true);
        w.ListIn->addLines(QStringList{u"stale"_s});
        // Written by hand, without identities: the items are restored by
        // their names when the user says so.
        fx.platform.defaultAnswer = Answer::No;
        chooseJournal(w, u"Log x.txt"_s);
        // Yes/no prompts are counted apart from messages; each row's message is matched only by
        // the start of its text.
        QVERIFY(fx.platform.yesNoCount() <= 1);
        QList<ScriptedPlatform::Prompt> messages;
        for (const ScriptedPlatform::Prompt& p : std::as_const(fx.platform.prompts))
            if (!p.yesNo)
                messages.append(p);

        QCOMPARE(w.worklist().lastIndex(), lastIndex);
        QCOMPARE(w.worklist().folders(), folders);
        QCOMPARE(w.worklist().names(), names);
        QCOMPARE(w.worklist().newNames(), newNames);
        QCOMPARE(w.worklist().fullPaths().size(), folders.size());
        for (int i = 0; i < folders.size(); ++i)
            QCOMPARE(w.worklist().fullPaths()[i], folders[i] + names[i]);
        QCOMPARE(w.DoRename->isEnabled(), renameEnabled);
        QCOMPARE(w.ListIn->lines().contains(u"stale"_s), false);
        if (message.isEmpty()) {
            QCOMPARE(messages.size(), 0);
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].text.startsWith(message), qPrintable(messages[0].text));
        }
        QVERIFY(!w.RefreshBusy);
    }

    // Journals of earlier versions hold the names their runs refused. Where
    // the companion shows that Calvex wrote such a line, its item keeps its
    // name; without the companion the line is refused as any other.
    void refusedNamesOfAnEarlierRun_data() {
        QTest::addColumn<bool>("companion");
        QTest::newRow("with its companion: the items keep their names") << true;
        QTest::newRow("without it: the line is refused") << false;
    }
    void refusedNamesOfAnEarlierRun() {
        QFETCH(bool, companion);
        Fixture fx;
        const QString folder = fx.filesFolder();
        fx.makeFile(u"b"_s);
        fx.makeFile(u"c"_s);
        FileIdentity b, c;
        QVERIFY(fx.platform.fileIdentity(folder + u"b"_s, b));
        QVERIFY(fx.platform.fileIdentity(folder + u"c"_s, c));
        // JournalWriter writes a journal as a run would; passing an identity with a line records
        // that identity in the companion file next to the journal.
        JournalWriter earlier(fx.platform);
        QVERIFY(earlier.create(fx.platform.folder, QDateTime(QDate(2026, 1, 2), QTime(3, 4))).ok());
        QVERIFY(earlier.writeLine("1\r\n").ok());
        // ".." and "sub/c" as names borne now would fail the name checks, as the row without the
        // companion shows.
        QVERIFY(earlier.writeLine(journalItemLine(folder, u".."_s, u"b"_s), &b).ok());
        QVERIFY(earlier.writeLine(journalItemLine(folder, u"sub/c"_s, u"c"_s), &c).ok());
        const QString journal = earlier.path();
        QVERIFY(earlier.close().ok());
        if (!companion)
            QVERIFY(QFile::remove(identityFilePath(journal)));
        CalvexMain& w = fx.open();
        fx.platform.defaultAnswer = Answer::Yes;
        chooseJournal(w, QFileInfo(journal).fileName());
        QStringList messages;
        for (const ScriptedPlatform::Prompt& p : std::as_const(fx.platform.prompts))
            if (!p.yesNo)
                messages.append(p.text);
        if (companion) {
            QCOMPARE(messages, QStringList{});
            // With the companion both items are loaded, and names and newNames alike read b and c.
            QCOMPARE(w.worklist().names(), (QStringList{u"b"_s, u"c"_s}));
            QCOMPARE(w.worklist().newNames(), (QStringList{u"b"_s, u"c"_s}));
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(u"Line 2 of the journal cannot be used"_s),
                     qPrintable(messages[0]));
            // The refused line is the first item, so nothing comes before it to load.
            QCOMPARE(w.worklist().lastIndex(), -1);
        }
    }

    // An item whose rename failed because another file bore its new name:
    // the restore never renames that other file, and when the item's own file
    // is still in place, nothing is asked.
    void restoreLeavesAnotherFileAlone_data() {
        QTest::addColumn<bool>("movedByHand");
        QTest::newRow("the item's file still in place") << false;
        QTest::newRow("the item's file renamed by hand since") << true;
    }
    void restoreLeavesAnotherFileAlone() {
        QFETCH(bool, movedByHand);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString f = fx.filesFolder();
        fx.makeFile(u"b"_s, "the other file");
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        // Yes confirms the run, and No answers the prompt that follows the failed rename, since
        // "b" is taken by another file.
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(w.ListIn->lines(), QStringList{u"[Error ] b"_s});
        if (movedByHand)
            QVERIFY(QFile::rename(f + u"a"_s, f + u"a by hand"_s));
        const QStringList files = filesIn(f);

        fx.platform.prompts.clear();
        // This is the journal written by the run above.
        chooseJournal(w, u"Log 2026.01.02 - 03.04.05.txt"_s);
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        QCOMPARE(filesIn(f), files);
        QCOMPARE(fileBytes(f + u"b"_s), QByteArray("the other file"));
        // The confirmation is always asked; a second prompt comes only when the file under "a" is
        // not the one the run saw.
        QCOMPARE(fx.platform.yesNoCount(), movedByHand ? 2 : 1);
        if (movedByHand)
            QVERIFY2(fx.platform.prompts.last().text.contains(u"is not the file that the run"_s),
                     qPrintable(fx.platform.prompts.last().text));
        // The untouched item shows a blank mark; the one renamed by hand shows an error.
        QCOMPARE(w.ListIn->lines(), QStringList{movedByHand ? u"[Error ] a"_s : u"[      ] a"_s});
    }

    // A restore large enough for its files to be checked on two threads at
    // once: the files replaced since the run, early and late in the worklist,
    // are left alone and reported, every other file gets its name back.
    void largeRestoreLeavesReplacedFilesAlone() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString f = fx.filesFolder();
        // 3000 items are enough for the restore to check its files on two threads.
        const int count = 3000;
        const QStringList before = numberedNames(QStringLiteral("a"), count, 4);
        const QStringList after = numberedNames(QStringLiteral("b"), count, 4);
        loadWorklist(fx, before, after);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QVERIFY(QFile::exists(f + after.first()) && QFile::exists(f + after.last()));
        // Another file in the place of two of the run's: the run never renamed it.
        const QList<int> replaced{7, count - 20};
        for (const int k : replaced) {
            // Removing the file and making a new one under the same name gives a different file in
            // the run's place.
            QVERIFY(QFile::remove(f + after[k]));
            fx.makeFile(after[k], "another file");
        }

        fx.platform.prompts.clear();
        chooseJournal(w, journalsIn(fx).value(0));
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No; // go on past each refusal
        w.DoRename_Click();
        for (int k = 0; k < count; ++k) {
            const bool left = replaced.contains(k);
            // Each replaced item keeps the other file under its new name; every other item is back
            // under its old name.
            QVERIFY2(QFile::exists(f + (left ? after[k] : before[k])), qPrintable(before[k]));
            QVERIFY(!QFile::exists(f + (left ? before[k] : after[k])));
        }
        for (const int k : replaced)
            QCOMPARE(fileBytes(f + after[k]), QByteArray("another file"));
        int refusals = 0;
        for (const auto& prompt : fx.platform.prompts)
            refusals += prompt.text.contains(QLatin1String("is not the file that the run"));
        // Each replaced file gives exactly one refusal prompt, wherever it lies in the worklist.
        QCOMPARE(refusals, replaced.size());
    }

    // A restore after the run's folder was swapped for another that holds
    // files of the same names: none of them is a file the run renamed, each
    // is refused for the same reason in the same folder, and two answers do
    // for them all.
    void restoreAfterAFolderSwapAsksOnce() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString f = fx.filesFolder();
        const int count = 40;
        const QStringList before = numberedNames(QStringLiteral("a"), count, 2);
        const QStringList after = numberedNames(QStringLiteral("b"), count, 2);
        loadWorklist(fx, before, after);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(f), after);
        const QString runFolder = fx.dataDir.path() + QStringLiteral("/the run's folder/");
        // The run's folder is moved aside whole, and a new folder under the old path gets files
        // with the same names.
        QVERIFY(QDir().rename(f, runFolder));
        QVERIFY(QDir().mkpath(f));
        for (const QString& name : after)
            writeBytes(f + name, "another file");

        chooseJournal(w, journalsIn(fx).value(0));
        fx.platform.prompts.clear();
        // Yes confirms, No answers the first refusal, and NoToAll the second; no prompt follows
        // after that.
        fx.platform.queueAnswers({Answer::Yes, Answer::No, Answer::NoToAll});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        QCOMPARE(filesIn(f), after);
        // Neither the new files nor the run's own files in the moved folder are renamed.
        QCOMPARE(filesIn(runFolder), after);
        for (const QString& name : after)
            QCOMPARE(fileBytes(f + name), QByteArray("another file"));
        QCOMPARE(fx.platform.yesNoCount(), 3);
        QCOMPARE(fx.platform.noToAllCount(), 1);
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k)
            if (fx.platform.prompts[k].yesNo)
                QVERIFY2(fx.platform.prompts[k].text.contains(u"is not the file that the run"_s),
                         qPrintable(fx.platform.prompts[k].text));
        QCOMPARE(w.ListIn->lines().filter(QStringLiteral("[Error ] a")).size(), count);
        QCOMPARE(fx.platform.okCount(), 1);
        // The closing OK message carries count - 2, here 38, which matches the items left after
        // the two refusals that were asked about.
        QVERIFY(fx.platform.prompts.last().text.contains(QStringLiteral(": %1.").arg(count - 2)));
    }

    // Choosing a journal lists its folder once: the listing that finds the
    // run's files also shows which are missing and which names are taken. The
    // next preview lists the folder again, and shows the same.
    void choosingAJournalListsItsFolderOnce() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString f = fx.filesFolder();
        // Deleting g009 makes item 9 missing, and making f005 takes the name that item 5 would get
        // back.
        const int n = 300; // enough names for their folder to be listed
        loadWorklist(fx, numberedNames(u"f"_s, n, 3), numberedNames(u"g"_s, n, 3));
        w.DoRename_Click();
        QVERIFY(QFile::remove(f + u"g009"_s));
        fx.makeFile(u"f005"_s); // the name item 5 would get back is taken since

        using Op = ScriptedPlatform::Op;
        auto shown = [&w] {
            // ListIn lines come first, then ListOut lines, then one warning per ListOut row, so
            // index 9 is item 9's input line and 2 * n + 5 is row 5's warning.
            QStringList lines = w.ListIn->lines() + w.ListOut->lines();
            for (int row = 0; row < w.ListOut->count(); ++row)
                lines << w.ListOut->lineModel()->warning(row);
            return lines;
        };
        fx.platform.resetCalls();
        chooseJournal(w, u"Log 2026.01.02 - 03.04.05.txt"_s);
        QCOMPARE(fx.platform.calls(Op::FileIdsInFolder), 1);
        // The one FileIdsInFolder listing answers both which files are missing and which names are
        // taken, so NamesInFolder is not called.
        QCOMPARE(fx.platform.calls(Op::NamesInFolder), 0);
        const QStringList chosen = shown();
        QCOMPARE(chosen.at(9), missingFileLine(9, u"g009"_s));
        QCOMPARE(chosen.at(2 * n + 5),
                 u"A file that is not renamed in this run already bears this name: "_s + f +
                     u"f005"_s);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 1);

        fx.platform.resetCalls();
        w.DoPreview_Click();
        // Preview lists the folder by ids and by names, and what it shows matches what the choice
        // showed.
        QCOMPARE(fx.platform.calls(Op::FileIdsInFolder), 1);
        QCOMPARE(fx.platform.calls(Op::NamesInFolder), 1);
        QCOMPARE(shown(), chosen);
    }

    // Random bytes after a count: every read ends, within the file.
    void randomDamageNeverCrashes() {
        Fixture fx;
        const QString path = fx.platform.folder + u"Log r.txt"_s;
        // A fixed seed makes the 300 rounds the same on every run.
        QRandomGenerator random(20260102);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = QByteArray::number(random.bounded(-3, 1000)) + "\r\n";
            const int size = random.bounded(0, 2000);
            for (int k = 0; k < size; ++k) {
                // Mostly the bytes that matter to the reader.
                static const char special[] = {'"', ',', '\r', '\n', 'a', '/', '\0'};
                // Two bytes in three come from special, the seven bytes that drive quoting,
                // fields, lines, paths and NUL handling; the rest are any byte.
                bytes.append(random.bounded(3) ? special[random.bounded(7)]
                                               : char(random.bounded(256)));
            }
            writeBytes(path, bytes);
            JournalContents journal;
            const Outcome r = readJournal(fx.platform, fx.platform, path, journal);
            QVERIFY(journal.items() <= bytes.size() / 3);
            QVERIFY(r.ok() || !r.description().isEmpty());
            if (r.ok())
                QCOMPARE(journal.items(), journal.announced + 1);
        }
    }

    // Line 1 below -1 loads nothing and says nothing, like -1: the worklist
    // shown before is gone, and Rename, though still enabled, has no item to
    // act on and asks nothing.
    void countBelowMinusOneEmptiesTheWorklist() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log x.txt"_s, "-5\r\n");
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        w.DoPreview_Click();
        // Before the choice Rename is on and the preview shows rows, so their clearing is visible.
        QVERIFY(w.DoRename->isEnabled());
        QVERIFY(w.ListOut->count() > 0);
        chooseJournal(w, u"Log x.txt"_s);
        QCOMPARE(fx.platform.prompts.size(), 0);
        QCOMPARE(w.worklist().lastIndex(), -1);
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QVERIFY(w.DoRename->isEnabled());

        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 0);
        // The empty run writes no new journal and renames nothing.
        QCOMPARE(journalsIn(fx), QStringList{u"Log x.txt"_s});
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{u"a"_s});
    }

    void unreadableJournalLeavesTheWorklist() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log x.txt"_s, "0\r\n\"/t/\",\"n\",\"o\"\r\n");
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        fx.platform.failOn(ScriptedPlatform::Op::ReadFile, Failure{EACCES, u"Permission denied"_s},
                           1, 0, u"Log x.txt"_s);
        chooseJournal(w, u"Log x.txt"_s);
        QCOMPARE(fx.platform.okCount(), 1);
        QCOMPARE(fx.platform.prompts[0].text, QString(u"13\r\nPermission denied"_s));
        // The failed read keeps the worklist loaded before, yet turns Rename off.
        QCOMPARE(w.worklist().lastIndex(), 0);
        QCOMPARE(w.worklist().names(), QStringList{u"a"_s});
        QVERIFY(!w.DoRename->isEnabled());
    }

    // Ctrl+Z: Restore mode with the newest journal chosen and loaded; Rename
    // still asks before it undoes the run.
    void ctrlZOffersTheNewestRunForUndo() {
        Fixture fx;
        const QString d = fx.platform.folder, f = fx.filesFolder();
        // A name that fits the list but is no run's journal must not be the one Ctrl+Z picks.
        writeBytes(d + u"Log notes.txt"_s, "-1\r\n"); // listed, but no run's journal
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two runs in the same second: the second journal is "... (2)".
        fx.drop({fx.makeFile(u"IMG_1.jpg"_s), fx.makeFile(u"IMG_2.jpg"_s)});
        w.TxFrom->setText(u"IMG_"_s);
        // The first run strips "IMG_", giving 1.jpg and 2.jpg; the second renames 1.jpg to one.jpg
        // and writes the second journal in the same second.
        w.DoRename_Click();
        fx.drop({f + u"1.jpg"_s});
        w.TxFrom->setText(u"1"_s);
        w.TxTo->setText(u"one"_s);
        w.DoRename_Click();
        QCOMPARE(filesIn(f), QStringList({u"2.jpg"_s, u"one.jpg"_s}));
        fx.platform.prompts.clear();

        w.activateWindow();
        // The shortcut reaches the window only while it is active.
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        QVERIFY(w.ComboRestore->isEnabled());
        // The newest journal, the "(2)" copy, is chosen, and its single item is loaded without a
        // prompt.
        QCOMPARE(w.ComboRestore->currentText(), QString(u"Log 2026.01.02 - 03.04.05 (2).txt"_s));
        QCOMPARE(w.worklist().names(), QStringList({u"one.jpg"_s}));
        QCOMPARE(w.worklist().newNames(), QStringList({u"1.jpg"_s}));
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(fx.platform.prompts.size(), 0);

        fx.platform.queueAnswers({Answer::No});
        // Alt+R presses Rename; the queued No turns down the confirmation, so no file moves.
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(fx.platform.prompts.last().text, QString(u"Confirm file rename?"_s));
        QCOMPARE(filesIn(f), QStringList({u"2.jpg"_s, u"one.jpg"_s}));
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        // The second press has no queued answer, and one.jpg gets its name 1.jpg back.
        QCOMPARE(filesIn(f), QStringList({u"1.jpg"_s, u"2.jpg"_s}));
    }

    void ctrlZWithoutJournalsOnlyChangesTheMode() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"Log notes.txt"_s, "-1\r\n");
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile(u"a.txt"_s)});
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        // With no journal of a run, Ctrl+Z checks Restore but chooses nothing and keeps the
        // dropped worklist.
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QCOMPARE(w.worklist().names(), QStringList({u"a.txt"_s}));
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    // In a text box Ctrl+Z undoes typing, and the mode stays.
    void ctrlZInATextBoxUndoesTyping() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.TxTo->setFocus();
        QTRY_VERIFY(w.TxTo->hasFocus());
        QTest::keyClicks(w.TxTo, u"xy"_s);
        QTest::keyClick(w.TxTo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptReplace->isChecked());
        // Ctrl+Z went to the text box: the typing is undone, and OptReplace stays checked.
        QVERIFY(w.TxTo->text() != u"xy"_s);
    }
};

QTEST_MAIN(RestoreTest)
#include "test_restore.moc"
