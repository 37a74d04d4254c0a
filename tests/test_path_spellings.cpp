// Every path enters the worklist in one normal form, whatever its spelling
// (relative, through "." and "..", doubled "/", a link to a folder, a
// trailing "/", a folder named by "."), from the command line and from a
// drop alike; each file is taken once; and the journal of every run can be
// chosen and its renames undone.
#include "app/SortedLineModel.h"
#include "tests/support/JournalSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;

namespace {

// Everything under folder, each entry's path relative to it ("/" after a
// folder), links not followed: the tree a run must leave as it found it.
QStringList treeOf(const QString& folder, const QString& under = {}) {
    QStringList out;
    const QDir dir(folder + under);
    for (const QFileInfo& e : dir.entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString rel = under + e.fileName();
        if (e.isDir() && !e.isSymLink()) {
            out << rel + "/";
            out << treeOf(folder, rel + "/");
        } else {
            out << rel;
        }
    }
    return out;
}

} // namespace

class PathSpellingsTest : public QObject {
    Q_OBJECT
private slots:
    void spellingsRunAndRestore_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("spellings"); // read in the start folder s/
        QTest::addColumn<QStringList>("expected");  // the worklist, under the files folder
        QTest::addColumn<bool>("noted");            // a note that a file was given twice
        const QStringList a{"s/a.txt"};
        struct Row {
            const char* name;
            QStringList spellings;
            QStringList expected;
            bool noted;
        };
        const Row rows[] = {
            {"plain", {"a.txt"}, a, false},
            {"dot first", {"./a.txt"}, a, false},
            {"through a link to the start folder", {"D/a.txt"}, a, false},
            {"through a link to another folder", {"L/b.txt"}, {"x/b.txt"}, false},
            {"dot-dot after a folder", {"sub/../a.txt"}, a, false},
            {"dot-dot after a folder link", {"Lsub/../b.txt"}, {"x/b.txt"}, false},
            {"doubled slash", {"D//a.txt"}, a, false},
            {"the parent folder", {"../x/b.txt"}, {"x/b.txt"}, false},
            {"a folder with a trailing slash", {"dir2/"}, {"s/dir2"}, false},
            {"a folder named by its dot", {"dd/inner/."}, {"s/dd/inner"}, false},
            {"the start folder itself", {"."}, {"s"}, false},
            {"one file named five ways",
             {"a.txt", "./a.txt", "D/a.txt", "sub/../a.txt", "D//a.txt"},
             a,
             true},
        };
        for (const char* entry : {"command line", "drop"}) {
            for (const Row& r : rows) {
                QTest::addRow("%s: %s", entry, r.name)
                    << QString::fromLatin1(entry) << r.spellings << r.expected << r.noted;
            }
        }
    }
    void spellingsRunAndRestore() {
        QFETCH(QString, entry);
        QFETCH(QStringList, spellings);
        QFETCH(QStringList, expected);
        QFETCH(bool, noted);
        Fixture fx;
        CalvexMain& w = fx.open();
        // files/s/{a.txt, sub/, dir2/, dd/inner/, D -> s, L -> x, Lsub -> x/y},
        // files/x/{b.txt, y/}
        const QString files = fx.filesFolder();
        const QString start = files + "s";
        QVERIFY(QDir().mkpath(start + "/sub") && QDir().mkpath(start + "/dir2") &&
                QDir().mkpath(start + "/dd/inner") && QDir().mkpath(files + "x/y"));
        fx.makeFile("s/a.txt", "a");
        fx.makeFile("x/b.txt", "b");
        QVERIFY(QFile::link(start, start + "/D"));
        QVERIFY(QFile::link(files + "x", start + "/L"));
        QVERIFY(QFile::link(files + "x/y", start + "/Lsub"));
        const QStringList tree = treeOf(files);

        if (entry == QLatin1String("command line")) {
            QList<QByteArray> args;
            for (const QString& s : spellings)
                args << QFile::encodeName(s);
            w.openCommandLine(args, QFile::encodeName(start));
        } else {
            auto* mime = new QMimeData;
            QByteArray list;
            for (const QString& s : spellings)
                list += "file://" + QUrl::toPercentEncoding(start + "/" + s, "/") + "\r\n";
            mime->setData("text/uri-list", list);
            fx.dropMime(mime);
        }
        QStringList paths;
        for (const QString& e : expected)
            paths << files + e;
        QCOMPARE(w.FullPaths, paths);
        for (qsizetype i = 0; i < paths.size(); ++i)
            QCOMPARE(w.Folders.at(i) + w.Names.at(i), paths.at(i));
        QCOMPARE(fx.platform.okCount(), noted ? 1 : 0);
        if (noted)
            QVERIFY(fx.platform.prompts.first().text.contains(paths.first()));
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 0); // no name marked as failing

        // Renamed, then the run's own journal chosen and its renames undone.
        {
            const QSignalBlocker quiet(w.OptRestore);
            w.OptRestore->setChecked(true);
        }
        for (QString& name : w.NewNames)
            name += "-new";
        fx.platform.prompts.clear();
        fx.platform.defaultAnswer = Answer::No;
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 1); // the confirmation alone
        QCOMPARE(w.ListIn->lines().filter("[  OK  ]").size(), expected.size());
        for (const QString& p : paths)
            QVERIFY2(QFileInfo::exists(p + "-new") || QFileInfo(p + "-new").isSymLink(),
                     qPrintable(p));
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);

        fx.platform.prompts.clear();
        chooseJournal(w, journals.first());
        QCOMPARE(fx.platform.prompts.size(), 0); // the journal is taken as it stands
        QCOMPARE(w.LastIndex, qint32(expected.size() - 1));
        QVERIFY(w.DoRename->isEnabled());
        fx.platform.clock = fx.platform.clock.addSecs(1);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 1);
        QCOMPARE(w.ListIn->lines().filter("[  OK  ]").size(), expected.size());
        QCOMPARE(treeOf(files), tree);
    }

    // A journal may name one file twice: the preview marks the second item
    // as the run then meets it, refused, and the first is renamed.
    void journalNamingOneFileTwice() {
        Fixture fx;
        const QString folder = fx.filesFolder();
        fx.makeFile("x.txt", "x");
        writeBytes(fx.platform.folder + "Log a.txt",
                   "1\r\n\"" + folder.toUtf8() + "\",\"x.txt\",\"a.txt\"\r\n\"" + folder.toUtf8() +
                       "\",\"x.txt\",\"b.txt\"\r\n");
        CalvexMain& w = fx.open();
        // Written by hand, without identities: restored by names, as asked.
        fx.platform.queueAnswers({Answer::No});
        chooseJournal(w, "Log a.txt");
        QCOMPARE(fx.platform.prompts.size(), 1);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 1);
        fx.platform.prompts.clear();
        fx.platform.defaultAnswer = Answer::No;
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 2);
        QVERIFY(fx.platform.prompts.at(1).text.startsWith(QString::number(EEXIST) + "\r\n"));
        QStringList status = w.ListIn->lines();
        status.sort();
        QCOMPARE(status, QStringList({"[  OK  ] a.txt", "[Error ] b.txt"}));
        QCOMPARE(treeOf(folder), QStringList({"a.txt"}));
    }
};

QTEST_MAIN(PathSpellingsTest)
#include "test_path_spellings.moc"
