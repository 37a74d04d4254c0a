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
using namespace Qt::StringLiterals;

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
        QString line = QString(l).replace(QStringLiteral("\"F\""), u'"' + folder + u'"');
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
            << QStringList{u"a.jpg"_s, u"b.txt"_s, u"c.png"_s}
            << QStringList{u"x.jpg"_s, u"b.txt"_s, u"y.png"_s} << QStringList{} << "" //
            << QStringList{u"b.txt"_s, u"x.jpg"_s, u"y.png"_s}
            << QStringList{u"[  OK  ] x.jpg"_s, u"[      ] b.txt"_s, u"[  OK  ] y.png"_s}
            << QStringList{u"2"_s, uR"("F","x.jpg","a.jpg",#)"_s, uR"("F","b.txt","b.txt")"_s,
                           uR"("F","y.png","c.png",#)"_s};
        QTest::newRow("target exists, No goes on")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"taken"_s, u"b2"_s, u"c2"_s}
            << QStringList{u"taken"_s} << "N" //
            << QStringList{u"a"_s, u"b2"_s, u"c2"_s, u"taken"_s}
            << QStringList{u"[Error ] taken"_s, u"[  OK  ] b2"_s, u"[  OK  ] c2"_s}
            << QStringList{u"2"_s, uR"("F","taken","a",#)"_s, uR"("F","b2","b",#)"_s,
                           uR"("F","c2","c",#)"_s};
        QTest::newRow("Yes at the second of five")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}
            << QStringList{u"a2"_s, u"taken"_s, u"c2"_s, u"d2"_s, u"e2"_s}
            << QStringList{u"taken"_s} << "Y" //
            << QStringList{u"a2"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"taken"_s}
            << QStringList{u"[  OK  ] a2"_s} << QStringList{u"4"_s, uR"("F","a2","a",#)"_s};
        QTest::newRow("letter case alone")
            << QStringList{u"photo.jpg"_s} << QStringList{u"Photo.JPG"_s} << QStringList{} << ""
            << QStringList{u"Photo.JPG"_s} << QStringList{u"[  OK  ] Photo.JPG"_s}
            << QStringList{u"0"_s, uR"("F","Photo.JPG","photo.jpg",#)"_s};
        QTest::newRow("names a rename must refuse: the journal keeps the names the files keep")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
            << QStringList{u""_s, u".."_s, u"sub/d"_s, u"."_s} << QStringList{} << "NNNN" //
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
            << QStringList{u"[Error ] "_s, u"[Error ] .."_s, u"[Error ] sub/d"_s, u"[Error ] ."_s}
            << QStringList{u"3"_s, uR"("F","a","a",#)"_s, uR"("F","b","b",#)"_s,
                           uR"("F","c","c",#)"_s, uR"("F","d","d",#)"_s};
        QTest::newRow("a comma in a name needs nothing special")
            << QStringList{u"a,b"_s} << QStringList{u"c,d"_s} << QStringList{} << ""
            << QStringList{u"c,d"_s} << QStringList{u"[  OK  ] c,d"_s}
            << QStringList{u"0"_s, uR"("F","c,d","a,b",#)"_s};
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
        const QStringList oldPaths = w.worklist().fullPaths();
        const QHash<QString, quint64> inodes = inodesIn(fx.filesFolder());
        queue(fx.platform, u"Y"_s + answers);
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
                u"\r\n\r\nWant to cancel the renaming process?"_s));
        // Each renamed file moved with its contents; the others kept their path.
        for (int i = 0; i <= w.worklist().lastIndex(); ++i) {
            if (status.contains(u"[  OK  ] "_s + proposed[i])) {
                QCOMPARE(w.worklist().fullPaths()[i], fx.filesFolder() + proposed[i]);
                QCOMPARE(fileBytes(w.worklist().fullPaths()[i]), before[i].toUtf8());
            } else {
                QCOMPARE(w.worklist().fullPaths()[i], oldPaths[i]);
            }
        }
        QCOMPARE(w.worklist().names(), before);
        QCOMPARE(w.worklist().newNames(), proposed);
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
        loadWorklist(fx, {u"a"_s, u"b"_s}, {u"a2"_s, u"b2"_s});
        fx.platform.failOn(ScriptedPlatform::Op(op), Failure{ENOSPC, u"No space left on device"_s},
                           -1);
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();
        QVERIFY(fx.platform.prompts.size() > 1);
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k) {
            const QString& text = fx.platform.prompts[k].text;
            QVERIFY2(text.contains(fx.platform.folder), qPrintable(text));
            if (text.contains(u"(writing the journal"_s))
                QVERIFY2(!text.contains(u", the line of"_s) ||
                             text.contains(fx.filesFolder() + u"a"_s) ||
                             text.contains(fx.filesFolder() + u"b"_s),
                         qPrintable(text));
        }
    }

    void failurePromptCarriesNumberAndDescription() {
        Fixture fx;
        CalvexMain& w = fx.open();
        fx.makeFile(u"taken"_s);
        loadWorklist(fx, {u"a"_s}, {u"taken"_s});
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 2);
        QCOMPARE(fx.platform.prompts[0].text, QString(u"Confirm file rename?"_s));
        const QString expected = QString::number(EEXIST) + u"\r\n"_s + qt_error_string(EEXIST);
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
        QStringList proposed = w.worklist().names();
        for (QString& name : proposed)
            name.prepend(u'g');
        proposeNames(w, proposed);
        queue(fx.platform, u"Y"_s + answers);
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
        other.folder = otherData.path() + u'/';
        RenameRun first(other, other, RenameInput{w.worklist()});
        qint32 at = 0;
        QVERIFY(first.start(other.folder, other.now()) && first.renameItems(at) && first.finish());
        QCOMPARE(filesIn(fx.filesFolder()), after);

        queue(fx.platform, u"YNA"_s);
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

        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        fx.platform.queueAnswers({Answer::No});
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{u"a"_s});
        QCOMPARE(journalsIn(fx), QStringList{});
        QVERIFY(w.DoRename->isEnabled());
        QVERIFY(w.DoPreview->isEnabled());
    }

    // Without a journal nothing can be undone, so nothing is renamed; every
    // write to the missing journal asks again.
    void journalThatCannotBeCreatedRenamesNothing() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s}, {u"a2"_s, u"b"_s, u"c2"_s});
        fx.platform.failOn(ScriptedPlatform::Op::CreateNewFile,
                           Failure{EACCES, u"Permission denied"_s}, -1);
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No;
        w.DoRename_Click();

        QCOMPARE(filesIn(fx.filesFolder()), QStringList({u"a"_s, u"b"_s, u"c"_s}));
        QCOMPARE(sorted(w.ListIn->lines()),
                 sorted({u"[Error ] a2"_s, u"[      ] b"_s, u"[Error ] c2"_s}));
        // Creation, line 1 and one per item.
        QCOMPARE(fx.platform.yesNoCount(), 1 + 1 + 1 + 3);
        for (qsizetype k = 1; k < fx.platform.prompts.size(); ++k)
            QVERIFY(fx.platform.prompts[k].text.startsWith(u"13\r\nPermission denied"_s));
        // Each item's prompt names the item whose line could not be written.
        const QStringList items{u"a"_s, u"b"_s, u"c"_s};
        for (qsizetype k = 3; k < fx.platform.prompts.size(); ++k)
            QVERIFY2(fx.platform.prompts[k].text.contains(u"(the line of "_s + fx.filesFolder() +
                                                          items[k - 3] + u")"_s),
                     qPrintable(fx.platform.prompts[k].text));
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 0);
        QCOMPARE(journalsIn(fx), QStringList{});
        QVERIFY(!w.DoRename->isEnabled());
    }

    void journalCreationFailureYesCancels() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        fx.platform.failOn(ScriptedPlatform::Op::CreateNewFile, Failure{ENOSPC, u"No space"_s}, -1);
        w.DoRename_Click(); // Yes to both questions
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{u"a"_s});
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
            << Answer::No << QStringList{u"a2"_s, u"b"_s, u"c2"_s}
            << QStringList{u"[  OK  ] a2"_s, u"[Error ] b2"_s, u"[  OK  ] c2"_s}
            << QStringList{u"2"_s, uR"("F","a2","a",#)"_s, uR"("F","c2","c",#)"_s};
        QTest::newRow("Yes: the run ends after the item before")
            << Answer::Yes << QStringList{u"a2"_s, u"b"_s, u"c"_s} << QStringList{u"[  OK  ] a2"_s}
            << QStringList{u"2"_s, uR"("F","a2","a",#)"_s};
    }
    void shortWrite() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, status);
        QFETCH(QStringList, journal);
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s}, {u"a2"_s, u"b2"_s, u"c2"_s});
        // The companion's first line and line 1 go out; the disk fills up in
        // the batch of lines written ahead (after the companion's batch), which
        // is taken back; then the first item's line goes out on its own, with
        // its companion line, and the second item's line stops after 7 bytes.
        fx.platform.failOn(ScriptedPlatform::Op::AppendBytes,
                           Failure{ENOSPC, u"No space left on device"_s}, 1, 3, {}, 30);
        fx.platform.failOn(ScriptedPlatform::Op::AppendBytes,
                           Failure{ENOSPC, u"No space left on device"_s}, 1, 6, {}, 7);
        fx.platform.queueAnswers({Answer::Yes, answer});
        const QHash<QString, quint64> inodes = inodesIn(fx.filesFolder());
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), onDisk);
        QCOMPARE(sorted(w.ListIn->lines()), sorted(status));
        QVERIFY(fx.platform.prompts[1].text.startsWith(QString::number(ENOSPC) + u"\r\n"_s));
        // The prompt names the journal and the item whose line did not go out.
        QVERIFY2(fx.platform.prompts[1].text.contains(
                     QStringLiteral("(writing the journal %1, the line of %2)")
                         .arg(fx.platform.folder + kJournal, fx.filesFolder() + u"b"_s)),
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
        writeBytes(fx.platform.folder + u"Log 2026.01.02 - 03.04.05 (2).txt"_s, "earlier 2");
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        w.DoRename_Click();
        QCOMPARE(fileBytes(fx.platform.folder + kJournal), QByteArray("earlier"));
        const QString third = u"Log 2026.01.02 - 03.04.05 (3).txt"_s;
        QCOMPARE(crlfLines(fx.platform.folder + third).value(0), QString(u"0"_s));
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
            before << QString(u"f%1"_s).arg(i, 3, 10, QChar(u'0'));
            proposed << QString(u"g%1"_s).arg(i, 3, 10, QChar(u'0'));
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

    // A run whose journal outgrows a few batches writes its lines, and their
    // companion lines, over zeros laid ahead of them, and cuts the zeros off
    // when it ends: finished, cancelled, or with the zeros refused (a full
    // disk, say), the journal and its companion hold their lines and nothing
    // else, and bring every file back.
    void largeRunWritesOverZeros_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("dealt");
        QTest::newRow("finished") << "finished" << 1500;
        QTest::newRow("cancelled") << "cancelled" << 1400;
        QTest::newRow("zeros refused") << "refused" << 1500;
    }
    void largeRunWritesOverZeros() {
        QFETCH(QString, how);
        QFETCH(int, dealt);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QStringList before = numberedNames(u"a-file-of-a-large-run-"_s, 1500, 4, u".dat"_s);
        loadWorklist(fx, before, numberedNames(u"renamed-in-a-large-run-"_s, 1500, 4, u".dat"_s));
        const QString journal = fx.platform.folder + kJournal;
        // Late in the run: zeros after whole lines, in both files.
        bool zeros = false;
        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString& from) {
            if (!from.endsWith(u"run-1300.dat"_s))
                return;
            const QByteArray bytes = fileBytes(journal), ids = fileBytes(identityFilePath(journal));
            zeros = bytes.endsWith('\0') && withoutZeroedTail(bytes).endsWith("\r\n") &&
                    ids.endsWith('\0') && withoutZeroedTail(ids).endsWith("\r\n");
        });
        if (how == u"refused"_s)
            fx.platform.failOn(ScriptedPlatform::Op::WriteZeros,
                               Failure{ENOSPC, u"No space left on device"_s}, -1);
        if (how == u"cancelled"_s) {
            fx.platform.stopIn = u"Renaming"_s;
            fx.platform.stopAt = dealt;
        }
        w.DoRename_Click();
        QCOMPARE(zeros, how != u"refused"_s);
        QVERIFY(fx.platform.calls(ScriptedPlatform::Op::WriteZeros) > 0);
        // Tried once: a file system that refuses zeros is appended to as before.
        if (how == u"refused"_s)
            QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::WriteZeros), 2);
        const QByteArray bytes = fileBytes(journal);
        QVERIFY(bytes.endsWith("\r\n") && !bytes.contains('\0'));
        QCOMPARE(crlfLines(journal).size(), 1 + dealt);
        QVERIFY(!fileBytes(identityFilePath(journal)).contains('\0'));
        QCOMPARE(companionOf(journal).size(), dealt);

        fx.platform.beforeCall(ScriptedPlatform::Op::RenameFile, {});
        fx.platform.stopAt = -1;
        chooseJournal(w, kJournal);
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), before);
    }

    // Write-ahead: when a rename starts, its line has been synced, over
    // batches, a chain, a swap, a failure prompt and a line taken back.
    void everyRenameFollowsItsSyncedLine() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList before, proposed;
        for (int i = 0; i < 700; ++i) {
            before << QString(u"f%1"_s).arg(i, 3, 10, QChar(u'0'));
            proposed << QString(u"g%1"_s).arg(i, 3, 10, QChar(u'0'));
        }
        before << u"p"_s << u"q"_s << u"s1"_s << u"s2"_s;
        proposed << u"q"_s << u"r"_s << u"s2"_s << u"s1"_s; // a chain and a swap
        fx.makeFile(u"g350"_s, "taken");                    // one failure, answered No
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
            const QString name = from.mid(from.lastIndexOf(u'/') + 1);
            if (!synced.contains(",\"" + name.toUtf8() + "\""))
                unsynced << name;
        });
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(unsynced, QStringList());
        QCOMPARE(w.ListIn->lines().filter(u"[  OK  ]"_s).size(), 703);
        QCOMPARE(crlfLines(journal).size(), 1 + 704); // one line per item, hops beside
    }

    // As a user does it: drop, find and replace, Rename; then Restore mode,
    // choose the journal, Rename. The statuses come from the real preview.
    void replaceThenRestoreThroughThePreview() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QStringList before{u"IMG_0001.jpg"_s, u"img_0002.JPG"_s, u"notes.txt"_s};
        QStringList paths;
        for (const QString& n : before)
            paths << fx.makeFile(n, n.toUtf8());
        fx.drop(paths);
        QTest::keyClicks(w.TxFrom, u"img_"_s);
        QTest::keyClicks(w.TxTo, u"Trip "_s);
        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()),
                 QStringList({u"Trip 0001.jpg"_s, u"Trip 0002.JPG"_s, u"notes.txt"_s}));
        QCOMPARE(sorted(w.ListIn->lines()),
                 sorted({u"[  OK  ] Trip 0001.jpg"_s, u"[  OK  ] Trip 0002.JPG"_s,
                         u"[      ] notes.txt"_s}));
        QCOMPARE(w.History, QStringList({u""_s, u"img_"_s, u"Trip "_s}));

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
            before << QString(u"f%1"_s).arg(i, 3, 10, QChar(u'0'));
            proposed << QString(u"g%1"_s).arg(i, 3, 10, QChar(u'0'));
        }
        loadWorklist(fx, before, proposed);
        // Line 1 is synced (with the companion's first line); the sync of the
        // lines written ahead fails (after that of their companion lines), and
        // they go out one by one; the sync of the first of them fails too.
        fx.platform.failOn(ScriptedPlatform::Op::SyncFile, Failure{EIO, u"Input/output error"_s}, 2,
                           3);
        fx.platform.queueAnswers({Answer::Yes, Answer::No});
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QVERIFY(fx.platform.prompts[1].text.startsWith(u"5\r\nInput/output error"_s));
        QVERIFY(QFile::exists(fx.filesFolder() + u"f000"_s));
        QVERIFY(w.ListIn->lines().contains(u"[Error ] g000"_s));
        const QStringList lines = crlfLines(fx.platform.folder + kJournal);
        QCOMPARE(lines.size(), 120);
        QVERIFY(!lines.join(u'\n').contains(u"\"g000\""_s));
        QCOMPARE(filesIn(fx.filesFolder()).filter(QRegularExpression(u"^g"_s)).size(), 119);
    }

    // Rename, choose the new journal, rename again: the files are back, and
    // the second journal holds the name fields of the first one exchanged.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::newRow("plain names, one unchanged")
            << QStringList{u"a.jpg"_s, u"b.txt"_s, u"c.png"_s}
            << QStringList{u"x.jpg"_s, u"b.txt"_s, u"y.png"_s};
        QTest::newRow("a double quote and a line break in names")
            << QStringList{u"say \"hi\".txt"_s, u"two\nlines.txt"_s}
            << QStringList{u"say \"bye\".txt"_s, u"two\nrows\r\n.txt"_s};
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
        if (before[0].contains(u'"'))
            QVERIFY(fileBytes(first).contains(R"("say ""bye"".txt","say ""hi"".txt")"));

        chooseJournal(w, kJournal);
        QCOMPARE(fx.platform.okCount(), 0);
        QCOMPARE(w.worklist().lastIndex(), before.size() - 1);
        QCOMPARE(w.worklist().names(), proposed);
        QCOMPARE(w.worklist().newNames(), before);
        QCOMPARE(w.worklist().folders(), QStringList(before.size(), fx.filesFolder()));
        for (int i = 0; i <= w.worklist().lastIndex(); ++i)
            QCOMPARE(w.worklist().fullPaths()[i], fx.filesFolder() + proposed[i]);
        QVERIFY(w.DoRename->isEnabled());
        QCOMPARE(w.ComboRestore->currentText(), kJournal);

        w.DoRename_Click();
        QCOMPARE(filesIn(fx.filesFolder()), sorted(before));
        for (const QString& name : before)
            QCOMPARE(fileBytes(fx.filesFolder() + name), name.toUtf8());
        const QString second = fx.platform.folder + u"Log 2026.01.02 - 03.04.05 (2).txt"_s;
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
            {folder, u"IMG_0001.jpg"_s, u"Trip_0001.jpg"_s, plain},
            {folder, u"say \"hi\".txt"_s, u"say \"bye\".txt"_s, largest},
            {folder + QString::fromUtf8("caf\xC3\xA9/"), QString::fromUtf8("\xE2\x82\xAC.txt"),
             u"a,b"_s, plain},
            {folder, u""_s, u"x"_s, FileIdentity()},
            {folder, QString::fromUtf8("\xF0\x9F\x98\x80"), u"two\nlines"_s, largest},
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
