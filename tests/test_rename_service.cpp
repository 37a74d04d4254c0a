/*
 * Checks ScriptedFileSystem's file operations on real files in a temporary folder: renames within
 * one folder, refusal to replace a file, failures that carry an errno and text, file ids,
 * attributes, listing by pattern, and failures scripted per call. Each test makes its own Files
 * helper, so every test starts from an empty folder that QTemporaryDir removes when the test ends.
 * Results are read back from disk with QFile and test::filesIn, never through the object being
 * tested.
 */
#include "platform/PathEncoding.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/Commands.h"
#include "tests/support/ScriptedFileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace calvex;
using namespace Qt::StringLiterals;

namespace {
// Wraps one temporary folder: path joins a bare name onto it with "/", make writes a file there,
// and read returns its bytes.
class Files {
public:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + u"/"_s + name; }
    // QVERIFY inside this void helper returns only from make when the open fails; the calling test
    // goes on and then fails on its own checks.
    void make(const QString& name, const QByteArray& contents) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        // A file that cannot be opened reads as an empty QByteArray, so a missing file fails a
        // comparison with "A" instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

class RenameServiceTest : public QObject {
    Q_OBJECT
private slots:
    void renamesWithinFolder() {
        Files fs;
        fs.make(u"a.txt"_s, "A");
        ScriptedFileSystem p;
        QVERIFY(p.renameFile(fs.path(u"a.txt"_s), fs.path(u"b.txt"_s)).ok());
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({u"b.txt"_s}));
        QCOMPARE(fs.read(u"b.txt"_s), QByteArray("A"));
    }

    void existingTargetIsNeverReplaced() {
        Files fs;
        fs.make(u"a.txt"_s, "A");
        fs.make(u"b.txt"_s, "B");
        ScriptedFileSystem p;
        const Outcome r = p.renameFile(fs.path(u"a.txt"_s), fs.path(u"b.txt"_s));
        QVERIFY(!r.ok());
        // Both files keep their bytes, so a refused rename neither overwrote the target nor moved
        // the source.
        QCOMPARE(r.number(), EEXIST);
        QVERIFY(r.description().contains(u"exists"_s));
        QCOMPARE(fs.read(u"a.txt"_s), QByteArray("A"));
        QCOMPARE(fs.read(u"b.txt"_s), QByteArray("B"));
    }

