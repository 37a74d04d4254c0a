#pragma once

#include "platform/FileSystem.h"

#include <QHash>

#include <memory>
#include <mutex>

struct statx;

namespace calvex {

// The file system and the data folder on POSIX (Linux first). fileIdentity
// and fileSystemId may be called from another thread than the others.
//
// How long inode numbers last, measured on Linux 6.18 (a file created, the
// kernel's caches dropped, the file renamed, the file system remounted):
// ext4, XFS, btrfs and tmpfs keep them; so does fuse2fs, which gives ext2's,
// and overlay while it stays mounted where its files show its own device
// (xino, or every layer on one file system); exfat-fuse, sshfs, fusefat and
// smbnetfs give each file a new number once the kernel has dropped it from
// its cache. The modification times that FUSE shows are what its file system
// keeps, before and after a remount: whole seconds on exfat-fuse (exFAT
// itself keeps 10 ms), fuse2fs (even with 256-byte inodes) and sshfs, 100 ns
// on smbnetfs, even seconds on fusefat, which moreover sets the time of a
// file it renames to the time of the rename.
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
    bool fileIdsInFolder(const QString& folder, FolderNames& names,
                         const KeepListing& goOn) override;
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
    Outcome writeZeros(FileHandle handle, qint64 from, qint64 to) override;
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

    // What the identities of a mount's files need to know of it, asked once
    // per mount.
    struct MountFacts {
        enum class Numbers {
            Lasting,      // from one mount to the next
            WhileMounted, // while it stays mounted
            MadeUp,       // while the kernel keeps the file in its cache
            None,
        } numbers = Numbers::None;
        qint64 timeStep = 0; // ns its modification times are kept to; 0: as shown
        // Overlay: its own device, under which it shows the files whose numbers
        // are its own; 0 elsewhere.
        quint64 overlayDevice = 0;
    };

private:
    // The facts of the mount that holds entry (read with its mount's unique
    // id where the kernel gives one), asked through dfd, a folder of it opened
    // by openFolderToRead or opendir, or where dfd is -1 through folder's path.
    MountFacts mountFacts(const struct ::statx& entry, int dfd, const QByteArray& folder);

    QString m_dataFolder;
    // The facts of each mount, by its unique id, or by its device's number
    // where the kernel gives no unique id.
    QHash<quint64, MountFacts> m_mounts;
    QHash<quint64, MountFacts> m_devices;
    std::mutex m_mountsLock;
    // The thread that syncs the second file of syncFiles, started at the
    // first such call and kept: a thread started anew for each sync waits for
    // a core of its own each time, on a busy machine for milliseconds.
    class SyncHelper;
    std::unique_ptr<SyncHelper> m_syncHelper;
    std::mutex m_syncFilesLock;
};

} // namespace calvex
