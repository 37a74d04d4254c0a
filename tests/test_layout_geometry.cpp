// The two layout computations on numbers alone (twips), with the design data
// of the main window as worked examples.
#include "controls/PropertyBag.h"
#include "controls/spanner/SpanGeometry.h"
#include "controls/splitter/SplitGeometry.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace calvex;
using namespace Qt::StringLiterals;

// Registers the rectangle types with the meta-type system so that QTest data columns and QFETCH
// can carry them.
Q_DECLARE_METATYPE(calvex::TwipRect)
Q_DECLARE_METATYPE(std::optional<calvex::TwipRect>)

namespace {

// Two rectangles match when each of their four fields differs by at most the tolerance, since
// float products such as 0.33149 x 8310 rarely compare exactly.
bool near(const TwipRect& a, const TwipRect& b, float tolerance = 0.01f) {
    return std::fabs(a.left - b.left) <= tolerance && std::fabs(a.top - b.top) <= tolerance &&
           std::fabs(a.width - b.width) <= tolerance && std::fabs(a.height - b.height) <= tolerance;
}

// Formats a rectangle as "left, top, width x height" for failure messages.
QByteArray show(const TwipRect& r) {
    return QByteArray::number(r.left) + ", " + QByteArray::number(r.top) + ", " +
           QByteArray::number(r.width) + " x " + QByteArray::number(r.height);
}

// Unlike QCOMPARE, this prints both rectangles when they differ.
#define COMPARE_RECT(actual, expected)                                                             \
    QVERIFY2(near((actual), (expected)),                                                           \
             show(actual).constData() + QByteArray(" != ") + show(expected).constData())

// Children that carry only a tag, with no row or column span.
QList<SpanChild> tagged(std::initializer_list<const char*> tags) {
    QList<SpanChild> out;
    for (const char* tag : tags)
        out.append({QLatin1String(tag), std::nullopt, std::nullopt});
    return out;
}

// The splitter's two passes at loading: the first places the panes for the
// real size (the designed panes hold none of the children), the second puts
// each child into the pane over which it stands.
SplitLayout loadSplitter(float w, float h, bool horizontal, float perCent,
                         const QList<QPointF>& children) {
    SplitParams p;
    p.width = w;
    p.height = h;
    p.isHorizontal = horizontal;
    p.perCent = perCent;
    // These are the designed panes in twips. A child at 0,0 lies above pane A's top of 120, and a
    // child lower than 1572 lies below both, so the first pass assigns neither.
    p.paneA = {0, 120, 1212, 1452};
    p.paneB = {1680, 120, 1572, 1452};
    const SplitLayout first = computeSplitLayout(p, children);
    // The second pass uses the zones computed by the first, so the children are assigned to panes
    // by where they stand at the real size.
    p.paneA = first.paneA;
    p.paneB = first.paneB;
    return computeSplitLayout(p, children);
}

} // namespace

class LayoutGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void spanWorkedExamples();
    void spanGrowth_data();
    void spanGrowth();
    void spanTags_data();
    void spanTags();
    void spanSpans_data();
    void spanSpans();
    void spanTooSmallAndMargins();

    void splitWorkedExamples();
    void splitBarLimits_data();
    void splitBarLimits();
    void splitTooSmall_data();
    void splitTooSmall();
    void splitZones();
    void splitPerCentOfBar();

    void propertyBag();
};

