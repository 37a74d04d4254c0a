#pragma once

namespace calvex {

// Sets the C library's heap up for worklists of 100,000 files, before anything
// is allocated. Call it first thing in main().
void setHeapForLargeWorklists();

} // namespace calvex
