#include "controls/spanner/SpanGeometry.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calvex {

std::optional<qint16> cellIndexOfTag(const QString& tag) {
    // The same reading of a leading number as the numbering settings use.
    return roundToInt16(leadingNumber(tag));
}

namespace {

// ceil(n / count) formed in single precision, kept within the count's type.
qint16 grownCount(qsizetype n, qint16 count) {
    const float quotient = -std::floor(-static_cast<float>(n) / static_cast<float>(count));
    return static_cast<qint16>(std::min(quotient, float(std::numeric_limits<qint16>::max())));
}

int clampSpan(std::optional<int> span, int limit) {
    const int value = span.value_or(1);
    return std::clamp(value, 1, std::max(1, limit));
}

} // namespace

SpanLayout computeSpanLayout(const SpanParams& p, const QList<SpanChild>& children) {
    SpanLayout out;
    out.rowCount = std::max<qint16>(1, p.rowCount);
    out.columnCount = std::max<qint16>(1, p.columnCount);

    // Products in 64 bits: a grid of more than 32767 cells is allowed.
    const qsizetype n = children.size();
    if (n > qint64(out.rowCount) * qint64(out.columnCount)) {
        if (p.keepColumns)
            out.rowCount = grownCount(n, out.columnCount);
        else
            out.columnCount = grownCount(n, out.rowCount);
    }

    float top = p.marginTop, bottom = p.marginBottom, left = p.marginLeft, right = p.marginRight;
    if (p.marginAll != 0)
        top = bottom = left = right = p.marginAll;

    const float cols = out.columnCount;
    const float rows = out.rowCount;
    out.cellW = std::fabs((p.width - left - right - p.interX * (cols - 1)) / cols);
    out.cellH = std::fabs((p.height - p.bandH - top - bottom - p.interY * (rows - 1)) / rows);

    out.cells.reserve(n);
    for (const SpanChild& child : children) {
        const std::optional<qint16> k = cellIndexOfTag(child.tag);
        if (!k) {
            out.cells.append(std::nullopt);
            continue;
        }
        // C++ division truncates and its remainder takes the sign of k, as the
        // column does; the row is the floor, so -1 lands in row -1.
        const int col = *k % out.columnCount;
        const int row = static_cast<int>(std::floor(float(*k) / cols));
        const int spanC = clampSpan(child.columnSpan, out.columnCount);
        const int spanR = clampSpan(child.rowSpan, out.rowCount);
        out.cells.append(TwipRect{left + (out.cellW + p.interX) * float(col),
                                  top + p.bandH + (out.cellH + p.interY) * float(row),
                                  out.cellW * float(spanC), out.cellH * float(spanR)});
    }
    return out;
}

} // namespace calvex