void LayoutGeometryTest::spanWorkedExamples() {
    // The mode panel: three buttons side by side below a 180-twip band.
    SpanParams mode{.width = 4500, .height = 867, .bandH = 180, .marginAll = 60};
    mode.columnCount = 3;
    // cellW = (4500 - 2 x 60) / 3 = 1460 and cellH = 867 - 180 - 2 x 60 = 567; the first row
    // starts at 60 + 180 = 240.
    SpanLayout l = computeSpanLayout(mode, tagged({"0", "1", "2"}));
    QCOMPARE(l.cellW, 1460.0f);
    QCOMPARE(l.cellH, 567.0f);
    COMPARE_RECT(*l.cells[0], (TwipRect{60, 240, 1460, 567}));
    COMPARE_RECT(*l.cells[1], (TwipRect{1520, 240, 1460, 567}));
    COMPARE_RECT(*l.cells[2], (TwipRect{2980, 240, 1460, 567}));

    // The settings panel: ten rows with gaps; child k at top 270 + 405 k.
    SpanParams settings{
        .width = 3813, .height = 4350, .bandH = 180, .marginAll = 90, .interX = 60, .interY = 60};
    // cellW = 3813 - 2 x 90 = 3633, and cellH = (4350 - 180 - 180 - 9 x 60) / 10 = 345; each row
    // is 345 + 60 = 405 below the one before.
    settings.rowCount = 10;
    l = computeSpanLayout(settings, tagged({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(l.cellW, 3633.0f);
    QCOMPARE(l.cellH, 345.0f);
    for (int k = 0; k < 10; ++k)
        COMPARE_RECT(*l.cells[k], (TwipRect{90, 270.0f + 405.0f * k, 3633, 345}));

    // The right-hand column: panels that span, the mode panel's three columns
    // cut to one, the sorting panel over rows 2 and 3. With the one-pixel
    // band of the original design the rows are 867 high.
    SpanParams column{.width = 4497, .height = 4350, .bandH = 15};
    column.rowCount = 5;
    // Each child is {tag, rowSpan, columnSpan}. Child "0" asks for 3 columns and is cut to the
    // single column. Child "2" spans two rows, 2 x 867 = 1734 twips high.
    QList<SpanChild> panels = {{u"0"_s, 1, 3}, {u"1"_s, 1, 2}, {u"2"_s, 2, 3}, {u"4"_s, 1, 2}};
    l = computeSpanLayout(column, panels);
    // (4350 - 15) / 5 = 867.
    QCOMPARE(l.cellH, 867.0f);
    COMPARE_RECT(*l.cells[0], (TwipRect{0, 15, 4497, 867}));
    COMPARE_RECT(*l.cells[1], (TwipRect{0, 882, 4497, 867}));
    COMPARE_RECT(*l.cells[2], (TwipRect{0, 1749, 4497, 1734}));
    // Tag 4 places this child in row 4, at 15 + 4 x 867 = 3483.
    COMPARE_RECT(*l.cells[3], (TwipRect{0, 3483, 4497, 867}));
    QCOMPARE(l.rowCount, qint16(5));
    // Four children fit in a 5 x 1 grid, so the counts do not grow.
    QCOMPARE(l.columnCount, qint16(1));

    // The worklist panel: the list fills the panel below the band.
    l = computeSpanLayout(SpanParams{.width = 4155, .height = 2158, .bandH = 180}, tagged({"0"}));
    // The list is 2158 - 180 = 1978 twips high, below the band.
    COMPARE_RECT(*l.cells[0], (TwipRect{0, 180, 4155, 1978}));
}

void LayoutGeometryTest::spanGrowth_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("keepColumns");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<int>("expectedColumns");
    QTest::addColumn<float>("expectedCellW");

    // 1200 twips wide, no margins: the cell width follows the grown count.
    QTest::newRow("7 in 2x3, rows kept: columns grow to 4")
        << 2 << 3 << false << 7 << 2 << 4 << 300.0f;
    // Seven children in three kept columns need three rows; with the rows kept instead, two rows
    // need four columns, each 1200 / 4 = 300 wide.
    QTest::newRow("7 in 2x3, columns kept: rows grow to 3")
        << 2 << 3 << true << 7 << 3 << 3 << 400.0f;
    QTest::newRow("6 in 2x3 fills it exactly") << 2 << 3 << false << 6 << 2 << 3 << 400.0f;
    // No children leave the 1 x 1 grid as it is, with the full 1200-twip width.
    QTest::newRow("no children") << 1 << 1 << false << 0 << 1 << 1 << 1200.0f;
    QTest::newRow("13 in one row") << 1 << 1 << false << 13 << 1 << 13 << 1200.0f / 13;
    QTest::newRow("13 in one column, columns kept") << 1 << 1 << true << 13 << 13 << 1 << 1200.0f;
    // 300 x 300 is 90000 cells, more than fits in a qint16, yet three children cause no growth,
    // and each cell is 1200 / 300 = 4 wide.
    QTest::newRow("a grid of more than 32767 cells")
        << 300 << 300 << false << 3 << 300 << 300 << 4.0f;
}

void LayoutGeometryTest::spanGrowth() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, keepColumns);
    QFETCH(int, children);
    QFETCH(int, expectedRows);
    QFETCH(int, expectedColumns);
    QFETCH(float, expectedCellW);
    // No band, margins or gaps, so the cell width is simply 1200 divided by the column count.
    SpanParams p{.width = 1200, .height = 600};
    p.rowCount = qint16(rows);
    p.columnCount = qint16(columns);
    p.keepColumns = keepColumns;
    QList<SpanChild> kids;
    for (int i = 0; i < children; ++i)
        kids.append({QString::number(i), std::nullopt, std::nullopt});
    const SpanLayout l = computeSpanLayout(p, kids);
    QCOMPARE(l.rowCount, qint16(expectedRows));
    QCOMPARE(l.columnCount, qint16(expectedColumns));
    QCOMPARE(l.cellW, expectedCellW);
    // The layout returns one cell entry per child, in the order the children were given.
    QCOMPARE(l.cells.size(), qsizetype(children));
}

