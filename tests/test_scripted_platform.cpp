// The test doubles of the two seams. Every call of FileSystem reaches the
// real file system when nothing is scripted, and fails as its Op says once
// failOn names that Op, with its hook heard first. Every call of Desktop and
// of the Progress it gives answers as the test scripted it, with no window
// behind it.
#include "platform/PathEncoding.h"
#include "platform/PosixFileSystem.h"
#include "platform/fast/PathTable.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedFileSystem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace calvex;
using namespace Qt::StringLiterals;
using Op = ScriptedFileSystem::Op;

namespace {

// A small tree for one call: the file "a" (its contents "a") and the folder "d/".
struct Tree {
    // Declared before the strings below it, because members are set up in declaration order and
    // each of those strings is built from dir.path(); the whole tree is removed when the Tree goes
    // out of scope.
    QTemporaryDir dir;
    // The trailing slash lets the names of entries be appended straight to folder, as a, d and the
    // rows' t.folder + u'b' do.
    QString folder = dir.path() + u'/';
    QString a = folder + u'a';
    QString d = folder + u"d/"_s;
    Tree() {
        QFile file(a);
        // The file must hold exactly one byte. Any step that fails stops the whole run, so no row
        // ever compares answers taken on a half-made tree.
        if (!file.open(QIODevice::WriteOnly) || file.write("a") != 1 || !QDir().mkdir(d))
            qFatal("cannot make the tree of a test");
    }
    // The file "a" opened for writing, as createNewFile would give it.
    FileHandle handle() const { return ::open(encodePath(a).constData(), O_WRONLY | O_APPEND); }
    // The folder opened for renames in it, as openFolder would give it.
    FolderHandle folderHandle() const {
        // An O_PATH descriptor can serve as the folder for calls relative to it, but not for
        // reading its entries. Rows that take it close it themselves after the call.
        return ::open(encodePath(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
};

// Each answer overload turns a result into text, so a Row can compare a real answer and a failed
// one as plain strings.
QString answer(bool b) {
    return b ? u"true"_s : u"false"_s;
}
// A failed Outcome reads as "error " followed by its number. A failure scripted with kFailure
// therefore gives the same text that rows() builds in error.
QString answer(const Outcome& r) {
    return r ? u"ok"_s : u"error "_s + QString::number(r.number());
}

// One call of FileSystem on a tree, told as a text: what it answered.
using Call = std::function<QString(FileSystem&, const Tree&)>;

// One entry of the table: a call of FileSystem, the Op that scripts it, and the text it must give
// once that Op fails.
struct Row {
    const char* call; // its name in FileSystem
    Op op;
    QString failed; // the answer once failOn(op) holds
    Call run;
};

// The error number used both when scripting every failure and when building the expected text, so
// both sides always agree.
const int kFailure = EIO;

// The table is built anew on each call, and everyCallCanFail_data refers to rows by their place in
// it, so its order must stay the same between calls. Some calls share an Op: PathExists,
// ReadAttributes, RenameFile, SyncFile, ReadFile and FileIdentity each script more than one row.
QList<Row> rows() {
    const QString error = u"error "_s + QString::number(kFailure);
    return {
        {"isFile", Op::IsFile, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.isFile(t.a)); }},
        {"isFolder", Op::IsFolder, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.isFolder(t.d)); }},
        {"pathExists", Op::PathExists, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.pathExists(t.a)); }},
        {"pathBytesExist", Op::PathExists, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.pathBytesExist(encodePath(t.a))); }},
        {"checkExists", Op::PathExists, error,
         [](FileSystem& fs, const Tree& t) {
             // On success the row answers with the flag, so the real run gives "true". A failure
             // gives the error text, not a flag.
             bool exists = false;
             const Outcome r = fs.checkExists(t.a, exists);
             return r ? answer(exists) : answer(r);
         }},
        // On a file system that tells case apart, the real answer is the
        // failure's too: the count shows that the call was scripted.
        {"ignoresCase", Op::IgnoresCase, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.ignoresCase(t.folder, u"a"_s)); }},
        {"sameEntry", Op::SameEntry, u"false"_s,
         [](FileSystem& fs, const Tree& t) { return answer(fs.sameEntry(t.a, t.folder + u'A')); }},
        {"namesInFolder", Op::NamesInFolder, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             // The names found are dropped; only whether the call succeeded is compared.
             FolderNames names;
             return answer(fs.namesInFolder(t.folder, names));
         }},
        {"fileIdsInFolder", Op::FileIdsInFolder, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             FolderNames names;
             return answer(fs.fileIdsInFolder(t.folder, names, {}));
         }},
        {"readAttributes", Op::ReadAttributes, error,
         [](FileSystem& fs, const Tree& t) {
             FileAttributes out;
             return answer(fs.readAttributes(t.a, out));
         }},
        {"readAttributesIn", Op::ReadAttributes, error,
         [](FileSystem& fs, const Tree& t) {
             FileAttributes out;
             // The handle is opened outside the double, so the row closes it. The answer is kept
             // first so that the close comes before the return.
             const FolderHandle h = t.folderHandle();
             const QString r = answer(fs.readAttributesIn(h, t.folder, u"a"_s, out));
             ::close(h);
             return r;
         }},
        {"listFiles", Op::ListFiles, error,
         [](FileSystem& fs, const Tree& t) {
             QStringList names;
             // On success the names found are joined with commas; on failure the error text stands
             // in for them.
             const Outcome r = fs.listFiles(t.folder, u"*"_s, names);
             return r ? names.join(u',') : answer(r);
         }},
        {"renameFile", Op::RenameFile, error,
         [](FileSystem& fs, const Tree& t) { return answer(fs.renameFile(t.a, t.folder + u'b')); }},
        {"renameInFolder", Op::RenameFile, error,
         [](FileSystem& fs, const Tree& t) {
             const FolderHandle h = t.folderHandle();
             const QString r = answer(fs.renameInFolder(h, t.folder, u"a"_s, u"b"_s));
             ::close(h);
             return r;
         }},
        {"folderIdentity", Op::FolderIdentity, error,
         [](FileSystem& fs, const Tree& t) {
             FolderIdentity id;
             return answer(fs.folderIdentity(t.d, id));
         }},
        {"resolveFolder", Op::ResolveFolder, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             QByteArray resolved;
             return answer(fs.resolveFolder(encodePath(t.d), resolved));
         }},
        {"openFolder", Op::OpenFolder, error,
         [](FileSystem& fs, const Tree& t) {
             // Starting at -1 means a call that fails without setting the handle leaves nothing to
             // close.
             FolderHandle h = -1;
             FolderIdentity id;
             const Outcome r = fs.openFolder(t.d, h, id);
             if (h >= 0)
                 ::close(h);
             return answer(r);
         }},
        // Cannot fail: the handle is closed all the same.
        {"closeFolder", Op::CloseFolder, u"closed"_s,
         [](FileSystem& fs, const Tree& t) {
             const FolderHandle h = t.folderHandle();
             fs.closeFolder(h);
             // fcntl gives -1 on a descriptor that is no longer open. The answer is therefore
             // "closed" for the real run and for the scripted one alike.
             return ::fcntl(h, F_GETFD) == -1 ? u"closed"_s : u"open"_s;
         }},
        {"openFolderToRead", Op::OpenFolderToRead, u"-1"_s,
         [](FileSystem& fs, const Tree& t) {
             // A negative value means failure. The failed answer is the text "-1", so a scripted
             // failure must return exactly -1.
             const FolderHandle h = fs.openFolderToRead(t.d);
             if (h >= 0)
                 ::close(h);
             return h >= 0 ? u"a handle"_s : QString::number(h);
         }},
        {"fileIdentityIn", Op::FileIdentity, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             FileIdentity id;
             const FolderHandle h = t.folderHandle();
             const QString r = answer(fs.fileIdentityIn(h, t.folder, u"a"_s, id));
             ::close(h);
             return r;
         }},
        {"fileId", Op::FileId, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             quint64 id = 0;
             return answer(fs.fileId(t.a, id));
         }},
        {"fileIdentity", Op::FileIdentity, u"false"_s,
         [](FileSystem& fs, const Tree& t) {
             FileIdentity id;
             return answer(fs.fileIdentity(t.a, id));
         }},
        {"fileSystemId", Op::FileSystemId, u"0"_s,
         [](FileSystem& fs, const Tree& t) {
             // Zero stands for failure, and any other id reads as "an id", so the real value never
             // enters the comparison.
             const quint64 id = fs.fileSystemId(t.folder);
             return id ? u"an id"_s : u"0"_s;
         }},
        {"currentDirectory", Op::CurrentDirectory, u"empty"_s,
         [](FileSystem& fs, const Tree&) {
             return fs.currentDirectory().isEmpty() ? u"empty"_s : u"a folder"_s;
         }},
        {"setCurrentDirectory", Op::SetCurrentDirectory, error,
         [](FileSystem& fs, const Tree& t) {
             // The working folder belongs to the whole process, so it is put back after the call.
             // Otherwise later rows and later tests would run from "d/".
             const QString before = QDir::currentPath();
             const QString r = answer(fs.setCurrentDirectory(t.d));
             QDir::setCurrent(before);
             return r;
         }},
        {"createNewFile", Op::CreateNewFile, error,
         [](FileSystem& fs, const Tree& t) {
             FileHandle h = -1;
             // The new file "n" is made in this run's own tree, so each run starts without it.
             const Outcome r = fs.createNewFile(t.folder + u'n', h);
             if (h >= 0)
                 ::close(h);
             return answer(r);
         }},
        {"appendBytes", Op::AppendBytes, error,
         [](FileSystem& fs, const Tree& t) {
             // The handle writes to "a" in append mode, and the row closes it after the call.
             const FileHandle h = t.handle();
             qint64 written = 0;
             const QString r = answer(fs.appendBytes(h, "b", written));
             ::close(h);
             return r;
         }},
        {"writeZeros", Op::WriteZeros, error,
         [](FileSystem& fs, const Tree& t) {
             const FileHandle h = t.handle();
             const QString r = answer(fs.writeZeros(h, 1, 4096));
             ::close(h);
             return r;
         }},
        {"truncateFile", Op::TruncateFile, error,
         [](FileSystem& fs, const Tree& t) {
             const FileHandle h = t.handle();
             const QString r = answer(fs.truncateFile(h, 0));
             ::close(h);
             return r;
         }},
        {"syncFile", Op::SyncFile, error,
         [](FileSystem& fs, const Tree& t) {
             const FileHandle h = t.handle();
             const QString r = answer(fs.syncFile(h));
             ::close(h);
             return r;
         }},
        {"syncFiles", Op::SyncFile, error,
         [](FileSystem& fs, const Tree& t) {
             // Two handles on the same file, both closed by the row once syncFiles has answered.
             const FileHandle h = t.handle(), h2 = t.handle();
             const QString r = answer(fs.syncFiles(h, h2));
             ::close(h);
             ::close(h2);
             return r;
         }},
        {"closeFile", Op::CloseFile, error,
         [](FileSystem& fs, const Tree& t) { return answer(fs.closeFile(t.handle())); }},
        {"syncFolder", Op::SyncFolder, error,
         [](FileSystem& fs, const Tree& t) { return answer(fs.syncFolder(t.folder)); }},
        {"appendToFile", Op::AppendToFile, error,
         [](FileSystem& fs, const Tree& t) { return answer(fs.appendToFile(t.a, "b")); }},
        {"readFile", Op::ReadFile, error,
         [](FileSystem& fs, const Tree& t) {
             QByteArray bytes;
             const Outcome r = fs.readFile(t.a, bytes);
             // On success the bytes are the tree's file, so the real run answers "a".
             return r ? QString::fromLatin1(bytes) : answer(r);
         }},
        {"readFileInPieces", Op::ReadFile, error,
         [](FileSystem& fs, const Tree& t) {
             QByteArray bytes;
             // The callback for each piece answers with a default Outcome. The last two arguments
             // are passed as nullptr and an empty value.
             const Outcome r = fs.readFileInPieces(
                 t.a, bytes, [](qint64, const QByteArray&) { return Outcome(); }, nullptr, {});
             return r ? QString::fromLatin1(bytes) : answer(r);
         }},
    };
}

