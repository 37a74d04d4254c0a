#include "platform/fast/FolderListings.h"
#include "rename/RenamePlan.h"
#include "tests/support/ScriptedFileSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace calvex;
using namespace Qt::StringLiterals;

namespace {

// A temporary folder for the files a test works on, and the file system they
// are checked on.
struct Fixture {
    QTemporaryDir filesDir;
    ScriptedFileSystem platform;
    QString filesFolder() const { return filesDir.path() + u'/'; }
    // Creates an empty file in the folder and returns its full path.
    QString makeFile(const QString& name) {
        const QString path = filesFolder() + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        return path;
    }
};

// The real file system, told to ignore letter case where the test says: the
// listing then finds candidates by folded names, which the file system's
// own answer for the exact spelling confirms.
class CasePlatform : public ScriptedFileSystem {
public:
    bool ignoring = false;
    bool ignoresCase(const QString&, const QString&) override { return ignoring; }
};

} // namespace

// With hundreds of names to check in one folder, the folder is listed once
// instead of testing each name: the result must be the one a test per name
// gives, for names held outside the run, names freed in the run, and names
// that run across non-ASCII text.
class ConflictsListedTest : public QObject {
    Q_OBJECT
private slots:
    void manyNamesInOneFolder() {
        Fixture fx;
        const QString folder = fx.filesFolder();
        QStringList full, folders, names, proposed;
        auto name = [](const char* stem, int k) {
            return QString::fromUtf8(stem) +
                   QStringLiteral("%1.jpg").arg(k, 3, 10, QLatin1Char('0'));
        };
        for (int k = 0; k < 400; ++k) {
            full << fx.makeFile(name("é_", k));
            folders << folder;
            names << name("é_", k);
            // Fresh names, but the first ten items form a chain.
            proposed << (k < 10 ? name("é_", k + 1) : name("ñ_", k));
        }
        // Three items aim at names held by files outside the run, one of
        // them plain ASCII.
        fx.makeFile(u"ü_7.txt"_s);
        fx.makeFile(name("ñ_", 399));
        fx.makeFile(u"plain_50.txt"_s);
        proposed[7] = u"ü_7.txt"_s;
        proposed[50] = u"plain_50.txt"_s;

        const QStringList why = proposalConflicts(Worklist(full, folders, names, proposed),
                                                  qint32(full.size()), fx.platform);
        QCOMPARE(why.size(), 400);
        for (int k = 0; k < 400; ++k) {
            if (k == 7 || k == 50 || k == 399) // item 6 aims at item 7's name, freed in the run
                QVERIFY2(why.at(k).contains(folder + proposed.at(k)), qPrintable(why.at(k)));
            else
                QVERIFY2(why.at(k).isEmpty(), qPrintable(QString::number(k) + why.at(k)));
        }
    }

    // Where letter case counts, a change of case alone is a new name: a file
    // of that spelling outside the run is met, in a listed folder as well.
    void caseOnlyRenamesMeetFilesOfThatSpelling() {
        Fixture fx;
        const QString folder = fx.filesFolder();
        QStringList full, folders, names, proposed;
        for (int k = 0; k < 300; ++k) {
            const QString name = QStringLiteral("f_%1.txt").arg(k, 3, 10, QLatin1Char('0'));
            full << fx.makeFile(name);
            folders << folder;
            names << name;
            proposed << name.toUpper();
        }
        fx.makeFile(u"F_007.TXT"_s);
        const QStringList why = proposalConflicts(Worklist(full, folders, names, proposed),
                                                  qint32(full.size()), fx.platform);
        for (int k = 0; k < 300; ++k)
            QVERIFY2(why.at(k).isEmpty() == (k != 7), qPrintable(QString::number(k) + why.at(k)));
        QVERIFY(why.at(7).contains(folder + u"F_007.TXT"_s));
    }

    // A listing made beforehand (as choosing a journal makes it) stands in
    // for the folder's own: no listing is made, and the conflicts are those
    // found without it, where case counts and where it is ignored.
    void givenListingServesTheCheck_data() {
        QTest::addColumn<bool>("ignoring");
        QTest::newRow("letter case counts") << false;
        QTest::newRow("letter case ignored") << true;
    }
    void givenListingServesTheCheck() {
        QFETCH(bool, ignoring);
        Fixture fx;
        const QString folder = fx.filesFolder();
        QStringList full, folders, names, proposed;
        for (int k = 0; k < 300; ++k) {
            const QString name = QStringLiteral("a_%1.txt").arg(k, 3, 10, QLatin1Char('0'));
            full << fx.makeFile(name);
            folders << folder;
            names << name;
            proposed << QStringLiteral("b_%1.txt").arg(k, 3, 10, QLatin1Char('0'));
        }
        fx.makeFile(u"Taken.txt"_s);
        fx.makeFile(u"Ünï.txt"_s);
        proposed[7] = u"Taken.txt"_s;
        proposed[8] = u"Ünï.txt"_s;

        using Op = ScriptedFileSystem::Op;
        CasePlatform platform;
        platform.ignoring = ignoring;
        const qint32 n = qint32(full.size());
        const QStringList fresh =
            proposalConflicts(Worklist(full, folders, names, proposed), n, platform);
        QCOMPARE(platform.calls(Op::NamesInFolder), 1);
        for (int k = 0; k < n; ++k)
            QVERIFY2(fresh.at(k).isEmpty() == (k != 7 && k != 8),
                     qPrintable(QString::number(k) + fresh.at(k)));

        FolderListings finder(platform);
        finder.listFolders(folders, n);
        platform.resetCalls();
        QCOMPARE(proposalConflicts(Worklist(full, folders, names, proposed), n, platform, nullptr,
                                   &finder),
                 fresh);
        QCOMPARE(platform.calls(Op::NamesInFolder), 0);
    }
};

QTEST_MAIN(ConflictsListedTest)
#include "test_conflicts_listed.moc"
