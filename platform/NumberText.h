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

// The number that chooses the plural form of a text that counts count things
// (the n of QCoreApplication::translate): count itself where it fits an int,
// otherwise a number with count's last six digits, which choose the same form
// under every language's rules. A text whose count may not fit an int shows
// the count through an argument of its own, not through %n.
int pluralForm(qint64 count);

} // namespace calvex
