#pragma once

#include <QString>

namespace calvex {

// Sets the heap up for worklists of 100,000 files, before anything is
// allocated. Call it first thing in main().
void setHeapForLargeWorklists();

// How long freed memory stays with the program before it goes back to the
// system, where mimalloc serves the heap.
constexpr long kKeepFreedMemoryMs = 10000;

// True when mimalloc serves malloc and new in this process.
bool heapIsMimalloc();

// Which heap serves the program, for reports: "mimalloc 2.0.9" or "the C
// library's".
QString heapName();

} // namespace calvex
