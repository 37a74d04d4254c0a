// The grid panel and the splitter as real widgets: properties, stored
// settings, placement in pixels, and the bar driven by real mouse events.
#include "controls/ControlError.h"
#include "controls/spanner/Spanner.h"
#include "controls/splitter/Splitter.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <limits>
#include <memory>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Creates a button whose Tag property holds the given text; inside a Spanner that tag text chooses
// the child's cell.
QWidget* tagged(QWidget* parent, const QString& tag) {
    auto* w = new QPushButton(tag, parent);
    w->setProperty("Tag", tag);
    return w;
}

// A shown top-level holding one splitter of 400 x 300 pixels (6000 x 4500
// twips) with a child in each pane.
struct SplitFixture {
    QWidget top;
    // Owned by top through Qt parenting, like both panes' children, so the fixture frees nothing
    // itself.
    Splitter* split;
    QWidget* first;
    QWidget* second;
    explicit SplitFixture(const PropertyBag& settings = {}) {
        // 400 x 300 pixels is 6000 x 4500 twips at the 15 twips per pixel used throughout these
        // tests.
        top.resize(400, 300);
        split = new Splitter(&top);
        split->setGeometry(0, 0, 400, 300);
        first = new QWidget(split);
        second = new QWidget(split);
        // At the creation size the designed panes are the zones.
        first->move(0, 10);
        // A child's position at load time decides its pane: 0,10 puts the first child in pane A
        // and 120,10 puts the second in pane B, as splitterLoadsTwoPasses checks.
        second->move(120, 10);
        // Loading runs the layout before the widget is shown, so the tests see placed children
        // right after construction.
        split->readProperties(settings);
        top.show();
    }
    // The bar's centre in the bar's own coordinates, as the mouse functions expect when the event
    // target is the bar.
    QPoint barCentre() const { return split->bar()->rect().center(); }
};

} // namespace

// Every slot builds its own widgets, so no state carries over from one test to the next.
class LayoutControlsTest : public QObject {
    Q_OBJECT
private slots:
    void spannerRefusesCountsBelowOne();
    void spannerStoredCounts_data();
    void spannerStoredCounts();
    void spannerGrowthFollowsLastCountSet();
    void spannerEnabledOnlyGreysCaption();
    void spannerStoredSettings();
    void spannerPlacesChildrenInPixels();
    void spannerEmptyCaptionAndHiddenChildren();
    void spannerCaptionInkInBand_data();
    void spannerCaptionInkInBand();

    void splitterLoadsTwoPasses();
    void splitterDragAndRelease();
    void splitterRightReleaseOpensMenu();
    void splitterDoubleClickTurnsBeforeLayout();
    void splitterSetterTurnsAfterLayout();
    void splitterPerCentLimits_data();
    void splitterPerCentLimits();
    void splitterTooSmallMovesNothing();
    void splitterSkipsItsPartNames();
    void splitterStoredSettings();
};

