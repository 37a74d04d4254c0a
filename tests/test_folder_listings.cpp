#include "journal/IdentityFile.h"
#include "journal/JournalReader.h"
#include "journal/RenameRun.h"
#include "platform/fast/FolderListings.h"
#include "preview/PreviewEngine.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace calvex;
using namespace Qt::StringLiterals;

namespace {

// The real file system; a folder listing with numbers can be refused, and
// the look-ups asked one path at a time are counted.
class CountingPlatform : public ScriptedPlatform {
public:
    bool refuseListing = false;
    int listings = 0;
    int fileIdCalls = 0;
    int checkExistsCalls = 0;

    bool fileIdsInFolder(const QString& folder, FolderNames& names,
                         const KeepListing& goOn) override {
        ++listings;
        return !refuseListing && ScriptedPlatform::fileIdsInFolder(folder, names, goOn);
    }
    bool fileId(const QString& path, quint64& id) override {
        ++fileIdCalls;
        return ScriptedPlatform::fileId(path, id);
    }
    Outcome checkExists(const QString& path, bool& exists) override {
        ++checkExistsCalls;
        return ScriptedPlatform::checkExists(path, exists);
    }
};

// "f000", "f001", ...
QStringList numberedNames(const QString& prefix, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i).rightJustified(3, u'0'));
    return names;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void makeFiles(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
}

// The journal read with each file asked of the file system path by path, as
// a journal whose folders are not listed is read.
bool readPathByPath(CountingPlatform& platform, const QString& journal, JournalContents& each) {
    QByteArray bytes;
    return platform.readFile(journal, bytes).ok() &&
           readJournalBytes(
               bytes, journal, each,
               [&platform](const QString& p, quint64& id) {
                   return platform.PosixFileSystem::fileId(p, id);
               },
               nullptr, fileBytes(identityFilePath(journal)))
               .ok();
}

// One Rename run of the whole worklist, its journal written to the data folder.
bool renameAll(CountingPlatform& platform, const Worklist& list) {
    RenameRun run(platform, platform, RenameInput{list});
    qint32 index = 0;
    return run.start(platform.folder, platform.clock) && run.renameItems(index) && run.finish();
}

} // namespace

