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

namespace {

bool sameCaption(QWidget* panel, const QString& expected) {
    return panel->property("Caption").toString().compare(expected, Qt::CaseInsensitive) == 0;
}

// Everything about the files of a folder that a preview could change.
QStringList snapshot(const QString& folder) {
    QStringList lines;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        struct stat st;
        ::stat(QFile::encodeName(fi.absoluteFilePath()).constData(), &st);
        QString hash;
        if (fi.isFile()) {
            QFile f(fi.absoluteFilePath());
            f.open(QIODevice::ReadOnly);
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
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
        w.TxFrom->setText("IMG");
        fx.drop({fx.makeFile("IMG_1.jpg"), fx.makeFile("img_2.JPG"), fx.makeFile("photo.png")});
        QCOMPARE(w.NewNames, QStringList({"_1.jpg", "_2.JPG", "photo.png"}));
        QCOMPARE(w.ListOut->lines(), QStringList({"---", "_1.jpg", "_2.JPG"}));
        // Replace leaves the worklist list as the drop filled it.
        QCOMPARE(w.ListIn->lines(), QStringList({"IMG_1.jpg", "img_2.JPG", "photo.png"}));
        QVERIFY(sameCaption(w.SpanListIn, "Worklist (3 items)"));
        QVERIFY(sameCaption(w.SpanListOut, "Preview list (3 items)"));
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    void cleanedTextsAreWrittenBack() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile("A_B.txt"), fx.makeFile("ab.txt")});
        w.TxFrom->setText("a?b");
        w.TxTo->setText("x:y*");
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.TxFrom->text(), QString("a_b"));
        QCOMPARE(w.TxTo->text(), QString("x_y_"));
        QCOMPARE(w.NewNames, QStringList({"x_y_.txt", "ab.txt"}));
    }

    void replaceAfterRecreateStartsFromCurrentNames() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile("b.txt"), fx.makeFile("a.txt")});
        QTest::mouseClick(w.OptReprocess, Qt::LeftButton);
        w.TxTo->setText("n");
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.NewNames, QStringList({"n000.txt", "n001.txt"}));
        const QStringList numbered = {"[00000] \"a.txt\"", "[00001] \"b.txt\""};
        QCOMPARE(w.ListIn->lines(), numbered);
        QCOMPARE(w.ListOut->lines(), QStringList({"[00000] \"n000.txt\"", "[00001] \"n001.txt\""}));

        QTest::mouseClick(w.OptReplace, Qt::LeftButton);
        QTest::keyClicks(w.TxFrom, "zzz");
        QTest::keyClick(w.TxFrom, Qt::Key_Return);
        QCOMPARE(w.NewNames, w.Names);
        QCOMPARE(w.ListOut->lines(), QStringList({"---", "---"}));
        QCOMPARE(w.ListIn->lines(), numbered);
        QVERIFY(sameCaption(w.SpanListIn, "Worklist (2 items)"));
    }

    void restoreShowsJournalItems() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder = fx.filesFolder();
        fx.makeFile("renamed.txt");
        QDir(folder).mkdir("dir");
        // As the journal loader leaves the worklist.
        w.FullPaths = {folder + "renamed.txt", folder + "gone.txt", folder + "dir"};
        w.Folders = QStringList(3, folder);
        w.Names = {"renamed.txt", "gone.txt", "dir"};
        w.NewNames = {"before.txt", "gone before.txt", "dir"};
        w.LastIndex = 2;
        w.DoRename->setEnabled(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.OptRestore, Qt::LeftButton);
        w.DoPreview_Click();
        // A folder is renamed like a file, so it is not shown as missing.
        QCOMPARE(w.ListIn->lines(), QStringList({"[00000] \"renamed.txt\"",
                                                 "[00001] [Error - File not found: \"gone.txt\"]",
                                                 "[00002] \"dir\""}));
        QCOMPARE(w.ListOut->lines(),
                 QStringList(
                     {"[00000] \"before.txt\"", "[00001] \"gone before.txt\"", "[00002] \"dir\""}));
        QCOMPARE(w.NewNames, QStringList({"before.txt", "gone before.txt", "dir"}));
        QCOMPARE(w.Names, QStringList({"renamed.txt", "gone.txt", "dir"}));
        QVERIFY(sameCaption(w.SpanListIn, "Worklist (3 items)"));
        QVERIFY(sameCaption(w.SpanListOut, "Preview list (3 items)"));
        QCOMPARE(fx.platform.prompts.size(), 0);
    }

    // The Restore preview says what Rename will do: Rename renames whatever
    // entry bears the path, so only a path that names nothing is missing.
    void restoreTellsWhatRenameWillDo_data() {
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
        const QByteArray entry = QFile::encodeName(folder + "entry");
        QDir(folder).mkdir("target folder");
        if (kind == "file")
            fx.makeFile("entry");
        else if (kind == "dangling link")
            QCOMPARE(::symlink("nowhere", entry.constData()), 0);
        else if (kind == "folder link")
            QCOMPARE(::symlink("target folder", entry.constData()), 0);
        else if (kind == "folder")
            QVERIFY(QDir(folder).mkdir("entry"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(entry.constData(), 0644), 0);
        // As the journal loader leaves the worklist.
        w.FullPaths = {folder + "entry"};
        w.Folders = {folder};
        w.Names = {"entry"};
        w.NewNames = {"before"};
        w.LastIndex = 0;
        w.DoRename->setEnabled(true);
        w.OptRestore->setChecked(true);
        w.DoPreview_Click();
        QCOMPARE(w.ListIn->lines(),
                 QStringList{present ? numberedLine(0, "entry") : missingFileLine(0, "entry")});

        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No; // go on after a failure
        w.DoRename_Click();
        QCOMPARE(w.ListIn->lines(), QStringList{present ? "[  OK  ] before" : "[Error ] before"});
        QCOMPARE(QFileInfo(folder + "before").exists() || QFileInfo(folder + "before").isSymLink(),
                 present);
    }

    void emptyWorklistChangesNothing() {
        Fixture fx;
        CalvexMain& w = fx.open();
        const QVariant in = w.SpanListIn->property("Caption");
        const QVariant out = w.SpanListOut->property("Caption");
        w.TxFrom->setText("x");
        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->setChecked(true);
            w.DoPreview_Click();
        }
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QVERIFY(w.NewNames.isEmpty());
        QCOMPARE(w.SpanListIn->property("Caption"), in);
        QCOMPARE(w.SpanListOut->property("Caption"), out);
    }

    void recreateCancelledWhileReading() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.OptReprocess->setChecked(true);
        w.OptReplace_Click();
        fx.platform.failOn(ScriptedPlatform::Op::ReadAttributes, Failure{5, "Input/output error"});
        fx.platform.queueAnswers({Answer::Yes});
        const QStringList paths = {fx.makeFile("c"), fx.makeFile("a"), fx.makeFile("b")};
        fx.drop(paths);
        QCOMPARE(fx.platform.yesNoCount(), 1);
        QCOMPARE(fx.platform.prompts.first().text,
                 QString("5\r\nInput/output error\r\n\r\nWant to cancel the preview process?"));
        QCOMPARE(w.ListIn->count(), 0);
        QCOMPARE(w.ListOut->count(), 0);
        QVERIFY(sameCaption(w.SpanListIn, "Worklist (0 items)"));
        QVERIFY(sameCaption(w.SpanListOut, "Preview list (0 items)"));
        QCOMPARE(w.FullPaths, paths);
        QCOMPARE(w.Names, QStringList({"c", "a", "b"}));
        QCOMPARE(w.NewNames, w.Names);

        // The next run starts afresh and succeeds.
        w.DoPreview_Click();
        QCOMPARE(w.Names, QStringList({"a", "b", "c"}));
        QVERIFY(sameCaption(w.SpanListIn, "Worklist (3 items)"));
    }

    void previewChangesNothingOnDisk() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            paths << fx.makeFile(QString("f%1.txt").arg(i), QByteArray(4 - i, 'x'));
            struct timespec t[2] = {{1000 + i * 7 % 4, 0}, {2000 + i * 3 % 4, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(paths.last()).constData(), t, 0) == 0);
        }
        QDir(fx.filesFolder()).mkdir("sub");
        paths << fx.filesFolder() + "sub" << fx.filesFolder() + "missing";
        fx.platform.defaultAnswer = Answer::No;
        const QStringList before = snapshot(fx.filesFolder());
        const QStringList dataBefore = snapshot(fx.platform.folder);

        w.TxFrom->setText("f");
        w.TxTo->setText("g");
        fx.drop(paths);
        w.OptReprocess->setChecked(true);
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
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::RenameFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::CreateNewFile), 0);
        QCOMPARE(fx.platform.calls(ScriptedPlatform::Op::AppendToFile), 0);
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "test_preview_window.moc"
