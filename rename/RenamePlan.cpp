#include "rename/RenamePlan.h"

#include <QCoreApplication>

#include "platform/PathEncoding.h"
#include "platform/fast/FolderListings.h"
#include "platform/fast/Prefetch.h"
#include "rename/NameRules.h"

#include <cerrno>

namespace calvex {

namespace {

using Role = RunPaths::Role;

PlanStep::Kind stepKind(Role role) {
    switch (role) {
    case Role::Same:
        return PlanStep::Kind::Same;
    case Role::Refused:
        return PlanStep::Kind::Refused;
    case Role::Duplicate:
        return PlanStep::Kind::Duplicate;
    case Role::Moving:
        break;
    }
    return PlanStep::Kind::Move;
}

} // namespace

RunPaths::RunPaths(const Worklist& worklist, qint32 count, const QHash<qint32, Failure>* refused)
    : m_folders(worklist.folders()), m_names(worklist.names()), m_newNames(worklist.newNames()),
      m_builtFrom(worklist.token()), m_role(size_t(qMax<qint32>(count, 0))),
      m_targetHash(m_role.size()), m_current(count), m_target(count) {
    const QStringList& fullPaths = worklist.fullPaths();
    const QStringList& folders = worklist.folders();
    const QStringList& names = worklist.names();
    const QStringList& newNames = worklist.newNames();
    // First every item's texts are read, in order, and hashed; then the
    // tables are filled, each slot asked for some items ahead.
    std::vector<size_t> currentHash(m_role.size());
    const TextsAhead texts(fullPaths, names, newNames);
    for (qint32 i = 0; i < count; ++i) {
        texts.at(i);
        const QString& newName = newNames.at(i);
        const QString& path = fullPaths.at(i);
        currentHash[i] = JoinedPath(path).hash;
        if (i >= folders.size() || path.size() != folders.at(i).size() + names.at(i).size() ||
            !path.startsWith(folders.at(i)) || !path.endsWith(names.at(i)))
            m_otherPaths.insert(i, path);
        if (newName == names.at(i)) {
            m_role[i] = Role::Same;
            m_targetHash[i] = currentHash[i];
            continue;
        }
        if (const QString reason = refusedNameReason(newName); !reason.isEmpty()) {
            m_role[i] = Role::Refused;
            failures.insert(i, Failure{EINVAL, reason});
            continue;
        }
        if (refused) {
            if (const auto why = refused->constFind(i); why != refused->cend()) {
                m_role[i] = Role::Refused;
                failures.insert(i, why.value());
                continue;
            }
        }
        m_role[i] = Role::Moving;
        m_targetHash[i] = JoinedPath(folders.at(i), newName).hash;
    }

    const auto current = [this](qint32 k) { return currentOf(k); };
    const auto held = [this](qint32 k) { return heldBy(k); };
    for (qint32 i = 0; i < count; ++i) {
        m_target.prefetchAhead(m_targetHash, size_t(i));
        m_current.prefetchAhead(currentHash, size_t(i));
        switch (m_role[i]) {
        case Role::Same: {
            JoinedPath path = JoinedPath::parts(fullPaths.at(i));
            path.hash = currentHash[i];
            m_target.insert(path, i, held);
            continue;
        }
        case Role::Refused:
        case Role::Duplicate:
            continue;
        case Role::Moving:
            break;
        }
        JoinedPath path = JoinedPath::parts(fullPaths.at(i));
        path.hash = currentHash[i];
        // A file that an earlier item renames already (a journal may name
        // one file twice) is refused here, where the preview shows it too:
        // its second rename would meet the file gone.
        if (const qint32 first = m_current.find(path, current); first >= 0) {
            m_role[i] = Role::Refused;
            failures.insert(
                i, Failure{EEXIST, QCoreApplication::translate("calvex::RenamePlan",
                                                               "An earlier item of this run "
                                                               "renames the same file: %1")
                                       .arg(fullPaths.at(i))});
            continue;
        }
        const JoinedPath target = targetOf(i);
        if (const qint32 at = m_target.insert(target, i, held); at >= 0) {
            const bool keeps = m_role[at] == Role::Same;
            m_role[i] = Role::Duplicate;
            if (!keeps)
                duplicateOf.insert(i, at);
            failures.insert(
                i, Failure{EEXIST,
                           keeps ? QCoreApplication::translate("calvex::RenamePlan",
                                                               "The name is kept by a file of this "
                                                               "run that is not renamed: %1")
                                       .arg(target.toString())
                                 : QCoreApplication::translate("calvex::RenamePlan",
                                                               "An earlier item of this run is "
                                                               "given the same name: %1")
                                       .arg(target.toString())});
            continue;
        }
        m_current.insert(path, i, current);
    }
}

qint32 RunPaths::renamedAwayFrom(const JoinedPath& path) const {
    return m_current.find(path, [this](qint32 k) { return currentOf(k); });
}

bool RunPaths::builtFrom(const Worklist& worklist, qint32 count) const {
    return count == qint32(m_role.size()) && m_builtFrom == worklist.token();
}

bool RunPaths::uses(const JoinedPath& path) const {
    return renamedAwayFrom(path) >= 0 ||
           m_target.find(path, [this](qint32 k) { return heldBy(k); }) >= 0;
}

RenamePlan planRename(const Worklist& worklist, RunPaths* previewPaths,
                      const QHash<qint32, Failure>* refused) {
    const qint32 n = qMax(worklist.count(), 0);
    const bool takeOver =
        previewPaths && (!refused || refused->isEmpty()) && previewPaths->builtFrom(worklist, n);
    RunPaths paths = takeOver ? std::move(*previewPaths) : RunPaths(worklist, n, refused);

    // Each moving item waits for at most one other: the moving item whose
    // current path it aims at. Targets are unique and so are current paths,
    // so the waits form separate chains and cycles.
    std::vector<qint32> waitsFor(n, -1);
    for (qint32 i = 0; i < n; ++i) {
        if (paths.role(i) != Role::Moving)
            continue;
        const qint32 holder = paths.renamedAwayFrom(paths.targetOf(i));
        if (holder != i)
            waitsFor[i] = holder;
    }

    RenamePlan plan;
    plan.steps.reserve(n + 8);
    enum : quint8 { Fresh, OnPath, Done };
    std::vector<quint8> state(n, Fresh);
    std::vector<qint32> path;
    for (qint32 s = 0; s < n; ++s) {
        if (state[s] != Fresh)
            continue;
        if (paths.role(s) != Role::Moving) {
            plan.steps.push_back({stepKind(paths.role(s)), s});
            state[s] = Done;
            continue;
        }
        // Follow the waits down to a free name, or round to s again.
        path.clear();
        qint32 v = s;
        while (v >= 0 && state[v] == Fresh) {
            state[v] = OnPath;
            path.push_back(v);
            v = waitsFor[v];
        }
        if (v == s) {
            plan.steps.push_back({PlanStep::Kind::ToTemporary, s});
            for (qsizetype k = qsizetype(path.size()) - 1; k >= 1; --k)
                plan.steps.push_back({PlanStep::Kind::Move, path[k]});
            plan.steps.push_back({PlanStep::Kind::FromTemporary, s});
        } else {
            for (qsizetype k = qsizetype(path.size()) - 1; k >= 0; --k)
                plan.steps.push_back({PlanStep::Kind::Move, path[k]});
        }
        for (qint32 p : path)
            state[p] = Done;
    }
    plan.paths = std::move(paths);
    return plan;
}

namespace {

bool hasAsciiLetter(const QString& name) {
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
            return true;
    }
    return false;
}

// The steps of proposalConflicts, over what they share: the run's paths,
// the names to check on disk, and what each folder is known to do.
class ConflictCheck {
public:
    ConflictCheck(const Worklist& worklist, qint32 count, FileSystem& files,
                  FolderListings* listings)
        : m_folders(worklist.folders()), m_names(worklist.names()), m_newNames(worklist.newNames()),
          m_count(count), m_files(files), m_listings(listings), m_why(qMax<qint32>(count, 0)),
          m_paths(worklist, count) {}

