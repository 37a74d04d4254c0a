#include "journal/JournalWriter.h"

#include "journal/IdentityFile.h"
#include "journal/JournalName.h"
#include "journal/QuotedFields.h"
#include "journal/TemporaryName.h"
#include "platform/PathEncoding.h"
#include "rename/NameRules.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cerrno>

namespace calvex {

namespace {
// More journals of one second than anybody makes by hand.
constexpr int kMaxCopies = 9999;
// A failure of a call on a file handle or a folder, which tells no path:
// the file or folder it concerns is named, so that the user knows what
// could not be written.
Outcome naming(Outcome result, const QString& path) {
    if (result || path.isEmpty() || result.description().contains(path))
        return result;
    //: A failure's description, then the file or folder it concerns
    return Failure{
        result.number(),
        QCoreApplication::translate("calvex::Outcome", "%1: %2").arg(result.description(), path)};
}

} // namespace

JournalWriter::~JournalWriter() {
    // A journal left open still loses its zeros, though unsynced.
    if (m_handle >= 0 && m_ahead.longerThan(m_size))
        m_files.truncateFile(m_handle, m_size);
    if (m_idsHandle >= 0 && m_idsAhead.longerThan(m_idsSize))
        m_files.truncateFile(m_idsHandle, m_idsSize);
    for (FileHandle h : {m_hopsHandle, m_idsHandle, m_handle})
        if (h >= 0)
            m_files.closeFile(h);
}

Outcome JournalWriter::create(const QString& folder, const QDateTime& when) {
    Outcome result;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = folder + journalFileName(when, copy);
        const QString idsPath = identityFilePath(path);
        // Files left from a journal removed by hand are not taken over.
        if (m_files.pathExists(path) || m_files.pathExists(idsPath) ||
            m_files.pathExists(hopFilePath(path))) {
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
        result = appendWhole(m_idsHandle, identityFileHeader(), idsPath, m_idsSize);
        if (result) {
            m_idsUnsynced = true;
            // The new entries in the folder must survive a crash as well.
            result = naming(m_files.syncFolder(folder), folder);
        }
        if (!result)
            m_broken = result.failure();
        return result;
    }
    m_broken = result.failure();
    return result;
}

Outcome JournalWriter::appendWhole(FileHandle handle, const QByteArray& bytes, const QString& path,
                                   qint64& size, ZeroedAhead* ahead) {
    if (ahead)
        ahead->prepare(m_files, handle, size, bytes.size());
    qint64 written = 0;
    Outcome result = m_files.appendBytes(handle, bytes, written);
    size += written;
    if (result && written != bytes.size())
        result = Failure::fromErrno(ENOSPC, path);
    return naming(result, path);
}

Outcome JournalWriter::openHops() {
    if (m_hopsHandle >= 0)
        return {};
    const QString path = hopFilePath(m_path);
    FileHandle handle = -1;
    if (Outcome created = m_files.createNewFile(path, handle); !created)
        return created;
    m_hopsHandle = handle;
    Outcome result = appendWhole(m_hopsHandle, hopFileHeader(), path, m_hopsSize);
    if (result) {
        const QString folder = m_path.left(m_path.lastIndexOf(u'/') + 1);
        result = naming(m_files.syncFolder(folder), folder);
    }
    return result;
}

Outcome JournalWriter::cutTo(const Mark& mark) {
    if (m_idsHandle >= 0 && m_idsSize != mark.ids) {
        if (Outcome cut = m_files.truncateFile(m_idsHandle, mark.ids); !cut) {
            m_broken = cut.failure();
            return cut;
        }
        m_idsAhead.cutTo(mark.ids);
        m_idsSize = mark.ids;
        m_idsUnsynced = true;
    }
    if (m_size != mark.journal) {
        if (Outcome cut = m_files.truncateFile(m_handle, mark.journal); !cut) {
            // What lies beyond may be a broken line; nothing more may follow it.
            m_broken = cut.failure();
            return cut;
        }
        m_ahead.cutTo(mark.journal);
        m_size = mark.journal;
        m_unsynced = true;
    }
    m_lines = mark.lines;
    return {};
}

Outcome JournalWriter::sync() {
    if (m_idsUnsynced && m_unsynced) {
        if (Outcome synced = m_files.syncFiles(m_idsHandle, m_handle); !synced)
            return synced; // the run names the journal
        m_idsUnsynced = m_unsynced = false;
        return {};
    }
    if (m_idsUnsynced) {
        if (Outcome synced = m_files.syncFile(m_idsHandle); !synced)
            return naming(synced, identityFilePath(m_path));
        m_idsUnsynced = false;
    }
    if (!m_unsynced)
        return {};
    if (Outcome synced = m_files.syncFile(m_handle); !synced)
        return synced;
    m_unsynced = false;
    return {};
}

void JournalWriter::addItemAhead(const QString& folder, const QString& newName, const QString& name,
                                 const FileIdentity& id) {
    Batch& b = m_batch;
    const qsizetype start = b.bytes.size();
    appendJournalItemLine(b.bytes, folder, newName, name);
    ++b.lines;
    // The batch's lines follow the journal's lines now: line 1 is the count.
    const qint64 itemLine = m_lines + b.lines - 1;
    if (id.known() && itemLine >= 1)
        appendIdentityLine(b.idBytes, itemLine,
                           journalLineCheck(b.bytes.constData() + start, b.bytes.size() - start),
                           id);
}

void JournalWriter::addHopAhead(const QString& folder, const QString& temporary,
                                const QString& name) {
    QByteArray hop;
    appendHopLine(hop, folder, temporary, name);
    if (m_hopsWritten.contains(hop))
        return;
    m_batch.hopBytes.append(hop);
    m_batch.hops.push_back(std::move(hop));
}

bool JournalWriter::writeAhead() {
    // The batch is emptied whatever happens, its buffers kept for the next.
    Batch& b = m_batch;
    const auto emptyBatch = qScopeGuard([&b] {
        b.bytes.resize(0);
        b.idBytes.resize(0);
        b.hopBytes.resize(0);
        b.hops.clear();
        b.lines = 0;
    });
    if (m_broken || !isOpen() || b.lines == 0)
        return false;
    const Mark before = end();
    // A hop written ahead that the run never makes only names one more place
    // to look: it is not taken back.
    if (!b.hopBytes.isEmpty() &&
        (!openHops() || !appendWhole(m_hopsHandle, b.hopBytes, {}, m_hopsSize) ||
         !m_files.syncFile(m_hopsHandle)))
        return false;
    if (!b.idBytes.isEmpty() && !appendWhole(m_idsHandle, b.idBytes, {}, m_idsSize, &m_idsAhead)) {
        m_idsUnsynced = true;
        cutTo(before);
        return false;
    }
    m_idsUnsynced = m_idsUnsynced || !b.idBytes.isEmpty();
    const Outcome appended = appendWhole(m_handle, b.bytes, {}, m_size, &m_ahead);
    m_unsynced = true;
    if (!appended || !sync()) {
        cutTo(before);
        return false;
    }
    m_lines += b.lines;
    for (QByteArray& hop : b.hops)
        m_hopsWritten.insert(std::move(hop));
    return true;
}

Outcome JournalWriter::writeLine(const QByteArray& line, const FileIdentity* id) {
    if (m_broken)
        return *m_broken;
    if (!isOpen())
        return Failure{
            EBADF, QCoreApplication::translate("calvex::JournalWriter", "The journal is not open")};
    const Mark before = end();
    Outcome result;
    if (id && id->known() && m_lines >= 1) {
        QByteArray idLine;
        appendIdentityLine(idLine, m_lines, journalLineCheck(line.constData(), line.size()), *id);
        result = appendWhole(m_idsHandle, idLine, identityFilePath(m_path), m_idsSize, &m_idsAhead);
        m_idsUnsynced = true;
        if (!result) {
            cutTo(before);
            return result;
        }
    }
    m_ahead.prepare(m_files, m_handle, m_size, line.size());
    qint64 written = 0;
    result = m_files.appendBytes(m_handle, line, written);
    m_size += written;
    m_unsynced = true;
    if (result && written != line.size())
        result = Failure::fromErrno(ENOSPC); // the run names the journal and the item
    if (result)
        result = sync(); // a line that may not be on disk must not be followed by its rename
    if (!result) {
        cutTo(before);
        return result;
    }
    ++m_lines;
    return {};
}

Outcome JournalWriter::recordHop(const QString& folder, const QString& temporary,
                                 const QString& name) {
    if (m_broken)
        return *m_broken;
    if (!isOpen())
        return Failure{
            EBADF, QCoreApplication::translate("calvex::JournalWriter", "The journal is not open")};
    QByteArray hop;
    appendHopLine(hop, folder, temporary, name);
    if (m_hopsWritten.contains(hop))
        return {};
    Outcome result = openHops();
    if (result)
        result = appendWhole(m_hopsHandle, hop, hopFilePath(m_path), m_hopsSize);
    if (result)
        result = naming(m_files.syncFile(m_hopsHandle), hopFilePath(m_path));
    if (result)
        m_hopsWritten.insert(std::move(hop));
    return result;
}

Outcome JournalWriter::cutBack(const Mark& mark) {
    if (!isOpen())
        return {};
    if (m_broken)
        return *m_broken;
    return cutTo(mark);
}

Outcome JournalWriter::cutZeros(FileHandle handle, ZeroedAhead& ahead, qint64 size,
                                bool& unsynced) {
    if (!ahead.longerThan(size))
        return {};
    if (Outcome cut = m_files.truncateFile(handle, size); !cut)
        return cut;
    ahead.cutTo(size);
    unsynced = true;
    return {};
}

Outcome JournalWriter::close() {
    if (!isOpen())
        return {};
    // The files hold their lines and nothing else, as the layout says.
    Outcome synced = naming(cutZeros(m_idsHandle, m_idsAhead, m_idsSize, m_idsUnsynced),
                            identityFilePath(m_path));
    if (Outcome cut = cutZeros(m_handle, m_ahead, m_size, m_unsynced); synced && !cut)
        synced = cut;
    if (Outcome flushed = sync(); synced && !flushed)
        synced = flushed;
    if (m_hopsHandle >= 0) {
        if (Outcome hops = m_files.syncFile(m_hopsHandle); synced && !hops)
            synced = hops;
        m_files.closeFile(m_hopsHandle);
        m_hopsHandle = -1;
    }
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

const QString& journalNewName(const QString& folder, const QString& newName, const QString& name) {
    if (!refusedNameReason(newName).isEmpty())
        return name;
    // A UTF-16 unit takes at most 3 bytes in UTF-8: most names need no encoding to pass.
    if (3 * newName.size() <= kMaxNameBytes &&
        3 * (folder.size() + newName.size()) <= kMaxPathBytes)
        return newName;
    const qsizetype bytes = encodePath(newName).size();
    if (bytes > kMaxNameBytes || encodePath(folder).size() + bytes > kMaxPathBytes)
        return name;
    return newName;
}

} // namespace calvex
