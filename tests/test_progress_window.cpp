// The progress window of long work, on a clock the test turns: when it
// appears, what it shows, how often the program answers events behind it,
// Cancel, and its modality over the main window.
#include "app/ProgressWindow.h"
#include "platform/QtDesktop.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calvex;
using namespace calvex::test;

namespace {
constexpr qint64 kMs = 1'000'000;

// The window over a main window, on a clock that moves only when told.
struct Watched {
    QWidget main;
    qint64 now = 0;
    ProgressWindow progress{&main, [this] { return now; }};

    Watched() {
        main.resize(400, 300);
        main.show();
    }
    bool visible() const { return progress.dialog() && progress.dialog()->isVisible(); }
    QString label() const { return progress.dialog()->findChild<QLabel*>()->text(); }
    QPushButton* cancelButton() const { return progress.dialog()->findChild<QPushButton*>(); }
};

QString name(qint64 i) {
    return QStringLiteral("file_%1.jpg").arg(i);
}
} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void appearsAfterHalfASecond_data();
    void appearsAfterHalfASecond();
    void showsWhatCountAndName();
    void answersEventsAtMostEvery50ms();
    void cancelStopsAtTheNextItem_data();
    void cancelStopsAtTheNextItem();
    void innerWorkTakesOverTheReport();
    void mainWindowTakesNoInputMeanwhile();
    void messageOpensOnlyOnceTheWindowHasGone_data();
    void messageOpensOnlyOnceTheWindowHasGone();
};

void ProgressWindowTest::appearsAfterHalfASecond_data() {
    QTest::addColumn<qint64>("itemNs");
    QTest::addColumn<qint64>("items");
    // The first count at which the window is up (-1: never).
    QTest::addColumn<qint64>("first");
    QTest::newRow("slow items: exactly at half a second") << 100 * kMs << 20LL << 5LL;
    QTest::newRow("10 ms items") << 10 * kMs << 200LL << 50LL;
    QTest::newRow("work of 0.4 s: never") << 1 * kMs << 400LL << -1LL;
    QTest::newRow("1 us items") << qint64(1000) << 1'000'000LL << 500'000LL;
    // A share that stalls after quick items is seen at the item after the stall.
    QTest::newRow("items quick, then slow") << -1LL << 700LL << 601LL;
}

void ProgressWindowTest::appearsAfterHalfASecond() {
    QFETCH(qint64, itemNs);
    QFETCH(qint64, items);
    QFETCH(qint64, first);
    Watched w;
    w.progress.begin(QStringLiteral("Renaming"), items);
    qint64 shownAt = -1;
    for (qint64 i = 0; i < items; ++i) {
        QVERIFY(w.progress.at(i, name(i)));
        if (shownAt < 0 && w.visible())
            shownAt = i;
        // -1: 600 items of 10 us, then items of 1 s (a share that stalls).
        w.now += itemNs >= 0 ? itemNs : (i < 600 ? 10'000 : 1000 * kMs);
    }
    QCOMPARE(shownAt, first);
    w.progress.end();
    QVERIFY(!w.visible());
}

void ProgressWindowTest::showsWhatCountAndName() {
    Watched w;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // the run's busy cursor
    w.progress.begin(QStringLiteral("Renaming"), 10);
    for (qint64 i = 0; i < 10 && !w.visible(); ++i, w.now += 100 * kMs)
        w.progress.at(i, name(i));
    QVERIFY(w.visible());
    // Cancel is pointed at with the normal pointer.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(w.label(), QStringLiteral("Renaming\n5 of 10\nfile_5.jpg"));
    QCOMPARE(w.progress.dialog()->findChild<QProgressBar*>()->value(), 5);
    QCOMPARE(w.progress.dialog()->findChild<QProgressBar*>()->maximum(), 10);
    QCOMPARE(w.progress.dialog()->windowTitle(), QStringLiteral("Calvex - Progress"));
    // The count is drawn anew once it has stood for 200 ms, and not before.
    w.progress.at(6, name(6));
    QCOMPARE(w.label(), QStringLiteral("Renaming\n5 of 10\nfile_5.jpg"));
    w.now += 100 * kMs;
    w.progress.at(7, name(7));
    QCOMPARE(w.label(), QStringLiteral("Renaming\n7 of 10\nfile_7.jpg"));
    QCOMPARE(w.progress.dialog()->findChild<QProgressBar*>()->value(), 7);

    // A name too long for the window is cut in its middle.
    w.now += ProgressWindow::kRedrawEveryNs;
    const QString longName = QString(300, u'a') + QStringLiteral("_end.jpg");
    w.progress.at(8, longName);
    const QStringList lines = w.label().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[2].size() < longName.size());
    QVERIFY(lines[2].startsWith(u'a') && lines[2].endsWith(QStringLiteral("_end.jpg")));
    QVERIFY(lines[2].contains(QChar(0x2026)));
    w.progress.end();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

void ProgressWindowTest::answersEventsAtMostEvery50ms() {
    // Items of 10 ms: once the window is up, the program handles pending
    // events every fifth item, and in between none.
    Watched w;
    w.progress.begin(QStringLiteral("Renaming"), 100);
    QList<qint64> handledAt;
    qint64 current = -1;
    for (qint64 i = 0; i < 80; ++i, w.now += 10 * kMs) {
        current = i;
        QTimer::singleShot(0, &w.main, [&] {
            if (handledAt.isEmpty() || handledAt.last() != current)
                handledAt.append(current);
        });
        w.progress.at(i, name(i));
    }
    w.progress.end();
    QCOMPARE(handledAt, (QList<qint64>{50, 55, 60, 65, 70, 75}));
}

void ProgressWindowTest::cancelStopsAtTheNextItem_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "escape";
}

