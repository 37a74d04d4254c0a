#pragma once

#include "journal/JournalWriter.h"
#include "platform/Cancellation.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/fast/WorkBeside.h"
#include "rename/NameRules.h"
#include "rename/RenamePlan.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

namespace calvex {

// What a Rename run is given, as one value that the run owns from then on.
struct RenameInput {
    // The worklist the run was confirmed with. The run updates its fullPaths
    // for every file renamed (see RenameRun::worklist) and only reads the
    // other lists.
    Worklist worklist;
    // For a worklist read from a journal: what is known of the file that
    // each item's line renamed. An item whose path now leads to another file
    // is left alone. Empty for a worklist of dropped files.
    std::vector<FileIdentity> expectedIds;
    // The identity of each folder when the worklist was made (an unknown one,
    // all zero, for a folder that could not be read then). A folder that is
    // another one by now, or was unknown, has its items refused; a folder
    // missing from the table (every folder, when it is empty) is taken as it
    // is when the run opens it.
    QHash<QString, FolderIdentity> folderIds;
    // The paths the preview just before the run built; the plan takes them
    // over when they were built from this very worklist, as the token they
    // keep of it tells (RunPaths::builtFrom).
    std::optional<RunPaths> previewPaths;
};

// One Rename run after the user has confirmed it: creates the journal, renames
// each item whose proposed name differs, in the order of its plan (see
// RenamePlan), and collects one status line per item dealt with, when its last
// rename is done or has failed. Every failure is put to the user through the
// desktop's Yes/No prompt; Yes cancels the run. A failure that repeats from
// item to item in one folder may be answered No to All, and is then counted
// rather than asked about.
//
// Each item's journal line is on disk before its first rename (see
// JournalWriter), so that no rename is ever missing from the journal, whenever
// the run is killed or the power goes; a line whose write fails is not
// followed by its rename. The journal holds one line per item dealt with, in
// index order, whatever order the renames ran in: at the end of the run, the
// lines of the items it never dealt with (a cancel) are cut off again. The
// identity of the file each line renames goes to the journal's companion with
// it, so that a restore acts on that file only.
//
// An item that opens a cycle, or whose name changes in letter case alone on
// a file system that ignores case, is renamed twice, through a temporary name
// that is recorded beside the journal before the file takes it
// (TemporaryName.h): its journal line stays the one line of the item, and a
// run killed between the two hops still tells where the file is. A run
// cancelled inside a cycle undoes the renames of that cycle, so that no file
// keeps a temporary name; where that cannot be done, the status line and a
// message say where the file is.
class RenameRun {
public:
    RenameRun(FileSystem& files, Desktop& desktop, RenameInput input)
        : m_files(files), m_desktop(desktop), m_work(std::move(input.worklist)),
          m_expectedIds(std::move(input.expectedIds)), m_folderIds(std::move(input.folderIds)),
          m_journal(files), m_cancellation(desktop, cancelQuestion()),
          m_previewPaths(std::move(input.previewPaths)) {}
    ~RenameRun();
    RenameRun(const RenameRun&) = delete;
    RenameRun& operator=(const RenameRun&) = delete;

    static QString markerOk() { return QStringLiteral("[  OK  ] "); }
    static QString markerError() { return QStringLiteral("[Error ] "); }
    static QString markerSame() { return QStringLiteral("[      ] "); }

    // Creates the journal in folder, named after `when`, and writes line 1.
    // Returns false when the user cancelled.
    bool start(const QString& folder, const QDateTime& when);
    // Deals with the items from 0 to the last index, counting with itemIndex:
    // makes the plan, then for each of its steps reports the item (where a
    // cancel stops the run), makes sure the item's journal line is written,
    // and renames the file, which records the item's status; at the end, or
    // on a cancel, winds up (windUp). Returns false when the user cancelled.
    bool renameItems(qint32& itemIndex);
    // Says how many failures went on unasked after a No to All, then closes
    // the journal. Returns false when the user cancelled at a failure.
    bool finish();