void LayoutControlsTest::spannerRefusesCountsBelowOne() {
    Spanner panel;
    // A row count of 2 is set first so that the checks below can show the refused calls left it
    // unchanged.
    panel.setRowCount(2);
    for (qint16 refused : {qint16(0), qint16(-3)}) {
        // Pointer-to-member loop: both setters are tried with each refused value, and each attempt
        // must throw rather than clamp.
        for (auto setter : {&Spanner::setRowCount, &Spanner::setColumnCount}) {
            try {
                (panel.*setter)(refused);
                QFAIL("a count below 1 was accepted");
            } catch (const ControlError& e) {
                QCOMPARE(e.number(), 1001);
                QCOMPARE(e.source(), QStringLiteral("Tessaly.Spanner"));
                QCOMPARE(e.description(),
                         QStringLiteral(
                             "Unable to set a value\r\nlower or equal to zero for this property"));
            }
        }
    }
    QCOMPARE(panel.RowCount(), qint16(2));
    QCOMPARE(panel.ColumnCount(), qint16(1));
    // Only a successful setColumnCount sets KeepColumns, as spannerGrowthFollowsLastCountSet
    // shows, so it must still be false here.
    QVERIFY(!panel.KeepColumns()); // the refused ColumnCount changed nothing
    panel.setRowCount(1);
    QCOMPARE(panel.RowCount(), qint16(1));
    // Through the property system the refusal reaches the caller too.
    QVERIFY_THROWS_EXCEPTION(ControlError, panel.setProperty("ColumnCount", 0));

    // A count beyond 16 bits is refused, never cut to its low bits.
    for (const char* property : {"RowCount", "ColumnCount"}) {
        try {
            // 70000 does not fit in qint16. Cutting it to its low 16 bits would give 4464, so it
            // must raise ERANGE instead.
            panel.setProperty(property, 70000);
            QFAIL("a count beyond 16 bits was accepted");
        } catch (const ControlError& e) {
            QCOMPARE(e.number(), ERANGE);
            QCOMPARE(e.source(), QStringLiteral("Tessaly.Spanner"));
            QCOMPARE(e.description(),
                     QStringLiteral("Unable to set a value\r\nabove 32767 for this property"));
        }
    }
    QCOMPARE(panel.RowCount(), qint16(1));
    QCOMPARE(panel.ColumnCount(), qint16(1));
    QVERIFY(!panel.KeepColumns());
    // 32767, the largest qint16, is the upper bound that is still accepted.
    panel.setProperty("ColumnCount", 32767);
    QCOMPARE(panel.ColumnCount(), qint16(32767));
}

// Stored counts are converted as every number is: to the nearest integer,
// halves to even; one that does not fit is skipped like any refused value.
void LayoutControlsTest::spannerStoredCounts_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("count");
    // Rounding halves to even: 2.5 gives 2 and 3.5 gives 4, whether the value is stored as a
    // double, a float or text.
    QTest::newRow("2.5 gives 2") << QVariant(2.5) << 2;
    QTest::newRow("3.5 gives 4") << QVariant(3.5) << 4;
    QTest::newRow("2.5 as a float") << QVariant(2.5f) << 2;
    QTest::newRow("2.5 as text") << QVariant(u"2.5"_s) << 2;
    QTest::newRow("2.4999 gives 2") << QVariant(2.4999) << 2;
    // 0.5 rounds to 0, which is refused like a set of 0, so the default of 1 remains.
    QTest::newRow("0.5 gives 0: refused") << QVariant(0.5) << 1;
    QTest::newRow("70000 does not fit") << QVariant(70000) << 1;
    QTest::newRow("1e10 does not fit") << QVariant(1e10) << 1;
    // Text that does not parse as a number is skipped, and the default of 1 remains.
    QTest::newRow("not a number") << QVariant(u"many"_s) << 1;
}

void LayoutControlsTest::spannerStoredCounts() {
    QFETCH(QVariant, stored);
    QFETCH(int, count);
    Spanner panel;
    // Lower-case keys also check that loading matches property names in any letter case.
    panel.readProperties({{u"rowcount"_s, stored}, {u"columncount"_s, stored}});
    QCOMPARE(panel.RowCount(), qint16(count));
    QCOMPARE(panel.ColumnCount(), qint16(count));
}

