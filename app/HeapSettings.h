#pragma once

#include <QString>

namespace calvex {

// Sets the heap up for worklists of 100,000 files, before anything is
// allocated. Call it first thing in main().
void setHeapForLargeWorklists();

// How long freed memory stays with the program before it goes back to the
// system, where mimalloc serves the heap.
constexpr long kKeepFreedMemoryMs = 10000;

// Beyond this many items a worklist's strings and tables take hundreds of
// megabytes, and memory kept ten seconds after each step piles up from one
// step to the next (at a million files, 750 MB resident after choosing a
// journal instead of 600, and 70 MB more at that step's peak): freed memory
// then goes back to the system after kKeepFreedMemoryLargeMs instead.
constexpr qsizetype kLargeWorklistItems = 300000;
constexpr long kKeepFreedMemoryLargeMs = 100;

// Sets how long freed memory is kept for a worklist of this many items, each
// time a worklist is made: briefly beyond kLargeWorklistItems, otherwise
// kKeepFreedMemoryMs.
void setHeapForWorklist(qsizetype items);

// Hands the memory that is free now back to the system at once, whatever the
// delay above. Called where a large piece of work has let its tables go and
// is about to ask for large blocks of another kind (a sort's keys, say),
// which memory kept for small strings could not serve.
void releaseFreedMemory();

// True when mimalloc serves malloc and new in this process.
bool heapIsMimalloc();

// Which heap serves the program, for reports: "mimalloc 2.0.9" or "the C
// library's".
QString heapName();

} // namespace calvex
