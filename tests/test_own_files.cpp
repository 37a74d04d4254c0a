// Calvex's own files are its own: journals and the history file are never
// read or appended to through a link, only regular files are offered in the
// journal list, every item line (the first one too) passes the same checks,
// a journal larger than its line 1 allows is refused before it is read, and
// a large journal is read under progress and can be stopped.
#include "journal/JournalReader.h"
#include "journal/QuotedFields.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// POSIX symlink makes the link without checking that the target exists, which the dangling rows
// rely on. On failure, the link path is the message.
void makeLink(const QString& target, const QString& link) {
    QVERIFY2(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0,
        qPrintable(link));
}

// A file of `size` bytes that begins with `head` and is a hole after it.
void makeSparse(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(head), head.size());
    // Growing the file past its head writes none of the remaining bytes, so gigabyte-sized inputs
    // are cheap to make.
    QVERIFY(f.resize(size));
}

} // namespace

// Each slot builds its own Fixture. Its platform folder is the data folder that holds journals and
// the history file, and filesFolder() holds the items.
class OwnFilesTest : public QObject {
    Q_OBJECT
private slots:
    void journalListHoldsRegularFilesOnly();
    void linkOrOtherFileInPlaceOfAJournalIsRefused_data();
    void linkOrOtherFileInPlaceOfAJournalIsRefused();
    void historyFileThatIsALinkIsRefused_data();
    void historyFileThatIsALinkIsRefused();
    void firstItemLineIsCheckedAsEveryOther_data();
    void firstItemLineIsCheckedAsEveryOther();
    void oversizedJournalIsRefusedBeforeItIsRead_data();
    void oversizedJournalIsRefusedBeforeItIsRead();
    void largeJournalIsReadUnderProgressAndCanBeStopped();
    void companionNotCalvexsOwnRestoresByNames_data();
    void companionNotCalvexsOwnRestoresByNames();
    void journalLineNamingAnOwnFileIsRefused_data();
    void journalLineNamingAnOwnFileIsRefused();
    void ownFileDroppedOrGivenIsLeftOut_data();
    void ownFileDroppedOrGivenIsLeftOut();
};

// The data folder gets one regular journal, a link to a file elsewhere, a link to that same
// journal, a folder and a named pipe, all named like journals. Only the regular file may be
// listed, so even a link to a real journal is left out.
void OwnFilesTest::journalListHoldsRegularFilesOnly() {
    Fixture fx;
    const QString d = fx.platform.folder;
    writeBytes(d + u"Log a.txt"_s, "-1\r\n");
    writeBytes(fx.filesFolder() + u"elsewhere.txt"_s, "-1\r\n");
    makeLink(fx.filesFolder() + u"elsewhere.txt"_s, d + u"Log link.txt"_s);
    makeLink(d + u"Log a.txt"_s, d + u"Log link to a journal.txt"_s);
    QVERIFY(QDir().mkdir(d + u"Log folder.txt"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(d + u"Log fifo.txt"_s).constData(), 0644), 0);
    // Everything is made before open, and the list is read straight after it.
    CalvexMain& w = fx.open();
    QStringList listed;
    for (int k = 0; k < w.ComboRestore->count(); ++k)
        listed << w.ComboRestore->itemText(k);
    QCOMPARE(listed, QStringList{u"Log a.txt"_s});
}

void OwnFilesTest::linkOrOtherFileInPlaceOfAJournalIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("says");
    // Every link is refused with ELOOP, whether it leads to a journal, to an endless /proc file or
    // to nothing, so the endless file is never read through. A named pipe is refused with EINVAL.
    QTest::newRow("link to a journal elsewhere") << "link" << ELOOP << "symbolic link";
    QTest::newRow("link to an endless file") << "endless" << ELOOP << "symbolic link";
    QTest::newRow("link that leads nowhere") << "dangling" << ELOOP << "symbolic link";
    QTest::newRow("named pipe") << "fifo" << EINVAL << "not a regular file";
}

