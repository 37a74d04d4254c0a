#include "journal/JournalWriter.h"

#include "journal/IdentityFile.h"
#include "journal/JournalName.h"
#include "journal/QuotedFields.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cerrno>

namespace calvex {

namespace {
// More journals of one second than anybody makes by hand.
constexpr int kMaxCopies = 9999;
} // namespace

JournalWriter::~JournalWriter() {
    if (m_idsHandle >= 0)
        m_files.closeFile(m_idsHandle);
    if (isOpen())
        m_files.closeFile(m_handle);
}

Outcome JournalWriter::create(const QString& folder, const QDateTime& when) {
    Outcome result;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = folder + journalFileName(when, copy);
        const QString idsPath = identityFilePath(path);
        // A companion left from a journal removed by hand is not taken over.
        if (m_files.pathExists(path) || m_files.pathExists(idsPath)) {
            result = Failure::fromErrno(EEXIST, path);
            continue;
        }
        // The companion first: a journal whose companion is missing restores
        // by names alone, a companion without its journal is never read.
        FileHandle ids = -1;
        result = m_files.createNewFile(idsPath, ids);
        if (!result) {
            if (result.number() == EEXIST)
                continue;
            break;
        }
        FileHandle handle = -1;
        result = m_files.createNewFile(path, handle);
        if (!result) {
            m_files.closeFile(ids);
            if (result.number() == EEXIST)
                continue;
            break;
        }
        m_handle = handle;
        m_idsHandle = ids;
        m_path = path;
        const QByteArray header = identityFileHeader();
        qint64 written = 0;
        result = m_files.appendBytes(m_idsHandle, header, written);
        if (result && written != header.size())
            result = Failure::fromErrno(ENOSPC, idsPath);
        if (result) {
            m_idsSize = m_idsFileSize = written;
            m_idsUnsynced = true;
            // The new entries in the folder must survive a crash as well.
            result = m_files.syncFolder(folder);
        }
        if (!result)
            m_broken = result.failure();
        return result;
    }
    m_broken = result.failure();
    return result;
}

QByteArray JournalWriter::companionLine(qint64 lineNumber, const QByteArray& line,
                                        const FileIdentity* id) const {
    if (!id || !id->known() || lineNumber < 2)
        return {};
    return identityLine(lineNumber - 1, journalLineCheck(line.constData(), line.size()), *id);
}

Outcome JournalWriter::cutTo(const Mark& mark) {
    if (m_idsHandle >= 0 && m_idsFileSize != mark.ids) {
        if (Outcome cut = m_files.truncateFile(m_idsHandle, mark.ids); !cut) {
            m_broken = cut.failure();
            return cut;
        }
        m_idsFileSize = mark.ids;
        m_idsUnsynced = true;
    }
    if (m_fileSize == mark.journal)
        return {};
    if (Outcome cut = m_files.truncateFile(m_handle, mark.journal); !cut) {
        // What lies beyond may be a broken line; nothing more may follow it.
        m_broken = cut.failure();
        return cut;
    }
    m_fileSize = mark.journal;
    m_unsynced = true;
    return {};
}

Outcome JournalWriter::sync() {
    if (m_idsUnsynced && m_unsynced) {
        if (Outcome synced = m_files.syncFiles(m_idsHandle, m_handle); !synced)
            return synced;
        m_idsUnsynced = m_unsynced = false;
        return {};
    }
    if (m_idsUnsynced) {
        if (Outcome synced = m_files.syncFile(m_idsHandle); !synced)
            return synced;
        m_idsUnsynced = false;
    }
    if (!m_unsynced)
        return {};
    if (Outcome synced = m_files.syncFile(m_handle); !synced)
        return synced;
    m_unsynced = false;
    return {};
}

void JournalWriter::endAhead(qsizetype start, const FileIdentity& id) {
    Batch& b = m_batch;
    if (b.ends.empty())
        b.firstLine = m_lines;
    const qint64 lineNumber = b.firstLine + qint64(b.ends.size()) + 1;
    const qsizetype before = b.idBytes.size();
    if (id.known() && lineNumber >= 2)
        appendIdentityLine(b.idBytes, lineNumber - 1,
                           journalLineCheck(b.bytes.constData() + start, b.bytes.size() - start),
                           id);
    b.ends.push_back(b.bytes.size());
    b.idSizes.push_back(b.idBytes.size() - before);
}

void JournalWriter::addItemAhead(const QString& folder, const QString& newName, const QString& name,
                                 const FileIdentity& id) {
    const qsizetype start = m_batch.bytes.size();
    appendJournalItemLine(m_batch.bytes, folder, newName, name);
    endAhead(start, id);
}

QByteArrayView JournalWriter::aheadLine(qsizetype k) const {
    const qint64 start = k > 0 ? m_aheadEnds[size_t(k) - 1] : 0;
    return QByteArrayView(m_ahead).sliced(start, m_aheadEnds[size_t(k)] - start);
}

