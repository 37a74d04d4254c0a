#include "journal/IdentityFile.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "journal/RenameRun.h"
#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <limits>
#include <sys/stat.h>

using namespace calvex;
using namespace calvex::test;

namespace {

const QString kJournal = QStringLiteral("Log 2026.01.02 - 03.04.05.txt");

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// "F" in an expected journal line stands for the files folder, and a last
// field "#" marks a line whose file's identity goes to the journal's
// companion: the file that bore the line's old name before the run. The
// journal itself holds three fields per item.
QStringList withFolder(const QStringList& lines, const QString& folder) {
    QStringList out;
    for (const QString& l : lines) {
        QString line = QString(l).replace(QStringLiteral("\"F\""), '"' + folder + '"');
        if (line.endsWith(QLatin1String(",#")))
            line.chop(2);
        out.append(line);
    }
    return out;
}

// The companion's lines as "item line: inode", expected from the "#" marks.
QStringList expectedCompanion(const QStringList& lines, const QHash<QString, quint64>& inodes) {
    QStringList out;
    for (qsizetype k = 1; k < lines.size(); ++k)
        if (lines[k].endsWith(QLatin1String(",#")))
            out.append(QStringLiteral("%1: %2").arg(k).arg(
                inodes.value(lines[k].section(QLatin1Char('"'), -2, -2))));
    return out;
}

QStringList companionOf(const QString& journal) {
    std::vector<IdentityRecord> records;
    readIdentityFile(fileBytes(identityFilePath(journal)), 1 << 20, records);
    QStringList out;
    for (size_t k = 0; k < records.size(); ++k)
        if (records[k].present)
            out.append(QStringLiteral("%1: %2").arg(k + 1).arg(records[k].identity.inode));
    return out;
}

QHash<QString, quint64> inodesIn(const QString& folder) {
    QHash<QString, quint64> out;
    for (const QString& name : filesIn(folder)) {
        struct stat st;
        if (::lstat(encodePath(folder + name).constData(), &st) == 0)
            out.insert(name, quint64(st.st_ino));
    }
    return out;
}

// Y, N, or A for No to All, one per prompt.
void queue(ScriptedPlatform& p, const QString& answers) {
    for (QChar c : answers)
        p.queueAnswers({c == u'Y' ? Answer::Yes : c == u'A' ? Answer::NoToAll : Answer::No});
}

// The failure numbers of the questions after "Confirm file rename?", and the
// texts of the OK messages.
QList<int> askedNumbers(const ScriptedPlatform& p) {
    QList<int> out;
    for (qsizetype k = 1; k < p.prompts.size(); ++k)
        if (p.prompts[k].yesNo)
            out.append(p.prompts[k].text.section(QStringLiteral("\r\n"), 0, 0).toInt());
    return out;
}
QStringList messages(const ScriptedPlatform& p) {
    QStringList out;
    for (const auto& prompt : p.prompts)
        if (!prompt.yesNo)
            out.append(prompt.text);
    return out;
}
QString notAskedMessage(int count) {
    return QStringLiteral("Failures not asked about after \"No to All\": %1. Their items are "
                          "marked [Error ] in the list.")
        .arg(count);
}

} // namespace

class RenameTest : public QObject {
    Q_OBJECT
private slots:
    // Rows: files before, proposed names, other files already in the folder,
    // the answers after "Confirm file rename?" (Y or N per failure prompt).
    void run_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("journal");

