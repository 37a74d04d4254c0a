#include "journal/OwnFiles.h"

#include "journal/HistoryFile.h"
#include "platform/FileSystem.h"
#include "platform/PathEncoding.h"

#include <QCoreApplication>

namespace calvex {

namespace {

// The folder as the file system resolves it, ending with "/"; empty when it
// cannot be resolved.
QString resolvedFolder(FileSystem& files, const QString& folder) {
    QByteArray resolved;
    if (!files.resolveFolder(encodePath(folder), resolved))
        return {};
    if (!resolved.endsWith('/'))
        resolved.append('/');
    return decodePath(resolved);
}

// The last part of a folder ending with "/": its name in the folder it is in.
QString folderName(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2);
    return folder.mid(slash + 1, folder.size() - slash - 2);
}

} // namespace

bool isOwnFileName(const QString& name) {
    if (name == QLatin1String(kHistoryFileName))
        return true;
    if (!name.startsWith(QLatin1String("Log")))
        return false;
    for (const char* end : {".txt", ".txt.ids", ".txt.hops"})
        if (name.endsWith(QLatin1String(end)))
            return true;
    return false;
}

OwnFiles::OwnFiles(FileSystem& files) : m_files(files), m_folder(files.dataFolder()) {
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder.append(QLatin1Char('/'));
    m_resolved = resolvedFolder(files, m_folder);
    if (m_folder.size() > 1)
        m_name = folderName(m_folder);
}

bool OwnFiles::holds(const QString& folder, const QString& name) const {
    if (isOwnFileName(name))
        return isDataFolder(folder);
    // The data folder itself, named in the folder it is in.
    if (m_name.isEmpty() || name != m_name)
        return false;
    return isDataFolder(folder + name + QLatin1Char('/'));
}

bool OwnFiles::isDataFolder(const QString& folder) const {
    if (folder.isEmpty())
        return false;
    if (folder == m_folder || folder == m_resolved)
        return true;
    // Resolved once per folder: many items of one folder may bear such names.
    const auto known = m_resolvedIsData.constFind(folder);
    if (known != m_resolvedIsData.cend())
        return known.value();
    const QString resolved = resolvedFolder(m_files, folder);
    const bool data = !resolved.isEmpty() && (resolved == m_folder || resolved == m_resolved);
    m_resolvedIsData.insert(folder, data);
    return data;
}

bool OwnFiles::holdsPath(const QString& path) const {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    return holds(path.left(slash + 1), path.mid(slash + 1));
}

QString OwnFiles::reason(const QString& path) {
    return QCoreApplication::translate("calvex::OwnFiles",
                                       "%1 is one of Calvex's own files, which only Calvex changes")
        .arg(path);
}

} // namespace calvex