void OwnFilesTest::linkOrOtherFileInPlaceOfAJournalIsRefused() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, says);
    Fixture fx;
    const QString path = fx.platform.folder + u"Log x.txt"_s;
    const QString other = fx.filesFolder() + u"journal.txt"_s;
    // The link target is a valid one-item journal (count 0, one line), so only the kind of file
    // can cause the refusal.
    writeBytes(other, "0\r\n\"" + fx.filesFolder().toUtf8() + "\",\"b\",\"a\"\r\n");
    if (kind == u"link"_s)
        makeLink(other, path);
    else if (kind == u"endless"_s)
        makeLink(QStringLiteral("/proc/self/pagemap"), path);
    else if (kind == u"dangling"_s)
        makeLink(fx.filesFolder() + u"none.txt"_s, path);
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    JournalContents contents;
    const Outcome r = readJournal(fx.platform, fx.platform, path, contents);
    QCOMPARE(r.number(), number);
    QVERIFY2(r.description().contains(says) && r.description().contains(path),
             qPrintable(r.description()));
    QCOMPARE(contents.items(), 0);
    QVERIFY(!contents.countRead);
}

void OwnFilesTest::historyFileThatIsALinkIsRefused_data() {
    QTest::addColumn<bool>("leadsSomewhere");
    QTest::newRow("link to another file") << true;
    QTest::newRow("link that leads nowhere") << false;
}

void OwnFilesTest::historyFileThatIsALinkIsRefused() {
    QFETCH(bool, leadsSomewhere);
    Fixture fx;
    const QString target = fx.filesFolder() + u"notes.txt"_s;
    if (leadsSomewhere)
        writeBytes(target, "\"remembered\"\r\n");
    // StringList.txt in the data folder is the history file. Here it is a link, either to a file
    // that holds one remembered text or to a path with nothing there.
    makeLink(target, fx.platform.folder + u"StringList.txt"_s);
    CalvexMain& w = fx.open();
    // Not read: the texts of another file are not offered.
    QCOMPARE(w.HistoryCount, 0);
    if (leadsSomewhere) {
        // For the link that leads somewhere, start-up shows one OK prompt that begins with the
        // ELOOP number and a CRLF and names the symbolic link.
        QCOMPARE(fx.platform.okCount(), 1);
        QVERIFY2(fx.platform.prompts[0].text.startsWith(QString::number(ELOOP) + u"\r\n"_s) &&
                     fx.platform.prompts[0].text.contains(u"symbolic link"_s),
                 qPrintable(fx.platform.prompts[0].text));
    }
    // Nor appended to, nor created through the link.
    fx.platform.prompts.clear();
    w.TxTo->setText(QStringLiteral("new text"));
    // Storing a new text must go through no link. One OK prompt names the link, the target keeps
    // its bytes, and a dangling link's target is not created.
    w.UpdateStoredLists();
    QCOMPARE(fx.platform.okCount(), 1);
    QVERIFY(fx.platform.prompts[0].text.contains(u"symbolic link"_s));
    if (leadsSomewhere)
        QCOMPARE(fileBytes(target), QByteArray("\"remembered\"\r\n"));
    else
        QVERIFY(!QFileInfo::exists(target));
}

void OwnFilesTest::firstItemLineIsCheckedAsEveryOther_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("empty folder") << QByteArray("");
    QTest::newRow("relative folder") << QByteArray("sub/");
    QTest::newRow("folder with ..") << QByteArray("/tmp/../etc/");
}

// A line that is refused as the second item line is refused as the first.
void OwnFilesTest::firstItemLineIsCheckedAsEveryOther() {
    QFETCH(QByteArray, folder);
    Fixture fx;
    // good names an existing folder, and bad holds the row's folder. Each journal has count 1, so
    // two item lines.
    const QByteArray good = "\"" + fx.filesFolder().toUtf8() + "\",\"b\",\"a\"\r\n";
    const QByteArray bad = "\"" + folder + "\",\"d\",\"c\"\r\n";
    const auto read = [&](const QByteArray& bytes, JournalContents& contents) {
        const QString path = fx.platform.folder + u"Log x.txt"_s;
        writeBytes(path, bytes);
        return readJournal(fx.platform, fx.platform, path, contents);
    };
    JournalContents second, first;
    // With bad second, the good line before it is already taken, so there is one item and then
    // EINVAL.
    const Outcome secondRefused = read("1\r\n" + good + bad, second);
    QCOMPARE(secondRefused.number(), EINVAL);
    QCOMPARE(second.items(), 1);
    const Outcome firstRefused = read("1\r\n" + bad + good, first);
    QCOMPARE(firstRefused.number(), EINVAL);
    QVERIFY2(firstRefused.description().startsWith(u"Line 2 of the journal cannot be used"_s),
             qPrintable(firstRefused.description()));
    QCOMPARE(first.items(), 0);
}

