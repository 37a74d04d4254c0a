#pragma once

#include "platform/FileSystem.h"
#include "platform/fast/PathTable.h"
#include "rename/Worklist.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace calvex {

class FolderListings;

// One step of a planned Rename run, for one item.
struct PlanStep {
    enum class Kind : quint8 {
        Same,          // the proposed name is the current one: nothing to do
        Refused,       // the proposed name cannot be used; never attempted
        Duplicate,     // an earlier item is given the same name; tried only if that one fails
        Move,          // one rename to the proposed name
        ToTemporary,   // the first hop of a cycle: away to a temporary name
        FromTemporary, // the last hop of a cycle: from the temporary name to the proposal
    };
    Kind kind;
    qint32 item;
};

// The paths a run starts from and aims at, and what it does with each item:
// the first item proposed a name keeps it, an unchanged item keeps its own.
// Paths are found by hash on the run's own strings (shallow copies, so they
// stay put while the run updates the worklist); no path string is built. A
// current path is read as its folder and name, not from the list of full
// paths, which the run then writes on its own: each path it replaces is let
// go at once instead of being kept to the end of the run.
class RunPaths {
public:
    enum class Role : quint8 { Same, Refused, Duplicate, Moving };

    RunPaths() = default;
    // Items in `refused` are refused for the reason given there, whatever
    // their names.
    RunPaths(const Worklist& worklist, qint32 count,
             const QHash<qint32, Failure>* refused = nullptr);

    Role role(qint32 i) const { return m_role[size_t(i)]; }
    // The path a moving item aims at.
    JoinedPath targetOf(qint32 i) const {
        JoinedPath path = JoinedPath::parts(m_folders.at(i), m_newNames.at(i));
        path.hash = m_targetHash[size_t(i)];
        return path;
    }
    // The moving item renamed away from path, or -1.
    qint32 renamedAwayFrom(const JoinedPath& path) const;
    // Starts loading what renamedAwayFrom(targetOf(i)) reads, some items ahead.
    void prefetchTarget(qint32 i) const { m_current.prefetch(m_targetHash[size_t(i)]); }
    // True when an item starts from path or aims at it.
    bool uses(const JoinedPath& path) const;
    // True when the paths were built from this very worklist, as it is now
    // (the same count, and the token it gave them: see Worklist::Token).
    bool builtFrom(const Worklist& worklist, qint32 count) const;

    // Why a Refused or Duplicate item fails.
    QHash<qint32, Failure> failures;
    // A Duplicate item -> the moving item first given its name. The name is
    // free for the duplicate again when that item's rename fails.
    QHash<qint32, qint32> duplicateOf;

private:
    JoinedPath currentOf(qint32 i) const {
        if (!m_otherPaths.isEmpty()) {
            if (const auto other = m_otherPaths.constFind(i); other != m_otherPaths.cend())
                return JoinedPath::parts(other.value());
        }
        return JoinedPath::parts(m_folders.at(i), m_names.at(i));
    }
    // An unchanged item holds its current path, a moving one its target.
    JoinedPath heldBy(qint32 i) const {
        return m_role[size_t(i)] == Role::Same
                   ? currentOf(i)
                   : JoinedPath::parts(m_folders.at(i), m_newNames.at(i));
    }

    QStringList m_folders, m_names, m_newNames;
    // The token of the worklist the paths were built from.
    Worklist::Token m_builtFrom;
    // An item whose full path is not its folder and name joined -> that path.
    QHash<qint32, QString> m_otherPaths;
    std::vector<Role> m_role;
    std::vector<size_t> m_targetHash; // of the path each item holds at the end, hashed once
    PathTable m_current;              // path -> moving item renamed away from it
    PathTable m_target;               // path -> first item that holds it at the end
};

// The order of one run. An item whose proposed name is the current name of
// another item that is renamed in the same run comes after that item, so that
// a renumbering (a chain) never meets a name that is only freed later. A cycle
// (a swap, say) is opened by moving its first item to a temporary name in the
// same folder, renaming the others, then moving it on to its proposal. Items
// that depend on nothing keep index order. Names are compared exactly, as the
// file system compares them.
struct RenamePlan {
    std::vector<PlanStep> steps;
    // Every full path the run starts from or aims at, so that a temporary
    // name can stay clear of all of them; why each Refused or Duplicate step
    // fails, and which item each Duplicate waits on.
    RunPaths paths;

    bool usesPath(const QString& path) const { return paths.uses(JoinedPath(path)); }
};

// The paths of the preview that comes just before a run are taken over when
// they were built from the same, unchanged lists (see RunPaths::builtFrom)
// and no item is refused for a reason the preview did not know.
RenamePlan planRename(const Worklist& worklist, RunPaths* previewPaths = nullptr,
                      const QHash<qint32, Failure>* refused = nullptr);

// Why the proposed name of each item will fail in a Rename run, one text per
// item 0..count-1 (empty where it will not): a name no file can bear, a name
// an earlier item of the run is given in the same folder, or a name held on
// disk by a file that is not renamed away in the run. Where a folder ignores
// letter case (asked once per folder), names that differ only in case count as
// one, as the file system will count them. Each item whose name changes costs
// at most one existence check. A folder with many names to check is listed
// once; where listings holds that folder's listing, made by the same action
// with nothing renamed since, it stands in for a new one.
QStringList proposalConflicts(const Worklist& worklist, qint32 count, FileSystem& files,
                              RunPaths* keepPaths = nullptr, FolderListings* listings = nullptr);

} // namespace calvex
