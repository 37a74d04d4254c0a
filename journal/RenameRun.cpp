#include "journal/RenameRun.h"

#include "journal/QuotedFields.h"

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

bool RenameRun::renameItems(qint32& itemIndex) {
    const qint32 n = m_work.lastIndex;
    m_status.reserve(m_status.size() + n + 1);
    for (itemIndex = 0; itemIndex <= n; ++itemIndex) {
        const qint32 i = itemIndex;
        const QString& folder = m_work.folders.at(i);
        const QString& name = m_work.names.at(i);
        const QString& newName = m_work.newNames.at(i);
        const bool same = newName == name;

        // The line goes first: a rename that the journal does not hold could
        // never be undone.
        if (Outcome written = m_journal.writeLine(journalItemLine(folder, newName, name));
            !written) {
            if (askCancel(written.failure()))
                return false;
            m_status.append((same ? markerSame() : markerError()) + newName);
            continue;
        }
        if (same) {
            m_status.append(markerSame() + newName);
            continue;
        }

        Outcome renamed;
        const QString reason = refusedNameReason(newName);
        const QString target = folder + newName;
        if (!reason.isEmpty())
            renamed = Failure{EINVAL, reason};
        else
            renamed = m_platform.renameFile(m_work.fullPaths.at(i), target);
        if (!renamed) {
            if (askCancel(renamed.failure())) {
                // A cancelled item gets no line; its file was not touched.
                m_journal.dropLastLine();
                return false;
            }
            m_status.append(markerError() + newName);
            continue;
        }
        m_work.fullPaths[i] = target;
        m_status.append(markerOk() + newName);
    }
    return true;
}

bool RenameRun::finish() {
    if (Outcome closed = m_journal.close(); !closed)
        return !askCancel(closed.failure());
    return true;
}

} // namespace calvex
