#include "tests/support/JournalSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace calvex;
using namespace calvex::test;

namespace {

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace

// A session done by keyboard alone.
class KeyboardTest : public QObject {
    Q_OBJECT

    // A Replace run done with the keys alone: Alt+F, "IMG_", Tab, "x", Enter,
    // Alt+R, and Yes to "Confirm file rename?".
    static void runByKeyboard(Fixture& fx, CalvexMain& w) {
        fx.drop({fx.makeFile("IMG_1.jpg"), fx.makeFile("IMG_2.jpg")});
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        key(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.TxFrom);
        type("IMG_");
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.TxTo);
        type("x");
        key(Qt::Key_Return);
        fx.platform.queueAnswers({Answer::Yes});
        key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({"x1.jpg", "x2.jpg"}));
    }

private slots:
    void ctrlZRightAfterARunOffersItsUndo() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        runByKeyboard(fx, w);
        QCOMPARE(QApplication::focusWidget(), w.TxTo);
        QVERIFY(!w.OptRestore->isChecked());

        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(w.ComboRestore->currentText(), QString("Log 2026.01.02 - 03.04.05.txt"));
        QCOMPARE(w.NewNames, QStringList({"IMG_1.jpg", "IMG_2.jpg"}));
        QCOMPARE(QApplication::focusWidget(), w.DoRename);
        fx.platform.queueAnswers({Answer::Yes});
        key(Qt::Key_Space);
        QCOMPARE(filesIn(fx.filesFolder()), QStringList({"IMG_1.jpg", "IMG_2.jpg"}));
    }

    void typingAfterTheRunIsUndoneFirst() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        runByKeyboard(fx, w);
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_End);
        type("ab");
        QCOMPARE(w.TxFrom->text(), QString("IMG_ab"));
        // Ctrl+Z undoes the typing in the box, never the typing before the run.
        for (int i = 0; i < 4 && w.TxFrom->text() != "IMG_"; ++i) {
            key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(!w.OptRestore->isChecked());
        }
        QCOMPARE(w.TxFrom->text(), QString("IMG_"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.TxFrom->text(), QString("IMG_"));
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(w.ComboRestore->currentText(), QString("Log 2026.01.02 - 03.04.05.txt"));
    }

    void ctrlZBeforeAnyRunStillUndoesTyping() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        key(Qt::Key_W, Qt::AltModifier);
        type("a");
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.TxTo->text(), QString());
        QVERIFY(w.OptReplace->isChecked());
    }

    // Tab and Shift+Tab stop once in each group of option buttons, on the one
    // chosen; the arrow keys change the choice.
    void tabLandsOnTheCheckedOption() {
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile("a.txt")});
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        key(Qt::Key_C, Qt::AltModifier);
        QVERIFY(w.OptReprocess->isChecked());
        w.DataOrd[0]->click(); // "Created"
        key(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.TxZeros);

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.OptReprocess);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkNumNam);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkAppend);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[0]);
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[1]);
        QVERIFY(w.DataOrd[1]->isChecked());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.CkReverse);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.DataOrd[1]);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.CkAppend);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.OptReprocess);

        // Restore mode: the modes' stop moves with the choice.
        key(Qt::Key_Right);
        QVERIFY(w.OptRestore->isChecked());
        QCOMPARE(QApplication::focusWidget(), w.OptRestore);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.ComboRestore);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.OptRestore);
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
