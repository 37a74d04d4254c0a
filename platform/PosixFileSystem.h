#pragma once

#include "platform/FileSystem.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace calvex {

// The file system and the data folder on POSIX (Linux first). fileIdentity
// and fileSystemId may be called from another thread than the others.
class PosixFileSystem : public FileSystem {
public:
    PosixFileSystem();
    ~PosixFileSystem() override;

    QString dataFolder() override;

    bool isFile(const QString& path) override;
    bool isFolder(const QString& path) override;
    bool pathExists(const QString& path) override;
    bool pathBytesExist(const QByteArray& path) override;
    Outcome checkExists(const QString& path, bool& exists) override;
    bool ignoresCase(const QString& folder, const QString& name) override;
    bool namesInFolder(const QString& folder, FolderNames& names) override;
    bool fileIdsInFolder(const QString& folder, FolderNames& names) override;
    Outcome readAttributes(const QString& path, FileAttributes& out) override;
    Outcome listFiles(const QString& folder, const QString& pattern, QStringList& names) override;
    Outcome renameFile(const QString& from, const QString& to) override;
    Outcome folderIdentity(const QString& folder, FolderIdentity& id) override;
    bool resolveFolder(const QByteArray& folder, QByteArray& resolved) override;
    Outcome openFolder(const QString& folder, FolderHandle& handle, FolderIdentity& id) override;
    Outcome renameInFolder(FolderHandle handle, const QString& folder, const QString& from,
                           const QString& to) override;
    void closeFolder(FolderHandle handle) override;
    FolderHandle openFolderToRead(const QString& folder) override;
    Outcome readAttributesIn(FolderHandle handle, const QString& folder, const QString& name,
                             FileAttributes& out) override;
    bool fileIdentityIn(FolderHandle handle, const QString& folder, const QString& name,
                        FileIdentity& out) override;
    bool fileId(const QString& path, quint64& id) override;
    bool fileIdentity(const QString& path, FileIdentity& out) override;
    quint64 fileSystemId(const QString& folder) override;
    bool sameEntry(const QString& a, const QString& b) override;
    QByteArray currentDirectory() override;
    Outcome setCurrentDirectory(const QString& folder) override;

    Outcome createNewFile(const QString& path, FileHandle& handle) override;
    Outcome appendBytes(FileHandle handle, const QByteArray& bytes, qint64& written) override;
    Outcome truncateFile(FileHandle handle, qint64 size) override;
    Outcome syncFile(FileHandle handle) override;
    Outcome syncFiles(FileHandle first, FileHandle second) override;
    Outcome closeFile(FileHandle handle) override;
    Outcome syncFolder(const QString& folder) override;

    Outcome appendToFile(const QString& path, const QByteArray& bytes) override;
    Outcome readFile(const QString& path, QByteArray& bytes) override;
    Outcome readFileInPieces(const QString& path, QByteArray& bytes, const ReadCheck& accept,
                             Progress* progress, const QString& what) override;

    // The program's folder when it can be written, else the per-user data folder.
    static QString defaultDataFolder();

private:
    // Whether the file system of device keeps its inode numbers from one
    // mount to the next, asked (once per device) through dfd, a folder of it
    // opened by openFolderToRead, or where dfd is -1 through folder's path.
    bool keepsIds(quint64 device, int dfd, const QByteArray& folder);

    QString m_dataFolder;
    // Whether the file system of a device keeps its inode numbers, asked once.
    QHash<quint64, bool> m_stableIds;
    std::mutex m_stableIdsLock;
    // The thread that syncs the second file of syncFiles, started at the
    // first such call and kept: a thread started anew for each sync waits for
    // a core of its own each time, on a busy machine for milliseconds.
    class SyncHelper;
    std::unique_ptr<SyncHelper> m_syncHelper;
    std::mutex m_syncFilesLock;
};

} // namespace calvex
