/*
 * Turns a splitter's size, bar thickness and percentage into a bar and two panes, and sorts each
 * child by where its corner stood in the previous panes. Each pane reaches half a bar past the
 * outer edges and meets the other at the bar's middle line, and each child is sized to its pane
 * inset by half a bar.
 */
#include "controls/splitter/SplitGeometry.h"

namespace calvex {

namespace {

bool within(const QPointF& p, const TwipRect& r) {
    return p.y() >= r.top && p.y() <= r.bottom() && p.x() >= r.left && p.x() <= r.right();
}

} // namespace

Pane paneOf(const QPointF& topLeft, const TwipRect& paneA, const TwipRect& paneB) {
    if (within(topLeft, paneA))
        return Pane::A;
    if (within(topLeft, paneB))
        return Pane::B;
    return Pane::None;
}

SplitLayout computeSplitLayout(const SplitParams& p, const QList<QPointF>& childTopLefts) {
    SplitLayout out;
    const float W = p.width, H = p.height, T = p.barSize, t = T / 2;
    out.paneA = p.paneA;
    out.paneB = p.paneB;
    // With less than two bar thicknesses of height or width, the previous panes come back
    // unchanged, and the panes and rects lists stay empty.
    if (2 * T > H || 2 * T > W)
        return out;
    out.placed = true;

    for (const QPointF& corner : childTopLefts)
        out.panes.append(paneOf(corner, p.paneA, p.paneB));

    if (p.isHorizontal) {
        // With H 1812, a bar of 105 and 50 percent, top is 0.5 × 1707 = 853.5.
        float top = p.perCent / 100 * (H - T);
        if (top > H - T)
            top = H - T;
        if (top < 0 || top != top) // a percentage that is not a number counts as 0
            top = 0;
        out.bar = {0, top, W, T};
        const float b = out.bar.top, h = out.bar.height;
        out.paneA = {-t, -t, W + T, b + T};
        out.paneB = {-t, b + h - t, W + T, H - b - h + T};
    } else {
        float left = p.perCent / 100 * (W - T);
        if (left > W - T)
            left = W - T;
        if (left < 0 || left != left)
            left = 0;
        out.bar = {left, 0, T, H};
        const float b = out.bar.left, w = out.bar.width;
        out.paneA = {-t, -t, b + T, H + T};
        out.paneB = {b + w - t, -t, W - b - w + T, H + T};
    }

    for (Pane pane : out.panes) {
        if (pane == Pane::None) {
            out.rects.append(std::nullopt);
            continue;
        }
        const TwipRect& r = pane == Pane::A ? out.paneA : out.paneB;
        // Pane A above then gives a child at 0, 0, W wide and 853.5 high, which is exactly the
        // space above the bar.
        out.rects.append(TwipRect{r.left + t, r.top + t, r.width - T, r.height - T});
    }
    return out;
}

std::optional<float> perCentOfBar(const TwipRect& bar, float width, float height, float barSize,
                                  bool isHorizontal) {
    const float free = (isHorizontal ? height : width) - barSize;
    // Written as a negation so that a NaN extent is refused too.
    if (!(free > 0))
        return std::nullopt;
    return (isHorizontal ? bar.top : bar.left) / free * 100;
}

} // namespace calvex
