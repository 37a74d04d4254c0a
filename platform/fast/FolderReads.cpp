/*
 * Reads file attributes and identities through a handle to each file's folder, opened once and
 * cached by folder text. handleOf serves repeat folders from a one-entry cache before the hash
 * lookup, and closes every handle once kOpenAtMost are open. split cuts a path at its last "/"
 * while keeping the caller's strings where they already match.
 */
#include "platform/fast/FolderReads.h"

#include "platform/fast/SharedText.h"

namespace calvex {

// "/a/b" gives folder "/a/" and name "b"; unchanged parts are not reassigned, so shared strings
// stay shared.
bool FolderReads::split(const QString& path, QString& folder, QString& name) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    const QStringView head = QStringView(path).first(slash + 1);
    const QStringView tail = QStringView(path).sliced(slash + 1);
    if (folder != head)
        folder = head.toString();
    if (name != tail)
        name = tail.toString();
    return true;
}

FolderHandle FolderReads::handleOf(const QString& folder) {
    if (m_hasLast && sameText(m_lastFolder, folder))
        return m_lastHandle;
    auto it = m_handles.constFind(folder);
    if (it == m_handles.cend()) {
        // Reaching the cap closes all handles and clears the last-folder cache, not just one
        // entry.
        if (m_handles.size() >= kOpenAtMost)
            closeAll();
        // A failed open is cached too; closeAll skips negative handles.
        it = m_handles.insert(folder, m_files.openFolderToRead(folder));
    }
    // Taking the key from the hash lets the next sameText check match by shared string.
    m_lastFolder = it.key();
    m_lastHandle = it.value();
    m_hasLast = true;
    return m_lastHandle;
}

void FolderReads::closeAll() {
    for (const FolderHandle handle : std::as_const(m_handles))
        if (handle >= 0)
            m_files.closeFolder(handle);
    m_handles.clear();
    m_hasLast = false;
}

Outcome FolderReads::readAttributes(const QString& path, const QString& folder, const QString& name,
                                    FileAttributes& out) {
    // Mostly the parts spell the path; where they do not, the path decides.
    QString pathFolder = folder, pathName = name;
    // A path without "/" bypasses handles entirely.
    if (!split(path, pathFolder, pathName))
        return m_files.readAttributes(path, out);
    return m_files.readAttributesIn(handleOf(pathFolder), pathFolder, pathName, out);
}

bool FolderReads::identity(const QString& folder, const QString& name, FileIdentity& out) {
    if (!m_files.fileIdentityIn(handleOf(folder), folder, name, out))
        return false;
    out.fileSystem = m_fileSystems.of(folder);
    return true;
}

} // namespace calvex
