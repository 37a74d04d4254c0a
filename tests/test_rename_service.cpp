#include "platform/PathEncoding.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/Commands.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace calvex;

namespace {
class Files {
public:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    void make(const QString& name, const QByteArray& contents) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

class RenameServiceTest : public QObject {
    Q_OBJECT
private slots:
    void renamesWithinFolder() {
        Files fs;
        fs.make("a.txt", "A");
        ScriptedPlatform p;
        QVERIFY(p.renameFile(fs.path("a.txt"), fs.path("b.txt")).ok());
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({"b.txt"}));
        QCOMPARE(fs.read("b.txt"), QByteArray("A"));
    }

    void existingTargetIsNeverReplaced() {
        Files fs;
        fs.make("a.txt", "A");
        fs.make("b.txt", "B");
        ScriptedPlatform p;
        const Outcome r = p.renameFile(fs.path("a.txt"), fs.path("b.txt"));
        QVERIFY(!r.ok());
        QCOMPARE(r.number(), EEXIST);
        QVERIFY(r.description().contains("exists"));
        QCOMPARE(fs.read("a.txt"), QByteArray("A"));
        QCOMPARE(fs.read("b.txt"), QByteArray("B"));
    }

    void caseOnlyChangeIsRenamed() {
        Files fs;
        fs.make("a.txt", "A");
        ScriptedPlatform p;
        QVERIFY(p.renameFile(fs.path("a.txt"), fs.path("A.txt")).ok());
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({"A.txt"}));
    }

    void failuresCarryErrnoAndText_data() {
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
        fs.make("a.txt", "A");
        QDir(fs.dir.path()).mkdir("sub");
        ScriptedPlatform p;
        const Outcome r = p.renameFile(fs.path(from), fs.path(to));
        QCOMPARE(r.number(), number);
        QVERIFY(!r.description().isEmpty());
        QCOMPARE(fs.read("a.txt"), QByteArray("A"));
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
        fs.make("a.txt", "A");
        fs.make("b.txt", "B");
        ScriptedPlatform p;
        const Outcome r = p.renameFile(fs.path(from), fs.path(to));
        QVERIFY(!r.ok());
        QVERIFY2(r.description().contains(fs.path(from)), qPrintable(r.description()));
        QVERIFY2(r.description().contains('"' + to + '"'), qPrintable(r.description()));
    }

    // A rename through link() and unlink() killed between the two leaves one
    // file under both names: the next rename of it finishes the job. Two
    // links that the user made to one file are two names of one file too,
    // and the rename leaves the file under the new one; distinct files never
    // count as one.
    void fileUnderBothNamesIsFinished() {
        Files fs;
        fs.make("a.txt", "A");
        QCOMPARE(::link(encodePath(fs.path("a.txt")).constData(),
                        encodePath(fs.path("b.txt")).constData()),
                 0);
        fs.make("c.txt", "C");
        ScriptedPlatform p;
        QVERIFY(p.renameFile(fs.path("a.txt"), fs.path("b.txt")).ok());
        QCOMPARE(test::filesIn(fs.dir.path()), QStringList({"b.txt", "c.txt"}));
        QCOMPARE(fs.read("b.txt"), QByteArray("A"));
        QCOMPARE(p.renameFile(fs.path("c.txt"), fs.path("b.txt")).number(), EEXIST);
        QCOMPARE(fs.read("c.txt"), QByteArray("C"));
    }

    // The number that tells a file apart follows the file through renames.
    void fileIdFollowsTheFile() {
        Files fs;
        fs.make("a.txt", "A");
        fs.make("b.txt", "B");
        ScriptedPlatform p;
        quint64 a = 0, b = 0, moved = 0, none = 1;
        QVERIFY(p.fileId(fs.path("a.txt"), a));
        QVERIFY(p.fileId(fs.path("b.txt"), b));
        QVERIFY(a != 0 && a != b);
        QVERIFY(p.renameFile(fs.path("a.txt"), fs.path("c.txt")).ok());
        QVERIFY(p.fileId(fs.path("c.txt"), moved));
        QCOMPARE(moved, a);
        QVERIFY(!p.fileId(fs.path("a.txt"), none));
        QCOMPARE(none, quint64(0));
    }

    void existenceAndAttributes() {
        Files fs;
        fs.make("a.txt", "hello");
        ScriptedPlatform p;
        QVERIFY(p.isFile(fs.path("a.txt")));
        QVERIFY(!p.isFile(fs.dir.path()));
        QVERIFY(!p.isFile(fs.path("missing")));
        FileAttributes attr;
        QVERIFY(p.readAttributes(fs.path("a.txt"), attr).ok());
        QCOMPARE(attr.size, 5);
        QCOMPARE(attr.name, QString("a.txt"));
        QVERIFY(attr.modified > 0);
        if (!attr.hasBirthTime)
            QCOMPARE(attr.created, attr.modified);
        QCOMPARE(p.readAttributes(fs.dir.path(), attr).number(), EISDIR);
        QCOMPARE(p.readAttributes(fs.path("missing"), attr).number(), ENOENT);
    }

    void listingMatchesPatternAndSkipsFolders() {
        Files fs;
        fs.make("Log 1.txt", "");
        fs.make("Log 2.txt", "");
        fs.make("log 3.txt", "");
        fs.make("Log 4.txt.bak", "");
        QDir(fs.dir.path()).mkdir("Log folder.txt");
        ScriptedPlatform p;
        QStringList names;
        QVERIFY(p.listFiles(fs.dir.path() + "/", "Log*.txt", names).ok());
        names.sort();
        QCOMPARE(names, QStringList({"Log 1.txt", "Log 2.txt"}));
        QCOMPARE(p.listFiles(fs.path("missing"), "*", names).number(), ENOENT);
    }

    void scriptedFailuresAreCountedAndSkipped() {
        Files fs;
        fs.make("a", "");
        fs.make("b", "");
        ScriptedPlatform p;
        p.failOn(ScriptedPlatform::Op::RenameFile, {EACCES, "denied"}, 1, 1);
        QVERIFY(p.renameFile(fs.path("a"), fs.path("a2")).ok());
        const Outcome second = p.renameFile(fs.path("b"), fs.path("b2"));
        QCOMPARE(second.number(), EACCES);
        QCOMPARE(second.description(), QString("denied"));
        QVERIFY(p.renameFile(fs.path("b"), fs.path("b2")).ok());
        QCOMPARE(p.calls(ScriptedPlatform::Op::RenameFile), 3);
    }
};

QTEST_APPLESS_MAIN(RenameServiceTest)
#include "test_rename_service.moc"