        QTest::newRow("two renamed, one left as it is")
            << QStringList{"a.jpg", "b.txt", "c.png"} << QStringList{"x.jpg", "b.txt", "y.png"}
            << QStringList{} << "" //
            << QStringList{"b.txt", "x.jpg", "y.png"}
            << QStringList{"[  OK  ] x.jpg", "[      ] b.txt", "[  OK  ] y.png"}
            << QStringList{"2", R"("F","x.jpg","a.jpg",#)", R"("F","b.txt","b.txt")",
                           R"("F","y.png","c.png",#)"};
        QTest::newRow("target exists, No goes on")
            << QStringList{"a", "b", "c"} << QStringList{"taken", "b2", "c2"}
            << QStringList{"taken"} << "N" //
            << QStringList{"a", "b2", "c2", "taken"}
            << QStringList{"[Error ] taken", "[  OK  ] b2", "[  OK  ] c2"}
            << QStringList{"2", R"("F","taken","a",#)", R"("F","b2","b",#)", R"("F","c2","c",#)"};
        QTest::newRow("Yes at the second of five")
            << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a2", "taken", "c2", "d2", "e2"}
            << QStringList{"taken"} << "Y" //
            << QStringList{"a2", "b", "c", "d", "e", "taken"} << QStringList{"[  OK  ] a2"}
            << QStringList{"4", R"("F","a2","a",#)"};
        QTest::newRow("letter case alone")
            << QStringList{"photo.jpg"} << QStringList{"Photo.JPG"} << QStringList{} << ""
            << QStringList{"Photo.JPG"} << QStringList{"[  OK  ] Photo.JPG"}
            << QStringList{"0", R"("F","Photo.JPG","photo.jpg",#)"};
        QTest::newRow("names a rename must refuse: the journal keeps the names the files keep")
            << QStringList{"a", "b", "c", "d"} << QStringList{"", "..", "sub/d", "."}
            << QStringList{} << "NNNN" //
            << QStringList{"a", "b", "c", "d"}
            << QStringList{"[Error ] ", "[Error ] ..", "[Error ] sub/d", "[Error ] ."}
            << QStringList{"3", R"("F","a","a",#)", R"("F","b","b",#)", R"("F","c","c",#)",
                           R"("F","d","d",#)"};
        QTest::newRow("a comma in a name needs nothing special")
            << QStringList{"a,b"} << QStringList{"c,d"} << QStringList{} << "" << QStringList{"c,d"}
            << QStringList{"[  OK  ] c,d"} << QStringList{"0", R"("F","c,d","a,b",#)"};
    }
    void run() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, others);
        QFETCH(QString, answers);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, status);
        QFETCH(QStringList, journal);

        Fixture fx;
        CalvexMain& w = fx.open();
        for (const QString& name : others)
            fx.makeFile(name, "other");
        loadWorklist(fx, before, proposed);
        const QStringList oldPaths = w.FullPaths;
        const QHash<QString, quint64> inodes = inodesIn(fx.filesFolder());
        queue(fx.platform, "Y" + answers);
        fx.platform.defaultAnswer = Answer::No;

        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        QCOMPARE(sorted(w.ListIn->lines()), sorted(status));
        QCOMPARE(w.ListOut->count(), 0);
        QCOMPARE(journalsIn(fx), QStringList{kJournal});
        QCOMPARE(crlfLines(fx.platform.folder + kJournal), withFolder(journal, fx.filesFolder()));
        QCOMPARE(companionOf(fx.platform.folder + kJournal), expectedCompanion(journal, inodes));
        QCOMPARE(fx.platform.yesNoCount(), 1 + answers.size());
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k)
            QVERIFY(fx.platform.prompts[k].text.endsWith(
                "\r\n\r\nWant to cancel the renaming process?"));
        // Each renamed file moved with its contents; the others kept their path.
        for (int i = 0; i <= w.LastIndex; ++i) {
            if (status.contains("[  OK  ] " + proposed[i])) {
                QCOMPARE(w.FullPaths[i], fx.filesFolder() + proposed[i]);
                QCOMPARE(fileBytes(w.FullPaths[i]), before[i].toUtf8());
            } else {
                QCOMPARE(w.FullPaths[i], oldPaths[i]);
            }
        }
        QCOMPARE(w.Names, before);
        QCOMPARE(w.NewNames, proposed);
        QVERIFY(!w.DoRename->isEnabled());
        QVERIFY(!w.DoPreview->isEnabled());
        QCOMPARE(w.ComboRestore->findText(kJournal), 0);
    }

    // A full data folder: every prompt of the run names the file that could
    // not be written (the journal, its identities or the folder holding
    // them), and once the journal exists, the item too.
    void journalFailureNamesItsFileAndItem_data() {
        QTest::addColumn<int>("op");
        QTest::newRow("every write fails") << int(ScriptedPlatform::Op::AppendBytes);
        QTest::newRow("every sync fails") << int(ScriptedPlatform::Op::SyncFile);
        QTest::newRow("the folder's sync fails") << int(ScriptedPlatform::Op::SyncFolder);
    }
    void journalFailureNamesItsFileAndItem() {
        QFETCH(int, op);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a", "b"}, {"a2", "b2"});
        fx.platform.failOn(ScriptedPlatform::Op(op), Failure{ENOSPC, "No space left on device"},
                           -1);
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        QVERIFY(fx.platform.prompts.size() > 1);
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k) {
            const QString& text = fx.platform.prompts[k].text;
            QVERIFY2(text.contains(fx.platform.folder), qPrintable(text));
            if (text.contains("(writing the journal"))
                QVERIFY2(!text.contains(", the line of") || text.contains(fx.filesFolder() + "a") ||
                             text.contains(fx.filesFolder() + "b"),
                         qPrintable(text));
        }
    }

    void failurePromptCarriesNumberAndDescription() {
        Fixture fx;
        CalvexMain& w = fx.open();
        fx.makeFile("taken");
        loadWorklist(fx, {"a"}, {"taken"});
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 2);
        QCOMPARE(fx.platform.prompts[0].text, QString("Confirm file rename?"));
        const QString expected = QString::number(EEXIST) + "\r\n" + qt_error_string(EEXIST);
        QVERIFY2(fx.platform.prompts[1].text.startsWith(expected),
                 qPrintable(fx.platform.prompts[1].text));
    }

    // A failure that meets item after item (an immutable folder, files that
    // another run took away) is asked about as any other, then offered with
    // No to All beside; after a No to All it is not asked about again in the
    // run, while the same number in another folder, or another number, still
    // is. Every item keeps its status line and its journal line, and the end
    // says how many failures went unasked.
    // Rows: the files in each folder, whose renames fail in turn with each of
    // the numbers; the answers after the confirmation (Y, N, A); the
    // questions then, those of them that offered No to All, the failures not
    // asked about, and the items dealt with (all, unless a Yes cancelled).
    void repeatedFailureIsAskedOnce_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("folders");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("notAsked");
        QTest::addColumn<int>("dealt");
        QTest::newRow("1,000 renames refused alike: No, then No to All")
            << 1000 << 1 << QList<int>{EPERM} << "NA" << 2 << 1 << 998 << 1000;
        QTest::newRow("No at each offer asks again")
            << 4 << 1 << QList<int>{EPERM} << "NNNN" << 4 << 3 << 0 << 4;
        QTest::newRow("the same number in another folder is asked on its own")
            << 3 << 2 << QList<int>{EPERM} << "NANA" << 4 << 2 << 2 << 6;
        QTest::newRow("another number in the folder is asked on its own")
            << 6 << 1 << QList<int>{EPERM, EACCES} << "NNAA" << 4 << 2 << 2 << 6;
        QTest::newRow("Yes at the offer cancels")
            << 5 << 1 << QList<int>{EPERM} << "NY" << 2 << 1 << 0 << 1;
    }
    void repeatedFailureIsAskedOnce() {
        QFETCH(int, files);
        QFETCH(int, folders);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, answers);
        QFETCH(int, asked);
        QFETCH(int, offered);
        QFETCH(int, notAsked);
        QFETCH(int, dealt);
        Fixture fx;
        CalvexMain& w = fx.open();
        // File k of each folder ends with the tag of the number it fails with.
        QStringList paths;
        for (int d = 0; d < folders; ++d) {
            const QString folder = fx.filesFolder() + QStringLiteral("d%1/").arg(d);
            QVERIFY(QDir().mkpath(folder));
            for (int k = 0; k < files; ++k) {
                paths << folder + QStringLiteral("f%1-e%2")
                                      .arg(k, 4, 10, QChar(u'0'))
                                      .arg(k % numbers.size());
                writeBytes(paths.last(), "x");
            }
        }
        for (qsizetype j = 0; j < numbers.size(); ++j)
            fx.platform.failOn(ScriptedPlatform::Op::RenameFile, Failure::fromErrno(numbers[j]), -1,
                               0, QStringLiteral("-e%1").arg(j));
        fx.drop(paths);
        {
            const QSignalBlocker quiet(w.OptRestore);
            w.OptRestore->setChecked(true);
        }
        w.NewNames = w.Names;
        for (QString& name : w.NewNames)
            name.prepend(u'g');
        queue(fx.platform, "Y" + answers);
        fx.platform.defaultAnswer = Answer::No;

        w.DoRename_Click();

        for (const QString& path : paths)
            QVERIFY(QFile::exists(path));
        QCOMPARE(fx.platform.yesNoCount(), 1 + asked);
        QCOMPARE(fx.platform.noToAllCount(), offered);
        for (int number : askedNumbers(fx.platform))
            QVERIFY2(numbers.contains(number), qPrintable(QString::number(number)));
        const QStringList status = w.ListIn->lines();
        QCOMPARE(status.size(), dealt);
        QCOMPARE(status.filter(QRegularExpression(QStringLiteral("^\\[Error \\] g"))).size(),
                 dealt);
        QCOMPARE(crlfLines(fx.platform.folder + kJournal).size(), 1 + dealt);
        QCOMPARE(messages(fx.platform),
                 notAsked > 0 ? QStringList{notAskedMessage(notAsked)} : QStringList{});
    }

    // Two runs on the same files: the one that comes second finds every file
    // gone, each rename failing with ENOENT in the same folder, and takes two
    // answers rather than one a file.
    void secondOfTwoRunsAsksOnce() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const int count = 1000;
        const QStringList before = numberedNames(QStringLiteral("a"), count, 4);
        const QStringList after = numberedNames(QStringLiteral("b"), count, 4);
        loadWorklist(fx, before, after);
        QTemporaryDir otherData;
        ScriptedPlatform other;
        other.folder = otherData.path() + '/';
        RenameRun first(
            other, other,
            RenameInput{Worklist{w.FullPaths, w.Folders, w.Names, w.NewNames, w.LastIndex}});
        qint32 at = 0;
        QVERIFY(first.start(other.folder, other.now()) && first.renameItems(at) && first.finish());
        QCOMPARE(filesIn(fx.filesFolder()), after);

        queue(fx.platform, "YNA");
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), after);
        QCOMPARE(askedNumbers(fx.platform), QList<int>({ENOENT, ENOENT}));
        QCOMPARE(fx.platform.noToAllCount(), 1);
        QCOMPARE(w.ListIn->lines().filter(QStringLiteral("[Error ] b")).size(), count);
        QCOMPARE(crlfLines(fx.platform.folder + kJournal).size(), 1 + count);
        QCOMPARE(messages(fx.platform), QStringList{notAskedMessage(count - 2)});
    }

    void nothingHappensWithoutConfirmationOrItems() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.DoRename_Click(); // empty worklist: not even a question
        QCOMPARE(fx.platform.prompts.size(), 0);

        loadWorklist(fx, {"a"}, {"b"});
        fx.platform.queueAnswers({Answer::No});
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{"a"});
        QCOMPARE(journalsIn(fx), QStringList{});
        QVERIFY(w.DoRename->isEnabled());
        QVERIFY(w.DoPreview->isEnabled());
    }

    // Without a journal nothing can be undone, so nothing is renamed; every
    // write to the missing journal asks again.
    void journalThatCannotBeCreatedRenamesNothing() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a", "b", "c"}, {"a2", "b", "c2"});
        fx.platform.failOn(ScriptedPlatform::Op::CreateNewFile,
                           Failure{EACCES, "Permission denied"}, -1);
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), QStringList({"a", "b", "c"}));
        QCOMPARE(sorted(w.ListIn->lines()), sorted({"[Error ] a2", "[      ] b", "[Error ] c2"}));
        // Creation, line 1 and one per item.
        QCOMPARE(fx.platform.yesNoCount(), 1 + 1 + 1 + 3);
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k)
            QVERIFY(fx.platform.prompts[k].text.startsWith("13\r\nPermission denied"));
        // Each item's prompt names the item whose line could not be written.
        const QStringList items{"a", "b", "c"};
        for (qsizetype k = 3; k < fx.platform.prompts.size(); ++k)
            QVERIFY2(fx.platform.prompts[k].text.contains("(the line of " + fx.filesFolder() +
                                                          items[k - 3] + ")"),
                     qPrintable(fx.platform.prompts[k].text));
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 0);
        QCOMPARE(journalsIn(fx), QStringList{});
        QVERIFY(!w.DoRename->isEnabled());
    }

    void journalCreationFailureYesCancels() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a"}, {"b"});
        fx.platform.failOn(ScriptedPlatform::Op::CreateNewFile, Failure{ENOSPC, "No space"}, -1);
        w.DoRename_Click(); // Yes to both questions
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{"a"});
        QVERIFY(!w.DoRename->isEnabled());
    }

    // A disk that fills up in the middle of a line: the line is taken back
    // and its item is not renamed, so the journal holds exactly the renames.
    void shortWrite_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("No: the item is left, the run goes on")
            << Answer::No << QStringList{"a2", "b", "c2"}
            << QStringList{"[  OK  ] a2", "[Error ] b2", "[  OK  ] c2"}
            << QStringList{"2", R"("F","a2","a",#)", R"("F","c2","c",#)"};
        QTest::newRow("Yes: the run ends after the item before")
            << Answer::Yes << QStringList{"a2", "b", "c"} << QStringList{"[  OK  ] a2"}
            << QStringList{"2", R"("F","a2","a",#)"};
    }
    void shortWrite() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, status);
        QFETCH(QStringList, journal);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a", "b", "c"}, {"a2", "b2", "c2"});
        // The companion's first line and line 1 go out; the disk fills up in
        // the batch of lines written ahead (after the companion's batch), which
        // is taken back; then the first item's line goes out on its own, with
        // its companion line, and the second item's line stops after 7 bytes.
        fx.platform.failOn(ScriptedPlatform::Op::AppendBytes,
                           Failure{ENOSPC, "No space left on device"}, 1, 3, {}, 30);
        fx.platform.failOn(ScriptedPlatform::Op::AppendBytes,
                           Failure{ENOSPC, "No space left on device"}, 1, 6, {}, 7);
        fx.platform.queueAnswers({Answer::Yes, answer});
        const QHash<QString, quint64> inodes = inodesIn(fx.filesFolder());
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        QCOMPARE(sorted(w.ListIn->lines()), sorted(status));
        QVERIFY(fx.platform.prompts[1].text.startsWith(QString::number(ENOSPC) + "\r\n"));
        // The prompt names the journal and the item whose line did not go out.
        QVERIFY2(fx.platform.prompts[1].text.contains(
                     QStringLiteral("(writing the journal %1, the line of %2)")
                         .arg(fx.platform.folder + kJournal, fx.filesFolder() + "b")),
                 qPrintable(fx.platform.prompts[1].text));
        const QByteArray bytes = fileBytes(fx.platform.folder + kJournal);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(crlfLines(fx.platform.folder + kJournal), withFolder(journal, fx.filesFolder()));
        QCOMPARE(companionOf(fx.platform.folder + kJournal), expectedCompanion(journal, inodes));
    }

    // An earlier journal is the only way to undo its run: never replace it.
    void takenJournalNameGetsANumber() {
        Fixture fx;
        writeBytes(fx.platform.folder + kJournal, "earlier");
        writeBytes(fx.platform.folder + "Log 2026.01.02 - 03.04.05 (2).txt", "earlier 2");
        CalvexMain& w = fx.open();
        loadWorklist(fx, {"a"}, {"b"});
        w.DoRename_Click();
        QCOMPARE(fileBytes(fx.platform.folder + kJournal), QByteArray("earlier"));
        const QString third = "Log 2026.01.02 - 03.04.05 (3).txt";
        QCOMPARE(crlfLines(fx.platform.folder + third).value(0), QString("0"));
        QCOMPARE(w.ComboRestore->count(), 3);
        // By text, the copies come before the run's first journal.
        QCOMPARE(w.ComboRestore->itemText(1), third);
        QCOMPARE(w.ComboRestore->itemText(2), kJournal);
    }

    // Every line is on disk before its rename; syncs come in batches, not per line.
    void largeRunSyncsInBatches() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList before, proposed;
        for (int i = 0; i < 250; ++i) {
            before << QString("f%1").arg(i, 3, 10, QChar('0'));
            proposed << QString("g%1").arg(i, 3, 10, QChar('0'));
        }
        loadWorklist(fx, before, proposed);
        fx.platform.resetCalls();
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), proposed);
        QCOMPARE(crlfLines(fx.platform.folder + kJournal).size(), 251);
        // The companion's first line, line 1, then the item lines in one
        // batch, after the companion's lines in one batch; a sync of each file
        // with line 1 and with the batch, and none at the end, where nothing
        // is left to sync.
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::AppendBytes), 4);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::SyncFile), 2 + 2);
        QCOMPARE(companionOf(fx.platform.folder + kJournal).size(), 250);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::SyncFolder), 1);
    }

    // Write-ahead: when a rename starts, its line has been synced, over
    // batches, a chain, a swap, a failure prompt and a line taken back.
    void everyRenameFollowsItsSyncedLine() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList before, proposed;
        for (int i = 0; i < 700; ++i) {
            before << QString("f%1").arg(i, 3, 10, QChar('0'));
            proposed << QString("g%1").arg(i, 3, 10, QChar('0'));
        }
        before << "p"
               << "q"
               << "s1"
               << "s2";
        proposed << "q"
                 << "r"
                 << "s2"
                 << "s1";             // a chain and a swap
        fx.makeFile("g350", "taken"); // one failure, answered No
        loadWorklist(fx, before, proposed);
        const QString journal = fx.platform.folder + kJournal;
        QByteArray synced;
        // A temporary name is recorded beside the journal before the file
        // takes it.
        fx.platform.beforeCall(ScriptedPlatform::Op::SyncFile, [&](const QString&) {
            synced = fileBytes(journal) + fileBytes(hopFilePath(journal));
        });
        QStringList unsynced;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString& from) {
            const QString name = from.mid(from.lastIndexOf('/') + 1);
            if (!synced.contains(",\"" + name.toUtf8() + "\""))
                unsynced << name;
        });
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(unsynced, QStringList());
        QCOMPARE(w.ListIn->lines().filter("[  OK  ]").size(), 703);
        QCOMPARE(crlfLines(journal).size(), 1 + 704); // one line per item, hops beside
    }

    // As a user does it: drop, find and replace, Rename; then Restore mode,
    // choose the journal, Rename. The statuses come from the real preview.
    void replaceThenRestoreThroughThePreview() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QStringList before{"IMG_0001.jpg", "img_0002.JPG", "notes.txt"};
        QStringList paths;
        for (const QString& n : before)
            paths << fx.makeFile(n, n.toUtf8());
        fx.drop(paths);
        QTest::keyClicks(w.TxFrom, "img_");
        QTest::keyClicks(w.TxTo, "Trip ");
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()),
                 QStringList({"Trip 0001.jpg", "Trip 0002.JPG", "notes.txt"}));
        QCOMPARE(
            sorted(w.ListIn->lines()),
            sorted({"[  OK  ] Trip 0001.jpg", "[  OK  ] Trip 0002.JPG", "[      ] notes.txt"}));
        QCOMPARE(w.History, QStringList({"", "img_", "Trip "}));

        chooseJournal(w, kJournal);
        QCOMPARE(fx.platform.okCount(), 0);
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(w.ListOut->count(), 3);
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), sorted(before));
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(journalsIn(fx).size(), 2);
        QVERIFY(!w.DoRename->isEnabled());
    }

    // A line that may not have reached the disk is not followed by its rename.
    void failedSyncTakesTheLineBack() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList before, proposed;
        for (int i = 0; i < 120; ++i) {
            before << QString("f%1").arg(i, 3, 10, QChar('0'));
            proposed << QString("g%1").arg(i, 3, 10, QChar('0'));
        }
        loadWorklist(fx, before, proposed);
        // Line 1 is synced (with the companion's first line); the sync of the
        // lines written ahead fails (after that of their companion lines), and
        // they go out one by one; the sync of the first of them fails too.
        fx.platform.failOn(ScriptedPlatform::Op::SyncFile, Failure{EIO, "Input/output error"}, 2,
                           3);
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QVERIFY(fx.platform.prompts[1].text.startsWith("5\r\nInput/output error"));
        QVERIFY(QFile::exists(fx.filesFolder() + "f000"));
        QVERIFY(w.ListIn->lines().contains("[Error ] g000"));
        const QStringList lines = crlfLines(fx.platform.folder + kJournal);
        QCOMPARE(lines.size(), 120);
        QVERIFY(!lines.join('\n').contains("\"g000\""));
        QCOMPARE(filesIn(fx.filesFolder()).filter(QRegularExpression("^g")).size(), 119);
    }

    // Rename, choose the new journal, rename again: the files are back, and
    // the second journal holds the name fields of the first one exchanged.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::newRow("plain names, one unchanged")
            << QStringList{"a.jpg", "b.txt", "c.png"} << QStringList{"x.jpg", "b.txt", "y.png"};
        QTest::newRow("a double quote and a line break in names")
            << QStringList{"say \"hi\".txt", "two\nlines.txt"}
            << QStringList{"say \"bye\".txt", "two\nrows\r\n.txt"};
    }
    void roundTrip() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, before, proposed);
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), sorted(proposed));
        const QString first = fx.platform.folder + kJournal;
        if (before[0].contains('"'))
            QVERIFY(fileBytes(first).contains(R"("say ""bye"".txt","say ""hi"".txt")"));

        chooseJournal(w, kJournal);
        QCOMPARE(fx.platform.okCount(), 0);
        QCOMPARE(w.LastIndex, before.size() - 1);
        QCOMPARE(w.Names, proposed);
        QCOMPARE(w.NewNames, before);
        QCOMPARE(w.Folders, QStringList(before.size(), fx.filesFolder()));
        for (int i = 0; i <= w.LastIndex; ++i)
            QCOMPARE(w.FullPaths[i], fx.filesFolder() + proposed[i]);
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(w.ComboRestore->currentText(), kJournal);

        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), sorted(before));
        for (const QString& name : before)
            QCOMPARE(fileBytes(fx.filesFolder() + name), name.toUtf8());
        const QString second = fx.platform.folder + "Log 2026.01.02 - 03.04.05 (2).txt";
        QCOMPARE(journalsIn(fx).size(), 2);

        // Read as they stand: with the files back in place, the first journal
        // would now read as a run that renamed nothing.
        JournalContents a, b;
        const auto asWritten = [](const QString&, quint64&) { return false; };
        QVERIFY(readJournalBytes(fileBytes(first), first, a, asWritten).ok());
        QVERIFY(readJournalBytes(fileBytes(second), second, b, asWritten).ok());
        QCOMPARE(b.announced, a.announced);
        QCOMPARE(b.folders, a.folders);
        QCOMPARE(b.givenNames, a.priorNames);
        QCOMPARE(b.priorNames, a.givenNames);
    }

    // The lines a run writes ahead, built straight into their batch, are
    // byte for byte the lines written one by one, and so are their companion
    // lines: names of ASCII, with quotes, beyond ASCII, empty; identities
    // with extreme numbers, and one not known.
    void linesWrittenAheadAreThoseWrittenOneByOne() {
        Fixture fx;
        struct Line {
            QString folder, newName, name;
            FileIdentity id;
        };
        FileIdentity largest;
        largest.fileSystem = std::numeric_limits<quint64>::max();
        largest.inode = std::numeric_limits<quint64>::max();
        largest.born = std::numeric_limits<qint64>::min();
        largest.size = std::numeric_limits<qint64>::max();
        largest.modified = std::numeric_limits<qint64>::min();
        FileIdentity plain;
        plain.fileSystem = 7;
        plain.inode = 12345;
        plain.born = 1700000000123456789;
        plain.size = 0;
        plain.modified = -1;
        const QString folder = fx.filesFolder();
        const std::vector<Line> lines = {
            {folder, "IMG_0001.jpg", "Trip_0001.jpg", plain},
            {folder, "say \"hi\".txt", "say \"bye\".txt", largest},
            {folder + QString::fromUtf8("caf\xC3\xA9/"), QString::fromUtf8("\xE2\x82\xAC.txt"),
             "a,b", plain},
            {folder, "", "x", FileIdentity()},
            {folder, QString::fromUtf8("\xF0\x9F\x98\x80"), "two\nlines", largest},
        };
        JournalWriter oneByOne(fx.platform), ahead(fx.platform);
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        QVERIFY(oneByOne.create(fx.platform.folder, when).ok());
        QVERIFY(ahead.create(fx.platform.folder, when.addSecs(1)).ok());
        for (JournalWriter* journal : {&oneByOne, &ahead})
            QVERIFY(journal->writeLine("4\r\n").ok());
        for (const Line& l : lines) {
            QVERIFY(oneByOne.writeLine(journalItemLine(l.folder, l.newName, l.name), &l.id).ok());
            ahead.addItemAhead(l.folder, l.newName, l.name, l.id);
        }
        QVERIFY(ahead.writeAhead());
        const QString first = oneByOne.path(), second = ahead.path();
        QVERIFY(oneByOne.close().ok());
        QVERIFY(ahead.close().ok());
        QCOMPARE(fileBytes(second), fileBytes(first));
        QCOMPARE(fileBytes(identityFilePath(second)), fileBytes(identityFilePath(first)));
        QCOMPARE(crlfLines(identityFilePath(first)).size(), 1 + 4);
    }
};

QTEST_MAIN(RenameTest)
#include "test_rename.moc"