// The calls of a seam, as its headers in platform/ declare them.
QSet<QString> declaredCalls(const QStringList& headers) {
    // Captures the name before the first parenthesis of each virtual method whose return type is
    // one word. For example, "virtual Outcome readFile(" gives "readFile". A destructor such as
    // "virtual ~FileSystem(" is skipped, because "~" is not a word character.
    static const QRegularExpression call(uR"(virtual\s+[\w:<>]+[*&]?\s+(\w+)\s*\()"_s);
    QSet<QString> names;
    for (const QString& name : headers) {
        // The headers are read from the source tree named by CALVEX_SOURCE_DIR when the test runs,
        // not when it is built.
        QFile header(QStringLiteral(CALVEX_SOURCE_DIR "/platform/") + name);
        if (!header.open(QIODevice::ReadOnly))
            qFatal("cannot read platform/%s", qPrintable(name));
        const QString text = QString::fromUtf8(header.readAll());
        // Names go into a set, so overloads of one name count once.
        for (const QRegularExpressionMatch& m : call.globalMatch(text))
            names.insert(m.captured(1));
    }
    return names;
}

// Gives the same texts that the expected strings of desktopRows() contain.
QString answer(Answer a) {
    switch (a) {
    case Answer::Yes:
        return u"Yes"_s;
    case Answer::No:
        return u"No"_s;
    case Answer::NoToAll:
        return u"No to All"_s;
    }
    // Reached only for a value outside the three that are named.
    return {};
}