void LayoutGeometryTest::spanTags_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<std::optional<TwipRect>>("expected");
    // Two rows, three columns of 1000 x 500 with gaps 60 x 30, margins 50 and
    // a band of 100: cell (col, row) starts at 50 + 1060 col, 150 + 530 row.
    auto at = [](int col, int row) {
        // 3220 = 2 x 50 + 3 x 1000 + 2 x 60 and 1230 = 100 + 2 x 50 + 2 x 500 + 30, which give
        // exactly 1000 x 500 cells.
        return std::optional<TwipRect>(TwipRect{50.0f + 1060 * col, 150.0f + 530 * row, 1000, 500});
    };
    QTest::newRow("0") << "0" << at(0, 0);
    // Tag 4 in three columns is row 1, column 1.
    QTest::newRow("4 -> row 1, column 1") << "4" << at(1, 1);
    // A tag beyond the grid is still placed, below its last row.
    QTest::newRow("7 -> row 2, below the grid") << "7" << at(1, 2);
    // Negative tags are placed too, to the left of and above the grid.
    QTest::newRow("-1 -> column -1, row -1") << "-1" << at(-1, -1);
    QTest::newRow("-4 -> column -1, row -2") << "-4" << at(-1, -2);
    // An empty tag or one with no leading digits counts as 0.
    QTest::newRow("empty -> 0") << "" << at(0, 0);
    QTest::newRow("abc -> 0") << "abc" << at(0, 0);
    // Only the leading digits are read: "3x" is 3, which is row 1, column 0.
    QTest::newRow("3x -> 3") << "3x" << at(0, 1);
    // Rounding halves to even: 2.5 gives cell 2, and 3.5 gives 4, row 1, column 1.
    QTest::newRow("2.5 rounds to even 2") << "2.5" << at(2, 0);
    QTest::newRow("3.5 rounds to even 4") << "3.5" << at(1, 1);
    // Leading blanks are ignored: 5 is row 1, column 2.
    QTest::newRow("leading blanks") << "  5" << at(2, 1);
    // A tag outside the qint16 range gives no cell, so the child is not moved.
    QTest::newRow("32768 does not fit: left alone") << "32768" << std::optional<TwipRect>();
    QTest::newRow("-40000 does not fit: left alone") << "-40000" << std::optional<TwipRect>();
}

void LayoutGeometryTest::spanTags() {
    QFETCH(QString, tag);
    QFETCH(std::optional<TwipRect>, expected);
    SpanParams p{
        .width = 3220, .height = 1230, .bandH = 100, .marginAll = 50, .interX = 60, .interY = 30};
    p.rowCount = 2;
    p.columnCount = 3;
    const SpanLayout l = computeSpanLayout(p, {{tag, std::nullopt, std::nullopt}});
    QCOMPARE(l.cellW, 1000.0f);
    QCOMPARE(l.cellH, 500.0f);
    QCOMPARE(l.rowCount, qint16(2)); // a Tag beyond the grid causes no growth
    // The cell is present exactly when the expected rectangle is.
    QCOMPARE(l.cells[0].has_value(), expected.has_value());
    if (expected)
        COMPARE_RECT(*l.cells[0], *expected);
}

