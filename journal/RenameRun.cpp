#include "journal/RenameRun.h"

#include "journal/QuotedFields.h"

#include <QSet>

#include <cerrno>

namespace calvex {

QString refusedNameReason(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("A file name cannot be empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" is not a file name").arg(name);
    if (name.contains(QLatin1Char('/')))
        return QStringLiteral("A file name cannot hold \"/\": %1").arg(name);
    if (name.contains(QChar(u'\0')))
        return QStringLiteral("A file name cannot hold a NUL character");
    return {};
}

bool RenameRun::askCancel(const Failure& failure) {
    const QString text = failureText(failure) + QLatin1String(kCrLf) + QLatin1String(kCrLf) +
                         QStringLiteral("Want to cancel the renaming process?");
    return m_platform.askYesNo(text) == Answer::Yes;
}

bool RenameRun::start(const QString& folder, const QDateTime& when) {
    if (Outcome created = m_journal.create(folder, when); !created && askCancel(created.failure()))
        return false;
    const QByteArray first = QByteArray::number(m_work.lastIndex) + kCrLf;
    if (Outcome written = m_journal.writeLine(first); !written && askCancel(written.failure()))
        return false;
    return true;
}

namespace {
// Temporary names tried before a cycle gives up; each one that is taken costs
// one refused rename.
constexpr int kTemporaryTries = 100;
} // namespace

bool RenameRun::renameItems(qint32& itemIndex) {
    const qint32 n = m_work.lastIndex;
    const RenamePlan plan =
        planRename(m_work.fullPaths, m_work.folders, m_work.names, m_work.newNames, n,
                   m_previewPaths);
    m_status.reserve(m_status.size() + n + 1);
    QSet<qint32> takenByDuplicate; // items whose name a duplicate of theirs took
    const auto holdsItsName = [this](qint32 k) {
        return m_work.fullPaths.at(k) == m_work.folders.at(k) + m_work.newNames.at(k);
    };
    for (const PlanStep& step : plan.steps) {
        const qint32 i = itemIndex = step.item;
        bool goOn = true;
        switch (step.kind) {
        case PlanStep::Kind::Same:
        case PlanStep::Kind::Move:
            goOn = renameOnce(i, nullptr);
            break;
        case PlanStep::Kind::Duplicate:
            // The name is refused only while the item first given it holds
            // it: once that item's rename has failed, the duplicate is tried.
            if (const qint32 first = plan.duplicateOf.value(i, -1);
                first >= 0 && !holdsItsName(first) && !takenByDuplicate.contains(first)) {
                goOn = renameOnce(i, nullptr);
                if (holdsItsName(i))
                    takenByDuplicate.insert(first);
                break;
            }
            [[fallthrough]];
        case PlanStep::Kind::Refused: {
            const Failure failure = plan.failures.value(i);
            goOn = renameOnce(i, &failure);
            break;
        }
        case PlanStep::Kind::ToTemporary:
            goOn = moveToTemporary(i, plan);
            break;
        case PlanStep::Kind::FromTemporary:
            goOn = moveFromTemporary(i);
            break;
        }
        if (!goOn) {
            putBackAll();
            return false;
        }
    }
    itemIndex = n + 1;
    putBackAll();
    return true;
}

bool RenameRun::renameOnce(qint32 i, const Failure* refused) {
    const QString& folder = m_work.folders.at(i);
    const QString& name = m_work.names.at(i);
    const QString& newName = m_work.newNames.at(i);
    const bool same = newName == name;

    // The line goes first: a rename that the journal does not hold could
    // never be undone.
    if (Outcome written = m_journal.writeLine(journalItemLine(folder, newName, name)); !written) {
        if (askCancel(written.failure()))
            return false;
        m_status.append((same ? markerSame() : markerError()) + newName);
        return true;
    }
    if (same) {
        m_status.append(markerSame() + newName);
        return true;
    }

    const QString target = folder + newName;
    const Outcome renamed =
        refused ? Outcome(*refused) : m_platform.renameFile(m_work.fullPaths.at(i), target);
    if (!renamed) {
        if (askCancel(renamed.failure())) {
            // A cancelled item gets no line; its file was not touched.
            m_journal.dropLastLine();
            return false;
        }
        m_status.append(markerError() + newName);
        return true;
    }
    m_work.fullPaths[i] = target;
    m_status.append(markerOk() + newName);
    return true;
}

bool RenameRun::moveToTemporary(qint32 i, const RenamePlan& plan) {
    const QString& folder = m_work.folders.at(i);
    const QString& name = m_work.names.at(i);
    const QString& newName = m_work.newNames.at(i);

    Failure failure{EEXIST, QStringLiteral("No free temporary name for %1").arg(folder + name)};
    for (int n = 1; n <= kTemporaryTries; ++n) {
        const QString temp = temporaryName(name, n);
        const QString tempPath = folder + temp;
        if (plan.usesPath(tempPath))
            continue;
        if (Outcome written = m_journal.writeLine(journalItemLine(folder, temp, name)); !written) {
            // Without its line the file may not move; the cycle stays closed.
            if (askCancel(written.failure()))
                return false;
            m_status.append(markerError() + newName);
            return true;
        }
        // The rename never replaces: a taken name is simply the next one's turn.
        const Outcome moved = m_platform.renameFile(m_work.fullPaths.at(i), tempPath);
        if (moved) {
            m_temporary.insert(i, temp);
            m_work.fullPaths[i] = tempPath;
            return true;
        }
        m_journal.dropLastLine();
        failure = moved.failure();
        if (moved.number() != EEXIST)
            break;
    }

    // The file was not touched: the item fails as its own rename would.
    if (askCancel(failure))
        return false;
    if (Outcome written = m_journal.writeLine(journalItemLine(folder, newName, name));
        !written && askCancel(written.failure()))
        return false;
    m_status.append(markerError() + newName);
    return true;
}

bool RenameRun::moveFromTemporary(qint32 i) {
    const auto held = m_temporary.constFind(i);
    if (held == m_temporary.cend())
        return true; // the first hop failed and was reported
    const QString temp = held.value();
    const QString& folder = m_work.folders.at(i);
    const QString& newName = m_work.newNames.at(i);
    const QString target = folder + newName;

    if (Outcome written = m_journal.writeLine(journalItemLine(folder, newName, temp)); !written) {
        if (askCancel(written.failure()))
            return false;
        m_status.append(markerError() + newName);
        return true;
    }
    const Outcome moved = m_platform.renameFile(folder + temp, target);
    if (moved) {
        m_temporary.remove(i);
        m_work.fullPaths[i] = target;
        m_status.append(markerOk() + newName);
        return true;
    }
    // The journal keeps the file under its temporary name.
    m_journal.dropLastLine();
    Failure failure = moved.failure();
    if (!putBack(i))
        failure.description += QStringLiteral(" (the file keeps the name \"%1\")").arg(temp);
    if (askCancel(failure))
        return false;
    m_status.append(markerError() + newName);
    return true;
}

bool RenameRun::putBack(qint32 i) {
    const QString temp = m_temporary.value(i);
    const QString& folder = m_work.folders.at(i);
    const QString& name = m_work.names.at(i);
    if (!m_journal.writeLine(journalItemLine(folder, name, temp)))
        return false;
    if (!m_platform.renameFile(folder + temp, folder + name)) {
        m_journal.dropLastLine();
        return false;
    }
    m_temporary.remove(i);
    m_work.fullPaths[i] = folder + name;
    return true;
}

void RenameRun::putBackAll() {
    const QList<qint32> items = m_temporary.keys();
    for (qint32 i : items)
        putBack(i);
}

bool RenameRun::finish() {
    if (Outcome closed = m_journal.close(); !closed)
        return !askCancel(closed.failure());
    return true;
}

} // namespace calvex
