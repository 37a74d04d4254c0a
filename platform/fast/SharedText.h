#pragma once

#include <QString>
#include <QStringView>

namespace calvex {

// Comparing texts that are mostly one string, shared.
//
// Why: the items of one folder share the folder's string (a drop, a journal
// read, a worklist made from its parts), and the walks over them compare each
// item's folder with the one before: where both are the one string, the
// answer needs no look at the text. What it bought: see "What each speed-up
// bought" in docs/performance.md (shared texts compared by their string).
//
// Every such check goes through these three; no other code compares the
// addresses of texts.

// Equal texts; where a and b are the one string, found without reading it.
inline bool sameText(const QString& a, const QString& b) {
    return a.isSharedWith(b) || a == b;
}

// a and b are the one string (one is a copy of the other, sharing its text):
// putting one in the other's place would change nothing.
inline bool sharesText(const QString& a, const QString& b) {
    return a.isSharedWith(b);
}

// Two views of the very same units (not only equal ones): what was worked out
// for one holds for the other.
inline bool sameView(QStringView a, QStringView b) {
    return a.data() == b.data() && a.size() == b.size();
}

} // namespace calvex