void LayoutGeometryTest::spanSpans_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<std::optional<int>>("rowSpan");
    QTest::addColumn<std::optional<int>>("columnSpan");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    // A 3 x 3 grid of 1000 x 500 cells with gaps of 60.
    QTest::newRow("plain control: one cell")
        << "0" << std::optional<int>() << std::optional<int>() << 1000.0f << 500.0f;
    // Spans add only the cells themselves: 2 x 1000 and 2 x 500, with the 60-twip gaps between
    // them left out.
    QTest::newRow("2 x 2 leaves out the gaps")
        << "0" << std::optional<int>(2) << std::optional<int>(2) << 2000.0f << 1000.0f;
    QTest::newRow("spans below 1 count as 1")
        << "0" << std::optional<int>(0) << std::optional<int>(-2) << 1000.0f << 500.0f;
    // Spans of 7 and 5 are cut to the grid's 3 columns and 3 rows, giving 3000 x 1500.
    QTest::newRow("spans cut to the parent's counts")
        << "0" << std::optional<int>(7) << std::optional<int>(5) << 3000.0f << 1500.0f;
    // The span is cut only to the column count, not to the columns left, so a span starting in the
    // last column extends past the edge.
    QTest::newRow("last column, span 2 reaches past the edge")
        << "2" << std::optional<int>(1) << std::optional<int>(2) << 2000.0f << 500.0f;
}

void LayoutGeometryTest::spanSpans() {
    QFETCH(QString, tag);
    QFETCH(std::optional<int>, rowSpan);
    QFETCH(std::optional<int>, columnSpan);
    QFETCH(float, width);
    QFETCH(float, height);
    // 3120 = 3 x 1000 + 2 x 60 and 1620 = 3 x 500 + 2 x 60.
    SpanParams p{.width = 3120, .height = 1620, .interX = 60, .interY = 60};
    p.rowCount = 3;
    p.columnCount = 3;
    const SpanLayout l = computeSpanLayout(p, {{tag, rowSpan, columnSpan}});
    QCOMPARE(l.cells[0]->width, width);
    QCOMPARE(l.cells[0]->height, height);
}

void LayoutGeometryTest::spanTooSmallAndMargins() {
    // Narrower than its two margins: the shortfall, never a negative size.
    SpanLayout l = computeSpanLayout(
        SpanParams{.width = 100, .height = 60, .bandH = 180, .marginAll = 90}, tagged({"0"}));
    // Width 100 - 2 x 90 = -80 is reported as 80; height 60 - 180 - 2 x 90 = -300 is reported as
    // 300.
    QCOMPARE(l.cellW, 80.0f);
    QCOMPARE(l.cellH, 300.0f);
    // MarginAll replaces all four margins; 0 lets the four count.
    SpanParams p{.width = 1000,
                 .height = 1000,
                 .marginTop = 10,
                 .marginBottom = 20,
                 .marginLeft = 30,
                 .marginRight = 40};
    // With MarginAll at 0 the four margins apply: left 30, top 10, width 1000 - 30 - 40 = 930,
    // height 1000 - 10 - 20 = 970.
    COMPARE_RECT(*computeSpanLayout(p, tagged({"0"})).cells[0], (TwipRect{30, 10, 930, 970}));
    p.marginAll = 100;
    // A MarginAll of 100 overrides all four margins, leaving 800 x 800.
    COMPARE_RECT(*computeSpanLayout(p, tagged({"0"})).cells[0], (TwipRect{100, 100, 800, 800}));
}

