#pragma once

#include "journal/JournalWriter.h"
#include "journal/RenamePlan.h"
#include "platform/Platform.h"

#include <QHash>
#include <QStringList>

namespace calvex {

// The worklist as the rename run sees it: FullPaths is updated for every file
// renamed, the other arrays are only read.
struct RenameWorklist {
    QStringList& fullPaths;
    const QStringList& folders;
    const QStringList& names;
    const QStringList& newNames;
    qint32 lastIndex;
};

// Why a proposed name may not be used, or an empty text when it may: a
// journal can be edited by hand, and a rename must never leave the folder.
QString refusedNameReason(const QString& name);

// One Rename run after the user has confirmed it: creates the journal, renames
// each item whose proposed name differs, in the order of its plan (see
// RenamePlan), and collects one status line per item dealt with, when its last
// rename is done or has failed. Every failure is put to the user through the
// platform's Yes/No prompt; Yes cancels the run.
//
// Each rename's journal line is written before the rename, so that no rename
// is ever missing from the journal; a line whose write fails is not followed
// by its rename, and the line of an item whose run is cancelled is cut off.
//
// An item that opens a cycle is renamed twice, and each hop has its line: the
// line of the hop to the temporary name (temporary name, name before the run),
// and later the line of the hop on (proposed name, temporary name). The reader
// joins the second to the first, so a finished run reads as one line per item,
// and a run killed between the two hops still tells where the file is. Line 1
// keeps the last index of the worklist.
class RenameRun {
public:
    RenameRun(Platform& platform, RenameWorklist work)
        : m_platform(platform), m_work(work), m_journal(platform) {}

    static QString markerOk() { return QStringLiteral("[  OK  ] "); }
    static QString markerError() { return QStringLiteral("[Error ] "); }
    static QString markerSame() { return QStringLiteral("[      ] "); }

    // Creates the journal in folder, named after `when`, and writes line 1.
    // Returns false when the user cancelled.
    bool start(const QString& folder, const QDateTime& when);
    // Deals with the items from 0 to the last index, counting with itemIndex.
    // Returns false when the user cancelled.
    bool renameItems(qint32& itemIndex);
    // Closes the journal. Returns false when the user cancelled at a failure.
    bool finish();

    // Asks whether to cancel after failure; true means Yes.
    bool askCancel(const Failure& failure);

    const QStringList& statusLines() const { return m_status; }
    QString journalPath() const { return m_journal.path(); }
    // The paths its preview built, taken over when they still fit the worklist.
    void usePreviewPaths(RunPaths* paths) { m_previewPaths = paths; }

private:
    // The steps of the plan; each returns false when the user cancelled.
    bool renameOnce(qint32 i, const Failure* refused);
    bool moveToTemporary(qint32 i, const RenamePlan& plan);
    bool moveFromTemporary(qint32 i);
    // Puts a file that still bears its temporary name back under its own name
    // where that is free; the journal records the hop. True when it moved.
    bool putBack(qint32 i);
    void putBackAll();

    Platform& m_platform;
    RenameWorklist m_work;
    JournalWriter m_journal;
    QStringList m_status;
    QHash<qint32, QString> m_temporary; // item -> temporary name it bears now
    RunPaths* m_previewPaths = nullptr;
};

} // namespace calvex