void OwnFilesTest::oversizedJournalIsRefusedBeforeItIsRead_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("number");
    // Three items take at most some 150 KB, whatever their names.
    QTest::newRow("3 items in 1 GiB") << QByteArray("2\r\n") << (qint64(1) << 30) << EFBIG;
    QTest::newRow("no items in 64 MiB") << QByteArray("-1\r\n") << (qint64(64) << 20) << EFBIG;
    // No count at all: refused at line 1, not after 2 GiB of zeros.
    QTest::newRow("2 GiB of zeros") << QByteArray() << (qint64(2) << 30) << EBADMSG;
}

void OwnFilesTest::oversizedJournalIsRefusedBeforeItIsRead() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(int, number);
    Fixture fx;
    const QString path = fx.platform.folder + u"Log big.txt"_s;
    // The head is the count line: 2 means three items and -1 means none. An empty head gives no
    // count at all, so the file is zeros from its first byte.
    makeSparse(path, head, size);
    JournalContents contents;
    const Outcome r = readJournal(fx.platform, fx.platform, path, contents);
    QCOMPARE(r.number(), number);
    QVERIFY(r.description().contains(path));
    // One piece of the file was read, its first.
    const ScriptedPlatform::Work& reading = fx.platform.works.value(0);
    QCOMPARE(reading.what, QStringLiteral("Reading the journal file"));
    // Progress counts in units of 1024 bytes: total is the size over 1024. A done list of just 0
    // means only the first piece was read before the refusal.
    QCOMPARE(reading.total, size / 1024);
    QCOMPARE(reading.done, QList<qint64>{0});
}

void OwnFilesTest::largeJournalIsReadUnderProgressAndCanBeStopped() {
    Fixture fx;
    const QString d = fx.platform.folder;
    // 6 MiB of item lines, more than the line 1 count needs is allowed for.
    const QByteArray line = "\"" + fx.filesFolder().toUtf8() + "\",\"" + QByteArray(200, 'b') +
                            "\",\"" + QByteArray(200, 'a') + "\"\r\n";
    const int lines = int((qint64(6) << 20) / line.size());
    QByteArray bytes = QByteArray::number(lines - 1) + "\r\n";
    for (int k = 0; k < lines; ++k)
        bytes += line;
    writeBytes(d + u"Log big.txt"_s, bytes);
    CalvexMain& w = fx.open();
    loadWorklist(fx, {u"a"_s}, {u"b"_s});
    const QStringList names = w.worklist().names();
    fx.platform.prompts.clear();
    // The scripted platform stops the named work once done reaches 3072, which is after three 1
    // MiB pieces, as the done list 0, 1024, 2048, 3072 below shows.
    fx.platform.stopIn = QStringLiteral("Reading the journal file");
    fx.platform.stopAt = 3 * 1024; // three pieces of 1 MiB read
    chooseJournal(w, u"Log big.txt"_s);
    // Stopped: nothing of the journal is taken, nothing is said.
    QCOMPARE(w.worklist().names(), names);
    QCOMPARE(fx.platform.prompts.size(), 0);
    QCOMPARE(w.ComboRestore->currentIndex(), -1);
    const auto reading =
        std::find_if(fx.platform.works.cbegin(), fx.platform.works.cend(),
                     [](const auto& work) { return work.what == u"Reading the journal file"_s; });
    QVERIFY(reading != fx.platform.works.cend());
    // total rounds up, so a last partial piece of 1024 bytes still counts as one.
    QCOMPARE(reading->total, (bytes.size() + 1023) / 1024);
    QCOMPARE(reading->done, (QList<qint64>{0, 1024, 2048, 3072}));

    // Left alone, the same journal is read whole.
    fx.platform.stopAt = -1;
    // With stopAt at -1, nothing stops the work. The whole journal becomes the worklist (lastIndex
    // lines - 1), with no OK message.
    chooseJournal(w, u"Log big.txt"_s);
    QCOMPARE(w.worklist().lastIndex(), lines - 1);
    QCOMPARE(fx.platform.okCount(), 0);
}

void OwnFilesTest::companionNotCalvexsOwnRestoresByNames_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a link to another file") << "link";
    // Larger than any companion of a one-item journal: refused before it is
    // read, rather than taking 64 GiB of memory.
    QTest::newRow("a 64 GiB sparse file") << "sparse";
}