bool JournalWriter::writeAhead() {
    // The batch is emptied whatever happens, its buffers kept for the next.
    Batch& b = m_batch;
    const auto emptyBatch = qScopeGuard([&b] {
        b.bytes.resize(0);
        b.idBytes.resize(0);
        b.ends.clear();
        b.idSizes.clear();
    });
    // Lines numbered from another count than the journal's now would not
    // match their companion lines: they are written one by one instead.
    if (m_broken || !isOpen() || b.ends.empty() || b.firstLine != m_lines || !dropAhead())
        return false;
    qint64 written = 0;
    if (!b.idBytes.isEmpty()) {
        const Outcome result = m_files.appendBytes(m_idsHandle, b.idBytes, written);
        m_idsFileSize += written;
        m_idsUnsynced = m_idsUnsynced || written > 0;
        if (!result || written != b.idBytes.size()) {
            dropAhead();
            return false;
        }
    }
    written = 0;
    const Outcome result = m_files.appendBytes(m_handle, b.bytes, written);
    m_fileSize += written;
    m_unsynced = m_unsynced || written > 0;
    if (!result || written != b.bytes.size() || !sync()) {
        dropAhead();
        return false;
    }
    std::swap(m_ahead, b.bytes);
    std::swap(m_aheadEnds, b.ends);
    std::swap(m_aheadIds, b.idSizes);
    m_nextAhead = 0;
    return true;
}

void JournalWriter::clearAhead() {
    m_ahead.resize(0);
    m_aheadEnds.clear();
    m_aheadIds.clear();
    m_nextAhead = 0;
}

Outcome JournalWriter::dropAhead() {
    clearAhead();
    if (m_fileSize == m_size && m_idsFileSize == m_idsSize)
        return {};
    return cutTo(used());
}

Outcome JournalWriter::writeLine(const QByteArray& line, const FileIdentity* id) {
    if (m_broken)
        return *m_broken;
    if (!isOpen())
        return Failure{
            EBADF, QCoreApplication::translate("calvex::JournalWriter", "The journal is not open")};
    if (hasLinesAhead()) {
        if (aheadLine(m_nextAhead) == QByteArrayView(line)) {
            useLineAhead();
            return {}; // written and synced ahead
        }
        if (Outcome dropped = dropAhead(); !dropped)
            return dropped;
    }

    const Mark before = used();
    const QByteArray idLine = companionLine(m_lines + 1, line, id);
    qint64 written = 0;
    Outcome result;
    if (!idLine.isEmpty()) {
        result = m_files.appendBytes(m_idsHandle, idLine, written);
        m_idsFileSize += written;
        m_idsUnsynced = m_idsUnsynced || written > 0;
        if (result && written != idLine.size())
            result = Failure::fromErrno(ENOSPC, identityFilePath(m_path));
        if (!result) {
            cutTo(before);
            return result;
        }
    }
    written = 0;
    result = m_files.appendBytes(m_handle, line, written);
    m_fileSize += written;
    m_unsynced = m_unsynced || written > 0;
    if (result && written != line.size())
        result = Failure::fromErrno(ENOSPC); // the run names the journal and the item
    if (!result) {
        cutTo(before);
        return result;
    }
    m_lastLine = before;
    m_size += written;
    m_idsSize += idLine.size();
    ++m_lines;
    if (Outcome synced = sync(); !synced) {
        // A line that may not be on disk must not be followed by its rename.
        dropLastLine();
        return synced;
    }
    return {};
}

void JournalWriter::useLineAhead() {
    m_lastLine = used();
    m_size += aheadLine(m_nextAhead).size();
    m_idsSize += m_aheadIds[size_t(m_nextAhead)];
    ++m_lines;
    ++m_nextAhead;
}

Outcome JournalWriter::dropLastLine() {
    clearAhead();
    if (!isOpen() || m_lastLine.journal >= m_size)
        return dropAhead();
    if (Outcome cut = cutTo(m_lastLine); !cut)
        return cut;
    m_size = m_lastLine.journal;
    m_idsSize = m_lastLine.ids;
    m_lines = m_lastLine.lines;
    return {};
}

Outcome JournalWriter::cutBack(const Mark& mark) {
    clearAhead();
    if (!isOpen() || mark.journal >= m_size)
        return dropAhead();
    if (Outcome cut = cutTo(mark); !cut)
        return cut;
    m_size = mark.journal;
    m_idsSize = mark.ids;
    m_lines = mark.lines;
    if (m_lastLine.journal > mark.journal)
        m_lastLine = mark;
    return {};
}

Outcome JournalWriter::close() {
    if (!isOpen())
        return {};
    dropAhead();
    Outcome synced = m_idsHandle >= 0 ? m_files.syncFile(m_idsHandle) : Outcome();
    if (synced)
        synced = m_files.syncFile(m_handle);
    else
        m_files.syncFile(m_handle);
    if (m_idsHandle >= 0)
        m_files.closeFile(m_idsHandle);
    m_idsHandle = -1;
    Outcome closed = m_files.closeFile(m_handle);
    m_handle = -1;
    return synced ? closed : synced;
}

QByteArray journalItemLine(const QString& folder, const QString& newName, const QString& name) {
    QByteArray line;
    appendJournalItemLine(line, folder, newName, name);
    return line;
}

void appendJournalItemLine(QByteArray& out, const QString& folder, const QString& newName,
                           const QString& name) {
    appendQuotedField(out, folder);
    out.append(',');
    appendQuotedField(out, newName);
    out.append(',');
    appendQuotedField(out, name);
    out.append(kCrLf);
}

} // namespace calvex
