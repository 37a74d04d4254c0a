#pragma once

#include <QColor>
#include <QPalette>

namespace calvex {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them (from 1:1 to 21:1).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The palette with each text colour readable on the colour it is drawn on,
// in every colour group: text on a box (Text on Base), on the window
// (WindowText on Window), on a button (ButtonText on Button) and on a
// selection (HighlightedText on Highlight). A text colour that reads too
// faintly (a disabled one, or one of a window without the focus) moves
// towards the active one only as far as it must, so that it still looks
// dimmed; a selection too light or too dark for its text is darkened or
// lightened instead. Colours that read already are kept.
QPalette readablePalette(const QPalette& palette);

// The contrast readablePalette gives at the least, a little above the 4.5:1
// that text needs: a style draws a face a shade off the palette's colour
// where it gives it a gradient, and the thinnest strokes of a text (a
// hyphen) are smoothed into the colour behind them.
inline constexpr double kReadableContrast = 5.5;
// How far a style shades a button pressed in (a checked one) from its
// palette colour towards its text, at the most: button texts read on that too.
inline constexpr double kPressedShade = 0.15;

} // namespace calvex
