/*
 * Exercises runPreview and the name helpers it uses, apart from the window. It covers Replace
 * mode's case-ignoring first-match substitution, locale-aware one-for-one upper casing and search,
 * the line formats, Restore's display-only listing, and Recreate's numbering, sorting and
 * attribute reading on real files in a temporary folder. Work holds a Worklist and, like the
 * window, stores back the worklist each preview returns, so a second preview starts from the order
 * the first one left. ScriptedPlatform stands for both the file system and the desktop: tests make
 * it fail given calls, queue Yes or No answers to its prompts, and count its calls. A Yes cancels
 * the preview; a No goes on with the next item.
 */
#include "platform/PosixFileSystem.h"
#include "platform/fast/FolderListings.h"
#include "preview/NameUtils.h"
#include "preview/PreviewEngine.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace calvex;
using namespace Qt::StringLiterals;

// QTest data columns need a registered metatype, and restoreExistenceFailureAsks_data uses Answer
// as a column.
Q_DECLARE_METATYPE(calvex::Answer)

namespace {

// A worklist as a drop leaves it.
struct Work {
    Worklist list;

    explicit Work(const QStringList& paths) : list(Worklist::fromPaths(paths)) {}
    // Keeps paths, folders and names, and replaces only the proposed names, for example to seed
    // stale ones that a preview must overwrite.
    void setNewNames(const QStringList& newNames) {
        list = Worklist(list.fullPaths(), list.folders(), list.names(), newNames);
    }
    // Item i named name, whatever its path says.
    void setName(qsizetype i, const QString& name) {
        // Only the name changes, so itemsWhole is false for this item until something rebuilds it.
        QStringList names = list.names();
        names[i] = name;
        list = Worklist(list.fullPaths(), list.folders(), names, list.newNames());
    }
    // Runs a preview of this worklist and keeps what it computed, as the window does.
    // platform is both the file system and the desktop of the preview.
    template <class Both> PreviewResult preview(const PreviewSettings& settings, Both& platform) {
        // The returned worklist replaces the held one, so any reordering and any proposed names
        // carry over to later calls.
        PreviewResult r = runPreview(list, settings, platform, platform);
        list = r.worklist;
        return r;
    }
    // A cancelled preview has the lines of its first items only: the window
    // reads the items previewed from the preview list's lines.
    bool cancelled(const PreviewResult& r) const { return r.listOut.size() < list.count(); }
    // Each item's folder and name must join to its full path. Folders therefore end with the
    // separator, as in "/x/" + "a.jpg". A reorder that moved one parallel list without the others
    // fails this.
    bool itemsWhole() const {
        for (qsizetype i = 0; i < list.count(); ++i)
            if (list.folders().at(i) + list.names().at(i) != list.fullPaths().at(i))
                return false;
        return true;
    }
};

// Files made in a temporary folder, in the order given.
struct Files {
    // The folder and everything made in it are removed when Files is destroyed.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    // Writes size bytes of 'x', truncating any file already there, and returns the full path. If
    // the file cannot be opened the whole test run stops.
    QString make(const QString& name, qint64 size = 0) {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path(name)));
        f.write(QByteArray(size, 'x'));
        return path(name);
    }
    QStringList make(const QStringList& names) {
        QStringList paths;
        for (const QString& n : names)
            paths << make(n);
        return paths;
    }
};

// Sets last-access and last-modification times, in seconds since the epoch.
bool setTimes(const QString& path, qint64 accessed, qint64 modified) {
    // t[0] is the access time and t[1] the modification time, both with zero nanoseconds. Flags 0
    // means a symbolic link is followed.
    struct timespec t[2] = {{static_cast<time_t>(accessed), 0}, {static_cast<time_t>(modified), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0) == 0;
}

// Recreate settings as typed text: first number "0", three digits and a sort by size unless given.
PreviewSettings recreate(const QString& common, const QString& first = u"0"_s,
                         const QString& digits = u"3"_s, int sort = SortFilesize) {
    PreviewSettings s;
    s.mode = PreviewMode::Recreate;
    s.replaceText = common;
    s.firstNumber = first;
    s.digits = digits;
    s.sortOption = sort;
    return s;
}

// The prompt a failure gives. For example, question(5, "Input/output error") is "5\r\nInput/output
// error\r\n\r\nWant to cancel the preview process?".
QString question(int number, const QString& description) {
    return QString::number(number) + u"\r\n"_s + description +
           u"\r\n\r\nWant to cancel the preview process?"_s;
}

} // namespace