void LayoutControlsTest::spannerGrowthFollowsLastCountSet() {
    // A 120 x 60 panel with seven tagged children: a 2 x 3 grid holds six, so one child forces the
    // grid to grow.
    auto sevenIn2x3 = [](Spanner& panel) {
        panel.resize(120, 60);
        for (int i = 0; i < 7; ++i)
            tagged(&panel, QString::number(i));
    };
    {
        Spanner panel;
        sevenIn2x3(panel);
        panel.setRowCount(2);
        // Setting columns last sets KeepColumns, so the rows grow instead: seven children in three
        // columns need three rows.
        panel.setColumnCount(3); // columns set last: rows grow
        QVERIFY(panel.KeepColumns());
        QCOMPARE(panel.RowCount(), qint16(3));
        QCOMPARE(panel.ColumnCount(), qint16(3));
    }
    {
        Spanner panel;
        sevenIn2x3(panel);
        panel.setColumnCount(3);
        // Setting rows last keeps the 2 rows, and the columns grow to four, since seven children
        // in two rows need four columns.
        panel.setRowCount(2); // rows set last: columns grow
        QCOMPARE(panel.RowCount(), qint16(2));
        QCOMPARE(panel.ColumnCount(), qint16(4));
    }
    {
        Spanner panel;
        sevenIn2x3(panel);
        panel.readProperties({{u"rowcount"_s, 2}, {u"columncount"_s, 3}});
        // Loading does not set KeepColumns, so the columns grow here just as in the case above.
        QVERIFY(!panel.KeepColumns());
        QCOMPARE(panel.RowCount(), qint16(2));
        QCOMPARE(panel.ColumnCount(), qint16(4));
        PropertyBag saved;
        panel.writeProperties(saved);
        // The saved ColumnCount is the grown 4, not the loaded 3.
        QCOMPARE(saved.read(u"ColumnCount"_s, 1).toInt(), 4); // the grown count is kept
    }
}

