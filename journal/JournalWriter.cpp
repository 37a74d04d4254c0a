#include "journal/JournalWriter.h"

#include "journal/JournalName.h"

#include <cerrno>

namespace calvex {

namespace {
// More journals of one second than anybody makes by hand.
constexpr int kMaxCopies = 9999;
} // namespace

JournalWriter::~JournalWriter() {
    if (isOpen())
        m_platform.closeFile(m_handle);
}

Outcome JournalWriter::create(const QString& folder, const QDateTime& when) {
    Outcome result;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = folder + journalFileName(when, copy);
        FileHandle handle = -1;
        result = m_platform.createNewFile(path, handle);
        if (result) {
            m_handle = handle;
            m_path = path;
            // The new entry in the folder must survive a crash as well.
            return m_platform.syncFolder(folder);
        }
        if (result.number() != EEXIST)
            break;
    }
    m_broken = result.failure();
    return result;
}

Outcome JournalWriter::cutTo(qint64 size) {
    if (Outcome cut = m_platform.truncateFile(m_handle, size); !cut) {
        // What lies beyond may be a broken line; nothing more may follow it.
        m_broken = cut.failure();
        return cut;
    }
    m_fileSize = size;
    m_unsynced = true;
    return {};
}

Outcome JournalWriter::sync() {
    if (!m_unsynced)
        return {};
    if (Outcome synced = m_platform.syncFile(m_handle); !synced)
        return synced;
    m_unsynced = false;
    return {};
}

bool JournalWriter::writeAhead(const QByteArrayList& lines) {
    if (m_broken || !isOpen() || lines.isEmpty() || !dropAhead())
        return false;
    QByteArray bytes;
    qsizetype total = 0;
    for (const QByteArray& line : lines)
        total += line.size();
    bytes.reserve(total);
    for (const QByteArray& line : lines)
        bytes.append(line);
    qint64 written = 0;
    const Outcome result = m_platform.appendBytes(m_handle, bytes, written);
    m_fileSize += written;
    m_unsynced = m_unsynced || written > 0;
    if (!result || written != bytes.size() || !sync()) {
        dropAhead();
        return false;
    }
    m_ahead = lines;
    m_nextAhead = 0;
    return true;
}

Outcome JournalWriter::dropAhead() {
    m_ahead.clear();
    m_nextAhead = 0;
    if (m_fileSize == m_size)
        return {};
    return cutTo(m_size);
}

Outcome JournalWriter::writeLine(const QByteArray& line) {
    if (m_broken)
        return *m_broken;
    if (!isOpen())
        return Failure{EBADF, QStringLiteral("The journal is not open")};
    if (m_nextAhead < m_ahead.size()) {
        if (m_ahead.at(m_nextAhead) == line) {
            useLineAhead();
            return {}; // written and synced ahead
        }
        if (Outcome dropped = dropAhead(); !dropped)
            return dropped;
    }

    qint64 written = 0;
    Outcome result = m_platform.appendBytes(m_handle, line, written);
    if (result && written != line.size())
        result = Failure::fromErrno(ENOSPC); // the run names the journal and the item
    if (!result) {
        if (written > 0)
            cutTo(m_size);
        return result;
    }
    m_lastLineStart = m_size;
    m_size += written;
    m_fileSize = m_size;
    m_unsynced = true;
    if (Outcome synced = sync(); !synced) {
        // A line that may not be on disk must not be followed by its rename.
        dropLastLine();
        return synced;
    }
    return {};
}

void JournalWriter::useLineAhead() {
    m_lastLineStart = m_size;
    m_size += m_ahead.at(m_nextAhead++).size();
}

Outcome JournalWriter::dropLastLine() {
    m_ahead.clear();
    m_nextAhead = 0;
    if (!isOpen() || m_lastLineStart >= m_size)
        return dropAhead();
    if (Outcome cut = cutTo(m_lastLineStart); !cut)
        return cut;
    m_size = m_lastLineStart;
    return {};
}

Outcome JournalWriter::cutBack(qint64 size) {
    m_ahead.clear();
    m_nextAhead = 0;
    if (!isOpen() || size >= m_size)
        return dropAhead();
    if (Outcome cut = cutTo(size); !cut)
        return cut;
    m_size = size;
    m_lastLineStart = qMin(m_lastLineStart, size);
    return {};
}

Outcome JournalWriter::close() {
    if (!isOpen())
        return {};
    dropAhead();
    Outcome synced = m_platform.syncFile(m_handle);
    Outcome closed = m_platform.closeFile(m_handle);
    m_handle = -1;
    return synced ? closed : synced;
}

} // namespace calvex