// What the desktop double recorded: the prompts, then each piece of work
// with its total and its items.
QString recorded(const ScriptedDesktop& d) {
    QStringList parts;
    // noToAll is checked before yesNo, so a prompt that has both flags set reads as "yes/no/no to
    // all".
    for (const ScriptedDesktop::Prompt& p : d.prompts)
        parts << (p.noToAll ? u"yes/no/no to all: "_s
                  : p.yesNo ? u"yes/no: "_s
                            : u"ok: "_s) +
                     p.text;
    for (const ScriptedDesktop::Work& w : d.works) {
        QString work = w.what + u" of "_s + QString::number(w.total);
        // done and names are read at the same index, one pair per item. For example,
        // begin("Reading", 2) followed by at(0, "a") reads "Reading of 2, 0 a".
        for (qsizetype i = 0; i < w.done.size(); ++i)
            work += u", "_s + QString::number(w.done.at(i)) + u' ' + w.names.at(i);
        parts << work;
    }
    return parts.join(u"; "_s);
}

// Hears what the desktop double passes on to the progress window a test
// shows.
struct Watcher : Progress {
    QStringList heard;
    void begin(const QString& what, qint64) override { heard << u"begin "_s + what; }
    // Always answers true, so the Watcher never asks for a stop itself; any stop comes from the
    // double's script.
    bool at(qint64 done, const QString&) override {
        heard << u"at "_s + QString::number(done);
        return true;
    }
    void end() override { heard << u"end"_s; }
    void makeWayForMessage() override { heard << u"make way"_s; }
};