    // After the run: shows a failure as the run shows its own, with its
    // question; the run is over, so either answer only closes the prompt.
    void showFailure(const Failure& failure) { askCancel(failure); }
    // A cancel requested here stops the run before its next item, as a Yes
    // at a failure does.
    Cancellation& cancellation() { return m_cancellation; }

    const QStringList& statusLines() const { return m_status; }
    QString journalPath() const { return m_journal.path(); }
    // The worklist as the run left it: its fullPaths say where each file is.
    const Worklist& worklist() const { return m_work; }

    // Journal lines written ahead of their renames, synced together.
    static constexpr int kLinesAhead = kJournalLinesAhead;

private:
    // Asks whether to cancel after failure; true means Yes.
    bool askCancel(const Failure& failure);
    // askCancel for a failure of item i's rename: the same failure in the
    // same folder may be answered No to All (see Cancellation).
    bool askCancelFor(qint32 i, const Failure& failure);
    // One message at the end: the failures that No to All left unasked.
    void tellNotAsked();
    // Checks a restore's files (identifyFiles), makes the run's plan and starts
    // reading the identities of a run's files (startIdentifying). False when
    // a cancel came while the files were checked: nothing is renamed.
    bool makePlan();
    // Once the steps are taken: the identities are no longer read and the
    // plan is let go.
    void dropPlan();
    // Reads the identity of each file to be renamed, for its journal line; an
    // item read from a journal whose path now leads to another file is
    // returned as refused, with the reason. A Cancel meanwhile is requested on the run.
    QHash<qint32, Failure> identifyFiles();
    // A run of dropped files reads the identities of its files on a thread
    // of its own, in index order, while the renames go on: each file is read
    // before its journal line is written.
    void startIdentifying();
    void awaitIdentities(qint32 items);
    void stopIdentifying();
    // Makes sure the journal holds the lines of the items up to i, writing
    // the lines of the next items ahead in synced batches; after a batch that
    // failed, its lines are written one by one, each with its own failure.
    // False when the user cancelled at such a failure.
    bool writeLinesThrough(qint32 i);
    // The item's status line; the item counts as dealt with.
    void done(qint32 i, const QString& marker);
    // At the end of the run: the lines of items the run never dealt with are
    // cut off, so that the journal holds the lines of the items dealt with
    // alone, in index order.
    void settleJournal();
    QString firstFreeTemporary(qint32 i) const;
    // A failure to write the journal, naming the journal and the item whose
    // line it was (-1: none, as for line 1).
    Failure journalFailure(Failure failure, qint32 item) const;

    // The name item i's journal line gives it (journalNewName).
    const QString& lineNewName(qint32 i) const;
    // Writes an item's line (folder, proposed name, name before the run) on
    // its own, with the identity of its file.
    Outcome writeItemLine(qint32 i);

    // Renames item i's file from one name to another inside the item's
    // folder, through the folder's handle: opened once, at the first rename
    // in it, after checking that it is still the folder the worklist was made
    // with. A folder that fails so fails every rename in it; its failure is
    // put to the user once (see askCancelAfterRename).
    Outcome renameInFolder(qint32 i, const QString& from, const QString& to);
    // askCancelFor the failure of the last renameInFolder, except one that
    // the user was told of already (a folder that changed): that one goes on.
    bool askCancelAfterRename(qint32 i, const Failure& failure);
    // The name of item i's file in its folder, from a path in that folder:
    // mostly the item's own name, shared rather than cut out again.
    QString nameIn(qint32 i, const QString& path) const {
        const qsizetype folder = m_work.folders().at(i).size();
        const QString& name = m_work.names().at(i);
        if (path.size() == folder + name.size() && QStringView(path).sliced(folder) == name)
            return name;
        return path.mid(folder);
    }
    void closeFolders();

    // True for a change of letter case alone in a folder whose file system
    // has shown that it ignores case: such a rename takes two hops.
    bool hopsThroughTemporary(qint32 i) const;

