#include "journal/JournalReader.h"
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

class RestoreTest : public QObject {
    Q_OBJECT
private slots:
    void startupListsJournalsSortedWithNothingSelected() {
        Fixture fx;
        const QString d = fx.platform.folder;
        for (const char* name : {"Log b.txt", "Log a (10).txt", "Log a (2).txt", "Log a.txt",
                                 "log c.txt", "Log d.TXT", "Other.txt"})
            writeBytes(d + name, "-1\r\n");
        QDir(d).mkdir("Log folder.txt");
        CalvexMain& w = fx.open();
        QStringList items;
        for (int i = 0; i < w.ComboRestore->count(); ++i)
            items << w.ComboRestore->itemText(i);
        QCOMPARE(items, QStringList({"Log a.txt", "Log a (2).txt", "Log a (10).txt", "Log b.txt"}));
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QCOMPARE(fx.platform.prompts.size(), 0);
        QCOMPARE(QDir::currentPath() + "/", d);
    }

    // The selection is kept by position; setting it loads nothing.
    void refreshKeepsThePositionAndLoadsNothing() {
        Fixture fx;
        const QString d = fx.platform.folder;
        writeBytes(d + "Log b.txt", "-1\r\n");
        writeBytes(d + "Log c.txt", "-1\r\n");
        CalvexMain& w = fx.open();
        w.ComboRestore->setCurrentIndex(1);
        writeBytes(d + "Log a.txt", "-1\r\n");
        fx.platform.resetCalls();
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 3);
        QCOMPARE(w.ComboRestore->currentIndex(), 1);
        QCOMPARE(w.ComboRestore->currentText(), QString("Log b.txt"));
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ReadFile), 0);
        QVERIFY(!w.RefreshBusy);

        // Journals removed behind the program's back: nothing stays selected.
        w.ComboRestore->setCurrentIndex(2);
        QFile::remove(d + "Log a.txt");
        QFile::remove(d + "Log b.txt");
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 1);
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
    }

    void choosingDuringARefreshDoesNothing() {
        Fixture fx;
        writeBytes(fx.platform.folder + "Log a.txt", "0\r\n\"/x/\",\"b\",\"a\"\r\n");
        CalvexMain& w = fx.open();
        w.RefreshBusy = true;
        fx.platform.resetCalls();
        chooseJournal(w, "Log a.txt");
        QCOMPARE(w.LastIndex, -1);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ReadFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::ListFiles), 0);
    }

    // A failing refresh is reported with OK, and the list keeps working.
    void refreshFailureIsReportedAndTheListKeepsWorking() {
        Fixture fx;
        writeBytes(fx.platform.folder + "Log a.txt", "0\r\n\"/x/\",\"b\",\"a\"\r\n");
        fx.platform.failOn(ScriptedPlatform::Op::ListFiles, Failure{EIO, "Input/output error"}, 1);
        CalvexMain& w = fx.open(); // the startup refresh fails
        QCOMPARE(fx.platform.okCount(), 1);
        QCOMPARE(fx.platform.prompts[0].text, QString("5\r\nInput/output error"));
        QVERIFY(!w.RefreshBusy);
        w.UpdateStoredLists();
        QCOMPARE(w.ComboRestore->count(), 1);

        fx.platform.failOn(ScriptedPlatform::Op::ListFiles, Failure{EIO, "Input/output error"}, 1);
        w.DoRename->setEnabled(true);
        chooseJournal(w, "Log a.txt");
        QCOMPARE(fx.platform.okCount(), 2);
        QVERIFY(!w.DoRename->isEnabled());
        QCOMPARE(w.LastIndex, -1);
        QVERIFY(!w.RefreshBusy);
        QCOMPARE(w.ComboRestore->count(), 1); // still offered

        chooseJournal(w, "Log a.txt");
        QCOMPARE(fx.platform.okCount(), 2);
        QCOMPARE(w.LastIndex, 0);
        QCOMPARE(w.FullPaths, QStringList{"/x/b"});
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
            << 2 << QStringList(3, "/t/") << QStringList{"T_1.jpg", "b.txt", "T_3.jpg"}
            << QStringList{"a.jpg", "b.txt", "c.jpg"} << true << "";
        QTest::newRow("cancelled run: the items read can be restored")
            << QByteArray("4\r\n\"/t/\",\"n\",\"o\"\r\n") << 0 << QStringList{"/t/"}
            << QStringList{"n"} << QStringList{"o"} << true
            << QString::number(ENODATA) + "\r\nRead past the end of the file: the journal ends "
                                          "after 1 of its 5 items";
        QTest::newRow("line 1 is -1")
            << QByteArray("-1\r\n") << -1 << none << none << none << true << "";
        QTest::newRow("empty file") << QByteArray() << -1 << none << none << none << false
                                    << QString::number(ENODATA) + "\r\nLine 1";
        QTest::newRow("no number on line 1")
            << QByteArray("two\r\n\"/t/\",\"n\",\"o\"\r\n") << -1 << none << none << none << false
            << QString::number(EBADMSG) + "\r\nLine 1 of the journal holds no item count";
        QTest::newRow("negative count") << QByteArray("-7\r\n") << -1 << none << none << none
                                        << false << QString::number(EBADMSG) + "\r\n";
        QTest::newRow("count beyond 32 bits")
            << QByteArray("99999999999\r\n\"/t/\",\"n\",\"o\"\r\n") << -1 << none << none << none
            << false << QString::number(EBADMSG) + "\r\n";
        QTest::newRow("huge count, one item")
            << QByteArray("2147483647\r\n\"/t/\",\"n\",\"o\"\r\n") << 0 << QStringList{"/t/"}
            << QStringList{"n"} << QStringList{"o"} << true << QString::number(ENODATA) + "\r\n";
        QTest::newRow("item cut inside a quoted field")
            << QByteArray("1\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"m") << 0 << QStringList{"/t/"}
            << QStringList{"n"} << QStringList{"o"} << true
            << QString::number(EBADMSG) + "\r\nA quoted field is not closed";
        QTest::newRow("binary garbage") << QByteArray(4096, '\0') << -1 << none << none << none
                                        << false << QString::number(EBADMSG) + "\r\n";
        QTest::newRow("a folder holding a comma")
            << QByteArray("0\r\n\"/a,b/\",\"n,1\",\"o\"\r\n") << 0 << QStringList{"/a,b/"}
            << QStringList{"n,1"} << QStringList{"o"} << true << "";
        QTest::newRow("doubled quotes and a line break")
            << QByteArray("0\r\n\"/t/\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n") << 0
            << QStringList{"/t/"} << QStringList{"say \"hi\""} << QStringList{"two\r\nlines"}
            << true << "";
        QTest::newRow("edited by hand: bare fields, LF line ends, no last line end")
            << QByteArray("1\n/t/,n,o\n\"/u/\" ,\"m\",\"p\"") << 1 << QStringList{"/t/", "/u/"}
            << QStringList{"n", "m"} << QStringList{"o", "p"} << true << "";
        QTest::newRow("saved by an editor with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF" "0\r\n\"/t/\",\"n\",\"o\"\r\n") << 0 << QStringList{"/t/"}
            << QStringList{"n"} << QStringList{"o"} << true << "";
        // Decoded, the bytes would name the file whose name holds U+FFFD.
        QTest::newRow("a name that is not UTF-8 ends the journal before it")
            << QByteArray("1\r\n\"/t/\",\"n\",\"o\"\r\n\"/t/\",\"x\xFF\",\"y\"\r\n") << 0
            << QStringList{"/t/"} << QStringList{"n"} << QStringList{"o"} << true
            << QString::number(EILSEQ) + "\r\nA field is not valid UTF-8 text";
        QTest::newRow("a bare field that is not UTF-8")
            << QByteArray("0\r\n/t/,x\xC3,y\r\n") << -1 << none << none << none << false
            << QString::number(EILSEQ) + "\r\nA field is not valid UTF-8 text";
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
        writeBytes(fx.platform.folder + "Log x.txt", content);
        CalvexMain& w = fx.open();
        w.DoRename->setEnabled(true);
        w.ListIn->addLine("stale");
        chooseJournal(w, "Log x.txt");

        QCOMPARE(w.LastIndex, lastIndex);
        QCOMPARE(w.Folders, folders);
        QCOMPARE(w.Names, names);
        QCOMPARE(w.NewNames, newNames);
        QCOMPARE(w.FullPaths.size(), folders.size());
        for (int i = 0; i < folders.size(); ++i)
            QCOMPARE(w.FullPaths[i], folders[i] + names[i]);
        QCOMPARE(w.DoRename->isEnabled(), renameEnabled);
        QCOMPARE(w.ListIn->lines().contains("stale"), false);
        if (message.isEmpty()) {
            QCOMPARE(fx.platform.prompts.size(), 0);
        } else {
            QCOMPARE(fx.platform.okCount(), 1);
            QVERIFY2(fx.platform.prompts[0].text.startsWith(message),
                     qPrintable(fx.platform.prompts[0].text));
        }
        QVERIFY(!w.RefreshBusy);
    }

    // Random bytes after a count: every read ends, within the file.
    void randomDamageNeverCrashes() {
        Fixture fx;
        const QString path = fx.platform.folder + "Log r.txt";
        QRandomGenerator random(20260102);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = QByteArray::number(random.bounded(-3, 1000)) + "\r\n";
            const int size = random.bounded(0, 2000);
            for (int k = 0; k < size; ++k) {
                // Mostly the bytes that matter to the reader.
                static const char special[] = {'"', ',', '\r', '\n', 'a', '/', '\0'};
                bytes.append(random.bounded(3) ? special[random.bounded(7)]
                                               : char(random.bounded(256)));
            }
            writeBytes(path, bytes);
            JournalContents journal;
            const Outcome r = readJournal(fx.platform, path, journal);
            QVERIFY(journal.items() <= bytes.size() / 3);
            QVERIFY(r.ok() || !r.description().isEmpty());
            if (r.ok())
                QCOMPARE(journal.items(), journal.announced + 1);
        }
    }

    void unreadableJournalLeavesTheWorklist() {
        Fixture fx;
        writeBytes(fx.platform.folder + "Log x.txt", "0\r\n\"/t/\",\"n\",\"o\"\r\n");
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a"}, {"b"});
        fx.platform.failOn(ScriptedPlatform::Op::ReadFile, Failure{EACCES, "Permission denied"}, 1,
                           0, "Log x.txt");
        chooseJournal(w, "Log x.txt");
        QCOMPARE(fx.platform.okCount(), 1);
        QCOMPARE(fx.platform.prompts[0].text, QString("13\r\nPermission denied"));
        QCOMPARE(w.LastIndex, 0);
        QCOMPARE(w.Names, QStringList{"a"});
        QVERIFY(!w.DoRename->isEnabled());
    }

    // Ctrl+Z: Restore mode with the newest journal chosen and loaded; Rename
    // still asks before it undoes the run.
    void ctrlZOffersTheNewestRunForUndo() {
        Fixture fx;
        const QString d = fx.platform.folder, f = fx.filesFolder();
        writeBytes(d + "Log notes.txt", "-1\r\n"); // listed, but no run's journal
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two runs in the same second: the second journal is "... (2)".
        fx.drop({fx.makeFile("IMG_1.jpg"), fx.makeFile("IMG_2.jpg")});
        w.TxFrom->setText("IMG_");
        w.DoRename_Click();
        fx.drop({f + "1.jpg"});
        w.TxFrom->setText("1");
        w.TxTo->setText("one");
        w.DoRename_Click();
        QCOMPARE(filesIn(f), QStringList({"2.jpg", "one.jpg"}));
        fx.platform.prompts.clear();

        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        QVERIFY(w.ComboRestore->isEnabled());
        QCOMPARE(w.ComboRestore->currentText(), QString("Log 2026.01.02 - 03.04.05 (2).txt"));
        QCOMPARE(w.Names, QStringList({"one.jpg"}));
        QCOMPARE(w.NewNames, QStringList({"1.jpg"}));
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(fx.platform.prompts.size(), 0);

        fx.platform.queueAnswers({Answer::No});
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(fx.platform.prompts.last().text, QString("Confirm file rename?"));
        QCOMPARE(filesIn(f), QStringList({"2.jpg", "one.jpg"}));
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(filesIn(f), QStringList({"1.jpg", "2.jpg"}));
    }

    void ctrlZWithoutJournalsOnlyChangesTheMode() {
        Fixture fx;
        writeBytes(fx.platform.folder + "Log notes.txt", "-1\r\n");
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile("a.txt")});
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(w.ComboRestore->currentIndex(), -1);
        QCOMPARE(w.Names, QStringList({"a.txt"}));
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
        QTest::keyClicks(w.TxTo, "xy");
        QTest::keyClick(w.TxTo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptReplace->isChecked());
        QVERIFY(w.TxTo->text() != "xy");
    }
};

QTEST_MAIN(RestoreTest)
#include "test_restore.moc"