    QStringList run(RunPaths* keepPaths) {
        pickNamesToCheck();
        listCrowdedFolders();
        checkOnDisk();
        // Where case is ignored, two spellings of one name given in the run meet.
        if (m_anyIgnoring)
            checkSpellingsInRun();
        if (keepPaths)
            *keepPaths = std::move(m_paths);
        return std::move(m_why);
    }

private:
    // Whether item i's folder ignores letter case (exFAT, FAT, SMB), asked of
    // the file system once per folder with the current name of one of its
    // items; there a name clashes with every spelling of itself.
    bool ignoresCase(qint32 i) {
        const QString& folder = m_folders.at(i);
        if (m_lastAsked && *m_lastAsked == folder)
            return m_lastIgnores;
        const auto at = m_ignoring.constFind(folder);
        if (at != m_ignoring.cend()) {
            m_lastAsked = &folder;
            return m_lastIgnores = at.value();
        }
        if (!hasAsciiLetter(m_names.at(i)))
            return false; // a later item of the folder may tell
        m_lastAsked = &folder;
        m_lastIgnores = m_files.ignoresCase(folder, m_names.at(i));
        m_ignoring.insert(folder, m_lastIgnores);
        return m_lastIgnores;
    }

    // Gives each item the failure the run's paths already tell (refused,
    // duplicate, too long), and keeps the others whose new name must be
    // looked for on disk.
    void pickNamesToCheck() {
        const TextsAhead texts(m_newNames, m_names);
        for (qint32 i = 0; i < m_count; ++i) {
            texts.at(i);
            if (const qint32 ahead = i + qint32(kPrefetchAhead);
                ahead < m_count && m_paths.role(ahead) == Role::Moving)
                m_paths.prefetchTarget(ahead);
            switch (m_paths.role(i)) {
            case Role::Same:
                continue;
            case Role::Refused:
            case Role::Duplicate:
                m_why[i] = m_paths.failures.value(i).description;
                continue;
            case Role::Moving:
                break;
            }
            const QString& newName = m_newNames.at(i);
            // Three bytes of UTF-8 at most per UTF-16 unit: only long names are measured.
            if (newName.size() * 3 > kMaxNameBytes && encodePath(newName).size() > kMaxNameBytes) {
                m_why[i] = QCoreApplication::translate("calvex::RenamePlan",
                                                       "A file name holds at most %1 bytes")
                               .arg(kMaxNameBytes);
                continue;
            }
            m_anyIgnoring = ignoresCase(i) || m_anyIgnoring;
            const qint32 holder = m_paths.renamedAwayFrom(m_paths.targetOf(i));
            if (holder >= 0 && holder != i)
                continue; // renamed away earlier in the same run
            m_toCheck.push_back(i);
            m_nameHash.push_back(JoinedPath(newName).hash);
        }
    }

