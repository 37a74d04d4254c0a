#pragma once

#include "platform/Platform.h"

#include <QStringList>

#include <functional>

namespace calvex {

// A journal as read back for Restore: the count of line 1 and the items read
// whole. Field 2 (the name the run gave) and field 3 (the name before it) are
// kept as they stand in the file; the caller exchanges them.
struct JournalContents {
    bool countRead = false; // line 1 held a usable count
    qint64 announced = -1;  // the last index that line 1 announces
    QStringList folders;    // field 1 of each whole item
    QStringList givenNames; // field 2
    QStringList priorNames; // field 3
    qsizetype items() const { return folders.size(); }
};

// Reads the journal at path. The two lines of an item that went through a
// temporary name are read as one item; its file is then expected under the
// name where it is found (the last one, or the temporary one when the run was
// killed between the two). A journal that ends before its announced items
// (a cancelled or interrupted run, or a damaged file) fails after the items
// read whole; its failure says how many were read. Memory grows with the file,
// never with the count on line 1.
Outcome readJournal(Platform& platform, const QString& path, JournalContents& out);
// The same for a journal's bytes already in memory; path only names it in
// failures, and exists answers where a file is found.
Outcome readJournalBytes(QByteArray bytes, const QString& path, JournalContents& out,
                         const std::function<bool(const QString&)>& exists);

} // namespace calvex