void LayoutGeometryTest::splitWorkedExamples() {
    // The outer splitter: the bar at 2158, the lists above, the settings below.
    SplitLayout l = loadSplitter(8415, 6615, true, 33.149f, {{0, 0}, {0, 2262}});
    QVERIFY(l.placed);
    // The free extent is 6615 - 105 = 6510, and 33.149% of it puts the bar top at 2158.
    COMPARE_RECT(l.bar, (TwipRect{0, 2158, 8415, 105}));
    // Each zone reaches half a bar, 52.5 twips, past its pane on every side. The two zones meet at
    // the bar's middle, 2158 + 52.5 = 2210.5.
    COMPARE_RECT(l.paneA, (TwipRect{-52.5f, -52.5f, 8520, 2263}));
    // Pane B's zone runs from 2210.5 to 6615 + 52.5, a height of 4457.
    COMPARE_RECT(l.paneB, (TwipRect{-52.5f, 2210.5f, 8520, 4457}));
    QCOMPARE(l.panes, (QList<Pane>{Pane::A, Pane::B}));
    COMPARE_RECT(*l.rects[0], (TwipRect{0, 0, 8415, 2158}));
    // The second child is placed just past the bar, at 2158 + 105 = 2263.
    COMPARE_RECT(*l.rects[1], (TwipRect{0, 2263, 8415, 4352}));

    l = loadSplitter(8415, 4352, false, 45.88448f, {{0, 0}, {3918, 0}});
    // 45.88448% of 8415 - 105 = 8310 puts the bar at 3813.
    COMPARE_RECT(l.bar, (TwipRect{3813, 0, 105, 4352}));
    COMPARE_RECT(*l.rects[0], (TwipRect{0, 0, 3813, 4352}));
    COMPARE_RECT(*l.rects[1], (TwipRect{3918, 0, 4497, 4352}));

    l = loadSplitter(8415, 2158, false, 50, {{0, 0}, {4260, 0}});
    // Half of 8310 is 4155.
    COMPARE_RECT(l.bar, (TwipRect{4155, 0, 105, 2158}));
    COMPARE_RECT(*l.rects[0], (TwipRect{0, 0, 4155, 2158}));
    COMPARE_RECT(*l.rects[1], (TwipRect{4260, 0, 4155, 2158}));

    // The first pass alone, against the designed panes, assigns nobody.
    SplitParams p{.width = 8415, .height = 6615, .perCent = 33.149f};
    p.paneA = {0, 120, 1212, 1452};
    p.paneB = {1680, 120, 1572, 1452};
    // Neither child stands inside a designed pane, so the first pass alone leaves both unassigned.
    QCOMPARE(computeSplitLayout(p, {{0, 0}, {0, 2262}}).panes,
             (QList<Pane>{Pane::None, Pane::None}));

    // A turn carries the children along: the top pane becomes the left one.
    SplitLayout outer = loadSplitter(8415, 6615, true, 33.149f, {{0, 0}, {0, 2263}});
    // The zones are still the horizontal ones from the loaded layout, while the layout is now
    // vertical, as during a turn.
    p.isHorizontal = false;
    p.paneA = outer.paneA;
    p.paneB = outer.paneB;
    const SplitLayout turned = computeSplitLayout(p, {{0, 0}, {0, 2263}});
    // Assignment uses the old zones: the top child goes to A, and the child at 2263, inside the
    // lower zone, goes to B.
    QCOMPARE(turned.panes, (QList<Pane>{Pane::A, Pane::B}));
    // The left pane takes 33.149% of the free width, 8415 - 105 = 8310.
    COMPARE_RECT(*turned.rects[0], (TwipRect{0, 0, 0.33149f * 8310, 6615}));
    QCOMPARE(turned.rects[1]->left, turned.bar.right());
}

void LayoutGeometryTest::splitBarLimits_data() {
    QTest::addColumn<float>("perCent");
    QTest::addColumn<float>("barTop");
    // The free extent is 3000 - 105 = 2895.
    const float free = 3000 - 105;
    QTest::newRow("0: bar at the top") << 0.0f << 0.0f;
    QTest::newRow("100: bar at the bottom") << 100.0f << free;
    QTest::newRow("150 left by a drag: as 100") << 150.0f << free;
    QTest::newRow("-5 left by a drag: as 0") << -5.0f << 0.0f;
    QTest::newRow("not a number: as 0") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    // 25% of 2895 is 723.75.
    QTest::newRow("25") << 25.0f << free / 4;
}

void LayoutGeometryTest::splitBarLimits() {
    QFETCH(float, perCent);
    QFETCH(float, barTop);
    // After the first pass the zones reach from -52.5 to 3052.5, so both children, at 0 and at
    // 2999, are assigned.
    const SplitLayout l = loadSplitter(2000, 3000, true, perCent, {{0, 0}, {0, 2999}});
    COMPARE_RECT(l.bar, (TwipRect{0, barTop, 2000, 105}));
    COMPARE_RECT(*l.rects[0], (TwipRect{0, 0, 2000, barTop}));
    COMPARE_RECT(*l.rects[1], (TwipRect{0, barTop + 105, 2000, 3000 - barTop - 105}));
}

void LayoutGeometryTest::splitTooSmall_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("placed");
    // 209 twips is less than two 105-twip bars, so nothing is placed.
    QTest::newRow("209 high") << 3000.0f << 209.0f << false;
    QTest::newRow("209 wide") << 209.0f << 3000.0f << false;
    QTest::newRow("210 x 210 is enough") << 210.0f << 210.0f << true;
}

