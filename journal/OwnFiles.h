#pragma once

#include <QHash>
#include <QString>

namespace calvex {

class FileSystem;

// Calvex's own files: in its data folder, the history file, the journals and
// their two companions (IdentityFile.h, TemporaryName.h), and the data folder
// itself. Only Calvex writes them, so none may become an item: a journal
// line, a drop or a command-line argument could otherwise rename the history
// or move a journal out of the list, and with it the only way to undo its run.
// A file of the same name in any other folder is an ordinary file.
class OwnFiles {
public:
    explicit OwnFiles(FileSystem& files);

    // True when the file name in folder (absolute, ending with "/") is one of
    // them. The folder is compared as spelt, then, for a name of Calvex's
    // own, as the file system resolves it.
    bool holds(const QString& folder, const QString& name) const;
    // The same for an absolute path.
    bool holdsPath(const QString& path) const;

    // Why the item at path, one of them, is refused, in words for the user.
    static QString reason(const QString& path);

private:
    // True when folder (ending with "/") is the data folder, as spelt or
    // as resolved.
    bool isDataFolder(const QString& folder) const;

    FileSystem& m_files;
    QString m_folder;                              // the data folder, ending with "/"
    QString m_resolved;                            // the same as the file system resolves it
    QString m_name;                                // its name in the folder it is in
    mutable QHash<QString, bool> m_resolvedIsData; // folder -> whether it resolves to it
};

// True for a name Calvex gives one of its files in its data folder.
bool isOwnFileName(const QString& name);

} // namespace calvex
