/*
 * Tests the history of find and replace texts that the main window keeps in StringList.txt in the
 * platform's data folder. Each test writes that file, or leaves it out, before `fx.open()`, and
 * then checks what the window shows: `History` with an empty entry ahead of the texts read,
 * completion while typing in TxFrom and TxTo, walking the list with Up and Down, and what the
 * refresh at the end of a Rename run (`UpdateStoredLists`) appends. Faults are scripted through
 * `ScriptedPlatform::failOn`, and the messages they raise are checked among the prompts the
 * platform recorded.
 */
#include "tests/support/JournalSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the file's bytes in the form the tests expect the window to write: each text in double
// quotes and ended by CR LF, so {"a", "b c"} gives "a"\r\n"b c"\r\n. Quotes inside a text are not
// doubled here, so callers pass only texts without them.
QByteArray historyFile(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& t : texts)
        bytes += '"' + t.toUtf8() + "\"\r\n";
    return bytes;
}

// Any name other than "TxFrom" gives the TxTo box.
TextBox* box(CalvexMain& w, const QString& name) {
    return name == u"TxFrom"_s ? w.TxFrom : w.TxTo;
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("caret");
        // Every row is made once for each box, with the box name put before the row name so that
        // the two rows stay distinct.
        for (const QString b : {u"TxFrom"_s, u"TxTo"_s}) {
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(b + u": "_s + QLatin1StringView(name))) << b;
            };
            // After the box name, each row gives the remembered texts, the keys typed, the box
            // text expected, its selected part and the caret position.
            row("no history completes nothing") << QStringList{} << "ab"
                                                << "ab"
                                                << "" << 2;
            row("a completes to abc, the rest selected") << QStringList{u"abc"_s} << "a"
                                                         << "abc"
                                                         << "bc" << 1;
            row("a typed character replaces the completion") << QStringList{u"abc"_s} << "ax"
                                                             << "ax"
                                                             << "" << 2;
            row("letter case counts") << QStringList{u"abc"_s} << "A"
                                      << "A"
                                      << "" << 1;
            // Both "abc" and "abd" begin with "ab"; the text that comes first in the file is the
            // one offered.
            row("the earlier of two") << QStringList{u"abc"_s, u"abd"_s} << "ab"
                                      << "abc"
                                      << "c" << 2;
            row("a longer text than any remembered") << QStringList{u"abc"_s} << "abcd"
                                                     << "abcd"
                                                     << "" << 4;
            // A ":" typed is shown as "_", and the completion is looked up with the shown text, as
            // the next row checks.
            row("cleaned before it is shown") << QStringList{} << "a:b"
                                              << "a_b"
                                              << "" << 3;
            row("cleaned before it is completed") << QStringList{u"a_bc"_s} << "a:"
                                                  << "a_bc"
                                                  << "bc" << 2;
        }
    }
    void typing() {
        QFETCH(QString, boxName);
        QFETCH(QStringList, remembered);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, caret);
        Fixture fx;
        // With nothing to remember no file is written at all, so these rows also cover a history
        // that is missing.
        if (!remembered.isEmpty())
            writeBytes(fx.platform.folder + u"StringList.txt"_s, historyFile(remembered));
        CalvexMain& w = fx.open();
        // The count leaves out the empty entry that `History` holds ahead of the remembered texts.
        QCOMPARE(w.HistoryCount, remembered.size());
        TextBox* b = box(w, boxName);
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->selectedText(), selected);
        QCOMPARE(b->cursorPosition(), caret);
        // Typing stores nothing.
        QCOMPARE(fileBytes(fx.platform.folder + u"StringList.txt"_s), historyFile(remembered));
    }

    void arrowKeysWalkTheHistory() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"StringList.txt"_s, historyFile({u"one"_s, u"two"_s}));
        CalvexMain& w = fx.open();
        QStringList seen;
        // Down moves one text forward and stays on the last one; Up moves back as far as the empty
        // entry and stays there. That gives "one", "two", "two", then "one", "", "".
        for (Qt::Key key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(w.TxFrom, key);
            seen << w.TxFrom->text();
        }
        QCOMPARE(seen, QStringList({u"one"_s, u"two"_s, u"two"_s, u"one"_s, u""_s, u""_s}));

        // Each box walks on its own; typing does not move the position.
        QTest::keyClick(w.TxTo, Qt::Key_Down);
        QCOMPARE(w.TxTo->text(), QString(u"one"_s));
        QTest::keyClicks(w.TxFrom, u"zz"_s);
        // TxFrom is still on the empty entry after "zz" is typed, so Down moves to "one".
        QTest::keyClick(w.TxFrom, Qt::Key_Down);
        QCOMPARE(w.TxFrom->text(), QString(u"one"_s));
        // Other keys do nothing of the kind.
        QTest::keyClick(w.TxFrom, Qt::Key_PageDown);
        QCOMPARE(w.TxFrom->text(), QString(u"one"_s));
    }

    void arrowKeysWithoutHistory() {
        Fixture fx;
        CalvexMain& w = fx.open();
        QCOMPARE(w.HistoryCount, 0);
        w.TxFrom->setText(u"x"_s);
        // The only entry is the empty one, so both Down and Up clear the box.
        QTest::keyClick(w.TxFrom, Qt::Key_Down);
        QCOMPARE(w.TxFrom->text(), QString());
        QTest::keyClick(w.TxFrom, Qt::Key_Up);
        QCOMPARE(w.TxFrom->text(), QString());
    }

    // A text shown by Down completes to itself; Backspace then brings it back
    // with its last character selected, since the text is still longer than
    // what was typed.
    void backspaceAfterBrowsing() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"StringList.txt"_s, historyFile({u"abcdef"_s}));
        CalvexMain& w = fx.open();
        QTest::keyClick(w.TxFrom, Qt::Key_Down);
        QCOMPARE(w.TxFrom->text(), QString(u"abcdef"_s));
        // A text shown by Down counts one character as typed; the Backspace below raises that
        // count to 2 instead of shortening the text.
        QCOMPARE(w.FromState.TypedLength, 1);
        QTest::keyClick(w.TxFrom, Qt::Key_Backspace);
        QCOMPARE(w.TxFrom->text(), QString(u"abcdef"_s));
        QCOMPARE(w.TxFrom->selectedText(), QString(u"f"_s));
        QCOMPARE(w.FromState.TypedLength, 2);
    }

    // Texts are stored by the refresh that a Rename run ends with.
    void renameRemembersFindThenReplace() {
        Fixture fx;
        writeBytes(fx.platform.folder + u"StringList.txt"_s, historyFile({u"old"_s}));
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        QTest::keyClicks(w.TxFrom, u"abc"_s);
        QTest::keyClicks(w.TxTo, u"xyz"_s);
        // The run renames "a" to "b" and then refreshes the history, appending the find text and
        // then the replace text after "old".
        w.DoRename_Click();
        QCOMPARE(fileBytes(fx.platform.folder + u"StringList.txt"_s),
                 historyFile({u"old"_s, u"abc"_s, u"xyz"_s}));
        // The history in memory keeps the same order as the file, after the empty entry.
        QCOMPARE(w.History, QStringList({u""_s, u"old"_s, u"abc"_s, u"xyz"_s}));
        QCOMPARE(w.HistoryCount, 3);

        // Remembered across runs of the program.
        Fixture again;
        again.platform.folder = fx.platform.folder;
        QCOMPARE(again.open().History, QStringList({u""_s, u"old"_s, u"abc"_s, u"xyz"_s}));
    }

    void whatTheRefreshStores_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("a beginning of a remembered text") << "ab"
                                                          << "" << QStringList{};
        QTest::newRow("a longer text") << "abcd"
                                       << "" << QStringList{u"abcd"_s};
        QTest::newRow("replace equal to find") << "new"
                                               << "new" << QStringList{u"new"_s};
        QTest::newRow("replace a beginning of find") << "new"
                                                     << "ne" << QStringList{u"new"_s};
        // Find is stored before replace. "ne" begins no text yet in the history, so it is stored;
        // "new" does not begin "abc" or "ne", so it is stored as well. In the row before, "ne"
        // begins "new", which is already stored, so only "new" is kept.
        QTest::newRow("find a beginning of replace") << "ne"
                                                     << "new" << QStringList{u"ne"_s, u"new"_s};
        QTest::newRow("empty boxes") << ""
                                     << "" << QStringList{};
    }
    void whatTheRefreshStores() {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QStringList, stored);
        Fixture fx;
        writeBytes(fx.platform.folder + u"StringList.txt"_s, historyFile({u"abc"_s}));
        CalvexMain& w = fx.open();
        // Set by the program: no completion gets in the way of the texts.
        w.FromState.TypedLength = w.ToState.TypedLength = 100;
        w.TxFrom->setText(find);
        w.TxTo->setText(replace);
        w.UpdateStoredLists();
        QCOMPARE(fileBytes(fx.platform.folder + u"StringList.txt"_s),
                 historyFile(QStringList{u"abc"_s} + stored));
        QCOMPARE(w.History, QStringList({u""_s, u"abc"_s}) + stored);
    }

    void historyFailureGoesToTheRun() {
        Fixture fx;
        CalvexMain& w = fx.open();
        loadWorklist(fx, {u"a"_s}, {u"b"_s});
        w.TxFrom->setText(u"abc"_s);
        // Appending to the history file fails, as a full disk would make it fail.
        fx.platform.failOn(ScriptedPlatform::Op::AppendToFile, Failure{ENOSPC, u"No space"_s});
        w.DoRename_Click();
        // The history's failure is the second yes or no question asked in the run. Its text starts
        // with the error number and the message, and ends with the question whether to cancel.
        QCOMPARE(fx.platform.yesNoCount(), 2);
        QVERIFY(
            fx.platform.prompts[1].text.startsWith(QString::number(ENOSPC) + u"\r\nNo space"_s));
        QVERIFY(fx.platform.prompts[1].text.endsWith(u"Want to cancel the renaming process?"_s));
        // Asked among the run's own failures, it names the history file.
        QVERIFY2(fx.platform.prompts[1].text.contains(w.HistoryPath),
                 qPrintable(fx.platform.prompts[1].text));
        // Nothing was stored, the refresh is no longer marked busy, and the renaming itself was
        // still done.
        QCOMPARE(w.HistoryCount, 0);
        QVERIFY(!w.RefreshBusy);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList{u"b"_s});
    }

    void loading_data() {
        // The content "-" means that no history file is written.
        QTest::addColumn<QByteArray>("content"); // "-" for no file
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QByteArray("-") << false << QStringList{u""_s} << "";
        QTest::newRow("empty file") << QByteArray() << false << QStringList{u""_s} << "";
        QTest::newRow("two texts") << historyFile({u"a"_s, u"b c"_s}) << false
                                   << QStringList{u""_s, u"a"_s, u"b c"_s} << "";
        QTest::newRow("a doubled quote, a comma")
            << QByteArray("\"x\"\"y\"\r\n\"1,2\"\r\n") << false
            << QStringList{u""_s, u"x\"y"_s, u"1,2"_s} << "";
        // A field left open at the end of the file keeps the texts before it, and the message
        // starts with EBADMSG and its reason.
        QTest::newRow("damaged end keeps the texts before it")
            << QByteArray("\"a\"\r\n\"b") << false << QStringList{u""_s, u"a"_s}
            << QString::number(EBADMSG) + u"\r\nA quoted field is not closed"_s;
        QTest::newRow("a byte-order mark is not part of the first text")
            << QByteArray("\xEF\xBB\xBF\"a\"\r\n") << false << QStringList{u""_s, u"a"_s} << "";
        // Reading stops at the text that is not UTF-8, so "c" after it is never loaded.
        QTest::newRow("a text that is not UTF-8 ends the history before it")
            << QByteArray("\"a\"\r\n\"b\xFE\"\r\n\"c\"\r\n") << false << QStringList{u""_s, u"a"_s}
            << QString::number(EILSEQ) + u"\r\nA field is not valid UTF-8 text"_s;
        // Reading itself fails, so no text is loaded and only the empty entry remains.
        QTest::newRow("a file that cannot be read")
            << historyFile({u"a"_s}) << true << QStringList{u""_s} << "13\r\nPermission denied";
    }
    void loading() {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        QFETCH(QStringList, history);
        QFETCH(QString, message);
        Fixture fx;
        if (content != "-")
            writeBytes(fx.platform.folder + u"StringList.txt"_s, content);
        if (unreadable)
            fx.platform.failOn(ScriptedPlatform::Op::ReadFile,
                               Failure{EACCES, u"Permission denied"_s});
        CalvexMain& w = fx.open();
        QCOMPARE(w.History, history);
        // The count is the number of entries less the leading empty one.
        QCOMPARE(w.HistoryCount, history.size() - 1);
        if (message.isEmpty()) {
            QCOMPARE(fx.platform.prompts.size(), 0);
        } else {
            QCOMPARE(fx.platform.okCount(), 1);
            QVERIFY2(fx.platform.prompts[0].text.startsWith(message),
                     qPrintable(fx.platform.prompts[0].text));
        }
    }

    // A file in the history's place that is not a history is read no
    // further than needed to tell, said once with the way to a fresh one,
    // and never added to, so that its fault does not grow. A full history
    // takes no more texts, and says nothing.
    void historyThatIsNotOneIsNeverAddedTo_data() {
        QTest::addColumn<QByteArray>("head");
        // When the size is above zero, the file is grown to it after `head` is written, and the
        // rest of the file is a hole.
        QTest::addColumn<qint64>("size"); // the file's size: a hole after head
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("message"); // a piece of the message; empty: none
        // 64 MiB is 67108864 bytes, and the message is expected to give that number.
        QTest::newRow("64 MiB, far beyond any history")
            << historyFile({u"a"_s}) << (qint64(64) << 20) << QStringList{u""_s}
            << "is larger (67108864 bytes) than a history of find and replace texts grows";
        QTest::newRow("binary: NUL bytes") << QByteArray(64, '\0') << qint64(64)
                                           << QStringList{u""_s} << "A text holds a NUL character";
        QTest::newRow("a text that is not UTF-8")
            << QByteArray("\"a\"\r\n\"b\xFE\"\r\n") << qint64(0) << QStringList{u""_s, u"a"_s}
            << "A field is not valid UTF-8 text";
        // 2048 lines of 1024 bytes each (1020 characters, two quotes and CR LF) fill 2 MiB. The
        // expected history is left empty, so the test does not compare what is loaded.
        QByteArray full;
        for (int k = 0; k < 2048; ++k)
            full += '"' + QByteArray::number(k).rightJustified(1020, 'x') + "\"\r\n";
        QTest::newRow("a full history") << full << qint64(0) << QStringList{} << "";
    }
    void historyThatIsNotOneIsNeverAddedTo() {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(QStringList, history);
        QFETCH(QString, message);
        Fixture fx;
        const QString path = fx.platform.folder + u"StringList.txt"_s;
        writeBytes(path, head);
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
        // A file over 1 MiB is not read back; an empty `before` then skips the comparison of
        // contents at the end.
        const QByteArray before = size > (1 << 20) ? QByteArray() : fileBytes(path);
        CalvexMain& w = fx.open();
        if (!history.isEmpty())
            QCOMPARE(w.History, history);
        if (message.isEmpty()) {
            QCOMPARE(fx.platform.okCount(), 0);
        } else {
            QCOMPARE(fx.platform.okCount(), 1);
            const QString text = fx.platform.prompts[0].text;
            QVERIFY2(text.contains(message) && text.contains(path) &&
                         text.contains(u"For a fresh history, move or delete "_s + path),
                     qPrintable(text));
        }
        // A run's texts are offered while the window is open, and not written.
        fx.platform.prompts.clear();
        w.TxFrom->setText(QStringLiteral("new text"));
        w.UpdateStoredLists();
        QCOMPARE(fx.platform.prompts.size(), 0);
        // The new text is kept in memory and still completes "new", though the file did not take
        // it.
        QCOMPARE(w.FindHistory(u"new"_s), QStringLiteral("new text"));
        // The file's size is unchanged: the size it was grown to, or else the length of `head`.
        QCOMPARE(QFileInfo(path).size(), size > 0 ? size : head.size());
        if (!before.isEmpty())
            QCOMPARE(fileBytes(path), before);
    }
};

QTEST_MAIN(HistoryTest)
#include "test_history.moc"
