#pragma once

#include <QString>

#include <optional>

namespace calvex {

// The number written at the start of a text: leading blanks, an optional sign,
// digits with an optional "." fraction and an optional exponent. A text that
// does not begin with a number gives 0. Used for the numbering settings and for
// the cell numbers of the grid panels.
double leadingNumber(const QString& text);

// Rounds to the nearest integer, a value exactly halfway going to the even
// neighbour. Empty when the result does not fit the integer type.
std::optional<qint32> roundToInt32(double value);
std::optional<qint16> roundToInt16(double value);

} // namespace calvex
