#pragma once

#include "controls/Twips.h"

#include <QList>
#include <QString>

#include <optional>

namespace calvex {

// Everything one layout pass of a grid panel reads, in twips.
struct SpanParams {
    float width = 0;  // client width
    float height = 0; // client height
    float bandH = 0;  // height of the caption band as the label reports it
    float marginTop = 0;
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    float marginAll = 0;
    float interX = 0;
    float interY = 0;
    qint16 rowCount = 1;
    qint16 columnCount = 1;
    bool keepColumns = false;
};

// One child as the pass sees it: its Tag text and, when it has them, the rows
// and columns it covers.
struct SpanChild {
    QString tag;
    std::optional<int> rowSpan;
    std::optional<int> columnSpan;
};

struct SpanLayout {
    qint16 rowCount = 1; // possibly grown to hold every child
    qint16 columnCount = 1;
    float cellW = 0;
    float cellH = 0;
    // One entry per child; empty for a child whose Tag names no 16-bit cell,
    // which is left where it is.
    QList<std::optional<TwipRect>> cells;
};

// The cell index named by a Tag text; empty when it does not fit 16 bits.
std::optional<qint16> cellIndexOfTag(const QString& tag);

// The grid panel's layout: grid growth, cell size and each child's rectangle.
SpanLayout computeSpanLayout(const SpanParams& params, const QList<SpanChild>& children);

} // namespace calvex
