/*
 * Qt Test cases for the preview step of CalvexMain, run through a Fixture that creates files,
 * opens the window and drops paths, and through a ScriptedPlatform that records prompts, scripts
 * answers and failures, and counts file operations. Each test builds a fresh Fixture and sets the
 * text fields and the Replace, Reprocess or Restore mode. It then runs a preview by button click,
 * Return key, drop or DoPreview_Click. It checks the worklist's name lists, the lines of ListIn
 * and ListOut, and the captions on SpanListIn and SpanListOut. The snapshot helper proves that no
 * preview touches the disk.
 */
#include "app/LineList.h"
#include "preview/PreviewEngine.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Captions are compared ignoring letter case, so only the words and the item count must match.
bool sameCaption(QWidget* panel, const QString& expected) {
    return panel->property("Caption").toString().compare(expected, Qt::CaseInsensitive) == 0;
}

// Everything about the files of a folder that a preview could change.
QStringList snapshot(const QString& folder) {
    QStringList lines;
    // Hidden entries are included, and sorting by name lets two snapshots of an unchanged folder
    // compare equal line by line.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        // The inode shows a file replaced under the same name. The ctime, down to nanoseconds,
        // shows a rename or attribute change even when it was undone, which name and content alone
        // would miss.
        struct stat st;
        ::stat(QFile::encodeName(fi.absoluteFilePath()).constData(), &st);
        QString hash;
        // Only regular files get a SHA-1 of their content; a folder leaves the hash field empty.
        if (fi.isFile()) {
            QFile f(fi.absoluteFilePath());
            f.open(QIODevice::ReadOnly);
            hash = QString::fromLatin1(
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        }
        // One line per entry: name, inode, size, mtime seconds.nanoseconds, ctime
        // seconds.nanoseconds, hash.
        lines << QStringLiteral("%1 %2 %3 %4.%5 %6.%7 %8")
                     .arg(fi.fileName())
                     .arg(st.st_ino)
                     .arg(st.st_size)
                     .arg(st.st_mtim.tv_sec)
                     .arg(st.st_mtim.tv_nsec)
                     .arg(st.st_ctim.tv_sec)
                     .arg(st.st_ctim.tv_nsec)
                     .arg(hash);
    }
    return lines;
}

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void dropPreviewsAndCountsLines() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.TxFrom->setText(u"IMG"_s);
        // "IMG" is cut from both IMG_1.jpg and img_2.JPG, so the match ignores case; photo.png has
        // no match and keeps its name.
        fx.drop({fx.makeFile(u"IMG_1.jpg"_s), fx.makeFile(u"img_2.JPG"_s),
                 fx.makeFile(u"photo.png"_s)});
        QCOMPARE(w.worklist().newNames(), QStringList({u"_1.jpg"_s, u"_2.JPG"_s, u"photo.png"_s}));
        // The name the replace left unchanged shows as "---" in the preview list, yet both
        // captions below still count all three items.
        QCOMPARE(w.ListOut->lines(), QStringList({u"---"_s, u"_1.jpg"_s, u"_2.JPG"_s}));
        // Replace leaves the worklist list as the drop filled it.
        QCOMPARE(w.ListIn->lines(), QStringList({u"IMG_1.jpg"_s, u"img_2.JPG"_s, u"photo.png"_s}));
        QVERIFY(sameCaption(w.SpanListIn, u"Worklist (3 items)"_s));
        QVERIFY(sameCaption(w.SpanListOut, u"Preview list (3 items)"_s));
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    void cleanedTextsAreWrittenBack() {
        Fixture fx;
        CalvexMain& w = fx.open();
        // The window is shown and exposed so that the simulated mouse click reaches the button.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile(u"A_B.txt"_s), fx.makeFile(u"ab.txt"_s)});
        w.TxFrom->setText(u"a?b"_s);
        w.TxTo->setText(u"x:y*"_s);
        // Clicking preview rewrites both fields, turning each of ?, : and * into "_". The cleaned
        // "a_b" then matches A_B.txt ignoring case and gives x_y_.txt, while ab.txt has no
        // underscore and is left alone.
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.TxFrom->text(), QString(u"a_b"_s));
        QCOMPARE(w.TxTo->text(), QString(u"x_y_"_s));
        QCOMPARE(w.worklist().newNames(), QStringList({u"x_y_.txt"_s, u"ab.txt"_s}));
    }

    void replaceAfterRecreateStartsFromCurrentNames() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile(u"b.txt"_s), fx.makeFile(u"a.txt"_s)});
        // Reprocess with TxTo "n" numbers the sorted worklist from 000, so a.txt becomes n000.txt
        // and b.txt n001.txt.
        QTest::mouseClick(w.OptReprocess, Qt::LeftButton);
        w.TxTo->setText(u"n"_s);
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.worklist().newNames(), QStringList({u"n000.txt"_s, u"n001.txt"_s}));
        const QStringList numbered = {u"[00000] \"a.txt\""_s, u"[00001] \"b.txt\""_s};
        QCOMPARE(w.ListIn->lines(), numbered);
        QCOMPARE(w.ListOut->lines(),
                 QStringList({u"[00000] \"n000.txt\""_s, u"[00001] \"n001.txt\""_s}));

        // Back in Replace mode, typing "zzz" and pressing Return runs a preview. No name contains
        // zzz, so the new names must equal the current names, not the n000 names Reprocess left
        // behind.
        QTest::mouseClick(w.OptReplace, Qt::LeftButton);
        QTest::keyClicks(w.TxFrom, u"zzz"_s);
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        QCOMPARE(w.worklist().newNames(), w.worklist().names());
        QCOMPARE(w.ListOut->lines(), QStringList({u"---"_s, u"---"_s}));
        QCOMPARE(w.ListIn->lines(), numbered);
        QVERIFY(sameCaption(w.SpanListIn, u"Worklist (2 items)"_s));
    }

    void restoreShowsJournalItems() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        fx.makeFile(u"renamed.txt"_s);
        QDir(folder).mkdir(u"dir"_s);
        // As the journal loader leaves the worklist.
        w.setWorklist(Worklist::fromParts(QStringList(3, folder),
                                          {u"renamed.txt"_s, u"gone.txt"_s, u"dir"_s},
                                          {u"before.txt"_s, u"gone before.txt"_s, u"dir"_s}));
        w.DoRename->setEnabled(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Restore checks each current name on disk and lists the earlier name as its target. Only
        // gone.txt is absent, so only its line becomes an error, and it is still counted in both
        // captions.
        QTest::mouseClick(w.OptRestore, Qt::LeftButton);
        w.DoPreview_Click();
        // A folder is renamed like a file, so it is not shown as missing.
        QCOMPARE(w.ListIn->lines(),
                 QStringList({u"[00000] \"renamed.txt\""_s,
                              u"[00001] [Error - File not found: \"gone.txt\"]"_s,
                              u"[00002] \"dir\""_s}));
        QCOMPARE(w.ListOut->lines(),
                 QStringList({u"[00000] \"before.txt\""_s, u"[00001] \"gone before.txt\""_s,
                              u"[00002] \"dir\""_s}));
        // The preview leaves both name lists as fromParts set them.
        QCOMPARE(w.worklist().newNames(),
                 QStringList({u"before.txt"_s, u"gone before.txt"_s, u"dir"_s}));
        QCOMPARE(w.worklist().names(), QStringList({u"renamed.txt"_s, u"gone.txt"_s, u"dir"_s}));
        QVERIFY(sameCaption(w.SpanListIn, u"Worklist (3 items)"_s));
        QVERIFY(sameCaption(w.SpanListOut, u"Preview list (3 items)"_s));
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    // The Restore preview says what Rename will do: Rename renames whatever
    // entry bears the path, so only a path that names nothing is missing.
    void restoreTellsWhatRenameWillDo_data() {
        // Only the "missing" row creates nothing at the path, so only it expects the entry to be
        // reported missing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("present");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("link that leads nowhere") << "dangling link" << true;
        QTest::newRow("link to a folder") << "folder link" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("nothing at all") << "missing" << false;
    }
    void restoreTellsWhatRenameWillDo() {
        QFETCH(QString, kind);
        QFETCH(bool, present);
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        // filesFolder is joined without a separator here, so its value must already end in one.
        const QByteArray entry = QFile::encodeName(folder + u"entry"_s);
        QDir(folder).mkdir(u"target folder"_s);
        // Both symlink targets are relative to the folder: "target folder" exists, and "nowhere"
        // does not.
        if (kind == u"file"_s)
            fx.makeFile(u"entry"_s);
        else if (kind == u"dangling link"_s)
            QCOMPARE(::symlink("nowhere", entry.constData()), 0);
        else if (kind == u"folder link"_s)
            QCOMPARE(::symlink("target folder", entry.constData()), 0);
        else if (kind == u"folder"_s)
            QVERIFY(QDir(folder).mkdir(u"entry"_s));
        else if (kind == u"fifo"_s)
            QCOMPARE(::mkfifo(entry.constData(), 0644), 0);
        // As the journal loader leaves the worklist.
        w.setWorklist(Worklist::fromParts({folder}, {u"entry"_s}, {u"before"_s}));
        w.DoRename->setEnabled(true);
        w.OptRestore->setChecked(true);
        w.DoPreview_Click();
        QCOMPARE(w.ListIn->lines(), QStringList{present ? numberedLine(0, u"entry"_s)
                                                        : missingFileLine(0, u"entry"_s)});

        // The queued Yes answers the first question DoRename_Click asks.
        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No; // go on after a failure
        w.DoRename_Click();
        QCOMPARE(w.ListIn->lines(),
                 QStringList{present ? u"[  OK  ] before"_s : u"[Error ] before"_s});
        // exists() follows a link and is false for the dangling one, so isSymLink is checked too,
        // to see that the link itself was renamed.
        QCOMPARE(QFileInfo(folder + u"before"_s).exists() ||
                     QFileInfo(folder + u"before"_s).isSymLink(),
                 present);
    }

    void emptyWorklistChangesNothing() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QVariant in = w.SpanListIn->property("Caption");
        const QVariant out = w.SpanListOut->property("Caption");
        w.TxFrom->setText(u"x"_s);
        // Each mode is tried in turn. The captions read before are compared after, so a preview of
        // an empty worklist must not even write "0 items".
        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->setChecked(true);
            w.DoPreview_Click();
        }
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QVERIFY(w.worklist().newNames().isEmpty());
        QCOMPARE(w.SpanListIn->property("Caption"), in);
        QCOMPARE(w.SpanListOut->property("Caption"), out);
    }

    void recreateCancelledWhileReading() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.OptReprocess->setChecked(true);
        w.OptReplace_Click();
        // Reading attributes fails with code 5, and the queued Yes answers the cancel question on
        // the first failure.
        fx.platform.failOn(ScriptedPlatform::Op::ReadAttributes,
                           Failure{5, u"Input/output error"_s});
        fx.platform.queueAnswers({Answer::Yes});
        const QStringList paths = {fx.makeFile(u"c"_s), fx.makeFile(u"a"_s), fx.makeFile(u"b"_s)};
        // The drop itself runs the preview, and the prompt text is the code, CRLF, the message, a
        // blank line, then the question.
        fx.drop(paths);
        QCOMPARE(fx.platform.yesNoCount(), 1);
        QCOMPARE(fx.platform.prompts.first().text,
                 QString(u"5\r\nInput/output error\r\n\r\nWant to cancel the preview process?"_s));
        // After the cancel, both lists and counts are empty, but the worklist keeps the dropped
        // paths in drop order c, a, b, with no new names.
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QVERIFY(sameCaption(w.SpanListIn, u"Worklist (0 items)"_s));
        QVERIFY(sameCaption(w.SpanListOut, u"Preview list (0 items)"_s));
        QCOMPARE(w.worklist().fullPaths(), paths);
        QCOMPARE(w.worklist().names(), QStringList({u"c"_s, u"a"_s, u"b"_s}));
        QCOMPARE(w.worklist().newNames(), w.worklist().names());

        // The next run starts afresh and succeeds.
        w.DoPreview_Click();
        // The rerun sorts the names into a, b, c.
        QCOMPARE(w.worklist().names(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
        QVERIFY(sameCaption(w.SpanListIn, u"Worklist (3 items)"_s));
    }

    void previewChangesNothingOnDisk() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            // Contents of 4, 3, 2 and 1 bytes make the size order the reverse of the name order.
            paths << fx.makeFile(QString(u"f%1.txt"_s).arg(i), QByteArray(4 - i, 'x'));
            // i*7%4 gives 0, 3, 2, 1, so access times are 1000, 1003, 1002, 1001. i*3%4 gives the
            // same offsets, so modification times are 2000, 2003, 2002, 2001, an order unlike both
            // name and size order.
            struct timespec t[2] = {{1000 + i * 7 % 4, 0}, {2000 + i * 3 % 4, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(paths.last()).constData(), t, 0) == 0);
        }
        QDir(fx.filesFolder()).mkdir(u"sub"_s);
        // A folder and a path that names nothing are added, and every prompt they raise is
        // answered No.
        paths << fx.filesFolder() + u"sub"_s << fx.filesFolder() + u"missing"_s;
        fx.platform.defaultAnswer = Answer::No;
        const QStringList before = snapshot(fx.filesFolder());
        // The platform's own folder is snapshotted too, so a write there by any preview would also
        // fail the test.
        const QStringList dataBefore = snapshot(fx.platform.folder);

        w.TxFrom->setText(u"f"_s);
        w.TxTo->setText(u"g"_s);
        fx.drop(paths);
        w.OptReprocess->setChecked(true);
        // Every DataOrd option is run ascending, then descending with CkReverse and CkAppend both
        // set.
        for (bool descending : {false, true}) {
            w.CkReverse->setChecked(descending);
            w.CkAppend->setChecked(descending);
            for (QPushButton* option : w.DataOrd) {
                option->setChecked(true);
                w.DoPreview_Click();
            }
        }
        w.OptRestore->setChecked(true);
        w.DoPreview_Click();
        QVERIFY(fx.platform.prompts.size() > 0); // the folder and the missing path

        QCOMPARE(snapshot(fx.filesFolder()), before);
        QCOMPARE(snapshot(fx.platform.folder), dataBefore);
        // Unchanged snapshots plus zero recorded rename, create and append calls show the previews
        // only read.
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::CreateNewFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::AppendToFile), 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot, feeding every row of a _data slot
// to the test of the same name.
QTEST_MAIN(PreviewWindowTest)
#include "test_preview_window.moc"