// One call of Desktop or Progress on a double scripted for it, told as a
// text: what it answered and what the double recorded.
struct DesktopRow {
    const char* call; // its name in Desktop or Progress
    QString scripted; // the answer the script makes it give
    QString passedOn; // what reached the progress window shown
    std::function<QString(ScriptedDesktop&)> run;
};

QList<DesktopRow> desktopRows() {
    return {
        {"askYesNo",
         u"No; yes/no: Go on?"_s,
         {},
         [](ScriptedDesktop& d) {
             // Answers are queued before the question, and the prompt is recorded along with the
             // answer given.
             d.queueAnswers({Answer::No});
             const Answer a = d.askYesNo(u"Go on?"_s);
             return answer(a) + u"; "_s + recorded(d);
         }},
        {"askYesNoOrNoToAll",
         u"No to All; yes/no/no to all: Go on?"_s,
         {},
         [](ScriptedDesktop& d) {
             d.queueAnswers({Answer::NoToAll});
             const Answer a = d.askYesNoOrNoToAll(u"Go on?"_s);
             return answer(a) + u"; "_s + recorded(d);
         }},
        {"inform",
         u"ok: Done."_s,
         {},
         [](ScriptedDesktop& d) {
             d.inform(u"Done."_s);
             return recorded(d);
         }},
        {"setClipboardText",
         u"copied, 1 write"_s,
         {},
         [](ScriptedDesktop& d) {
             d.setClipboardText(u"copied"_s);
             // Reports the text that was set and how many times the clipboard was written.
             return d.clipboard + u", "_s + QString::number(d.clipboardWrites) + u" write"_s;
         }},
        {"chooseFiles",
         u"file:///f/a in /f/, 1 dialog"_s,
         {},
         [](ScriptedDesktop& d) {
             // One list of URLs per dialog that the script answers.
             d.fileChoices = {{QUrl::fromLocalFile(u"/f/a"_s)}};
             const QList<QUrl> chosen = d.chooseFiles(u"/f/"_s);
             return QUrl::toStringList(chosen).join(u',') + u" in "_s + d.fileDialogFolder +
                    u", "_s + QString::number(d.fileDialogs) + u" dialog"_s;
         }},
        {"progress", u"Reading of 2, 0 a"_s, u"begin Reading, at 0, end"_s,
         [](ScriptedDesktop& d) {
             // What the Progress given by d.progress() is told is recorded in the double's works
             // and also passed on to the Watcher, as the two expected texts show.
             Progress* p = d.progress();
             p->begin(u"Reading"_s, 2);
             p->at(0, u"a"_s);
             p->end();
             return recorded(d);
         }},
        {"now",
         u"2001-02-03T04:05:06"_s,
         {},
         [](ScriptedDesktop& d) {
             // now() returns the scripted clock. ISO format of this local time gives
             // "2001-02-03T04:05:06".
             d.clock = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
             return d.now().toString(Qt::ISODate);
         }},
        {"begin", u"Reading of 3"_s, u"begin Reading"_s,
         [](ScriptedDesktop& d) {
             d.begin(u"Reading"_s, 3);
             return recorded(d);
         }},
        // The stop is asked for at the item that the script names.
        {"at", u"goes on, stops; Reading of 3, 0 a, 1 b"_s, u"begin Reading, at 0, at 1"_s,
         [](ScriptedDesktop& d) {
             // With stopAt set to 1, at(0) goes on and at(1) stops. Both items are still recorded
             // and passed on.
             d.stopAt = 1;
             d.begin(u"Reading"_s, 3);
             const bool first = d.at(0, u"a"_s), second = d.at(1, u"b"_s);
             return (first ? u"goes on, "_s : u"stops, "_s) +
                    (second ? u"goes on; "_s : u"stops; "_s) + recorded(d);
         }},
        // Ended, the inner work leaves the items to the outer one again.
        {"end", u"Outer of 2, 0 x; Inner of 1"_s, u"begin Outer, begin Inner, end, at 0"_s,
         [](ScriptedDesktop& d) {
             // The inner work is ended before at(0, "x"), so the item lands in Outer: "Outer of 2,
             // 0 x; Inner of 1".
             d.begin(u"Outer"_s, 2);
             d.begin(u"Inner"_s, 1);
             d.end();
             d.at(0, u"x"_s);
             return recorded(d);
         }},
        {"makeWayForMessage", u"1"_s, u"make way"_s,
         [](ScriptedDesktop& d) {
             d.makeWayForMessage();
             // wayMade counts the calls, so one call reads "1".
             return QString::number(d.wayMade);
         }},
    };
}

} // namespace