void LayoutControlsTest::spannerEnabledOnlyGreysCaption() {
    Spanner panel;
    QWidget* child = tagged(&panel, u"0"_s);
    panel.setCaption(u"Mode"_s);
    // The caption is stored and returned in upper case.
    QCOMPARE(panel.Caption(), QStringLiteral("MODE"));
    // Disabling through the Enabled property greys only the caption text; the child and the panel
    // itself stay enabled.
    panel.setProperty("Enabled", false);
    QCOMPARE(panel.captionLabel()->palette().color(QPalette::WindowText), QColor(190, 190, 190));
    QVERIFY(child->isEnabled());
    QVERIFY(panel.isEnabled());
    // Enabling the caption again restores black text on the grey band.
    panel.setCaptionEnabled(true);
    QCOMPARE(panel.captionLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(panel.captionLabel()->palette().color(QPalette::Window), QColor(128, 128, 128));
}

void LayoutControlsTest::spannerStoredSettings() {
    {
        // Loading nothing gives the defaults, and saving them writes nothing.
        Spanner panel;
        panel.readProperties({});
        QCOMPARE(panel.Caption(), QString());
        QCOMPARE(panel.RowCount(), qint16(1));
        QCOMPARE(panel.ColumnCount(), qint16(1));
        QVERIFY(panel.captionEnabled());
        PropertyBag saved;
        panel.writeProperties(saved);
        // If the check fails, the message lists the keys that were written, showing which default
        // was saved by mistake.
        QVERIFY2(saved.isEmpty(), qPrintable(saved.keys().join(u',')));
    }
    {
        // Refused and unreadable values are skipped; the rest still loads.
        Spanner panel;
        // Counts of 0 and -3 are refused and the text "wide" cannot be read as a margin; all three
        // are skipped, while InterY and Caption still load.
        panel.readProperties({{u"rowcount"_s, 0},
                              {u"columncount"_s, -3},
                              {u"marginall"_s, u"wide"_s},
                              {u"intery"_s, 60},
                              {u"caption"_s, u"worklist"_s}});
        QCOMPARE(panel.RowCount(), qint16(1));
        QCOMPARE(panel.ColumnCount(), qint16(1));
        QCOMPARE(panel.MarginAll(), 0.0f);
        QCOMPARE(panel.InterY(), 60.0f);
        QCOMPARE(panel.Caption(), QStringLiteral("WORKLIST"));
    }
    {
        // A round trip keeps every value; MarginAll leaves MarginTop alone.
        Spanner panel;
        // MarginTop is set to 0, its default, and MarginAll set afterwards must not overwrite it.
        panel.setMarginTop(0);
        panel.setMarginAll(60);
        panel.setMarginLeft(-15);
        panel.setInterX(30);
        panel.setRowCount(4);
        panel.setColumnCount(2);
        panel.setCaption(u"Actions"_s);
        panel.setCaptionEnabled(false);
        QCOMPARE(panel.MarginTop(), 0.0f);
        PropertyBag saved;
        panel.writeProperties(saved);
        // Only the values that differ from their defaults are written, in this order; Enabled
        // carries the caption's enabled state.
        QCOMPARE(saved.keys(),
                 (QStringList{u"MarginLeft"_s, u"MarginAll"_s, u"RowCount"_s, u"ColumnCount"_s,
                              u"InterX"_s, u"Caption"_s, u"Enabled"_s}));
        Spanner copy;
        copy.readProperties(saved);
        PropertyBag again;
        copy.writeProperties(again);
        // Loading the saved values into a second panel and saving again reproduces every key and
        // value.
        for (const QString& key : saved.keys())
            QCOMPARE(again.read(key, {}), saved.read(key, {}));
    }
}

void LayoutControlsTest::spannerPlacesChildrenInPixels() {
    // The mode panel, 300 pixels (4500 twips) wide.
    QWidget top;
    auto* panel = new Spanner(&top);
    QList<QWidget*> buttons;
    for (const QString& tag : {u"0"_s, u"1"_s, u"2"_s})
        buttons.append(tagged(panel, tag));
    panel->readProperties({{u"marginall"_s, 60}, {u"columncount"_s, 3}, {u"caption"_s, u"MODE"_s}});
    // 300 x 58 pixels is 4500 x 870 twips.
    panel->setGeometry(0, 0, 300, 58);
    top.show();

    // The band height in twips is the caption label's pixel height times 15.
    const float band = panel->captionLabel()->height() * 15.0f;
    QVERIFY(band > 0);
    QCOMPARE(panel->bandHeight(), band);
    QCOMPARE(panel->captionLabel()->geometry(), QRect(0, 0, 300, panel->captionLabel()->height()));
    // Each cell is (4500 - 2 x 60) / 3 = 1460 twips wide, so the left edges fall at 60, 1520 and
    // 2980.
    const float lefts[] = {60, 1520, 2980};
    // The cell height is the panel's 870 twips less the band and the top and bottom margins of 60
    // each.
    const float cellH = 870 - band - 120;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons[i]->geometry(), twipsToPixels(TwipRect{lefts[i], 60 + band, 1460, cellH}));
    // Edges, not sizes, are rounded: neighbouring cells keep the same gap.
    QCOMPARE(buttons[0]->x(), 4);
    // 60, 1520 and 2980 twips are 4, 101.33 and 198.67 pixels, which round to 4, 101 and 199.
    QCOMPARE(buttons[1]->x(), 101);
    QCOMPARE(buttons[2]->x(), 199);
    // Cell 0 ends at 1520 twips, exactly where cell 1 starts, so both edges round to pixel 101 and
    // the cells touch with no gap or overlap.
    QCOMPARE(buttons[1]->x() - buttons[0]->geometry().right(), 1);
}

