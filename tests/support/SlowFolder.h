#pragma once

#include <QByteArray>

#include <atomic>

namespace calvex::test {

// A folder whose entries are read slowly, as on a share across a slow
// network: every entry that readdir hands out of it, to any code of this
// process, comes after the delay. Linking SlowFolder.cpp into a test puts the
// delay in place of readdir's own (the test's definition is found before the
// C library's); it is off until slowFolder is set.
struct SlowFolder {
    // The folder (its absolute path, no "/" at the end) and the delay of
    // each of its entries; an empty path turns the delay off.
    static void set(const QByteArray& folder, int delayMs);
    // Entries handed out of the folder since set.
    static std::atomic<int> entriesRead;
};

} // namespace calvex::test
