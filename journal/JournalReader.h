#pragma once

#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "rename/Worklist.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace calvex {

class FolderListings;

// A journal as read back for Restore: the count of line 1 and the items read
// whole. Field 2 (the name the run gave) and field 3 (the name before it) are
// kept as they stand in the file; the caller exchanges them.
struct JournalContents {
    bool countRead = false; // line 1 held a usable count
    qint64 announced = -1;  // the last index that line 1 announces
    QStringList folders;    // field 1 of each whole item
    QStringList givenNames; // field 2
    QStringList priorNames; // field 3
    // What is known of the file each item's line renamed: from the journal's
    // companion (IdentityFile.h), or the inode number that journals of an
    // earlier layout put at the end of the line; unknown where neither tells.
    std::vector<FileIdentity> fileIds;
    // The journal ends, at the end of a whole line, before the items that
    // line 1 announces: the journal of a run that was cancelled or stopped.
    // Its items are read whole and can be restored.
    bool endsEarly = false;
    // Lines (not blank) that follow the items line 1 announces, and the last
    // hops of their cycles: line 1 was edited, or the file was put together
    // from others. They are not read.
    qint64 unreadLines = 0;
    // The items that would be renamed back although nothing tells that the
    // file under the name their run gave is the file that run renamed: the
    // journal's companion is missing, cannot be read, or does not describe
    // them. How many, the first of them, and why, in words for the user.
    qsizetype unchecked = 0;
    qsizetype firstUnchecked = -1;
    QString uncheckedWhy;
    // True for an item that can be restored by its names alone.
    bool isUnchecked(qsizetype i) const {
        return givenNames.at(i) != priorNames.at(i) && !fileIds[size_t(i)].known();
    }
    qsizetype items() const { return folders.size(); }
};

// A folder read from a journal as the file system reads it now (links in it
// resolved, say), or the folder itself.
using FolderResolution = std::function<QString(const QString& folder)>;

// The worklist that undoes the run journal describes: each item under the
// name its run gave it, proposed the name it had before, in its folder as
// resolveFolder gives it (asked once for each run of items in one folder,
// whose items then share one string; folders are taken as read without it).
// foldersChanged, when given, is set when any folder resolved to another.
Worklist restoreWorklist(const JournalContents& journal, const FolderResolution& resolveFolder = {},
                         bool* foldersChanged = nullptr);

// Answers whether something bears path, and its file number (0 if unknown).
using FileLookup = std::function<bool(const QString& path, quint64& id)>;

// Reads the journal at path. The temporary names the run's files passed come
// from the hop file beside it (TemporaryName.h), or, in journals of an earlier
// layout, from a second line of the item; its file is then expected under the
// name where it is found (the last one, or the temporary one when the run was
// killed between the two hops). An item whose file's identity is known is
// expected where that file is: under the name the run gave, or, when the
// rename never happened or was undone since, under its name from before, and
// then it is read as an item that keeps its name. A file under one of these
// names that is not the run's file is never taken for it. A journal that ends before
// its announced items at the end of a whole line (a cancelled or
// stopped run) is read as such (endsEarly); one that ends inside a line (a
// damaged file), or holds an item whose folder or names cannot be used, fails
// after the items read whole; its failure says how many were read and names
// the bad line.
// Memory grows with the file, never with the count on line 1. Reading
// reports its progress; stopped by the user, it fails with ECANCELED.
// Files are looked up through finder when one is given (its listings then
// serve later look-ups of the same folders), else through a finder of its own.
// The identities come from the journal's companion where it lies beside it.
Outcome readJournal(FileSystem& files, Desktop& desktop, const QString& path, JournalContents& out,
                    FolderListings* finder = nullptr);
// The same for a journal's bytes already in memory, with its companion's
// (identityBytes, empty where it has none) and its hop file's (hopBytes); path
// only names it in failures,
// and lookup tells where a file is found, by its inode number alone.
Outcome readJournalBytes(QByteArray bytes, const QString& path, JournalContents& out,
                         const FileLookup& lookup, Progress* progress = nullptr,
                         const QByteArray& identityBytes = {}, const QByteArray& hopBytes = {});

} // namespace calvex
