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

Outcome JournalWriter::writeLine(const QByteArray& line) {
    if (m_broken)
        return *m_broken;
    if (!isOpen())
        return Failure{EBADF, QStringLiteral("The journal is not open")};
    qint64 written = 0;
    Outcome result = m_platform.appendBytes(m_handle, line, written);
    if (result && written != line.size())
        result = Failure::fromErrno(ENOSPC, m_path);
    if (!result) {
        if (written > 0) {
            if (Outcome cut = m_platform.truncateFile(m_handle, m_size); !cut) {
                // The broken line stays; nothing more may be written after it.
                m_broken = cut.failure();
            }
        }
        return result;
    }
    m_lastLineStart = m_size;
    m_size += written;
    if (++m_unsynced >= kSyncEvery) {
        m_unsynced = 0;
        if (Outcome synced = m_platform.syncFile(m_handle); !synced) {
            // A line that may not be on disk must not be followed by its rename.
            dropLastLine();
            return synced;
        }
    }
    return {};
}

Outcome JournalWriter::dropLastLine() {
    if (!isOpen() || m_lastLineStart >= m_size)
        return {};
    if (Outcome cut = m_platform.truncateFile(m_handle, m_lastLineStart); !cut) {
        m_broken = cut.failure();
        return cut;
    }
    m_size = m_lastLineStart;
    return {};
}

Outcome JournalWriter::close() {
    if (!isOpen())
        return {};
    Outcome synced = m_platform.syncFile(m_handle);
    Outcome closed = m_platform.closeFile(m_handle);
    m_handle = -1;
    return synced ? closed : synced;
}

} // namespace calvex