void OwnFilesTest::companionNotCalvexsOwnRestoresByNames() {
    QFETCH(QString, what);
    Fixture fx;
    CalvexMain& w = fx.open();
    const QString f = fx.filesFolder();
    loadWorklist(fx, {u"a"_s}, {u"b"_s});
    // A rename run of a to b writes a journal and its .ids companion in the data folder.
    w.DoRename_Click();
    const QString journal = journalsIn(fx).value(0);
    const QString companion = fx.platform.folder + journal + u".ids"_s;
    QVERIFY(QFile::exists(companion));
    QVERIFY(QFile::remove(companion));
    // The companion becomes either a link to a file with a valid-looking header or a 64 GiB sparse
    // file with the same header. Either must be refused without being read.
    if (what == QLatin1String("link")) {
        writeBytes(f + u"elsewhere"_s, "\"Calvex file identities\",1\r\n");
        makeLink(f + u"elsewhere"_s, companion);
    } else {
        makeSparse(companion, "\"Calvex file identities\",1\r\n", qint64(64) << 30);
    }

    // Said once, with why; No restores by names.
    fx.platform.prompts.clear();
    // The only prompt is one yes/no question. After No, the single item is still taken, and the
    // rename restores b to a by names, which gives the OK line for a.
    fx.platform.queueAnswers({Answer::No});
    chooseJournal(w, journal);
    QCOMPARE(fx.platform.okCount(), 0);
    QCOMPARE(fx.platform.yesNoCount(), 1);
    QVERIFY2(fx.platform.prompts[0].text.contains(u"cannot be read"_s),
             qPrintable(fx.platform.prompts[0].text));
    QCOMPARE(w.worklist().lastIndex(), 0);
    w.DoRename_Click();
    QCOMPARE(w.ListIn->lines(), QStringList{u"[  OK  ] a"_s});
    QVERIFY(QFile::exists(f + u"a"_s));
    QVERIFY(!QFile::exists(f + u"b"_s));
}

// A journal line may name none of Calvex's own files, by either of its
// names: renamed, the history would be lost, and a journal moved out of the
// list could no longer undo its run. A file of the same name elsewhere is an
// ordinary item.
void OwnFilesTest::journalLineNamingAnOwnFileIsRefused_data() {
    QTest::addColumn<QString>("folder"); // "D": the data folder, "F": the files folder
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("prior");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the history file, renamed away") << "D"
                                                    << "StringList.txt"
                                                    << "hacked.txt" << true;
    QTest::newRow("the history file, renamed to") << "D"
                                                  << "x.txt"
                                                  << "StringList.txt" << true;
    QTest::newRow("another journal") << "D"
                                     << "Log 2026.01.01 - 00.00.00.txt"
                                     << "gone.txt" << true;
    QTest::newRow("a journal's identities") << "D"
                                            << "Log a.txt.ids"
                                            << "gone.txt" << true;
    QTest::newRow("a journal's temporary names") << "D"
                                                 << "Log a.txt.hops"
                                                 << "gone.txt" << true;
    QTest::newRow("the data folder itself") << "P"
                                            << "N"
                                            << "gone" << true;
    QTest::newRow("the data folder through a link") << "L"
                                                    << "StringList.txt"
                                                    << "x.txt" << true;
    QTest::newRow("a file named so in another folder") << "F"
                                                       << "StringList.txt"
                                                       << "x.txt" << false;
}