    void caseOnlyChangeIsRenamed() {
        Files fs;
        fs.make(u"a.txt"_s, "A");
        ScriptedFileSystem p;
        QVERIFY(p.renameFile(fs.path(u"a.txt"_s), fs.path(u"A.txt"_s)).ok());
        // The listing holds only the new spelling, so a rename that changes only case leaves no
        // copy under the old name.
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({u"A.txt"_s}));
    }

    void failuresCarryErrnoAndText_data() {
        // Each row expects one errno. "sub/a.txt" lies in another folder, which gives EXDEV. A
        // name of 256 bytes is one byte too long and gives ENAMETOOLONG. An empty name and ".."
        // both give EINVAL.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("number");
        QTest::newRow("missing source") << "missing.txt"
                                        << "new.txt" << ENOENT;
        QTest::newRow("another folder") << "a.txt"
                                        << "sub/a.txt" << EXDEV;
        QTest::newRow("empty name") << "a.txt"
                                    << "" << EINVAL;
        QTest::newRow("dot-dot") << "a.txt"
                                 << ".." << EINVAL;
        QTest::newRow("name too long") << "a.txt" << QString(256, u'x') << ENAMETOOLONG;
    }
    void failuresCarryErrnoAndText() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, number);
        Files fs;
        fs.make(u"a.txt"_s, "A");
        // The sub folder is made so that the "another folder" row aims into a folder that exists;
        // EXDEV then comes from the change of folder and not from a missing path.
        QDir(fs.dir.path()).mkdir(u"sub"_s);
        ScriptedFileSystem p;
        const Outcome r = p.renameFile(fs.path(from), fs.path(to));
        QCOMPARE(r.number(), number);
        QVERIFY(!r.description().isEmpty());
        // Whatever the failure, a.txt is still there with its bytes.
        QCOMPARE(fs.read(u"a.txt"_s), QByteArray("A"));
    }

    // A failed rename names the file it could not rename (the one that is
    // missing, for ENOENT) and the name it was to get.
    void failureNamesBothNames_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("missing source") << "missing.txt"
                                        << "new.txt";
        QTest::newRow("taken target") << "a.txt"
                                      << "b.txt";
    }
    void failureNamesBothNames() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Files fs;
        fs.make(u"a.txt"_s, "A");
        fs.make(u"b.txt"_s, "B");
        ScriptedFileSystem p;
        const Outcome r = p.renameFile(fs.path(from), fs.path(to));
        QVERIFY(!r.ok());
        // The description names the source by its full path and the target by its bare name in
        // double quotes.
        QVERIFY2(r.description().contains(fs.path(from)), qPrintable(r.description()));
        QVERIFY2(r.description().contains(u'"' + to + u'"'), qPrintable(r.description()));
    }

    // A rename through link() and unlink() killed between the two leaves one
    // file under both names: the next rename of it finishes the job. Two
    // links that the user made to one file are two names of one file too,
    // and the rename leaves the file under the new one; distinct files never
    // count as one.
    void fileUnderBothNamesIsFinished() {
        Files fs;
        fs.make(u"a.txt"_s, "A");
        // link() gives a.txt a second name, b.txt, with no copy of the data; the rename from a.txt
        // to b.txt must then succeed and leave b.txt with a.txt's bytes.
        QCOMPARE(::link(encodePath(fs.path(u"a.txt"_s)).constData(),
                        encodePath(fs.path(u"b.txt"_s)).constData()),
                 0);
        fs.make(u"c.txt"_s, "C");
        ScriptedFileSystem p;
        QVERIFY(p.renameFile(fs.path(u"a.txt"_s), fs.path(u"b.txt"_s)).ok());
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({u"b.txt"_s, u"c.txt"_s}));
        QCOMPARE(fs.read(u"b.txt"_s), QByteArray("A"));
        // c.txt is a separate file, so b.txt taken by it still counts as taken and gives EEXIST.
        QCOMPARE(p.renameFile(fs.path(u"c.txt"_s), fs.path(u"b.txt"_s)).number(), EEXIST);
        QCOMPARE(fs.read(u"c.txt"_s), QByteArray("C"));
    }

    // The number that tells a file apart follows the file through renames.
    void fileIdFollowsTheFile() {
        Files fs;
        fs.make(u"a.txt"_s, "A");
        fs.make(u"b.txt"_s, "B");
        ScriptedFileSystem p;
        // none starts at 1, so the check below shows that a failed fileId writes 0 rather than
        // leaving the old value.
        quint64 a = 0, b = 0, moved = 0, none = 1;
        QVERIFY(p.fileId(fs.path(u"a.txt"_s), a));
        QVERIFY(p.fileId(fs.path(u"b.txt"_s), b));
        QVERIFY(a != 0 && a != b);
        QVERIFY(p.renameFile(fs.path(u"a.txt"_s), fs.path(u"c.txt"_s)).ok());
        QVERIFY(p.fileId(fs.path(u"c.txt"_s), moved));
        QCOMPARE(moved, a);
        QVERIFY(!p.fileId(fs.path(u"a.txt"_s), none));
        QCOMPARE(none, quint64(0));
    }

    void existenceAndAttributes() {
        Files fs;
        fs.make(u"a.txt"_s, "hello");
        ScriptedFileSystem p;
        QVERIFY(p.isFile(fs.path(u"a.txt"_s)));
        QVERIFY(!p.isFile(fs.dir.path()));
        QVERIFY(!p.isFile(fs.path(u"missing"_s)));
        FileAttributes attr;
        QVERIFY(p.readAttributes(fs.path(u"a.txt"_s), attr).ok());
        QCOMPARE(attr.size, 5);
        QCOMPARE(attr.name, QString(u"a.txt"_s));
        QVERIFY(attr.modified > 0);
        // Where the file system gives no birth time, the creation time is filled from the
        // modification time.
        if (!attr.hasBirthTime)
            QCOMPARE(attr.created, attr.modified);
        QCOMPARE(p.readAttributes(fs.dir.path(), attr).number(), EISDIR);
        QCOMPARE(p.readAttributes(fs.path(u"missing"_s), attr).number(), ENOENT);
    }

    void listingMatchesPatternAndSkipsFolders() {
        Files fs;
        fs.make(u"Log 1.txt"_s, "");
        fs.make(u"Log 2.txt"_s, "");
        fs.make(u"log 3.txt"_s, "");
        fs.make(u"Log 4.txt.bak"_s, "");
        QDir(fs.dir.path()).mkdir(u"Log folder.txt"_s);
        ScriptedFileSystem p;
        QStringList names;
        // The pattern is matched with case against the whole name, so "log 3.txt" and "Log
        // 4.txt.bak" are left out; the folder is left out although its name fits. The names are
        // sorted before the compare because no listing order is checked.
        QVERIFY(p.listFiles(fs.dir.path() + u"/"_s, u"Log*.txt"_s, names).ok());
        names.sort();
        QCOMPARE(names, QStringList({u"Log 1.txt"_s, u"Log 2.txt"_s}));
        QCOMPARE(p.listFiles(fs.path(u"missing"_s), u"*"_s, names).number(), ENOENT);
    }

    void scriptedFailuresAreCountedAndSkipped() {
        Files fs;
        fs.make(u"a"_s, "");
        fs.make(u"b"_s, "");
        ScriptedFileSystem p;
        // The checks below show what these arguments do: the first rename goes through, the second
        // gets the scripted EACCES and its text, and the third goes through again. A call that
        // fails still counts, so calls gives 3.
        p.failOn(ScriptedFileSystem::Op::RenameFile, {EACCES, u"denied"_s}, 1, 1);
        QVERIFY(p.renameFile(fs.path(u"a"_s), fs.path(u"a2"_s)).ok());
        const Outcome second = p.renameFile(fs.path(u"b"_s), fs.path(u"b2"_s));
        QCOMPARE(second.number(), EACCES);
        QCOMPARE(second.description(), QString(u"denied"_s));
        QVERIFY(p.renameFile(fs.path(u"b"_s), fs.path(u"b2"_s)).ok());
        QCOMPARE(p.calls(ScriptedFileSystem::Op::RenameFile), 3);
    }
};

QTEST_APPLESS_MAIN(RenameServiceTest)
#include "test_rename_service.moc"