void LayoutControlsTest::spannerEmptyCaptionAndHiddenChildren() {
    QWidget top;
    auto* panel = new Spanner(&top);
    QWidget* hidden = tagged(panel, u"1"_s);
    // Hiding happens before the layout; the hidden child still gets its cell, as the last check
    // shows.
    hidden->hide();
    QWidget* shown = tagged(panel, u"0"_s);
    // 100 x 100 pixels is 1500 x 1500 twips; with no caption, two rows share 1500 - 30 = 1470
    // twips, 735 each.
    panel->readProperties({{u"rowcount"_s, 2}, {u"margintop"_s, 30}});
    panel->setGeometry(0, 0, 100, 100);
    top.show();
    // An empty caption hides the label and leaves a band of height 0.
    QVERIFY(!panel->captionLabel()->isVisible());
    QCOMPARE(panel->bandHeight(), 0.0f);
    QCOMPARE(shown->geometry(), twipsToPixels(TwipRect{0, 30, 1500, 735}));
    // The hidden child, tagged 1, is placed in row 1 at 30 + 735 = 765 twips.
    QCOMPARE(hidden->geometry(), twipsToPixels(TwipRect{0, 765, 1500, 735}));
}

void LayoutControlsTest::spannerCaptionInkInBand_data() {
    QTest::addColumn<QString>("caption");
    // Whether the caption's ink may be taller than the band, so that its
    // letters may be drawn a pixel smaller.
    QTest::addColumn<bool>("mayShrink");
    // Each row gives a caption. Those marked true may be drawn in a font that differs from a plain
    // caption's, so the font check is skipped for them.
    QTest::newRow("plain") << "SETTINGS" << false;
    QTest::newRow("acute") << "RÉGLAGES" << false;
    QTest::newRow("grave and cedilla") << "À LA FAÇON" << true;
    QTest::newRow("umlauts") << "ÜBER ÄÖ" << false;
    QTest::newRow("umlaut and parentheses") << "ARBEITSLISTE (3 EINTRÄGE)" << true;
}

// The band keeps the height of a plain caption, and every row of a caption's
// ink, accents over capitals included, is drawn in it: the caption grabbed
// from the band has as many rows of ink as the same text drawn with room.
void LayoutControlsTest::spannerCaptionInkInBand() {
    QFETCH(QString, caption);
    QFETCH(bool, mayShrink);
    QWidget top;
    // A plain "MODE" caption is the reference for the band height and the font.
    auto* plain = new Spanner(&top);
    plain->setCaption(u"MODE"_s);
    auto* panel = new Spanner(&top);
    panel->setCaption(caption);
    panel->setGeometry(0, 0, 400, 60);
    plain->setGeometry(0, 60, 400, 60);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    QLabel* label = panel->captionLabel();
    // The band must not grow for accented or parenthesised captions.
    QCOMPARE(label->height(), plain->captionLabel()->height());
    QCOMPARE(panel->bandHeight(), plain->bandHeight());
    if (!mayShrink)
        QCOMPARE(label->font(), plain->captionLabel()->font());

    // The grey matches the band's background colour, which spannerEnabledOnlyGreysCaption checks.
    const QRgb grey = QColor(128, 128, 128).rgb();
    const QFontMetrics fm(label->font());
    // The reference image is 20 pixels wider than the text and four label heights tall, with the
    // baseline at twice the label height, so no ink can be clipped.
    QImage room(fm.horizontalAdvance(caption) + 20, label->height() * 4, QImage::Format_RGB32);
    room.fill(grey);
    {
        QPainter painter(&room);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(10, label->height() * 2, caption);
    }
    // grab() renders the label as it is actually shown inside the band.
    const QImage band = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(inkRows(room, grey) > 0);
    // Equal counts of ink rows mean the band cut off no row of the caption's ink.
    QCOMPARE(inkRows(band, grey), inkRows(room, grey));
}

