#pragma once

#include <QRect>

#include <cmath>

namespace calvex {

// The layout controls compute in twips (1/1440 inch) as 32-bit floats and
// meet the window system only when they place a widget.
inline constexpr float kTwipsPerPixel = 15.0f;

struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Half a pixel and more rounds up, so a value and its neighbour's round alike.
inline int twipsToPixels(float twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel + 0.5));
}

inline float pixelsToTwips(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

// Edges are rounded rather than sizes, so that cells and panes which meet in
// twips also meet on screen, without a stray pixel between them.
inline QRect twipsToPixels(const TwipRect& r) {
    const int left = twipsToPixels(r.left);
    const int top = twipsToPixels(r.top);
    const int right = twipsToPixels(r.right());
    const int bottom = twipsToPixels(r.bottom());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

inline TwipRect pixelsToTwips(const QRect& r) {
    return {pixelsToTwips(r.left()), pixelsToTwips(r.top()), pixelsToTwips(r.width()),
            pixelsToTwips(r.height())};
}

} // namespace calvex