class ScriptedDoublesTest : public QObject {
    Q_OBJECT
private slots:
    // Each call is in the table below, but the data folder, which the test
    // sets (ScriptedFileSystem::folder) and which cannot fail.
    void everyCallHasARow() {
        // Seeded with dataFolder, which has no row, so that the set can equal the names declared.
        QSet<QString> inTable{u"dataFolder"_s};
        for (const Row& row : rows())
            inTable.insert(QString::fromLatin1(row.call));
        const QSet<QString> declared = declaredCalls({u"FileSystem.h"_s});
        // The count of distinct names found, dataFolder among them. A regex that stops matching
        // some declarations shows up here as a wrong number.
        QCOMPARE(declared.size(), 37);
        QCOMPARE(inTable, declared);
    }

    void everyCallCanFail_data() {
        // Each data row carries only an index into rows(), named by its call; the test builds the
        // table again and picks that row.
        QTest::addColumn<int>("index");
        const QList<Row> all = rows();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].call) << i;
    }
    void everyCallCanFail() {
        QFETCH(int, index);
        const Row row = rows().at(index);

        // Unscripted, the double answers as the real file system does.
        PosixFileSystem real;
        // Each run gets a fresh temporary Tree, so what one run changes cannot reach the other.
        const QString realAnswer = row.run(real, Tree());
        ScriptedFileSystem unscripted;
        QCOMPARE(row.run(unscripted, Tree()), realAnswer);
        // At least once, since the unscripted double may count a call more than once. Once
        // failing, the count must be exactly one.
        QVERIFY(unscripted.calls(row.op) >= 1);

        ScriptedFileSystem failing;
        QString heard = u"(nothing)"_s;
        // The hook records the path it was given. Any path at all proves that it ran before the
        // failure.
        failing.beforeCall(row.op, [&](const QString& path) { heard = path; });
        failing.failOn(row.op, Failure{kFailure, u"Input/output error"_s});
        const Tree tree;
        QCOMPARE(row.run(failing, tree), row.failed);
        QCOMPARE(failing.calls(row.op), 1);
        QVERIFY2(heard != u"(nothing)"_s, "the hook was not run");
        // For these rows and for CloseFolder, the real answer equals the failed one. The check
        // that failing changed the answer is skipped for them, and the call count carries the
        // proof instead.
        const bool caseBlind = row.op == Op::IgnoresCase || row.op == Op::SameEntry;
        if (row.op != Op::CloseFolder && !caseBlind)
            QVERIFY2(realAnswer != row.failed, qPrintable(realAnswer));
    }

    // The restore's safety check, failing only for the file it names.
    void identityFailsForThePathItNames() {
        const Tree tree;
        // "b" really exists, so its identity could be read; only the script makes it fail.
        QFile b(tree.folder + u'b');
        QVERIFY(b.open(QIODevice::WriteOnly));
        ScriptedFileSystem p;
        p.failOn(Op::FileIdentity, Failure{kFailure, u"Input/output error"_s}, -1, 0,
                 tree.folder + u'b');
        FileIdentity id;
        QVERIFY(p.fileIdentity(tree.a, id));
        QVERIFY(!p.fileIdentity(tree.folder + u'b', id));
        const FolderHandle h = p.openFolderToRead(tree.folder);
        QVERIFY(h >= 0);
        // fileIdentityIn is counted under FileIdentity too. Of the four counted calls, two succeed
        // and two fail, according to the path each one builds.
        QVERIFY(p.fileIdentityIn(h, tree.folder, u"a"_s, id));
        QVERIFY(!p.fileIdentityIn(h, tree.folder, u"b"_s, id));
        p.closeFolder(h);
        QCOMPARE(p.calls(Op::FileIdentity), 4);
    }

    // Each call of the desktop and of its progress is in the table of the
    // desktop's calls.
    void everyDesktopCallHasARow() {
        QSet<QString> inTable;
        for (const DesktopRow& row : desktopRows())
            inTable.insert(QString::fromLatin1(row.call));
        const QSet<QString> declared = declaredCalls({u"Desktop.h"_s, u"Progress.h"_s});
        // Eleven distinct names across both headers, one for each row of desktopRows().
        QCOMPARE(declared.size(), 11);
        QCOMPARE(inTable, declared);
    }

    void everyDesktopCallIsScripted_data() {
        QTest::addColumn<int>("index");
        const QList<DesktopRow> all = desktopRows();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].call) << i;
    }
    // Each call gives what the test scripted and records it where the test
    // reads it; there is no window here for one to reach.
    void everyDesktopCallIsScripted() {
        QFETCH(int, index);
        const DesktopRow row = desktopRows().at(index);
        Watcher shown;
        ScriptedDesktop desktop;
        // Set before the call, so whatever the double passes on to a window reaches the Watcher.
        desktop.shown = &shown;
        QCOMPARE(row.run(desktop), row.scripted);
        // Rows with an empty passedOn require that the Watcher heard nothing.
        QCOMPARE(shown.heard.join(u", "_s), row.passedOn);
    }
};

// Runs without an application object, so the desktop double works with no GUI behind it.
QTEST_APPLESS_MAIN(ScriptedDoublesTest)
#include "test_scripted_platform.moc"
