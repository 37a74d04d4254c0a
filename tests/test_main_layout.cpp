// The main window arranged by its splitters and grid panels.
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace calvex;
using namespace calvex::test;

namespace {

// Every arranged widget's place, to compare a layout before and after.
QList<QRect> snapshot(CalvexMain& w) {
    QList<QRect> out;
    for (QWidget* child : w.findChildren<QWidget*>())
        if (!child->isWindow())
            out.append(child->geometry());
    return out;
}

// The client size at which the outer splitter is 8415 x 6615 twips.
const QSize kDesignClient(571, 451);
// The window's own design client size, 8535 x 6750 twips.
const QSize kWindowDesignClient(569, 450);
// The caption band of the design font: one 9-point line.
constexpr float kBand = 180;

} // namespace

class MainLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture = std::make_unique<Fixture>();
        window = &fixture->open();
        window->resize(kDesignClient);
        window->show();
    }
    void cleanup() { fixture.reset(); }

    void designSizeWorkedExamples();
    void windowDesignSizePixelPositions();
    void panelsInTheColumn();
    void resizeKeepsBorderAndComboHeight();
    void minimiseAndTinySizesRestoreTheLayout();
    void turningTheOuterBarTwice();

private:
    std::unique_ptr<Fixture> fixture;
    CalvexMain* window = nullptr;
};

void MainLayoutTest::designSizeWorkedExamples() {
    CalvexMain& w = *window;
    QCOMPARE(w.MainSplit->geometry(), QRect(5, 5, 561, 441));
    QVERIFY(qAbs(w.MainSplit->barRect().top - 2158) < 0.01f);
    QCOMPARE(w.ListSplit->geometry(), twipsToPixels(TwipRect{0, 0, 8415, 2158}));
    QCOMPARE(w.ControlSplit->geometry(), twipsToPixels(TwipRect{0, 2263, 8415, 4352}));

    // ControlSplit is 290 pixels high once on screen: 4350 twips.
    QVERIFY(qAbs(w.ControlSplit->barRect().left - 3813) < 0.01f);
    QCOMPARE(w.SpanControls->geometry(), twipsToPixels(TwipRect{0, 0, 3813, 4350}));
    QCOMPARE(w.Spanner6->geometry(), twipsToPixels(TwipRect{3918, 0, 4497, 4350}));
    QVERIFY(qAbs(w.ListSplit->barRect().left - 4155) < 0.01f);
    QCOMPARE(w.SpanListIn->geometry(), twipsToPixels(TwipRect{0, 0, 4155, 2160}));
    QCOMPARE(w.SpanListOut->geometry(), twipsToPixels(TwipRect{4260, 0, 4155, 2160}));

    // The worklist fills its panel below the caption band.
    QCOMPARE(w.ListIn->geometry(), twipsToPixels(TwipRect{0, kBand, 4155, 2160 - kBand}));
    QCOMPARE(w.SpanListIn->Caption(), QStringLiteral("WORKLIST"));

    // The mode panel is 4500 twips wide: its buttons at lefts 60, 1520, 2980.
    QCOMPARE(w.SpanMode->width(), 300);
    const float modeCellH = w.SpanMode->height() * 15.0f - kBand - 120;
    QPushButton* modes[] = {w.OptReplace, w.OptReprocess, w.OptRestore};
    const float lefts[] = {60, 1520, 2980};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(modes[i]->geometry(),
                 twipsToPixels(TwipRect{lefts[i], 60 + kBand, 1460, modeCellH}));

    // Settings: child k at 90 + band + k (cellH + 60), which is 270 + 405 k
    // for the 4350-twip panel.
    const float H = w.SpanControls->height() * 15.0f;
    const float W = w.SpanControls->width() * 15.0f;
    const float cellH = (H - kBand - 180 - 540) / 10;
    QWidget* settings[] = {w.TxFrom,    w.LabSearch, w.TxTo,     w.LabReplace, w.TxOffset,
                           w.LabOffset, w.TxZeros,   w.LabZeros, w.PicCombo,   w.LabRestore};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(settings[k]->geometry(),
                 twipsToPixels(TwipRect{90, 90 + kBand + k * (cellH + 60), W - 180, cellH}));
}