class PreviewEngineTest : public QObject {
    Q_OBJECT
private slots:
    void replace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("line");
        // An empty find matches at position 0, so the replacement is put before the name.
        QTest::newRow("empty find prefixes") << "a.jpg"
                                             << ""
                                             << "x_"
                                             << "x_a.jpg"
                                             << "x_a.jpg";
        QTest::newRow("empty find and replace keep the name") << "a.jpg"
                                                              << ""
                                                              << ""
                                                              << "a.jpg"
                                                              << "a.jpg";
        // "JPG" first matches "jpg" at position 2, so only that occurrence is replaced and the
        // later "JPG" stays.
        QTest::newRow("first occurrence only, any case") << "a.jpg.JPG"
                                                         << "JPG"
                                                         << "jpeg"
                                                         << "a.jpeg.JPG"
                                                         << "a.jpeg.JPG";
        QTest::newRow("extension searched") << "a.TXT"
                                            << "txt"
                                            << "md"
                                            << "a.md"
                                            << "a.md";
        // With no match the proposed name stays as it is, and the output line is "---" instead of
        // the name.
        QTest::newRow("no match keeps the name") << "photo.png"
                                                 << "jpg"
                                                 << "x"
                                                 << "photo.png"
                                                 << "---";
        QTest::newRow("whole name, empty replacement") << "abc"
                                                       << "ABC"
                                                       << ""
                                                       << ""
                                                       << "";
        QTest::newRow("case kept outside the match") << "MixedCase.Txt"
                                                     << "case"
                                                     << "CASE"
                                                     << "MixedCASE.Txt"
                                                     << "MixedCASE.Txt";
        QTest::newRow("replacement inserted as typed") << "img_1.jpg"
                                                       << "IMG"
                                                       << "Pic"
                                                       << "Pic_1.jpg"
                                                       << "Pic_1.jpg";
        QTest::newRow("hash literal") << "a#1.txt"
                                      << "#1"
                                      << "2"
                                      << "a2.txt"
                                      << "a2.txt";
        QTest::newRow("brackets literal") << "[1]x"
                                          << "[1]"
                                          << "y"
                                          << "yx"
                                          << "yx";
        // The find text is matched literally, so "a.b" does not match "axb" and the name is kept.
        QTest::newRow("dot is no wildcard") << "axb"
                                            << "a.b"
                                            << "z"
                                            << "axb"
                                            << "---";
        QTest::newRow("cleaned question mark") << "A_B.txt"
                                               << "a_b"
                                               << "c"
                                               << "c.txt"
                                               << "c.txt";
        // Upper-casing "ß" string-wide would give "SS" and shift every later position.
        QTest::newRow("sharp s keeps positions") << "Straße_x.txt"
                                                 << "X"
                                                 << "Y"
                                                 << "Straße_Y.txt"
                                                 << "Straße_Y.txt";
        QTest::newRow("sharp s in find") << "STRAßE.txt"
                                         << "straße"
                                         << "road"
                                         << "road.txt"
                                         << "road.txt";
        QTest::newRow("accented letters") << "ÄRGER.txt"
                                          << "ärger"
                                          << "joy"
                                          << "joy.txt"
                                          << "joy.txt";
        // The find text is the lower-case form of the surrogate-pair letter in the name, so
        // matching and replacing work on whole code points.
        QTest::newRow("letters beyond 16 bits")
            << QString::fromUtf8("a\U00010400b") << QString::fromUtf8("\U00010428") << "-"
            << "a-b"
            << "a-b";
        // U+0149 keeps its place, as its upper case would be two letters, and "x" after it is
        // still found at its true position.
        QTest::newRow("letter whose full upper case is two letters")
            << QString::fromUtf8("\u0149x.txt") << "X"
            << "y" << QString::fromUtf8("\u0149y.txt") << QString::fromUtf8("\u0149y.txt");
    }
    // Only the find and replacement texts are set. The path's folder need not exist, as a replace
    // reads no attributes and asks nothing.
    void replace() {
        QFETCH(QString, name);
        QFETCH(QString, find);
        QFETCH(QString, to);
        QFETCH(QString, proposed);
        QFETCH(QString, line);
        Work w({u"/x/"_s + name});
        // A stale proposed name is seeded so the test shows the preview overwrites it.
        w.setNewNames({u"stale from an earlier run"_s});
        ScriptedPlatform platform;
        PreviewSettings s;
        s.findText = find;
        s.replaceText = to;
        const PreviewResult r = w.preview(s, platform);
        QCOMPARE(w.list.newNames(), QStringList{proposed});
        QCOMPARE(r.listOut.toStringList(), QStringList{line});
        QVERIFY(!r.listInCleared);
        QVERIFY(!w.cancelled(r));
        QCOMPARE(w.list.names(), QStringList{name});
        QCOMPARE(platform.prompts.size(), 0);
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 0);
    }

    // Upper case as the locale gives it, one character for one: where the
    // locale's upper case is longer or shorter, the character stays as it is.
    void upperCaseMapsOneForOne_data() {
        // A character whose full upper case has a different length stays as it is: ß, ﬁ, ŉ and ᾳ.
        // Others map one for one, such as ǆ to Ǆ and the surrogate pair to its capital. Turkish
        // and Azerbaijani map i to İ, while the C and German locales map it to I.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        const QString mixed = QString::fromUtf8("straße ǆ ﬁ ŉ \U00010428 ᾳ iı İI");
        QTest::newRow("C") << QLocale::c() << mixed
                           << QString::fromUtf8("STRAßE Ǆ ﬁ ŉ \U00010400 ᾳ II İI");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << mixed
                                << QString::fromUtf8("STRAßE Ǆ ﬁ ŉ \U00010400 ᾳ II İI");
        QTest::newRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << mixed
                                 << QString::fromUtf8("STRAßE Ǆ ﬁ ŉ \U00010400 ᾳ İI İI");
        QTest::newRow("Azerbaijani") << QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan)
                                     << QString::fromUtf8("ıi Iİ") << QString::fromUtf8("Iİ Iİ");
        // A lone half of a surrogate pair is left alone.
        QTest::newRow("lone surrogate")
            << QLocale::c() << QString(QChar(0xd801)) + u"a"_s << QString(QChar(0xd801)) + u"A"_s;
    }
    void upperCaseMapsOneForOne() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(upperOneForOne(text, locale), upper);
    }

    void findIgnoresCaseAsTheLocaleDoes() {
        const QLocale c = QLocale::c();
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        // In "abcABC", "Cab" first matches "cAB" at 2. An empty needle gives 0, and a needle
        // longer than the text gives -1.
        QCOMPARE(indexIgnoringCase(u"abcABC", u"Cab", c), 2);
        QCOMPARE(indexIgnoringCase(u"abc", u"", c), 0);
        QCOMPARE(indexIgnoringCase(u"abc", u"abcd", c), -1);
        // Positions after a character whose full upper case is longer stay right.
        QCOMPARE(indexIgnoringCase(u"Straße-X", u"-x", QLocale(QLocale::German)), 6);
        QCOMPARE(indexIgnoringCase(u"Strasse", u"ß", QLocale(QLocale::German)), -1);
        // In the C locale ı upper-cases to I, the same as i, so the match is ı at 7. İ stays İ and
        // does not match.
        QCOMPARE(indexIgnoringCase(u"D\u0130KKAT \u0131i", u"i", c), 7);
        // In Turkish, i upper-cases to İ, so it matches at 1; "I" matches ı at 7; and "Ispanak"
        // holds no İ, so the result is -1.
        QCOMPARE(indexIgnoringCase(u"D\u0130KKAT \u0131i", u"i", turkish), 1);
        QCOMPARE(indexIgnoringCase(u"D\u0130KKAT \u0131i", u"I", turkish), 7);
        QCOMPARE(indexIgnoringCase(u"Ispanak", u"i", turkish), -1);
    }

    void lineFormats() {
        // The item number is padded to five digits, and a wider number, such as 123456, is kept
        // whole.
        QCOMPARE(numberedLine(7, u"IMG_0007.JPG"_s), QString(u"[00007] \"IMG_0007.JPG\""_s));
        QCOMPARE(numberedLine(123456, u""_s), QString(u"[123456] \"\""_s));
        QCOMPARE(missingFileLine(7, u"IMG_0007.JPG"_s),
                 QString(u"[00007] [Error - File not found: \"IMG_0007.JPG\"]"_s));
    }

    // The one Work is reused for all three modes. None of them lists anything, clears the input
    // list or touches the file system.
    void emptyWorklistDoesNothing() {
        Work w({});
        ScriptedPlatform platform;
        for (PreviewMode mode :
             {PreviewMode::Replace, PreviewMode::Recreate, PreviewMode::Restore}) {
            PreviewSettings s;
            s.mode = mode;
            const PreviewResult r = w.preview(s, platform);
            QVERIFY(r.listIn.isEmpty() && r.listOut.isEmpty() && !r.listInCleared);
        }
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 0);
        QCOMPARE(platform.calls(ScriptedPlatform::Op::IsFile), 0);
    }

    // Restore reads nothing and changes nothing. The output list shows the proposed names, which
    // are the names from before the earlier run. The input list shows the current names, with a
    // not-found line for gone.txt; the folder is present and listed by name.
    void restoreOnlyDisplays() {
        Files files;
        const QString kept = files.make(u"new.txt"_s);
        QDir(files.dir.path()).mkdir(u"folder"_s);
        // As a loaded journal leaves it: the names are those the earlier run
        // gave, the proposed names those from before it.
        Work w({kept, files.path(u"gone.txt"_s), files.path(u"folder"_s)});
        w.setNewNames({u"old.txt"_s, u"was gone.txt"_s, u"old"_s});
        const Work before = w;
        ScriptedPlatform platform;
        PreviewSettings s;
        s.mode = PreviewMode::Restore;
        const PreviewResult r = w.preview(s, platform);
        QVERIFY(r.listInCleared);
        QCOMPARE(r.listOut.toStringList(),
                 QStringList({u"[00000] \"old.txt\""_s, u"[00001] \"was gone.txt\""_s,
                              u"[00002] \"old\""_s}));
        QCOMPARE(r.listIn.toStringList(),
                 QStringList({u"[00000] \"new.txt\""_s,
                              u"[00001] [Error - File not found: \"gone.txt\"]"_s,
                              u"[00002] \"folder\""_s}));
        QCOMPARE(w.list.fullPaths(), before.list.fullPaths());
        QCOMPARE(w.list.folders(), before.list.folders());
        QCOMPARE(w.list.names(), before.list.names());
        QCOMPARE(w.list.newNames(), before.list.newNames());
        QCOMPARE(platform.prompts.size(), 0);
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 0);
    }

    // An existence test that cannot tell is a failed step, not a missing
    // file: it asks, and on No the item is listed as if the test had passed.
    void restoreExistenceFailureAsks_data() {
        QTest::addColumn<bool>("injected"); // else a real failure: a name too long
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("listIn");
        QTest::newRow("injected, go on")
            << true << Answer::No
            << QStringList{u"[00000] \"a.txt\""_s, u"[00001] \"b\""_s, u"[00002] \"c.txt\""_s};
        QTest::newRow("injected, cancel")
            << true << Answer::Yes << QStringList{u"[00000] \"a.txt\""_s};
        QTest::newRow("name too long, go on")
            << false << Answer::No
            << QStringList{u"[00000] \"a.txt\""_s, u"[00001] \"b\""_s, u"[00002] \"c.txt\""_s};
    }

    void restoreExistenceFailureAsks() {
        QFETCH(bool, injected);
        QFETCH(Answer, answer);
        QFETCH(QStringList, listIn);
        Files files;
        // A 300-character name is too long for the file system, so its existence test really
        // fails, with ENAMETOOLONG.
        const QString odd = injected ? files.path(u"gone.txt"_s) : files.path(QString(300, u'x'));
        Work w({files.make(u"a.txt"_s), odd, files.make(u"c.txt"_s)});
        // Item 1 is named "b", so the line listed for it on No shows "b", not the not-found text
        // for its path.
        w.setName(1, u"b"_s);
        ScriptedPlatform platform;
        if (injected)
            platform.failOn(ScriptedPlatform::Op::PathExists, Failure{13, u"Permission denied"_s},
                            1, 0, u"gone"_s);
        platform.queueAnswers({answer});
        PreviewSettings s;
        s.mode = PreviewMode::Restore;
        const PreviewResult r = w.preview(s, platform);
        QCOMPARE(w.cancelled(r), answer == Answer::Yes);
        QCOMPARE(r.listIn.toStringList(), listIn);
        QCOMPARE(platform.prompts.size(), 1);
        // A real failure's description is the system error text, then ": ", then the path.
        QCOMPARE(platform.prompts.first().text,
                 injected ? question(13, u"Permission denied"_s)
                          : question(ENAMETOOLONG, QString::fromLocal8Bit(strerror(ENAMETOOLONG)) +
                                                       u": "_s + odd));
    }

    void recreateNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("numberFirst");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QStringList>("expected");
        const QStringList ab = {u"a.jpg"_s, u"b.png"_s};
        // The base name is replaced and each item keeps its own extension. With first "1" and
        // three digits the numbers are 001 and 002.
        QTest::newRow("common part then number, own extensions")
            << ab << "Trip_"
            << "1"
            << "3" << false << false << QStringList{u"Trip_001.jpg"_s, u"Trip_002.png"_s};
        QTest::newRow("number then common part")
            << ab << "Trip_"
            << "1"
            << "3" << true << false << QStringList{u"001Trip_.jpg"_s, u"002Trip_.png"_s};
        QTest::newRow("digits 0") << ab << "Trip_"
                                  << "1"
                                  << "0" << false << false
                                  << QStringList{u"Trip_1.jpg"_s, u"Trip_2.png"_s};
        QTest::newRow("empty common part")
            << ab << ""
            << "1"
            << "3" << false << false << QStringList{u"001.jpg"_s, u"002.png"_s};
        // 998, 999 and then 1000: a number wider than the digit count is not cut.
        QTest::newRow("number wider than digits kept whole")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << "Trip_"
            << "998"
            << "3" << false << false << QStringList{u"Trip_998"_s, u"Trip_999"_s, u"Trip_1000"_s};
        // The appended original name is the base without its extension, in parentheses before the
        // extension.
        QTest::newRow("append original name")
            << QStringList{u"IMG_0001.JPG"_s} << "Trip_"
            << "5"
            << "3" << false << true << QStringList{u"Trip_005 (IMG_0001).JPG"_s};
        QTest::newRow("no extension") << QStringList{u"README"_s} << "Trip_"
                                      << "1"
                                      << "3" << false << false << QStringList{u"Trip_001"_s};
        QTest::newRow("no extension, appended")
            << QStringList{u"README"_s} << "Trip_"
            << "1"
            << "3" << false << true << QStringList{u"Trip_001 (README)"_s};
        // ".profile" has an empty base, so the parentheses are empty and the whole name is the
        // extension.
        QTest::newRow("dot file appended")
            << QStringList{u".profile"_s} << "Trip_"
            << "1"
            << "3" << false << true << QStringList{u"Trip_001 ().profile"_s};
        // The numbers 0.5, 1.5, … 5.5 are rounded half to even: 0, 2, 2, 4, 4 and 6.
        QTest::newRow("halves to even")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s} << ""
            << "0.5"
            << "1" << false << false << QStringList{u"0"_s, u"2"_s, u"2"_s, u"4"_s, u"4"_s, u"6"_s};
        // Negative numbers get their zeros before the minus sign, so -2 gives "00-2"; 0 and 1 give
        // "000" and "001".
        QTest::newRow("negative first number")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << ""
            << "-2"
            << "3" << false << false << QStringList{u"00-2"_s, u"00-1"_s, u"000"_s, u"001"_s};
        QTest::newRow("text that is no number counts 0")
            << QStringList{u"a"_s} << ""
            << "abc"
            << "3" << false << false << QStringList{u"000"_s};
        // Leading blanks, a plus sign and an exponent are read and the trailing text is ignored,
        // so the first number is 10. The digit count "2.5" gives a width that "10" already fills.
        QTest::newRow("blanks, sign and exponent")
            << QStringList{u"a"_s} << ""
            << "  +1e1xyz"
            << "2.5" << false << false << QStringList{u"10"_s};
    }
    void recreateNames() {
        QFETCH(QStringList, names);
        QFETCH(QString, common);
        QFETCH(QString, first);
        QFETCH(QString, digits);
        QFETCH(bool, numberFirst);
        QFETCH(bool, append);
        QFETCH(QStringList, expected);
        Files files;
        Work w(files.make(names)); // all empty: sorting by size keeps this order
        ScriptedPlatform platform;
        PreviewSettings s = recreate(common, first, digits);
        s.numberFirst = numberFirst;
        s.appendName = append;
        const PreviewResult r = w.preview(s, platform);
        QCOMPARE(w.list.newNames(), expected);
        QCOMPARE(w.list.names(), names);
        QCOMPARE(platform.prompts.size(), 0);
        // Recreate reads the attributes once per item.
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), int(names.size()));
        QCOMPARE(r.listIn.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(r.listIn.at(i), numberedLine(i, names.at(i)));
            QCOMPARE(r.listOut.at(i), numberedLine(i, expected.at(i)));
        }
    }

    void recreateSort_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("order");
        const QStringList byName = {u"a.txt.bak"_s, u"a.txt"_s, u"B.txt"_s};
        const QList<int> none = {0, 0, 0};
        // Name order is by character code: 'B' comes before 'a', and "a.txt" comes before
        // "a.txt.bak", its extension.
        QTest::newRow("name ascending by character code")
            << byName << none << int(SortName) << false
            << QStringList{u"B.txt"_s, u"a.txt"_s, u"a.txt.bak"_s};
        QTest::newRow("name descending") << byName << none << int(SortName) << true
                                         << QStringList{u"a.txt.bak"_s, u"a.txt"_s, u"B.txt"_s};
        const QStringList sized = {u"x"_s, u"y"_s, u"z"_s, u"w"_s};
        const QList<int> sizes = {3, 1, 3, 1};
        QTest::newRow("size ascending, ties keep order")
            << sized << sizes << int(SortFilesize) << false
            << QStringList{u"y"_s, u"w"_s, u"x"_s, u"z"_s};
        // The sort is stable in both directions: equal sizes keep their worklist order (x before
        // z, y before w) even when descending.
        QTest::newRow("size descending, ties keep order")
            << sized << sizes << int(SortFilesize) << true
            << QStringList{u"x"_s, u"z"_s, u"y"_s, u"w"_s};
        QTest::newRow("single file") << QStringList{u"only"_s} << QList<int>{4} << int(SortName)
                                     << true << QStringList{u"only"_s};
    }
    void recreateSort() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sizes);
        QFETCH(int, option);
        QFETCH(bool, descending);
        QFETCH(QStringList, order);
        Files files;
        QStringList paths;
        for (int i = 0; i < names.size(); ++i)
            paths << files.make(names.at(i), sizes.at(i));
        Work w(paths);
        ScriptedPlatform platform;
        PreviewSettings s = recreate(u"n"_s, u"1"_s, u"1"_s, option);
        s.descending = descending;
        w.preview(s, platform);
        QCOMPARE(w.list.names(), order);
        // Sorting moves each item's folder, name and proposed name with its path.
        QVERIFY(w.itemsWhole());
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(w.list.fullPaths().at(i), files.path(order.at(i)));
        // A second run starts from this order and, with the same keys, keeps it.
        w.preview(s, platform);
        QCOMPARE(w.list.names(), order);
    }

    // The missing file and the folder give keys that hold nothing.
    void keysHoldingNothing_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("order");
        // Worklist: "big" (5 bytes), "missing" (no file), "empty" (0 bytes),
        // "folder" (a folder), modified in the order empty, big.
        QTest::newRow("date ascending: nothing first, nothings tied")
            << int(SortModified) << false
            << QStringList{u"missing"_s, u"folder"_s, u"empty"_s, u"big"_s};
        // Descending puts the empty keys last and still keeps them in their worklist order,
        // missing before folder.
        QTest::newRow("date descending: nothing last, nothings tied")
            << int(SortModified) << true
            << QStringList{u"big"_s, u"empty"_s, u"missing"_s, u"folder"_s};
        QTest::newRow("name ascending: nothing before every name")
            << int(SortName) << false
            << QStringList{u"missing"_s, u"folder"_s, u"big"_s, u"empty"_s};
        QTest::newRow("name descending: nothing last, nothings tied")
            << int(SortName) << true
            << QStringList{u"empty"_s, u"big"_s, u"missing"_s, u"folder"_s};
        // An empty size key equals 0 bytes, so missing, empty and folder tie and keep their
        // worklist order.
        QTest::newRow("size ascending: nothing ties with 0 bytes")
            << int(SortFilesize) << false
            << QStringList{u"missing"_s, u"empty"_s, u"folder"_s, u"big"_s};
        QTest::newRow("size descending: nothing ties with 0 bytes")
            << int(SortFilesize) << true
            << QStringList{u"big"_s, u"missing"_s, u"empty"_s, u"folder"_s};
    }
    void keysHoldingNothing() {
        QFETCH(int, option);
        QFETCH(bool, descending);
        QFETCH(QStringList, order);
        Files files;
        const QString big = files.make(u"big"_s, 5), empty = files.make(u"empty"_s);
        QVERIFY(setTimes(empty, 1000, 1000));
        QVERIFY(setTimes(big, 2000, 2000));
        QDir(files.dir.path()).mkdir(u"folder"_s);
        Work w({big, files.path(u"missing"_s), empty, files.path(u"folder"_s)});
        ScriptedPlatform platform;
        // Every prompt is answered No, so the preview goes on past both unreadable paths.
        platform.defaultAnswer = Answer::No;
        PreviewSettings s = recreate(u"T"_s, u"1"_s, u"1"_s, option);
        s.descending = descending;
        s.appendName = true;
        const PreviewResult r = w.preview(s, platform);
        QVERIFY(!w.cancelled(r));
        QCOMPARE(w.list.names(), order);
        QVERIFY(w.itemsWhole());
        // One prompt for each path that cannot be opened as a file.
        QCOMPARE(platform.prompts.size(), 2);
        QCOMPARE(platform.prompts.at(0).text.section(u"\r\n"_s, 0, 0), QString::number(ENOENT));
        QCOMPARE(platform.prompts.at(1).text.section(u"\r\n"_s, 0, 0), QString::number(EISDIR));
        QVERIFY(
            platform.prompts.at(1).text.endsWith(u"\r\n\r\nWant to cancel the preview process?"_s));
        // Their names are built all the same.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(w.list.newNames().at(i), QString(u"T%1 (%2)"_s).arg(i + 1).arg(order.at(i)));
        QCOMPARE(r.listOut.size(), 4);
    }

    // Rename renames a link itself, so Recreate reads the link itself: one
    // that leads nowhere or to a folder is sorted by its own attributes, with
    // no failure; a FIFO is read without being opened.
    void linksAndFifosAreReadThemselves() {
        Files files;
        const QString file = files.make(u"file"_s, 3);
        QDir(files.dir.path()).mkdir(u"folder"_s);
        const QString nowhere = files.path(u"nowhere"_s), toFolder = files.path(u"to folder"_s),
                      fifo = files.path(u"fifo"_s);
        QCOMPARE(::symlink("no such target", QFile::encodeName(nowhere).constData()), 0);
        QCOMPARE(::symlink("folder", QFile::encodeName(toFolder).constData()), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        Work w({file, nowhere, toFolder, fifo});
        ScriptedPlatform platform;
        const PreviewResult r = w.preview(recreate(u"T"_s, u"1"_s, u"1"_s, SortFilesize), platform);
        QVERIFY(!w.cancelled(r));
        QCOMPARE(platform.prompts.size(), 0);
        // Sizes: the FIFO 0, the file 3, a link the length of what it names.
        QCOMPARE(w.list.names(), QStringList({u"fifo"_s, u"file"_s, u"to folder"_s, u"nowhere"_s}));
    }

    void modifiedAndAccessedFollowTheirCaptions() {
        Files files;
        const QStringList paths = files.make({u"a"_s, u"b"_s, u"c"_s});
        // Last access: c, a, b. Last modification: b, c, a.
        QVERIFY(setTimes(paths[0], 2000, 3000));
        // Ascending by modification gives b (1000), c (2000), a (3000); by access it gives c
        // (1000), a (2000), b (3000).
        QVERIFY(setTimes(paths[1], 3000, 1000));
        QVERIFY(setTimes(paths[2], 1000, 2000));
        ScriptedPlatform platform;
        Work w(paths);
        w.preview(recreate(u""_s, u"1"_s, u"1"_s, SortModified), platform);
        QCOMPARE(w.list.names(), QStringList({u"b"_s, u"c"_s, u"a"_s}));
        w.preview(recreate(u""_s, u"1"_s, u"1"_s, SortAccessed), platform);
        QCOMPARE(w.list.names(), QStringList({u"c"_s, u"a"_s, u"b"_s}));
        // Two previews of three items each make 6 reads.
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 6);
        QCOMPARE(platform.prompts.size(), 0);
    }

    void createdWorkedExample() {
        Files files;
        // This ScriptedPlatform has no scripted failures and is used only to read each new file's
        // birth time.
        ScriptedPlatform real;
        // Made one after the other, each with a later birth time than the last.
        qint64 previous = std::numeric_limits<qint64>::min();
        QDeadlineTimer deadline(10000);
        for (const QString name : {u"a.jpg"_s, u"b.JPG"_s, u"notes"_s}) {
            FileAttributes attributes;
            // A file whose birth time does not pass the previous one is removed and made again,
            // until the 10-second deadline ends the wait.
            forever {
                files.make(name);
                QVERIFY(real.readAttributes(files.path(name), attributes).ok());
                if (!attributes.hasBirthTime)
                    QSKIP("the file system of the temporary folder keeps no birth times");
                if (attributes.created > previous)
                    break;
                QVERIFY2(!deadline.hasExpired(), "birth times do not advance");
                QFile::remove(files.path(name));
            }
            previous = attributes.created;
        }
        // Access and modification times in the opposite order, so that only
        // the birth time can give the expected order.
        QVERIFY(setTimes(files.path(u"a.jpg"_s), 3000, 3000));
        QVERIFY(setTimes(files.path(u"b.JPG"_s), 2000, 2000));
        QVERIFY(setTimes(files.path(u"notes"_s), 1000, 1000));

        // The worklist starts in the order b, a, notes, so only the sort can give a, b, notes.
        Work w({files.path(u"b.JPG"_s), files.path(u"a.jpg"_s), files.path(u"notes"_s)});
        ScriptedPlatform platform;
        PreviewSettings s = recreate(u"Trip_"_s, u"1"_s, u"3"_s, SortCreated);
        s.appendName = true;
        const PreviewResult r = w.preview(s, platform);
        QCOMPARE(w.list.names(), QStringList({u"a.jpg"_s, u"b.JPG"_s, u"notes"_s}));
        QCOMPARE(w.list.newNames(), QStringList({u"Trip_001 (a).jpg"_s, u"Trip_002 (b).JPG"_s,
                                                 u"Trip_003 (notes)"_s}));
        QCOMPARE(
            r.listIn.toStringList(),
            QStringList({u"[00000] \"a.jpg\""_s, u"[00001] \"b.JPG\""_s, u"[00002] \"notes\""_s}));
        QCOMPARE(r.listOut.toStringList(),
                 QStringList({u"[00000] \"Trip_001 (a).jpg\""_s, u"[00001] \"Trip_002 (b).JPG\""_s,
                              u"[00002] \"Trip_003 (notes)\""_s}));

        s.numberFirst = true;
        s.appendName = false;
        w.preview(s, platform);
        // With the number first, the common part follows the number and the extension follows
        // both.
        QCOMPARE(w.list.newNames().first(), QString(u"001Trip_.jpg"_s));

        s.descending = true;
        // This run starts from the order the last run left and reverses it.
        w.preview(s, platform);
        QCOMPARE(w.list.names(), QStringList({u"notes"_s, u"b.JPG"_s, u"a.jpg"_s}));
        QVERIFY(w.itemsWhole());
    }

    void failurePromptText() {
        Files files;
        Work w(files.make({u"a"_s, u"b"_s}));
        ScriptedPlatform platform;
        // Reading fails with error 5. The one prompt is a yes/no question, its answer No goes on,
        // and both items are still listed.
        platform.failOn(ScriptedPlatform::Op::ReadAttributes, Failure{5, u"Input/output error"_s});
        platform.queueAnswers({Answer::No});
        const PreviewResult r = w.preview(recreate(u"x"_s), platform);
        QCOMPARE(platform.prompts.size(), 1);
        QVERIFY(platform.prompts.first().yesNo);
        QCOMPARE(platform.prompts.first().text, question(5, u"Input/output error"_s));
        QVERIFY(!w.cancelled(r));
        QCOMPARE(r.listOut.size(), 2);
    }

    void cancelInPhaseOneLeavesWorklist() {
        Files files;
        Work w(files.make({u"c"_s, u"b"_s, u"a"_s}));
        w.setNewNames({u"n0"_s, u"n1"_s, u"n2"_s});
        const Work before = w;
        ScriptedPlatform platform;
        platform.failOn(ScriptedPlatform::Op::ReadAttributes, Failure{13, u"Permission denied"_s},
                        1, 1);
        // The prompt is answered Yes after the second read. Nothing is listed, and all four lists
        // of the worklist, including the seeded proposed names, stay as they were.
        platform.queueAnswers({Answer::Yes});
        const PreviewResult r = w.preview(recreate(u"x"_s, u"0"_s, u"3"_s, SortName), platform);
        QVERIFY(w.cancelled(r));
        QVERIFY(r.listInCleared);
        QVERIFY(r.listIn.isEmpty());
        QVERIFY(r.listOut.isEmpty());
        QCOMPARE(platform.prompts.size(), 1);
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 2);
        QCOMPARE(w.list.fullPaths(), before.list.fullPaths());
        QCOMPARE(w.list.folders(), before.list.folders());
        QCOMPARE(w.list.names(), before.list.names());
        QCOMPARE(w.list.newNames(), before.list.newNames());
    }

    void answerNoGoesOnWithTheNextFile() {
        Files files;
        const QStringList paths = files.make({u"b"_s, u"c"_s, u"a"_s});
        Work w(paths);
        ScriptedPlatform platform;
        platform.failOn(ScriptedPlatform::Op::ReadAttributes, Failure{5, u"Input/output error"_s},
                        1, 0, files.path(u"c"_s));
        platform.queueAnswers({Answer::No});
        // "c" could not be read, so its empty key sorts first; a and b then follow by name.
        // Numbers start at 0 with one digit: x0, x1, x2.
        const PreviewResult r = w.preview(recreate(u"x"_s, u"0"_s, u"1"_s, SortName), platform);
        QVERIFY(!w.cancelled(r));
        // "c" could not be read: its key holds nothing and it comes first.
        QCOMPARE(w.list.names(), QStringList({u"c"_s, u"a"_s, u"b"_s}));
        QCOMPARE(w.list.newNames(), QStringList({u"x0"_s, u"x1"_s, u"x2"_s}));
        QCOMPARE(platform.calls(ScriptedPlatform::Op::ReadAttributes), 3);
    }

    void cancelInPhaseThreeKeepsItemsWhole() {
        Files files;
        Work w(files.make({u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
        ScriptedPlatform platform;
        // The first number failure is answered No and the second Yes.
        platform.queueAnswers({Answer::No, Answer::Yes});
        // A width that does not fit 32 bits fails for each item.
        PreviewSettings s = recreate(u"Trip_"_s, u"1"_s, u"1e10"_s, SortName);
        s.descending = true;
        const PreviewResult r = w.preview(s, platform);
        QVERIFY(w.cancelled(r));
        QCOMPARE(platform.prompts.size(), 2);
        QCOMPARE(platform.prompts.first().text.section(u"\r\n"_s, 0, 0), QString::number(ERANGE));
        // The reordering stays, and every item's folder, name and proposed name
        // moved with its path.
        QCOMPARE(w.list.names(), QStringList({u"c.txt"_s, u"b.txt"_s, u"a.txt"_s}));
        QVERIFY(w.itemsWhole());
        // The first item was built without a number text (none had been made
        // yet); the others keep the proposed names they had.
        QCOMPARE(w.list.newNames(), QStringList({u"Trip_.txt"_s, u"b.txt"_s, u"a.txt"_s}));
        // Only the item reached before the Yes is listed.
        QCOMPARE(r.listIn.toStringList(), QStringList{u"[00000] \"c.txt\""_s});
        QCOMPARE(r.listOut.toStringList(), QStringList{u"[00000] \"Trip_.txt\""_s});
    }

    // Thousands of files are read by two threads: the failures still ask in
    // the order of the items, a No leaves the key empty and a Yes stops
    // before anything is reordered, as an item-by-item read does.
    void manyFilesReadTogether_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("every failure answered No") << false;
        QTest::newRow("second failure answered Yes") << true;
    }
    void manyFilesReadTogether() {
        QFETCH(bool, cancel);
        const int n = 5000;
        const QHash<int, QString> gone{{7, u"gone_a"_s}, {2600, u"gone_b"_s}, {4999, u"gone_c"_s}};
        Files files;
        QStringList paths, present;
        for (int k = 0; k < n; ++k) {
            if (gone.contains(k)) {
                paths << files.path(gone.value(k));
                continue;
            }
            // Names out of order, so that the sort moves nearly every item.
            const QString name = QStringLiteral("f%1.jpg").arg((k * 7919) % n, 5, 10, QChar(u'0'));
            paths << files.make(name);
            present << name;
        }
        Work w(paths);
        const Work before = w;
        ScriptedPlatform platform;
        if (cancel)
            platform.queueAnswers({Answer::No, Answer::Yes});
        else
            platform.defaultAnswer = Answer::No;
        const PreviewResult r = w.preview(recreate(u"n"_s, u"1"_s, u"1"_s, SortName), platform);
        QCOMPARE(w.cancelled(r), cancel);
        // Three gone files give three prompts, and a Yes on the second stops the reading there.
        QCOMPARE(platform.prompts.size(), cancel ? 2 : 3);
        const QStringList goneInOrder{u"gone_a"_s, u"gone_b"_s, u"gone_c"_s};
        for (int k = 0; k < platform.prompts.size(); ++k)
            QCOMPARE(platform.prompts.at(k).text,
                     question(ENOENT, QString::fromLocal8Bit(strerror(ENOENT)) + u": "_s +
                                          files.path(goneInOrder.at(k))));
        if (cancel) {
            QVERIFY(r.listIn.isEmpty());
            QCOMPARE(w.list.fullPaths(), before.list.fullPaths());
            QCOMPARE(w.list.names(), before.list.names());
            QCOMPARE(w.list.folders(), before.list.folders());
            QCOMPARE(w.list.newNames(), before.list.newNames());
            return;
        }
        // Files not read hold no key and come first, in their order.
        std::sort(present.begin(), present.end());
        QCOMPARE(w.list.names(), goneInOrder + present);
        QVERIFY(w.itemsWhole());
        // Number 1 goes to gone_a, which has no extension; the last item is a .jpg that gets
        // number 5000.
        QCOMPARE(w.list.newNames().first(), QString(u"n1"_s));
        QCOMPARE(w.list.newNames().last(), QString(u"n%1.jpg"_s).arg(n));
        QCOMPARE(r.listIn.size(), n);
        QCOMPARE(r.listIn.at(n - 1), numberedLine(n - 1, present.last()));
    }

    // Given listings, Recreate lists each folder of many items into them for
    // the conflict check that follows, and no other folder.
    void recreateListsCrowdedFolders() {
        Files files;
        QDir(files.dir.path()).mkdir(u"few"_s);
        QStringList paths;
        for (int k = 0; k < FolderListings::kListFrom; ++k)
            paths << files.make(QStringLiteral("f%1.jpg").arg(k));
        paths << files.make(u"few/a.jpg"_s);
        Work w(paths);
        ScriptedPlatform platform;
        FolderListings listings(platform);
        // runPreview is called directly because Work::preview passes no listings.
        const PreviewResult r =
            runPreview(w.list, recreate(u"n"_s), platform, platform, nullptr, &listings);
        QCOMPARE(r.listOut.size(), paths.size());
        const FolderNames* crowded = listings.listingOf(QString(files.dir.path() + u'/'));
        QVERIFY(crowded);
        QCOMPARE(crowded->size(), FolderListings::kListFrom + 1); // the files and "few"
        // "few" holds one item of the run and is not listed. The folder keys end with '/'.
        QVERIFY(!listings.listingOf(QString(files.dir.path() + u"/few/"_s)));
    }

    void numberFailuresPromptPerItem_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("digits");
        QTest::newRow("first number beyond 32 bits") << "3e9"
                                                     << "3";
        // Starting at 2147483646, the third item's number would be 2147483648, past the 32-bit
        // maximum of 2147483647.
        QTest::newRow("last numbers beyond 32 bits") << "2147483646"
                                                     << "3";
        QTest::newRow("width too large to build") << "0"
                                                  << "100000000";
    }
    void numberFailuresPromptPerItem() {
        QFETCH(QString, first);
        QFETCH(QString, digits);
        Files files;
        Work w(files.make({u"a"_s, u"b"_s, u"c"_s}));
        ScriptedPlatform platform;
        platform.defaultAnswer = Answer::No;
        // Every prompt is answered No, so the preview finishes with one line per item.
        const PreviewResult r = w.preview(recreate(u"n"_s, first, digits), platform);
        QVERIFY(!w.cancelled(r));
        QVERIFY(platform.prompts.size() >= 1);
        for (const auto& p : platform.prompts)
            QVERIFY(p.text.endsWith(u"Want to cancel the preview process?"_s));
        QCOMPARE(r.listOut.size(), 3);
        // The failing third item is built with the number text made for the item before it.
        if (first == u"2147483646"_s) // only the item past the largest number fails
            QCOMPARE(w.list.newNames(),
                     QStringList({u"n2147483646"_s, u"n2147483647"_s, u"n2147483647"_s}));
        else
            QCOMPARE(platform.prompts.size(), 3);
    }
};

// These tests use no widgets, so the guiless main suffices.
QTEST_GUILESS_MAIN(PreviewEngineTest)
#include "test_preview_engine.moc"