void LayoutGeometryTest::splitTooSmall() {
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(bool, placed);
    SplitParams p{.width = width, .height = height};
    p.paneA = {0, 120, 1212, 1452};
    const SplitLayout l = computeSplitLayout(p, {{0, 150}});
    QCOMPARE(l.placed, placed);
    if (!placed) {
        // An unplaced layout has no child rectangles and leaves the zones unchanged.
        QVERIFY(l.rects.isEmpty());
        COMPARE_RECT(l.paneA, p.paneA); // the zones stay as they were
    }
}

void LayoutGeometryTest::splitZones() {
    const SplitLayout first = loadSplitter(3000, 3000, true, 50, {});
    // The top edge of pane B's zone, shared with pane A's zone.
    const float edge = first.paneB.top; // where the two zones meet
    SplitParams p{.width = 3000, .height = 3000, .perCent = 50};
    p.paneA = first.paneA;
    p.paneB = first.paneB;
    const SplitLayout l = computeSplitLayout(
        p, {{0, edge}, {10, edge + 1}, {2000, 2900}, {0, 3052.5f}, {0, 3053}, {-53, 0}});
    // A point on the shared edge goes to A, one twip lower goes to B. B's zone includes its bottom
    // at 3052.5 but not 3053. -53 lies left of the zone's edge at -52.5.
    QCOMPARE(l.panes, (QList<Pane>{Pane::A, Pane::B, Pane::B, Pane::B, Pane::None, Pane::None}));
    // Both children over pane B get pane B's area; the others stay put.
    QCOMPARE(*l.rects[1], *l.rects[2]);
    // Children outside both zones get no rectangle, so they stay where they are.
    QVERIFY(!l.rects[4] && !l.rects[5]);
}

void LayoutGeometryTest::splitPerCentOfBar() {
    // The bar top divided by the free extent of 6615 - 105 = 6510, times 100.
    QCOMPARE(*perCentOfBar({0, 2158, 8415, 105}, 8415, 6615, 105, true), 2158.0f / 6510 * 100);
    // Vertical: the free width is 2205 - 105 = 2100, and a bar left of -210 gives -10%, with no
    // limiting.
    QCOMPARE(*perCentOfBar({-210, 0, 105, 100}, 2205, 100, 105, false), -10.0f);
    // An extent equal to the bar leaves no free extent, so no percentage is returned; one smaller
    // than the bar returns none either.
    QVERIFY(!perCentOfBar({0, 0, 105, 105}, 105, 105, 105, true)); // no free extent
    QVERIFY(!perCentOfBar({0, 0, 105, 50}, 50, 50, 105, false));
}

void LayoutGeometryTest::propertyBag() {
    PropertyBag bag{{u"marginall"_s, 60.0f}, {u"Caption"_s, u"MODE"_s}};
    // Keys match in any letter case; absent keys read as their default.
    QCOMPARE(bag.read(u"MarginAll"_s, 0.0f).toFloat(), 60.0f);
    QCOMPARE(bag.read(u"CAPTION"_s, QString()).toString(), QStringLiteral("MODE"));
    QCOMPARE(bag.read(u"RowCount"_s, 1).toInt(), 1);
    // A value equal to its default is not kept, and removes an older entry.
    bag.write(u"MARGINALL"_s, 0.0f, 0.0f);
    // The double 50.0 equals the float default 50.0f, so nothing is kept.
    bag.write(u"PerCent"_s, 50.0, 50.0f);
    bag.write(u"IsHorizontal"_s, true, true);
    bag.write(u"RowCount"_s, qint16(1), qint16(1));
    QCOMPARE(bag.keys(), QStringList{u"Caption"_s});
    // An empty caption equals its default, which removes the last entry.
    bag.write(u"caption"_s, QString(), QString());
    QVERIFY(bag.isEmpty());
    // A value that differs from its default is kept and can be read back under any letter case.
    bag.write(u"PerCent"_s, 33.149f, 50.0f);
    QCOMPARE(bag.read(u"percent"_s, 50.0f).toFloat(), 33.149f);
}

// QTEST_APPLESS_MAIN creates no QApplication, since these computations work on numbers alone.
QTEST_APPLESS_MAIN(LayoutGeometryTest)
#include "test_layout_geometry.moc"