    // Reports item i between two items; false once a cancel was requested.
    bool goOnWith(WorkReport& report, qint32 i);
    // The steps of the plan; each returns false when the user cancelled.
    // takeStep leaves alone an item whose line could not be written, and
    // takes the others' steps by their kind.
    bool takeStep(const PlanStep& step);
    // A duplicate is renamed once the item first given its name failed to
    // take it; until then it is refused.
    bool renameDuplicate(qint32 i);
    bool renameRefused(qint32 i);
    // Item i's file bears its proposed name now.
    bool holdsItsName(qint32 i) const;
    // The first and the last hop of a cycle: the renames between them are
    // undone on a cancel (windUp).
    bool openCycle(qint32 i);
    bool closeCycle(qint32 i);
    bool renameOnce(qint32 i, const Failure* refused);
    bool hopThroughTemporary(qint32 i);
    bool moveToTemporary(qint32 i);
    bool moveFromTemporary(qint32 i);
    // Puts a file that still bears its temporary name back under its own name
    // where that is free. True when it moved.
    bool putBack(qint32 i);
    // After a cancel: undoes the renames of the cycle under way, then puts
    // every file that bears a temporary name back, and says where each file
    // is that could not be put back.
    void windUp();

    // What the run asks after a failure's text: whether to cancel it.
    static QString cancelQuestion();

    FileSystem& m_files;
    Desktop& m_desktop;
    Worklist m_work;
    const std::vector<FileIdentity> m_expectedIds;
    const QHash<QString, FolderIdentity> m_folderIds;
    JournalWriter m_journal;
    Cancellation m_cancellation;
    QStringList m_status;
    std::optional<RenamePlan> m_plan;    // while the run takes its steps
    std::vector<FileIdentity> m_ids;     // the identity of each item's file, where known
    std::atomic<qint32> m_identified{0}; // the items whose files were read, in index order
    bool m_checkedAhead = false;         // the files were read before the plan (a restore)
    // What became of each item: its line is in the journal, or its write
    // failed and the item goes without; it was dealt with (has its status).
    enum ItemState : quint8 { kLineWritten = 1, kLineMissing = 2, kDone = 4 };
    std::vector<quint8> m_state;
    qint32 m_nextLine = 0;     // the first item whose line is not written yet
    int m_linesOnTheirOwn = 0; // lines left to write one by one, after a batch that failed
    // Where each batch of lines begins, by its first item, to cut back to.
    struct LinesFrom {
        qint32 item;
        JournalWriter::Mark mark;
    };
    std::vector<LinesFrom> m_linesFrom;
    QSet<QString> m_foldersIgnoringCase;
    QSet<qint32> m_takenByDuplicate;    // items whose name a duplicate of theirs took
    QHash<qint32, QString> m_temporary; // item -> temporary name it bears now
    // The renames done inside the cycle under way, to undo them on a cancel.
    struct CycleMove {
        qint32 item;
        QString from;
        qsizetype statusIndex;
    };
    qint32 m_cycleItem = -1; // the item that opened the cycle under way
    std::vector<CycleMove> m_cycleMoves;
    std::optional<RunPaths> m_previewPaths;
    // The folders opened for renames; a folder that cannot be renamed in has
    // no handle (-1) and the failure that says why.
    struct OpenFolder {
        FolderHandle handle = -1;
        std::optional<Failure> failure;
        bool reported = false;
    };
    QHash<QString, OpenFolder> m_openFolders;
    // The folder renamed in last and its entry: valid until the table changes.
    QString m_lastFolder;
    OpenFolder* m_lastOpen = nullptr;
    int m_handlesOpen = 0;
    bool m_failureReported = false; // the last renameInFolder failed as before
    // Handles kept open at once: a run through many folders closes them and
    // opens each again, checked again, when it comes back to it.
    static constexpr int kFoldersOpen = 64;
    // Reads the identities of the files (startIdentifying). Last, so that it
    // ends before the members it writes go.
    WorkBeside m_identifier;
};

} // namespace calvex
