#pragma once

#include <QStringList>

namespace calvex {

// The worklist, items 0 to lastIndex: for each item its full path, its folder
// (ending with "/"), its name and its proposed name, in four parallel lists.
// A value: a copy shares the lists' data with the original (Qt's implicit
// sharing) until either is written, so that handing it on costs no copy of
// the texts.
struct Worklist {
    QStringList fullPaths;
    QStringList folders;
    QStringList names;
    QStringList newNames;
    qint32 lastIndex = -1;

    qint32 count() const { return lastIndex + 1; }
};

} // namespace calvex