class FolderListingsTest : public QObject {
    Q_OBJECT
private slots:
    // Whatever way an answer is found (in a folder's listing or by asking the
    // file system), it is the file system's answer for that one path.
    void answersAsTheFileSystem_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("refuseListing");
        QTest::addColumn<bool>("listed");
        QTest::newRow("many files: listed once") << 300 << false << true;
        QTest::newRow("few files: each path asked") << 10 << false << false;
        QTest::newRow("listing refused: each path asked") << 300 << true << false;
    }
    void answersAsTheFileSystem() {
        QFETCH(int, files);
        QFETCH(bool, refuseListing);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        const QString folder = dir.path() + u"/"_s;
        QStringList items = numberedNames(u"f"_s, files);
        makeFiles(folder, items);
        makeFiles(folder, {u"Upper.txt"_s, u"ünï cödé.txt"_s});
        QVERIFY(QDir(folder).mkdir(u"sub"_s));
        QVERIFY(::symlink("nowhere", QFile::encodeName(folder + u"link"_s).constData()) == 0);
        // Names not in the listing: a missing one, and another spelling.
        const QStringList absent{u"missing"_s, u"upper.txt"_s};
        const QStringList probes =
            items + QStringList{u"Upper.txt"_s, u"ünï cödé.txt"_s, u"sub"_s, u"link"_s} + absent;

        CountingPlatform platform;
        platform.refuseListing = refuseListing;
        FolderListings finder(platform);
        QStringList paths, folders;
        for (const QString& name : probes) {
            paths.append(folder + name);
            folders.append(folder);
        }
        finder.listFolders(folders, probes.size());

        for (const QString& name : probes) {
            const QString path = folder + name;
            quint64 expectedId = 0, id = 1, byPath = 1;
            const bool expected = platform.PosixFileSystem::fileId(path, expectedId);
            QCOMPARE(finder.fileId(folder, name, id), expected);
            QCOMPARE(id, expectedId);
            QCOMPARE(finder.fileId(path, byPath), expected);
            QCOMPARE(byPath, expectedId);
            bool exists = false;
            QVERIFY(finder.checkExists(path, exists).ok());
            QCOMPARE(exists, platform.PosixFileSystem::pathExists(path));
            QVERIFY(expected == !absent.contains(name));
        }
        // A listed folder asks the file system only about the names its
        // listing does not hold.
        const int asked = int(listed ? absent.size() : probes.size());
        QCOMPARE(platform.fileIdCalls, 2 * asked);
        QCOMPARE(platform.checkExistsCalls, asked);
    }

    // A large run undone after some of its files were changed by hand: the
    // journal is read, previewed and restored exactly as when each file is
    // asked of the file system on its own, and the file that replaced one of
    // the run's files is left alone.
    void largeRestoreActsOnlyOnTheRunsFiles_data() {
        QTest::addColumn<bool>("refuseListing");
        QTest::newRow("folder listed") << false;
        QTest::newRow("each path asked") << true;
    }
    void largeRestoreActsOnlyOnTheRunsFiles() {
        QFETCH(bool, refuseListing);
        QTemporaryDir dir, data;
        const QString folder = dir.path() + u"/"_s;
        const int n = 300;
        const QStringList before = numberedNames(u"f"_s, n);
        const QStringList after = numberedNames(u"g"_s, n);
        makeFiles(folder, before);

        CountingPlatform platform;
        platform.refuseListing = refuseListing;
        platform.folder = data.path() + u"/"_s;
        QStringList fullPaths, folders;
        for (const QString& name : before) {
            fullPaths.append(folder + name);
            folders.append(folder);
        }
        QVERIFY(renameAll(platform, Worklist(fullPaths, folders, before, after)));
        QCOMPARE(filesIn(folder), after);

        // g005 is now another file, g007 has its name from before again, g009 is gone.
        // (The new file exists before the old one goes, so that it cannot
        // get the old one's number.)
        makeFiles(folder, {u"new"_s});
        QVERIFY(QFile::remove(folder + u"g005"_s));
        QVERIFY(QFile::rename(folder + u"new"_s, folder + u"g005"_s));
        QVERIFY(QFile::rename(folder + u"g007"_s, folder + u"f007"_s));
        QVERIFY(QFile::remove(folder + u"g009"_s));

        const QString journal =
            platform.folder +
            QDir(platform.folder).entryList({u"Log*.txt"_s}, QDir::Files).value(0);
        JournalContents read;
        QVERIFY(readJournal(platform, platform, journal, read).ok());
        JournalContents each;
        QVERIFY(readPathByPath(platform, journal, each));
        QCOMPARE(read.givenNames, each.givenNames);
        QCOMPARE(read.priorNames, before);
        QVERIFY(read.fileIds == each.fileIds);
        QCOMPARE(read.givenNames.at(7), QString(u"f007"_s));

        QStringList names = read.givenNames, newNames = read.priorNames;
        QStringList restorePaths;
        for (const QString& name : names)
            restorePaths.append(folder + name);
        folders = read.folders;
        PreviewSettings settings;
        settings.mode = PreviewMode::Restore;
        const PreviewResult preview = runPreview(Worklist(restorePaths, folders, names, newNames),
                                                 settings, platform, platform);
        QCOMPARE(preview.listIn.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(preview.listIn.at(i),
                     i == 9 ? missingFileLine(i, names.at(i)) : numberedLine(i, names.at(i)));

        // Item 5 is refused and item 9 fails: both times the run goes on.
        platform.queueAnswers({Answer::No, Answer::No});
        RenameRun restore(
            platform, platform,
            RenameInput{Worklist(restorePaths, folders, names, newNames), read.fileIds});
        qint32 index = 0;
        QVERIFY(restore.start(platform.folder, platform.clock.addSecs(1)));
        QVERIFY(restore.renameItems(index));
        QVERIFY(restore.finish());
        QCOMPARE(platform.yesNoCount(), 2);
        QVERIFY2(platform.prompts.at(0).text.contains(u"g005 is not the file that the run"_s),
                 qPrintable(platform.prompts.at(0).text));
        QStringList expected = before;
        expected.removeOne(u"f009"_s);
        expected.replace(5, u"g005"_s);
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
        QCOMPARE(fileBytes(folder + u"g005"_s), QByteArray("new"));
    }

    // A journal of many items, whose folder is listed while its lines are
    // read: it is listed once, and each file is found where asking the file
    // system path by path finds it.
    void largeJournalReadWhileItsFolderIsListed() {
        QTemporaryDir dir, data;
        const QString folder = dir.path() + u"/"_s;
        const int n = 4200;
        QStringList before, after, fullPaths, folders;
        for (int i = 0; i < n; ++i) {
            before.append(QString(u"f%1"_s).arg(i, 4, 10, QChar(u'0')));
            after.append(QString(u"g%1"_s).arg(i, 4, 10, QChar(u'0')));
            fullPaths.append(folder + before.last());
            folders.append(folder);
        }
        makeFiles(folder, before);
        CountingPlatform platform;
        platform.folder = data.path() + u"/"_s;
        QVERIFY(renameAll(platform, Worklist(fullPaths, folders, before, after)));
        // One file has its name from before again, one is gone.
        QVERIFY(QFile::rename(folder + u"g0300"_s, folder + u"f0300"_s));
        QVERIFY(QFile::remove(folder + u"g4000"_s));

        const QString journal =
            platform.folder +
            QDir(platform.folder).entryList({u"Log*.txt"_s}, QDir::Files).value(0);
        platform.listings = platform.fileIdCalls = 0;
        JournalContents read;
        QVERIFY(readJournal(platform, platform, journal, read).ok());
        QCOMPARE(platform.listings, 1);
        // Only the names the listing lacks are asked of the file system: g0300,
        // and for the file gone, each name it could bear (g4000, f4000 and
        // its first temporary name).
        QCOMPARE(platform.fileIdCalls, 4);
        JournalContents each;
        QVERIFY(readPathByPath(platform, journal, each));
        QCOMPARE(read.folders, each.folders);
        QCOMPARE(read.givenNames, each.givenNames);
        QCOMPARE(read.priorNames, before);
        QVERIFY(read.fileIds == each.fileIds);
        QCOMPARE(read.givenNames.at(300), QString(u"f0300"_s));
        QCOMPARE(read.givenNames.at(4000), QString(u"g4000"_s));
    }
};

QTEST_GUILESS_MAIN(FolderListingsTest)
#include "test_folder_listings.moc"