void OwnFilesTest::journalLineNamingAnOwnFileIsRefused() {
    QFETCH(QString, folder);
    QFETCH(QString, given);
    QFETCH(QString, prior);
    QFETCH(bool, refused);
    Fixture fx;
    const QString data = fx.platform.folder;
    writeBytes(data + u"StringList.txt"_s, "\"remembered\"\r\n");
    writeBytes(data + u"Log 2026.01.01 - 00.00.00.txt"_s, "-1\r\n");
    // A link named data in the files folder leads to the data folder. chopped(1) drops the data
    // folder's trailing slash.
    makeLink(data.chopped(1), fx.filesFolder() + u"data"_s);
    // Without the trailing slash, path() is the data folder's parent and fileName() is its own
    // name. Together they let row P with N name the data folder itself.
    const QFileInfo dataInfo(data.chopped(1));
    if (folder == u"D"_s)
        folder = data;
    else if (folder == u"L"_s)
        folder = fx.filesFolder() + u"data/"_s;
    else if (folder == u"P"_s)
        folder = dataInfo.path() + u"/"_s;
    else
        folder = fx.filesFolder();
    if (given == u"N"_s)
        given = dataInfo.fileName();
    fx.makeFile(u"b"_s);
    const QByteArray good = "\"" + fx.filesFolder().toUtf8() + "\",\"b\",\"a\"\r\n";
    const QByteArray line =
        quoteField(folder) + "," + quoteField(given) + "," + quoteField(prior) + "\r\n";
    writeBytes(data + u"Log x.txt"_s, "1\r\n" + good + line);
    CalvexMain& w = fx.open();
    // Yes answers every yes/no question, so only OK messages are collected below.
    fx.platform.defaultAnswer = Answer::Yes;
    chooseJournal(w, u"Log x.txt"_s);
    QStringList messages;
    for (const ScriptedPlatform::Prompt& p : std::as_const(fx.platform.prompts))
        if (!p.yesNo)
            messages.append(p.text);
    if (refused) {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"Line 3 of the journal cannot be used ("_s) &&
                     messages[0].contains(u"is one of Calvex's own files"_s),
                 qPrintable(messages[0]));
        // A refusal keeps only the good line (lastIndex 0). An ordinary item adds the second one
        // (lastIndex 1).
        QCOMPARE(w.worklist().lastIndex(), 0);
    } else {
        QCOMPARE(messages, QStringList{});
        QCOMPARE(w.worklist().lastIndex(), 1);
    }
}

// Nor does a drop or a command-line argument make one an item; the history
// file of another folder given on the command line is an ordinary file.
void OwnFilesTest::ownFileDroppedOrGivenIsLeftOut_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftOut");
    for (const bool dropped : {true, false}) {
        const char* how = dropped ? "dropped: " : "on the command line: ";
        QTest::addRow("%sthe history file", how) << dropped << "D/StringList.txt" << true;
        QTest::addRow("%sa journal", how) << dropped << "D/Log x.txt" << true;
        QTest::addRow("%sa journal's identities", how) << dropped << "D/Log x.txt.ids" << true;
        QTest::addRow("%sa journal's temporary names", how)
            << dropped << "D/Log x.txt.hops" << true;
        QTest::addRow("%sthe data folder", how) << dropped << "D" << true;
        QTest::addRow("%sthe history file of another folder", how)
            << dropped << "F/StringList.txt" << false;
    }
}

void OwnFilesTest::ownFileDroppedOrGivenIsLeftOut() {
    QFETCH(bool, dropped);
    QFETCH(QString, name);
    QFETCH(bool, leftOut);
    Fixture fx;
    const QString data = fx.platform.folder;
    // The data folder gets the history file, a journal and both its companions. The files folder
    // gets its own StringList.txt for the F row.
    for (const char* own : {"StringList.txt", "Log x.txt", "Log x.txt.ids", "Log x.txt.hops"})
        writeBytes(data + QLatin1StringView(own), "-1\r\n");
    fx.makeFile(u"StringList.txt"_s);
    const QString other = fx.makeFile(u"other.txt"_s);
    // F/ names a file of the files folder. Otherwise D stands for the data folder without its
    // trailing slash, so D alone is the folder itself.
    const QString path =
        name.startsWith(u"F/"_s) ? fx.filesFolder() + name.mid(2) : data.chopped(1) + name.mid(1);
    CalvexMain& w = fx.open();
    fx.platform.prompts.clear();
    if (dropped)
        fx.drop({path, other});
    else
        w.openCommandLine({QFile::encodeName(path), QFile::encodeName(other)}, QByteArray("/"));
    // other.txt is taken in every row, so leaving out an own file does not stop the rest of the
    // drop or command line.
    QCOMPARE(w.worklist().fullPaths().contains(other), true);
    QCOMPARE(w.worklist().fullPaths().contains(path), !leftOut);
    if (leftOut) {
        QCOMPARE(fx.platform.okCount(), 1);
        // A left-out file gives one OK message that ends in its path.
        QVERIFY2(fx.platform.prompts[0].text.contains(u"Calvex's own files"_s) &&
                     fx.platform.prompts[0].text.endsWith(path),
                 qPrintable(fx.platform.prompts[0].text));
    } else {
        QCOMPARE(fx.platform.okCount(), 0);
    }
}

QTEST_MAIN(OwnFilesTest)
#include "test_own_files.moc"
