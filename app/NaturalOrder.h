#pragma once

#include <QStringList>

#include <vector>

namespace calvex {

// Orders list lines as a person reading file names expects: letters without
// regard to case, runs of digits by their value ("file2" before "file10").
// Lines that compare equal so are ordered by their exact text.
bool naturalLess(const QString& a, const QString& b);

// The positions of lines in the order of naturalLess; equal lines keep their
// order.
std::vector<qint32> naturalSortOrder(const QStringList& lines);

} // namespace calvex