void LayoutControlsTest::splitterLoadsTwoPasses() {
    SplitFixture f;
    QVERIFY(f.split->IsHorizontal());
    // With nothing stored, the splitter is horizontal with the bar at 50%.
    QCOMPARE(f.split->PerCent(), 50.0f);
    QCOMPARE(f.split->childPanes(), (QList<Pane>{Pane::A, Pane::B}));
    // Bar at 50% of 4500 - 105; pane A above it, pane B below.
    const float b = 0.5f * (4500 - 105);
    // b = 0.5 x (4500 - 105) = 2197.5 twips: pane A ends there, and pane B starts 105 twips lower,
    // after the bar.
    QCOMPARE(f.first->geometry(), twipsToPixels(TwipRect{0, 0, 6000, b}));
    QCOMPARE(f.second->geometry(), twipsToPixels(TwipRect{0, b + 105, 6000, 4500 - b - 105}));
    // The bar widget is the bar rectangle in twips, converted to pixels.
    QCOMPARE(f.split->bar()->geometry(), twipsToPixels(f.split->barRect()));
    QCOMPARE(f.split->bar()->toolTip(),
             QStringLiteral("Double-Click switches Horizontal/Vertical"));
    QCOMPARE(f.split->bar()->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(f.split->bar()->palette().color(QPalette::Window), QColor(128, 128, 128));
}

void LayoutControlsTest::splitterDragAndRelease() {
    SplitFixture f;
    // Counts Resize signals, which the splitter emits only when it lays out the panes.
    QSignalSpy resized(f.split, &Splitter::Resize);
    const QRect before = f.first->geometry();
    QWidget* bar = f.split->bar();
    QTest::mousePress(bar, Qt::LeftButton, {}, f.barCentre());
    QVERIFY(f.split->isDragging());
    // Drag 60 pixels up: only the bar moves, and PerCent reports it.
    QTest::mouseMove(bar, f.barCentre() - QPoint(0, 60));
    // While dragging, only the bar moves: no layout runs and the children keep their geometry.
    QCOMPARE(f.first->geometry(), before);
    QCOMPARE(resized.count(), 0);
    const float dragged = f.split->PerCent();
    // PerCent tracks the bar during the drag as its top divided by the free extent, 4500 - 105 =
    // 4395 twips, times 100.
    QVERIFY2(qAbs(dragged - (f.split->barRect().top / 4395 * 100)) < 0.01f,
             QByteArray::number(dragged));
    // 60 pixels is 900 twips, so the bar top moves from 2197.5 to about 1297.5, roughly 29.5%.
    QVERIFY(dragged < 40);
    // Releasing ends the drag and runs exactly one layout, which fits the panes to the bar's new
    // place.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, f.barCentre());
    QVERIFY(!f.split->isDragging());
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.first->height(), bar->y());
    QCOMPARE(f.second->y(), bar->geometry().bottom() + 1);
    // A left-button release never opens the popup menu.
    QVERIFY(!f.split->popupMenu()->isVisible());

    // Dragged beyond the bottom: over 100 during the drag, 100 after release.
    QTest::mousePress(bar, Qt::LeftButton, {}, f.barCentre());
    // 500 pixels down goes past the splitter's 300-pixel height.
    QTest::mouseMove(bar, f.barCentre() + QPoint(0, 500));
    // During a drag PerCent is not limited, so it can exceed 100.
    QVERIFY(f.split->PerCent() > 100);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, f.barCentre());
    // The release limits PerCent to 100, which leaves pane B with no height.
    QCOMPARE(f.split->PerCent(), 100.0f);
    QCOMPARE(f.second->height(), 0);
    PropertyBag saved; // what is saved is where the bar stands
    f.split->writeProperties(saved);
    QCOMPARE(saved.read(u"PerCent"_s, 50.0f).toFloat(), 100.0f);
}

