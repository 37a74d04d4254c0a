#pragma once

#include "controls/Twips.h"

#include <QList>
#include <QPointF>

#include <optional>

namespace calvex {

enum class Pane { A, B, None };

// Everything one layout pass of a splitter reads, in twips.
struct SplitParams {
    float width = 0;
    float height = 0;
    float barSize = 105;
    bool isHorizontal = true;
    float perCent = 50;
    // The panes as the previous pass left them: the zones that decide which
    // pane each child belongs to.
    TwipRect paneA{};
    TwipRect paneB{};
};

struct SplitLayout {
    bool placed = false; // false: the splitter is too small and nothing moves
    TwipRect bar;
    TwipRect paneA{};
    TwipRect paneB{};
    QList<Pane> panes;                    // one per child
    QList<std::optional<TwipRect>> rects; // empty for a child left alone
};

// Which pane a top-left corner stands over; pane A wins on the shared edge.
Pane paneOf(const QPointF& topLeft, const TwipRect& paneA, const TwipRect& paneB);

// Places the bar from the percentage (kept inside the splitter), the two panes
// around it, and every child over the pane in which it stood.
SplitLayout computeSplitLayout(const SplitParams& params, const QList<QPointF>& childTopLefts);

// The bar's position in percent of the free extent; empty when there is no
// free extent to measure it against.
std::optional<float> perCentOfBar(const TwipRect& bar, float width, float height, float barSize,
                                  bool isHorizontal);

} // namespace calvex
