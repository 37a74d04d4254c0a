#include "journal/RenamePlan.h"

#include "journal/RenameRun.h"

#include <cerrno>

namespace calvex {

namespace {

const QLatin1String kTemporaryPrefix(".calvex-tmp-");
constexpr qsizetype kMaxNameBytes = 255;
constexpr int kListFolderFrom = 256;

enum class Role : quint8 { Same, Refused, Duplicate, Moving };

// What the run will do with each item, and the paths it starts from and aims
// at. The first item proposed a name keeps it; an unchanged item keeps its own.
struct Classified {
    std::vector<Role> role;
    std::vector<QString> targets; // for moving items
    QHash<qint32, Failure> failures;
    QHash<QString, qint32> current;
    QHash<QString, qint32> target;
};

Classified classify(const QStringList& fullPaths, const QStringList& folders,
                    const QStringList& names, const QStringList& newNames, qint32 count) {
    Classified c;
    const qsizetype n = qMax<qint32>(count, 0);
    c.role.resize(n);
    c.targets.resize(n);
    c.current.reserve(n);
    c.target.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        const QString& newName = newNames.at(i);
        if (newName == names.at(i)) {
            c.role[i] = Role::Same;
            if (!c.target.contains(fullPaths.at(i)))
                c.target.insert(fullPaths.at(i), i);
            continue;
        }
        if (const QString reason = refusedNameReason(newName); !reason.isEmpty()) {
            c.role[i] = Role::Refused;
            c.failures.insert(i, Failure{EINVAL, reason});
            continue;
        }
        QString path = folders.at(i) + newName;
        if (const auto at = c.target.constFind(path); at != c.target.cend()) {
            const bool keeps = c.role[at.value()] == Role::Same;
            c.role[i] = Role::Duplicate;
            c.failures.insert(
                i, Failure{EEXIST, keeps ? QStringLiteral("The name is kept by a file of this "
                                                          "run that is not renamed: %1")
                                               .arg(path)
                                         : QStringLiteral("An earlier item of this run is "
                                                          "given the same name: %1")
                                               .arg(path)});
            continue;
        }
        c.role[i] = Role::Moving;
        c.target.insert(path, i);
        if (!c.current.contains(fullPaths.at(i)))
            c.current.insert(fullPaths.at(i), i);
        c.targets[i] = std::move(path);
    }
    return c;
}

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

// Bytes of one code point in UTF-8.
int utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

} // namespace

RenamePlan planRename(const QStringList& fullPaths, const QStringList& folders,
                      const QStringList& names, const QStringList& newNames, qint32 lastIndex) {
    const qint32 n = qMax(lastIndex + 1, 0);
    Classified c = classify(fullPaths, folders, names, newNames, n);

    // Each moving item waits for at most one other: the moving item whose
    // current path it aims at. Targets are unique and so are current paths,
    // so the waits form separate chains and cycles.
    std::vector<qint32> waitsFor(n, -1);
    for (qint32 i = 0; i < n; ++i) {
        if (c.role[i] != Role::Moving)
            continue;
        const auto it = c.current.constFind(c.targets[i]);
        if (it != c.current.cend() && it.value() != i)
            waitsFor[i] = it.value();
    }

    RenamePlan plan;
    plan.steps.reserve(n + 8);
    enum : quint8 { Fresh, OnPath, Done };
    std::vector<quint8> state(n, Fresh);
    std::vector<qint32> path;
    for (qint32 s = 0; s < n; ++s) {
        if (state[s] != Fresh)
            continue;
        if (c.role[s] != Role::Moving) {
            plan.steps.push_back({stepKind(c.role[s]), s});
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
    plan.failures = std::move(c.failures);
    plan.current = std::move(c.current);
    plan.target = std::move(c.target);
    return plan;
}

QString temporaryName(const QString& original, int n) {
    QString name = kTemporaryPrefix + QString::number(n) + QLatin1Char('-');
    qsizetype bytes = name.size(); // the prefix is ASCII
    const qsizetype size = original.size();
    for (qsizetype k = 0; k < size;) {
        char32_t c = original.at(k).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && k + 1 < size && original.at(k + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(original.at(k), original.at(k + 1));
            units = 2;
        }
        bytes += utf8Length(c);
        if (bytes > kMaxNameBytes)
            break;
        name += QStringView(original).mid(k, units);
        k += units;
    }
    return name;
}

bool isTemporaryName(const QString& name) {
    return name.startsWith(kTemporaryPrefix);
}

QStringList proposalConflicts(const QStringList& fullPaths, const QStringList& folders,
                              const QStringList& names, const QStringList& newNames, qint32 count,
                              Platform& platform) {
    QStringList why(qMax<qint32>(count, 0));
    const Classified c = classify(fullPaths, folders, names, newNames, count);
    std::vector<qint32> toCheck;
    QHash<QString, int> checksIn; // folder -> names to check there
    for (qint32 i = 0; i < count; ++i) {
        switch (c.role[i]) {
        case Role::Same:
            continue;
        case Role::Refused:
        case Role::Duplicate:
            why[i] = c.failures.value(i).description;
            continue;
        case Role::Moving:
            break;
        }
        const QString& newName = newNames.at(i);
        // Three bytes of UTF-8 at most per UTF-16 unit: only long names are measured.
        if (newName.size() * 3 > kMaxNameBytes && encodePath(newName).size() > kMaxNameBytes) {
            why[i] = QStringLiteral("A file name holds at most %1 bytes").arg(kMaxNameBytes);
            continue;
        }
        const QString& target = c.targets[i];
        const auto holder = c.current.constFind(target);
        if (holder != c.current.cend() && holder.value() != i)
            continue; // renamed away earlier in the same run
        // A change of letter case alone meets the file itself on a file system
        // that ignores case; the rename takes care of it.
        if (newName.compare(names.at(i), Qt::CaseInsensitive) == 0)
            continue;
        toCheck.push_back(i);
        ++checksIn[folders.at(i)];
    }

    // A folder with many names to check is listed once: a name that does not
    // exist costs the file system a search of the whole folder each time.
    QHash<QString, QSet<QString>> listed;
    for (auto it = checksIn.cbegin(); it != checksIn.cend(); ++it) {
        QSet<QString> names;
        if (it.value() >= kListFolderFrom && platform.namesInFolder(it.key(), names))
            listed.insert(it.key(), std::move(names));
    }
    for (qint32 i : toCheck) {
        const auto folder = listed.constFind(folders.at(i));
        const bool taken = folder != listed.cend() ? folder->contains(newNames.at(i))
                                                   : platform.pathExists(c.targets[i]);
        if (taken)
            why[i] = QStringLiteral("A file that is not renamed in this run already bears "
                                    "this name: %1")
                         .arg(c.targets[i]);
    }
    return why;
}

} // namespace calvex