    // A folder with many names to check is listed once: a name that does not
    // exist costs the file system a search of the whole folder each time.
    // Where case is ignored the listing is looked up by folded names.
    void listCrowdedFolders() {
        const QHash<QString, qsizetype> checksIn = FolderListings::itemsPerFolder(
            [&](qsizetype k) { return QStringView(m_folders.at(m_toCheck[size_t(k)])); },
            qsizetype(m_toCheck.size()));
        for (auto it = checksIn.cbegin(); it != checksIn.cend(); ++it) {
            if (it.value() < FolderListings::kListFrom)
                continue;
            const FolderNames* given = m_listings ? m_listings->listingOf(it.key()) : nullptr;
            FolderNames names;
            if (!given && !m_files.namesInFolder(it.key(), names))
                continue;
            if (m_ignoring.value(it.key())) {
                const FolderNames& from = given ? *given : names;
                FolderNames folded;
                for (qsizetype k = 0; k < from.size(); ++k)
                    folded.add(from.nameAt(k).toString().toCaseFolded());
                m_made.insert(it.key(), std::move(folded));
            } else if (given) {
                m_listed.insert(it.key(), given);
            } else {
                m_made.insert(it.key(), std::move(names));
            }
        }
        // Filled only now: the table may move its entries while it grows.
        for (auto it = m_made.cbegin(); it != m_made.cend(); ++it)
            m_listed.insert(it.key(), &it.value());
    }

