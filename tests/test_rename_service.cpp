#include "platform/PosixPlatform.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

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
        QTest::newRow("missing source") << "missing.txt" << "new.txt" << ENOENT;
        QTest::newRow("another folder") << "a.txt" << "sub/a.txt" << EXDEV;
        QTest::newRow("empty name") << "a.txt" << "" << EINVAL;
        QTest::newRow("dot-dot") << "a.txt" << ".." << EINVAL;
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