void LayoutControlsTest::splitterRightReleaseOpensMenu() {
    SplitFixture f;
    QSignalSpy resized(f.split, &Splitter::Resize);
    QSignalSpy turned(f.split, &Splitter::OrientationChange);
    QMenu* menu = f.split->popupMenu();
    bool menuOpenAtPass = true;
    // Records whether the menu was already visible when the layout ran.
    connect(f.split, &Splitter::Resize, [&] { menuOpenAtPass = menu->isVisible(); });
    // A right-button drag moves the bar like a left one, but its release also opens the menu.
    QTest::mousePress(f.split->bar(), Qt::RightButton, {}, f.barCentre());
    QTest::mouseMove(f.split->bar(), f.barCentre() + QPoint(0, 30));
    QTest::mouseRelease(f.split->bar(), Qt::RightButton, {}, f.barCentre() + QPoint(0, 30));
    // QTRY_VERIFY polls until the menu is visible after the release.
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!menuOpenAtPass); // the pass ran before the menu opened
    QCOMPARE(resized.count(), 1);
    QVERIFY(f.split->PerCent() > 50); // a right drag moves the bar as well
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&Set to 50%"));
    QCOMPARE(items[1]->text(), QStringLiteral("&Toggle Horizontal/Vertical"));
    menu->close();

    resized.clear();
    // "Set to 50%" puts the bar back at the middle and runs one layout.
    f.split->halfAction()->trigger();
    QCOMPARE(f.split->PerCent(), 50.0f);
    QCOMPARE(resized.count(), 1);

    // Turning emits OrientationChange, makes the splitter vertical and changes the bar's cursor to
    // a horizontal resize.
    f.split->rotateAction()->trigger();
    QCOMPARE(turned.count(), 1);
    QVERIFY(!f.split->IsHorizontal());
    QCOMPARE(f.split->bar()->cursor().shape(), Qt::SizeHorCursor);
    // The children went along: the top one left of the bar, the other right.
    QCOMPARE(f.first->geometry(), QRect(0, 0, f.split->bar()->x(), 300));
    // The second child starts just right of the bar.
    QCOMPARE(f.second->x(), f.split->bar()->geometry().right() + 1);
}

void LayoutControlsTest::splitterDoubleClickTurnsBeforeLayout() {
    // A stored PerCent of 33 shows that the percentage is kept through the turn.
    SplitFixture f({{u"percent"_s, 33}});
    QSignalSpy turned(f.split, &Splitter::OrientationChange);
    QSignalSpy resized(f.split, &Splitter::Resize);
    QStringList order;
    QRect firstAtTurn;
    // Records the order of the signals and the first child's geometry at the moment of the turn.
    connect(f.split, &Splitter::OrientationChange, [&] {
        order << u"OrientationChange"_s;
        firstAtTurn = f.first->geometry();
    });
    connect(f.split, &Splitter::Resize, [&] { order << u"Resize"_s; });
    const QRect before = f.first->geometry();
    QTest::mouseDClick(f.split->bar(), Qt::LeftButton, {}, f.barCentre());
    QCOMPARE(turned.count(), 1);
    QVERIFY(!f.split->IsHorizontal());
    // A double-click signals the turn before it lays out the panes.
    QCOMPARE(order.first(), QStringLiteral("OrientationChange"));
    QVERIFY(resized.count() >= 1);
    QCOMPARE(firstAtTurn, before); // the panes were still the old ones
    // The percentage survives the turn.
    QVERIFY(qAbs(f.split->PerCent() - 33) < 0.5f);
    // After the turn, the first child fills the full height left of the bar.
    QCOMPARE(f.first->geometry(), QRect(0, 0, f.split->bar()->x(), 300));

    // A second double-click at the moved bar's centre turns back, and the first child returns to
    // its original geometry.
    QTest::mouseDClick(f.split->bar(), Qt::LeftButton, {}, f.split->bar()->rect().center());
    QCOMPARE(turned.count(), 2);
    QCOMPARE(f.first->geometry(), before);
}

void LayoutControlsTest::splitterSetterTurnsAfterLayout() {
    SplitFixture f;
    QSignalSpy turned(f.split, &Splitter::OrientationChange);
    QSignalSpy resized(f.split, &Splitter::Resize);
    QStringList order;
    connect(f.split, &Splitter::OrientationChange, [&] { order << u"OrientationChange"_s; });
    connect(f.split, &Splitter::Resize, [&] { order << u"Resize"_s; });
    // Setting the orientation the splitter already has emits neither signal.
    f.split->setIsHorizontal(true); // unchanged: nothing happens
    QCOMPARE(turned.count(), 0);
    QCOMPARE(resized.count(), 0);
    // Through the setter the layout runs first and the signal follows, the reverse of a
    // double-click.
    f.split->setIsHorizontal(false);
    QCOMPARE(order, (QStringList{u"Resize"_s, u"OrientationChange"_s}));
}

