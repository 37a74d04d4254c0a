#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "tests/support/JournalSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Every entry of a folder, hidden ones included, by name, with a hash of its
// contents.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out.insert(name,
                   QCryptographicHash::hash(fileBytes(folder + name), QCryptographicHash::Sha1));
    return out;
}

// contents -> name, for files of distinct contents.
QMap<QByteArray, QString> byContents(const QMap<QString, QByteArray>& s) {
    QMap<QByteArray, QString> out;
    for (auto it = s.cbegin(); it != s.cend(); ++it)
        out.insert(it.value(), it.key());
    return out;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(from + name, to + name);
}

// A reader of a journal written from its layout alone, as another program
// would read it: line 1 holds the last index; then up to that many plus one
// lines of three quoted fields (folder, the name the run gave, the name
// before it); each is renamed back in the order of the lines, never replacing
// a file, and a rename that fails is passed over. Zeros after the last line
// end (a killed run's) end the journal, as does a line of any other kind. The
// folder `from` of the lines is read as `to` (a copy of the run's folder).
// Returns the lines read.
int plainRestore(const QString& journal, const QString& from, const QString& to) {
    const QStringList lines = journalLines(journal);
    if (lines.isEmpty())
        return 0;
    const int last = lines.first().toInt();
    static const QRegularExpression field(QStringLiteral("\"([^\"]*)\""));
    int read = 0;
    for (int k = 1; k < lines.size() && k <= last + 1; ++k) {
        QStringList fields;
        for (const QRegularExpressionMatch& m : field.globalMatch(lines[k]))
            fields << m.captured(1);
        if (fields.size() != 3 || fields[0] != from)
            break;
        ++read;
        const QByteArray given = encodePath(to + fields[1]), prior = encodePath(to + fields[2]);
        ::renameat2(AT_FDCWD, given.constData(), AT_FDCWD, prior.constData(), RENAME_NOREPLACE);
    }
    return read;
}

void queue(ScriptedPlatform& p, const QString& answers) {
    for (QChar c : answers)
        p.queueAnswers({c == u'Y' ? Answer::Yes : Answer::No});
}

} // namespace

class JournalLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // A run of each kind, then its journal read by the plain reader above on
    // a copy of the folder, and by Calvex's own restore on the folder itself.
    // Rows: the names before, the proposed names, a file whose rename fails
    // ("" for none), the answers to the failure prompts (Y cancels), whether
    // the run is the restore of a first run, whether the plain reader brings
    // the folder back whole, and the item lines the journal holds.
    void journalReadByItsLayoutAlone_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("restoreRun");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("itemLines");

        QTest::newRow("plain") << QStringList{u"a"_s, u"b"_s, u"c"_s}
                               << QStringList{u"x"_s, u"b"_s, u"z"_s} << ""
                               << "" << false << true << 3;
        QTest::newRow("chain") << QStringList{u"x1"_s, u"x2"_s, u"x3"_s}
                               << QStringList{u"x2"_s, u"x3"_s, u"x4"_s} << ""
                               << "" << false << true << 3;
        QTest::newRow("chain, items in the other order")
            << QStringList{u"x3"_s, u"x2"_s, u"x1"_s} << QStringList{u"x4"_s, u"x3"_s, u"x2"_s}
            << ""
            << "" << false << false << 3;
        QTest::newRow("swap") << QStringList{u"f1"_s, u"f2"_s} << QStringList{u"f2"_s, u"f1"_s}
                              << ""
                              << "" << false << false << 2;
        QTest::newRow("3-cycle and a plain rename")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
            << QStringList{u"b"_s, u"c"_s, u"a"_s, u"e"_s} << ""
            << "" << false << false << 4;
        QTest::newRow("failed item, No goes on")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"y"_s, u"z"_s} << "b"
            << "N" << false << true << 3;
        QTest::newRow("cancelled at the second of four")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
            << QStringList{u"a2"_s, u"b2"_s, u"c2"_s, u"d2"_s} << "b"
            << "Y" << false << true << 1;
        // The chain renames x2 first: cancelled at x1, only x2's line is kept.
        QTest::newRow("cancelled inside a chain") << QStringList{u"x1"_s, u"x2"_s, u"p"_s}
                                                  << QStringList{u"x2"_s, u"x3"_s, u"q"_s} << "x1"
                                                  << "Y" << false << true << 1;
        QTest::newRow("cancelled inside a cycle")
            << QStringList{u"p"_s, u"a"_s, u"b"_s, u"c"_s}
            << QStringList{u"q"_s, u"b"_s, u"c"_s, u"a"_s} << "c"
            << "Y" << false << true << 1;
        QTest::newRow("restore run")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"x"_s, u"y"_s, u"c"_s} << ""
            << "" << true << true << 3;
        QTest::newRow("restore run of a swap")
            << QStringList{u"f1"_s, u"f2"_s, u"g"_s} << QStringList{u"f2"_s, u"f1"_s, u"h"_s} << ""
            << "" << true << false << 3;
    }
    void journalReadByItsLayoutAlone() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(QString, failing);
        QFETCH(QString, answers);
        QFETCH(bool, restoreRun);
        QFETCH(bool, whole);
        QFETCH(int, itemLines);

        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        loadWorklist(fx, before, proposed);
        fx.platform.defaultAnswer = Answer::No;
        if (restoreRun) {
            queue(fx.platform, u"Y"_s);
            w.DoRename_Click();
            chooseJournal(w, journalsIn(fx).constLast());
            QCOMPARE(fx.platform.okCount(), 0);
        }
        const auto start = snapshot(folder);
        if (!failing.isEmpty())
            fx.platform.failOn(ScriptedPlatform::Op::RenameFile,
                               Failure{EACCES, u"Permission denied"_s}, 1, 0, folder + failing);
        queue(fx.platform, u"Y"_s + answers);
        const QStringList journalsBefore = journalsIn(fx);
        w.DoRename_Click();
        QStringList made = journalsIn(fx);
        for (const QString& j : journalsBefore)
            made.removeOne(j);
        QCOMPARE(made.size(), 1);
        const QString journal = fx.platform.folder + made.constFirst();
        const auto after = snapshot(folder);
        QCOMPARE(after.size(), start.size());

        // The layout: line 1 the last index, then the items dealt with, one
        // line each, in index order, and no temporary name anywhere.
        const QStringList lines = crlfLines(journal);
        QCOMPARE(lines.value(0), QString::number(before.size() - 1));
        QCOMPARE(lines.size() - 1, itemLines);
        qsizetype lastItem = -1;
        for (const QString& line : lines.mid(1)) {
            QVERIFY2(!line.contains(QLatin1String(".calvex-tmp-")), qPrintable(line));
            const QString prior = line.section(u'"', 5, 5);
            const qsizetype item = restoreRun ? proposed.indexOf(prior) : before.indexOf(prior);
            QVERIFY2(item > lastItem, qPrintable(line));
            lastItem = item;
        }

        // The plain reader, on a copy of the folder.
        const QString copy = fx.dataDir.path() + u"/copy/"_s;
        copyFolder(folder, copy);
        QCOMPARE(plainRestore(journal, folder, copy), itemLines);
        const auto plain = snapshot(copy);
        if (whole) {
            QCOMPARE(plain, start);
        } else {
            // Nothing ends under a name it never had.
            const auto was = byContents(start), now = byContents(after);
            QCOMPARE(plain.size(), start.size());
            for (auto it = plain.cbegin(); it != plain.cend(); ++it)
                QVERIFY2(it.key() == was.value(it.value()) || it.key() == now.value(it.value()),
                         qPrintable(it.key()));
        }

        // Calvex's own restore brings every file back, on the folder itself.
        fx.platform.prompts.clear();
        chooseJournal(w, journal.mid(journal.lastIndexOf(u'/') + 1));
        queue(fx.platform, u"Y"_s);
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1); // the confirmation alone
        QCOMPARE(snapshot(folder), start);
    }

    // Journals of an earlier layout: an item that went through a temporary
    // name has two lines (the hop to it, the hop on), the last hops after the
    // announced items; and a fourth field, the inode number. Both restore.
    void earlierLayoutsStillRestore_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("hop lines") << "hops";
        QTest::newRow("four fields") << "inode";
    }
    void earlierLayoutsStillRestore() {
        QFETCH(QString, layout);
        Fixture fx;
        const QString folder = fx.filesFolder();
        // After a swap of f1 and f2 and a rename of g to h.
        fx.makeFile(u"f1"_s, "was f2");
        fx.makeFile(u"f2"_s, "was f1");
        fx.makeFile(u"h"_s, "was g");
        const auto quoted = [&](const QString& given, const QString& prior) {
            return QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(folder, given, prior);
        };
        const QString temp = temporaryName(u"f1"_s, 1);
        QStringList lines{u"2"_s};
        if (layout == QLatin1String("hops")) {
            lines << quoted(temp, u"f1"_s) << quoted(u"f1"_s, u"f2"_s) << quoted(u"h"_s, u"g"_s)
                  << quoted(u"f2"_s, temp);
        } else {
            const auto ino = [&](const QString& name) {
                struct stat st;
                ::lstat(encodePath(folder + name).constData(), &st);
                return QString::number(st.st_ino);
            };
            lines << quoted(u"f2"_s, u"f1"_s) + u","_s + ino(u"f2"_s)
                  << quoted(u"f1"_s, u"f2"_s) + u","_s + ino(u"f1"_s)
                  << quoted(u"h"_s, u"g"_s) + u","_s + ino(u"h"_s);
        }
        const QString name = QStringLiteral("Log 2020.01.01 - 00.00.00.txt");
        writeBytes(fx.platform.folder + name, lines.join(u"\r\n"_s).toUtf8() + "\r\n");
        CalvexMain& w = fx.open();
        // The second with its identities at the ends of its lines; the first
        // has none, which is said once: No restores by names.
        if (layout == QLatin1String("hops"))
            fx.platform.queueAnswers({Answer::No});
        chooseJournal(w, name);
        QCOMPARE(fx.platform.okCount(), 0);
        QCOMPARE(fx.platform.yesNoCount(), layout == QLatin1String("hops") ? 1 : 0);
        QCOMPARE(w.worklist().lastIndex(), 2);
        w.DoRename_Click();
        QCOMPARE(fileBytes(folder + u"f1"_s), QByteArray("was f1"));
        QCOMPARE(fileBytes(folder + u"f2"_s), QByteArray("was f2"));
        QCOMPARE(fileBytes(folder + u"g"_s), QByteArray("was g"));
    }

    // A cancelled run's journal is read as what it is: its items are offered
    // for restore and the message speaks of a run that stopped, not of damage;
    // so is one that ends in the zeros a killed run leaves after its last
    // line, by Calvex and by the plain reader alike. A journal cut inside a
    // line, NUL bytes inside a line, or a line after zeros still say the
    // journal is damaged. Rows: what is done to the journal of a run
    // cancelled after its third of five items, what the message says, and
    // the items read.
    void partialJournalSaysWhatItIs_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("items");
        const QString stopped = u"stopped after 3 of its 5 items"_s;
        const QString cut = u"the journal ends after 2 of its 5 items"_s;
        QTest::newRow("cancelled run") << "" << stopped << 3;
        QTest::newRow("zeros after its last line") << "zeros" << stopped << 3;
        QTest::newRow("8 MiB of zeros after its last line") << "8 MiB of zeros" << stopped << 3;
        QTest::newRow("last line cut") << "cut" << cut << 2;
        const QString refused = u"Line 4 of the journal cannot be used"_s;
        QTest::newRow("last line cut, zeros after it") << "cut, zeros" << refused << 2;
        QTest::newRow("NUL bytes inside the last line") << "NUL inside" << refused << 2;
        QTest::newRow("the last line after zeros") << "line after zeros" << refused << 2;
    }
    void partialJournalSaysWhatItIs() {
        QFETCH(QString, damage);
        QFETCH(QString, says);
        QFETCH(int, items);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s},
                     {u"a2"_s, u"b2"_s, u"c2"_s, u"d2"_s, u"e2"_s});
        fx.platform.failOn(ScriptedPlatform::Op::RenameFile,
                           Failure{EACCES, u"Permission denied"_s}, 1, 0, folder + u"d"_s);
        queue(fx.platform, u"YY"_s);
        w.DoRename_Click();
        const QString name = journalsIn(fx).constLast();
        const QString journal = fx.platform.folder + name;
        const QByteArray bytes = fileBytes(journal);
        const qsizetype lastLine = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
        const QByteArray zeros(4096, '\0');
        if (damage == u"zeros"_s)
            writeBytes(journal, bytes + zeros);
        else if (damage == u"8 MiB of zeros"_s)
            writeBytes(journal, bytes + QByteArray(8 << 20, '\0'));
        else if (damage == u"cut"_s)
            writeBytes(journal, bytes.left(bytes.size() - 5));
        else if (damage == u"cut, zeros"_s)
            writeBytes(journal, bytes.left(bytes.size() - 5) + zeros);
        else if (damage == u"NUL inside"_s)
            writeBytes(journal, QByteArray(bytes).replace("\"c2\"", QByteArray("\"\0\0\"", 4)));
        else if (damage == u"line after zeros"_s)
            writeBytes(journal, bytes.left(lastLine) + zeros + bytes.mid(lastLine));

        // The plain reader takes zeros after the last line for its end.
        if (says.startsWith(u"stopped"_s)) {
            const QString copy = fx.dataDir.path() + u"/copy/"_s;
            copyFolder(folder, copy);
            QCOMPARE(plainRestore(journal, folder, copy), items);
            QCOMPARE(QDir(copy).entryList(QDir::Files),
                     (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
        }

        fx.platform.prompts.clear();
        chooseJournal(w, name);
        QCOMPARE(fx.platform.okCount(), 1);
        const QString text = fx.platform.prompts.constLast().text;
        QVERIFY2(text.contains(says), qPrintable(text));
        if (says.startsWith(u"stopped"_s))
            QVERIFY2(!text.contains(u"ends"_s), qPrintable(text));
        QCOMPARE(w.worklist().lastIndex(), items - 1);
        QVERIFY(w.DoRename->isEnabled());
        fx.platform.prompts.clear();
        w.DoRename_Click();
        QCOMPARE(fx.platform.yesNoCount(), 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (items == 2 ? QStringList{u"a"_s, u"b"_s, u"c2"_s, u"d"_s, u"e"_s}
                             : QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    }

    // The companion of a journal, damaged in every way it can be: what
    // cannot be checked is said in one question before anything is renamed,
    // the lines before the damage keep their checks, and Yes, the default,
    // leaves the unchecked items as they are. A stranger bears the name the
    // run gave the fifth file; it is never renamed.
    void damagedCompanionIsSaidOnce_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("unchecked");
        for (const char* all : {"deleted", "empty", "cut in its header", "header changed", "a link",
                                "a FIFO", "a folder", "sparse", "another run's"})
            QTest::newRow(all) << QString::fromLatin1(all) << 6;
        QTest::newRow("cut inside the line of the fifth item") << "cut" << 2;
        QTest::newRow("zeros from the line of the fifth item on") << "zeros" << 2;
        QTest::newRow("the check of the fifth item edited") << "check" << 1;
    }
    void damagedCompanionIsSaidOnce() {
        QFETCH(QString, damage);
        QFETCH(int, unchecked);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        loadWorklist(fx, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s},
                     {u"a2"_s, u"b2"_s, u"c2"_s, u"d2"_s, u"e2"_s, u"f2"_s});
        w.DoRename_Click();
        const QString journal = fx.platform.folder + journalsIn(fx).constFirst();
        const QString ids = journal + u".ids"_s;
        const QByteArray whole = fileBytes(ids);
        const QList<QByteArray> lines = whole.split('\n'); // header, six lines, ""
        QCOMPARE(lines.size(), 8);
        const qsizetype fifth = whole.indexOf(lines[5]);

        // The run's fifth file moved away; a stranger under its name.
        QVERIFY(QFile::rename(folder + u"e2"_s, folder + u"e-moved"_s));
        writeBytes(folder + u"e2"_s, "a stranger");

        QVERIFY(QFile::remove(ids));
        if (damage == u"empty"_s) {
            writeBytes(ids, {});
        } else if (damage == u"cut in its header"_s) {
            writeBytes(ids, whole.left(10));
        } else if (damage == u"header changed"_s) {
            writeBytes(ids, QByteArray(whole).replace("identities", "identifiers"));
        } else if (damage == u"a link"_s) {
            writeBytes(folder + u"elsewhere"_s, whole);
            QVERIFY(QFile::link(folder + u"elsewhere"_s, ids));
        } else if (damage == u"a FIFO"_s) {
            QCOMPARE(::mkfifo(encodePath(ids).constData(), 0600), 0);
        } else if (damage == u"a folder"_s) {
            QVERIFY(QDir().mkdir(ids));
        } else if (damage == u"sparse"_s) {
            QFile f(ids);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(whole);
            QVERIFY(f.resize(qint64(1) << 36));
        } else if (damage == u"another run's"_s) {
            QByteArray other = whole;
            other.replace(",", ",1"); // every check and number another
            writeBytes(ids, other);
        } else if (damage == u"cut"_s) {
            writeBytes(ids, whole.left(fifth + 12));
        } else if (damage == u"zeros"_s) {
            writeBytes(ids, whole.left(fifth) + QByteArray(whole.size() - fifth, '\0'));
        } else if (damage == u"check"_s) {
            QByteArray edited = whole;
            const qsizetype comma = edited.indexOf(',', fifth);
            edited[comma + 1] = edited[comma + 1] == '1' ? '2' : '1';
            writeBytes(ids, edited);
        }

        fx.platform.prompts.clear();
        chooseJournal(w, journalsIn(fx).constFirst());
        QCOMPARE(fx.platform.okCount(), 0);
        QCOMPARE(fx.platform.yesNoCount(), 1);
        const QString question = fx.platform.prompts.constFirst().text;
        QVERIFY2(
            question.startsWith(QStringLiteral("%1 of the 6 items of this journal, from item %2 on")
                                    .arg(unchecked)
                                    .arg(unchecked == 6 ? 1 : 5)),
            qPrintable(question));
        w.DoRename_Click(); // Yes: the confirmation
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QCOMPARE(fileBytes(folder + u"e2"_s), QByteArray("a stranger"));
        // The items whose lines were checked are back.
        const QStringList back = QDir(folder).entryList({u"?"_s}, QDir::Files);
        QCOMPARE(back.size(), 6 - unchecked);
        if (QFileInfo(ids).isDir())
            QDir(ids).removeRecursively();
    }
};

QTEST_MAIN(JournalLayoutTest)
#include "test_journal_layout.moc"