void ProgressWindowTest::cancelStopsAtTheNextItem() {
    QFETCH(QString, how);
    Watched w;
    w.progress.begin(QStringLiteral("Renaming"), 1000);
    qint64 i = 0;
    for (; !w.visible(); ++i, w.now += 100 * kMs)
        QVERIFY(w.progress.at(i, name(i)));
    QCOMPARE(w.cancelButton()->text(), QStringLiteral("Cancel"));
    if (how == QLatin1String("button"))
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    else
        QTest::keyClick(w.progress.dialog(), Qt::Key_Escape);
    // The very next item stops, though the clock has not moved and this item
    // would not read it.
    QVERIFY(!w.progress.at(i, name(i)));
    QVERIFY(!w.progress.at(i, name(i)));
    w.progress.end();
    QVERIFY(!w.visible());

    // The next work starts afresh, hidden and not cancelled.
    w.progress.begin(QStringLiteral("Preview"), 10);
    QVERIFY(w.progress.at(0, name(0)));
    QVERIFY(!w.visible());
    w.progress.end();
}

void ProgressWindowTest::innerWorkTakesOverTheReport() {
    // A drop runs its preview: the window that came up for the drop stays up
    // and tells of the preview; it goes when the drop ends.
    Watched w;
    w.progress.begin(QStringLiteral("Adding files"), 10);
    for (qint64 i = 0; !w.visible(); ++i, w.now += 100 * kMs)
        w.progress.at(i, name(i));
    w.progress.begin(QStringLiteral("Preview"), 10);
    QVERIFY(w.visible());
    w.now += 100 * kMs;
    w.progress.at(3, name(3));
    QCOMPARE(w.label(), QStringLiteral("Preview\n3 of 10\nfile_3.jpg"));
    w.progress.end();
    QVERIFY(w.visible());
    w.now += 100 * kMs;
    w.progress.at(4, name(4));
    QCOMPARE(w.label(), QStringLiteral("Adding files\n4 of 10\nfile_4.jpg"));
    w.progress.end();
    QVERIFY(!w.visible());
}

void ProgressWindowTest::mainWindowTakesNoInputMeanwhile() {
    Fixture f;
    CalvexMain& main = f.open();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    qint64 now = 0;
    ProgressWindow progress(&main, [&] { return now; });
    const auto clickMode = [&] {
        const QPoint at =
            f.window->OptReprocess->mapTo(&main, f.window->OptReprocess->rect().center());
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, at);
    };

    progress.begin(QStringLiteral("Renaming"), 10);
    for (qint64 i = 0; !progress.dialog() || !progress.dialog()->isVisible(); ++i, now += 100 * kMs)
        progress.at(i, name(i));
    QCOMPARE(QApplication::activeModalWidget(), progress.dialog());
    QCOMPARE(progress.dialog()->windowModality(), Qt::WindowModal);
    clickMode();
    QVERIFY(!main.OptReprocess->isChecked());
    progress.end();

    clickMode();
    QVERIFY(main.OptReprocess->isChecked());
}

// A message or a question of the work (a failure, a journal read past its
// end) opens only once the progress window has gone, through the real
// desktop; the window comes back when the work goes on as long again.
void ProgressWindowTest::messageOpensOnlyOnceTheWindowHasGone_data() {
    QTest::addColumn<bool>("question");
    QTest::newRow("a message") << false;
    QTest::newRow("a question") << true;
}

void ProgressWindowTest::messageOpensOnlyOnceTheWindowHasGone() {
    QFETCH(bool, question);
    Watched w;
    QtDesktop desktop;
    desktop.setDialogParent(&w.main);
    desktop.setProgress(&w.progress);
    w.progress.begin(QStringLiteral("Reading the journal"), 10);
    w.now += 600 * kMs;
    QVERIFY(w.progress.at(1, name(1)));
    QVERIFY(w.visible());
    bool progressShownWithTheBox = true;
    bool boxSeen = false;
    QTimer::singleShot(0, &w.main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        boxSeen = box != nullptr;
        progressShownWithTheBox = w.visible();
        if (box)
            box->done(QMessageBox::No);
    });
    if (question)
        desktop.askYesNo(QStringLiteral("Read past the end?"));
    else
        desktop.inform(QStringLiteral("Read past the end"));
    QVERIFY(boxSeen);
    QVERIFY(!progressShownWithTheBox);
    QVERIFY(w.progress.at(2, name(2)));
    QVERIFY(!w.visible());
    w.now += 600 * kMs;
    QVERIFY(w.progress.at(3, name(3)));
    QVERIFY(w.visible());
    w.progress.end();
}

QTEST_MAIN(ProgressWindowTest)
#include "test_progress_window.moc"
