#pragma once

#include "platform/Platform.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace calvex {

// One step of a planned Rename run, for one item.
struct PlanStep {
    enum class Kind : quint8 {
        Same,          // the proposed name is the current one: nothing to do
        Refused,       // the proposed name cannot be used; never attempted
        Duplicate,     // an earlier item is given the same name; never attempted
        Move,          // one rename to the proposed name
        ToTemporary,   // the first hop of a cycle: away to a temporary name
        FromTemporary, // the last hop of a cycle: from the temporary name to the proposal
    };
    Kind kind;
    qint32 item;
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
    // Why a Refused or Duplicate step fails.
    QHash<qint32, Failure> failures;
    // Every full path the run starts from or aims at, so that a temporary
    // name can stay clear of all of them.
    QHash<QString, qint32> current; // path -> item renamed away from it
    QHash<QString, qint32> target;  // path -> first item proposed it

    bool usesPath(const QString& path) const {
        return current.contains(path) || target.contains(path);
    }
};

RenamePlan planRename(const QStringList& fullPaths, const QStringList& folders,
                      const QStringList& names, const QStringList& newNames, qint32 lastIndex);

// Temporary names show the name the file had, so that a person can tell which
// file it is even when a run was killed before it moved the file on:
// ".calvex-tmp-<n>-<name>", cut at a character to fit 255 bytes.
QString temporaryName(const QString& original, int n);
bool isTemporaryName(const QString& name);

// Why the proposed name of each item will fail in a Rename run, one text per
// item 0..count-1 (empty where it will not): a name no file can bear, a name
// an earlier item of the run is given in the same folder, or a name held on
// disk by a file that is not renamed away in the run. Each item whose name
// changes costs at most one existence check.
QStringList proposalConflicts(const QStringList& fullPaths, const QStringList& folders,
                              const QStringList& names, const QStringList& newNames, qint32 count,
                              Platform& platform);

} // namespace calvex
