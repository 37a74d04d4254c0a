#pragma once

#include "journal/JournalWriter.h"
#include "platform/Platform.h"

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
// each item whose proposed name differs, and collects one status line per
// item dealt with. Every failure is put to the user through the platform's
// Yes/No prompt; Yes cancels the run.
//
// Each item's journal line is written before its rename, so that no rename
// is ever missing from the journal; a line whose write fails is not followed
// by its rename, and the line of an item whose run is cancelled is cut off.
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

private:
    Platform& m_platform;
    RenameWorklist m_work;
    JournalWriter m_journal;
    QStringList m_status;
};

} // namespace calvex
