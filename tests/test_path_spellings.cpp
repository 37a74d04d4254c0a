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
using namespace Qt::StringLiterals;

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
            out << rel + u"/"_s;
            out << treeOf(folder, rel + u"/"_s);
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
        const QStringList a{u"s/a.txt"_s};
        struct Row {
            const char* name;
            QStringList spellings;
            QStringList expected;
            bool noted;
        };
        const Row rows[] = {
            {"plain", {u"a.txt"_s}, a, false},
            {"dot first", {u"./a.txt"_s}, a, false},
            {"through a link to the start folder", {u"D/a.txt"_s}, a, false},
            {"through a link to another folder", {u"L/b.txt"_s}, {u"x/b.txt"_s}, false},
            {"dot-dot after a folder", {u"sub/../a.txt"_s}, a, false},
            {"dot-dot after a folder link", {u"Lsub/../b.txt"_s}, {u"x/b.txt"_s}, false},
            {"doubled slash", {u"D//a.txt"_s}, a, false},
            {"the parent folder", {u"../x/b.txt"_s}, {u"x/b.txt"_s}, false},
            {"a folder with a trailing slash", {u"dir2/"_s}, {u"s/dir2"_s}, false},
            {"a folder named by its dot", {u"dd/inner/."_s}, {u"s/dd/inner"_s}, false},
            {"the start folder itself", {u"."_s}, {u"s"_s}, false},
            {"one file named five ways",
             {u"a.txt"_s, u"./a.txt"_s, u"D/a.txt"_s, u"sub/../a.txt"_s, u"D//a.txt"_s},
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
        const QString start = files + u"s"_s;
        QVERIFY(QDir().mkpath(start + u"/sub"_s) && QDir().mkpath(start + u"/dir2"_s) &&
                QDir().mkpath(start + u"/dd/inner"_s) && QDir().mkpath(files + u"x/y"_s));
        fx.makeFile(u"s/a.txt"_s, "a");
        fx.makeFile(u"x/b.txt"_s, "b");
        QVERIFY(QFile::link(start, start + u"/D"_s));
        QVERIFY(QFile::link(files + u"x"_s, start + u"/L"_s));
        QVERIFY(QFile::link(files + u"x/y"_s, start + u"/Lsub"_s));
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
                list += "file://" + QUrl::toPercentEncoding(start + u"/"_s + s, "/") + "\r\n";
            mime->setData(u"text/uri-list"_s, list);
            fx.dropMime(mime);
        }
        QStringList paths;
        for (const QString& e : expected)
            paths << files + e;
        QCOMPARE(w.worklist().fullPaths(), paths);
        for (qsizetype i = 0; i < paths.size(); ++i)
            QCOMPARE(w.worklist().folders().at(i) + w.worklist().names().at(i), paths.at(i));
        QCOMPARE(fx.platform.okCount(), noted ? 1 : 0);
        if (noted)
            QVERIFY(fx.platform.prompts.first().text.contains(paths.first()));
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 0); // no name marked as failing

        // Renamed, then the run's own journal chosen and its renames undone.
        {
            const QSignalBlocker quiet(w.OptRestore);
            w.OptRestore->setChecked(true);
        }
        QStringList proposed = w.worklist().newNames();
        for (QString& name : proposed)
            name += u"-new"_s;
        proposeNames(w, proposed);
        fx.platform.prompts.clear();
        fx.platform.defaultAnswer = Answer::No;
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 1); // the confirmation alone
        QCOMPARE(w.ListIn->lines().filter(u"[  OK  ]"_s).size(), expected.size());
        for (const QString& p : paths)
            QVERIFY2(QFileInfo::exists(p + u"-new"_s) || QFileInfo(p + u"-new"_s).isSymLink(),
                     qPrintable(p));
        const QStringList journals = journalsIn(fx);
        QCOMPARE(journals.size(), 1);

        fx.platform.prompts.clear();
        chooseJournal(w, journals.first());
        QCOMPARE(fx.platform.prompts.size(), 0); // the journal is taken as it stands
        QCOMPARE(w.worklist().lastIndex(), qint32(expected.size() - 1));
        QVERIFY(w.DoRename->isEnabled());
        fx.platform.clock = fx.platform.clock.addSecs(1);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 1);
        QCOMPARE(w.ListIn->lines().filter(u"[  OK  ]"_s).size(), expected.size());
        QCOMPARE(treeOf(files), tree);
    }

    // A journal may name one file twice: the preview marks the second item
    // as the run then meets it, refused, and the first is renamed.
    void journalNamingOneFileTwice() {
        Fixture fx;
        const QString folder = fx.filesFolder();
        fx.makeFile(u"x.txt"_s, "x");
        writeBytes(fx.platform.folder + u"Log a.txt"_s,
                   "1\r\n\"" + folder.toUtf8() + "\",\"x.txt\",\"a.txt\"\r\n\"" + folder.toUtf8() +
                       "\",\"x.txt\",\"b.txt\"\r\n");
        CalvexMain& w = fx.open();
        // Written by hand, without identities: restored by names, as asked.
        fx.platform.queueAnswers({Answer::No});
        chooseJournal(w, u"Log a.txt"_s);
        QCOMPARE(fx.platform.prompts.size(), 1);
        QCOMPARE(w.ListOut->lineModel()->warningCount(), 1);
        fx.platform.prompts.clear();
        fx.platform.defaultAnswer = Answer::No;
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(fx.platform.prompts.size(), 2);
        QVERIFY(fx.platform.prompts.at(1).text.startsWith(QString::number(EEXIST) + u"\r\n"_s));
        QStringList status = w.ListIn->lines();
        status.sort();
        QCOMPARE(status, QStringList({u"[  OK  ] a.txt"_s, u"[Error ] b.txt"_s}));
        QCOMPARE(treeOf(folder), QStringList({u"a.txt"_s}));
    }
};

QTEST_MAIN(PathSpellingsTest)
#include "test_path_spellings.moc"