void LayoutControlsTest::splitterPerCentLimits_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    QTest::newRow("150 -> 100") << 150.0f << 100.0f;
    QTest::newRow("-5 -> 0") << -5.0f << 0.0f;
    // Not-a-number is taken as 0, and infinity is limited to 100.
    QTest::newRow("not a number -> 0") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    QTest::newRow("infinity -> 100") << std::numeric_limits<float>::infinity() << 100.0f;
    QTest::newRow("25 kept") << 25.0f << 25.0f;
}

void LayoutControlsTest::splitterPerCentLimits() {
    QFETCH(float, value);
    QFETCH(float, expected);
    SplitFixture f;
    QSignalSpy resized(f.split, &Splitter::Resize);
    // Each set through the property system runs one layout, even when the value has to be limited.
    f.split->setProperty("PerCent", value);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.split->PerCent(), expected);
}

void LayoutControlsTest::splitterTooSmallMovesNothing() {
    SplitFixture f;
    QSignalSpy resized(f.split, &Splitter::Resize);
    const QRect first = f.first->geometry();
    // 13 pixels is 195 twips, less than the 2 x 105 = 210 twips that two bars need, so no layout
    // runs and the panes stay as they were.
    f.split->resize(400, 13); // 195 twips: less than two bars
    QCOMPARE(resized.count(), 0);
    QCOMPARE(f.first->geometry(), first);
    f.split->resize(13, 300);
    QCOMPARE(resized.count(), 0);
    // Back at full size, one layout runs and the first child gets its old geometry again.
    f.split->resize(400, 300);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.first->geometry(), first);
}

void LayoutControlsTest::splitterSkipsItsPartNames() {
    QWidget top;
    auto* split = new Splitter(&top);
    split->setGeometry(0, 0, 200, 200);
    QList<QWidget*> named;
    // The first three names are skipped and left where they stand; "PCTA" differs from "pctA" only
    // in letter case, so it is arranged like any other child.
    for (const char* name : {"pctA", "pctB", "pctSplit", "PCTA"}) {
        auto* w = new QWidget(split);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(1, 1, 10, 10);
        named.append(w);
    }
    // Loading an empty set of properties still runs the layout.
    split->readProperties({});
    top.show();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(named[i]->geometry(), QRect(1, 1, 10, 10));
    // PCTA is fitted to a pane and takes the splitter's full 200-pixel width.
    QCOMPARE(named[3]->width(), 200); // names match case-sensitively
    QCOMPARE(split->arrangedChildren(), QList<QWidget*>{named[3]});
}

void LayoutControlsTest::splitterStoredSettings() {
    SplitFixture defaults;
    PropertyBag saved;
    defaults.split->writeProperties(saved);
    // A splitter that keeps its defaults saves nothing.
    QVERIFY(saved.isEmpty());

    SplitFixture vertical({{u"ishorizontal"_s, false}, {u"percent"_s, 45.88448f}});
    saved = {};
    vertical.split->writeProperties(saved);
    QCOMPARE(saved.read(u"IsHorizontal"_s, true).toBool(), false);
    // A tolerance is used because the value passes through float storage.
    QVERIFY(qAbs(saved.read(u"PerCent"_s, 50.0f).toFloat() - 45.88448f) < 0.001f);
}

// QTEST_MAIN creates the QApplication that the real widgets here need.
QTEST_MAIN(LayoutControlsTest)
#include "test_layout_controls.moc"