    // Looks for each name kept to check, in its folder's listing where there
    // is one, otherwise on disk.
    void checkOnDisk() {
        const FolderNames* lastListed = nullptr;
        const QString* lastFolder = nullptr;
        bool lastFolderIgnores = false;
        for (size_t k = 0; k < m_toCheck.size(); ++k) {
            const qint32 i = m_toCheck[k];
            const QString& folder = m_folders.at(i);
            if (!lastFolder || *lastFolder != folder) {
                lastListed = m_listed.value(folder);
                lastFolder = &folder;
                lastFolderIgnores = m_ignoring.value(folder);
            }
            const QString& newName = m_newNames.at(i);
            if (lastFolderIgnores) {
                // A change of letter case alone meets only the file itself.
                if (newName.compare(m_names.at(i), Qt::CaseInsensitive) == 0)
                    continue;
                // The listing finds the candidates; the file system, whose own
                // folding of letters outside ASCII may differ, confirms them.
                const bool taken = (!lastListed || lastListed->contains(newName.toCaseFolded())) &&
                                   m_files.pathExists(folder + newName);
                if (taken)
                    m_why[i] = QCoreApplication::translate(
                                   "calvex::RenamePlan",
                                   "A file already bears this name, letter case ignored: %1")
                                   .arg(folder + newName);
                continue;
            }
            if (lastListed)
                lastListed->prefetchAhead(m_nameHash, k);
            // Where case counts, a change of letter case alone is a new name like
            // any other: a file that bears it is another file.
            const bool taken = lastListed ? lastListed->contains(newName, m_nameHash[k])
                                          : m_files.pathExists(folder + newName);
            if (taken)
                m_why[i] = QCoreApplication::translate(
                               "calvex::RenamePlan",
                               "A file that is not renamed in this run already bears "
                               "this name: %1")
                               .arg(folder + newName);
        }
    }

    // Where case is ignored, the first item that can take a name keeps it;
    // a later item given another spelling of it fails.
    void checkSpellingsInRun() {
        QHash<QString, qint32> given; // folder and folded name -> item
        for (qint32 i = 0; i < m_count; ++i) {
            if (m_paths.role(i) != Role::Moving || !m_why.at(i).isEmpty() ||
                !m_ignoring.value(m_folders.at(i)))
                continue;
            const QString key = m_folders.at(i) + m_newNames.at(i).toCaseFolded();
            if (const auto at = given.constFind(key); at != given.cend())
                m_why[i] =
                    QCoreApplication::translate(
                        "calvex::RenamePlan", "An earlier item of this run is given the same name, "
                                              "letter case ignored: %1")
                        .arg(m_folders.at(i) + m_newNames.at(at.value()));
            else
                given.insert(key, i);
        }
    }

    const QStringList& m_folders;
    const QStringList& m_names;
    const QStringList& m_newNames;
    const qint32 m_count;
    FileSystem& m_files;
    FolderListings* const m_listings;

    QStringList m_why; // the failure of each item, empty where it will not fail
    RunPaths m_paths;

    QHash<QString, bool> m_ignoring; // folder -> ignores letter case
    const QString* m_lastAsked = nullptr;
    bool m_lastIgnores = false;
    bool m_anyIgnoring = false;

    std::vector<qint32> m_toCheck;  // items whose new name is looked for on disk
    std::vector<size_t> m_nameHash; // of each new name to check, in the order of m_toCheck

    QHash<QString, FolderNames> m_made;          // listings made here
    QHash<QString, const FolderNames*> m_listed; // folder -> its listing, made here or given
};

} // namespace

QStringList proposalConflicts(const Worklist& worklist, qint32 count, FileSystem& files,
                              RunPaths* keepPaths, FolderListings* listings) {
    return ConflictCheck(worklist, count, files, listings).run(keepPaths);
}

} // namespace calvex