// The window as it opens: every caption band is one 12-pixel line, and the
// rows below it stand where the worked examples put them, whatever font
// stands in for the caption font here.
void MainLayoutTest::windowDesignSizePixelPositions() {
    CalvexMain& w = *window;
    w.resize(kWindowDesignClient);
    QCOMPARE(w.MainSplit->geometry(), QRect(5, 5, 559, 440));
    for (Spanner* panel : {w.SpanListIn, w.SpanListOut, w.SpanControls, w.SpanMode, w.SpanOption,
                           w.SpanOrder, w.SpanAction}) {
        QCOMPARE(panel->captionLabel()->geometry(), QRect(0, 0, panel->width(), 12));
        QCOMPARE(panel->bandHeight(), kBand);
    }
    // The lists start under the band.
    QCOMPARE(w.ListIn->geometry().top(), 12);
    QCOMPARE(w.ListOut->geometry().top(), 12);
    // Mode buttons: top 60 + 180 = 240 twips, 567 high in an 867-twip panel.
    QCOMPARE(w.SpanMode->height(), 58);
    for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
        QCOMPARE(mode->y(), 16);
        QCOMPARE(mode->height(), 38);
    }
    QCOMPARE(w.OptReplace->x(), 4);
    // Settings: the first row at 90 + 180 = 270 twips, the last label at
    // 90 + 180 + 9 (cellH + 60).
    QCOMPARE(w.TxFrom->y(), 18);
    const float cellH = (w.SpanControls->height() * 15.0f - kBand - 180 - 540) / 10;
    QCOMPARE(w.LabRestore->y(), twipsToPixels(270 + 9 * (cellH + 60)));
}

void MainLayoutTest::panelsInTheColumn() {
    CalvexMain& w = *window;
    // Five rows of 870 twips (no caption: a band of 0); the sorting panel
    // covers rows 2 and 3, the actions panel row 4.
    QCOMPARE(w.Spanner6->bandHeight(), 0.0f);
    QCOMPARE(w.SpanMode->geometry(), twipsToPixels(TwipRect{0, 0, 4500, 870}));
    QCOMPARE(w.SpanOption->geometry(), twipsToPixels(TwipRect{0, 870, 4500, 870}));
    QCOMPARE(w.SpanOrder->geometry(), twipsToPixels(TwipRect{0, 1740, 4500, 1740}));
    QCOMPARE(w.SpanAction->geometry(), twipsToPixels(TwipRect{0, 3480, 4500, 870}));
    QCOMPARE(w.SpanMode->ColumnCount(), qint16(3));
    QCOMPARE(w.CkReverse->y(), w.DataOrd[4]->y());
    QVERIFY(w.DataOrd[3]->y() > w.DataOrd[0]->geometry().bottom());
}

void MainLayoutTest::resizeKeepsBorderAndComboHeight() {
    CalvexMain& w = *window;
    const int comboHeight = w.ComboRestore->height();
    w.resize(800, 600);
    QCOMPARE(w.MainSplit->geometry(), QRect(5, 5, 790, 590));
    QCOMPARE(w.ComboRestore->geometry(), QRect(0, 0, w.PicCombo->width(), comboHeight));
    QVERIFY(qAbs(w.MainSplit->PerCent() - 33.149f) < 0.01f);
    QCOMPARE(w.ListSplit->width(), 790);
}

void MainLayoutTest::minimiseAndTinySizesRestoreTheLayout() {
    CalvexMain& w = *window;
    const QList<QRect> before = snapshot(w);
    w.showMinimized();
    w.showNormal();
    w.resize(kDesignClient);
    QCOMPARE(snapshot(w), before);

    const QRect main = w.MainSplit->geometry();
    w.resize(9, 300); // too small for the border: the splitter stays
    QCOMPARE(w.MainSplit->geometry(), main);
    for (const QSize size :
         {QSize(10, 10), QSize(12, 200), QSize(60, 40), QSize(300, 11), QSize(40, 60), QSize(1, 1)})
        w.resize(size);
    w.resize(kDesignClient);
    QCOMPARE(snapshot(w), before);
}

void MainLayoutTest::turningTheOuterBarTwice() {
    CalvexMain& w = *window;
    const QList<QRect> before = snapshot(w);
    QWidget* bar = w.MainSplit->bar();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
    QVERIFY(!w.MainSplit->IsHorizontal());
    QVERIFY(w.ListSplit->IsHorizontal());
    QVERIFY(w.ControlSplit->IsHorizontal());
    // Lists on the left, settings on the right; each pair stacked.
    QCOMPARE(w.ListSplit->x(), 0);
    QVERIFY(w.ControlSplit->x() > w.ListSplit->geometry().right());
    QVERIFY(w.SpanListOut->y() > w.SpanListIn->geometry().bottom());
    QVERIFY(w.Spanner6->y() > w.SpanControls->geometry().bottom());

    bar = w.MainSplit->bar();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
    QVERIFY(w.MainSplit->IsHorizontal());
    QVERIFY(!w.ListSplit->IsHorizontal());
    QVERIFY(!w.ControlSplit->IsHorizontal());
    QCOMPARE(snapshot(w), before);
}

QTEST_MAIN(MainLayoutTest)
#include "test_main_layout.moc"
