#pragma once

#include <QStringList>

namespace calvex {

// Walks over the per-item strings of 100,000 items meet each item's text
// wherever the heap put it, and each first touch would wait for memory. A walk
// in index order asks for the text of the item this many places ahead, so that
// it has arrived by the time the walk gets there.
constexpr qsizetype kPrefetchAhead = 24;

inline void prefetchMemory(const void* at) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}

// Starts loading the text of item i of list, if it has one.
inline void prefetchText(const QStringList& list, qsizetype i) {
    if (i < list.size())
        prefetchMemory(list.at(i).constData());
}

} // namespace calvex
