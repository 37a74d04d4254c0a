#pragma once

#include "platform/PosixFileSystem.h"

#include <QHash>
#include <QList>

#include <functional>
#include <mutex>

namespace calvex {

// The file system as tests drive it: the real file operations underneath,
// every one of which has its Op (a call inside an opened folder shares the Op
// of the same call by the whole path), is counted, can have a hook run just
// before it, and can be made to fail; and the data folder that the test sets.
class ScriptedFileSystem : public PosixFileSystem {
public:
    enum class Op {
        IsFile,
        ReadAttributes,
        ListFiles,
        RenameFile,
        SetCurrentDirectory,
        CreateNewFile,
        AppendBytes,
        TruncateFile,
        SyncFile,
        CloseFile,
        SyncFolder,
        AppendToFile,
        ReadFile,
        PathExists,
        NamesInFolder,   // a failure makes the folder one that cannot be listed
        FileIdsInFolder, // the same
        FolderIdentity,  // the identity a worklist records of each folder
        OpenFolder,      // a run opening a folder for its renames
        IsFolder,
        ResolveFolder,    // a failure leaves the folder unresolved
        CurrentDirectory, // a failure makes it unreadable (empty)
        IgnoresCase,      // a failure: case cannot be told (false)
        SameEntry,        // a failure: two entries (false)
        OpenFolderToRead, // a failure: no handle (-1), reads go by the whole path
        CloseFolder,      // cannot fail: counted and hooked, the handle is closed
        FileId,           // a failure: nothing bears the path (false)
        FileIdentity,     // fileIdentity and fileIdentityIn: nothing bears the path (false)
        FileSystemId,     // a failure: the file system cannot be told (0)
        WriteZeros        // a failure: nothing written
    };

    QString folder; // the data folder; must end with "/"
    QString dataFolder() override { return folder; }

    // Makes operation op fail with failure: the first `skip` calls that match
    // pathContains (empty matches all) go through, then `times` calls fail
    // (-1: every later call). For AppendBytes, partialBytes of the data are
    // written before the failure, as a full disk does. For PathExists,
    // checkExists fails with it and pathExists and pathBytesExist, which
    // cannot fail, answer "absent".
    void failOn(Op op, Failure failure, int times = 1, int skip = 0,
                const QString& pathContains = {}, qint64 partialBytes = 0);
    // Runs hook just before each call of op (after the injection check).
    void beforeCall(Op op, std::function<void(const QString& path)> hook);
    int calls(Op op) const { return m_calls.value(op); }
    void resetCalls() { m_calls.clear(); }

    bool isFile(const QString& path) override;
    bool isFolder(const QString& path) override;
    bool pathExists(const QString& path) override;
    bool pathBytesExist(const QByteArray& path) override;
    Outcome checkExists(const QString& path, bool& exists) override;
    bool namesInFolder(const QString& folder, FolderNames& names) override;
    bool fileIdsInFolder(const QString& folder, FolderNames& names,
                         const KeepListing& goOn) override;
    Outcome readAttributes(const QString& path, FileAttributes& out) override;
    // Counts, fails and runs its hook as readAttributes(folder + name) does.
    Outcome readAttributesIn(FolderHandle handle, const QString& folder, const QString& name,
                             FileAttributes& out) override;
    Outcome listFiles(const QString& folder, const QString& pattern, QStringList& names) override;
    Outcome renameFile(const QString& from, const QString& to) override;
    // A rename inside an opened folder counts, fails and runs its hook as a
    // RenameFile of the whole path does.
    Outcome renameInFolder(FolderHandle handle, const QString& folder, const QString& from,
                           const QString& to) override;
    bool ignoresCase(const QString& folder, const QString& name) override;
    bool sameEntry(const QString& a, const QString& b) override;
    Outcome folderIdentity(const QString& folder, FolderIdentity& id) override;
    bool resolveFolder(const QByteArray& folder, QByteArray& resolved) override;
    Outcome openFolder(const QString& folder, FolderHandle& handle, FolderIdentity& id) override;
    void closeFolder(FolderHandle handle) override;
    FolderHandle openFolderToRead(const QString& folder) override;
    // Counts, fails and runs its hook as fileIdentity(folder + name) does.
    bool fileIdentityIn(FolderHandle handle, const QString& folder, const QString& name,
                        FileIdentity& out) override;
    bool fileId(const QString& path, quint64& id) override;
    bool fileIdentity(const QString& path, FileIdentity& out) override;
    quint64 fileSystemId(const QString& folder) override;
    QByteArray currentDirectory() override;
    Outcome setCurrentDirectory(const QString& folder) override;
    Outcome createNewFile(const QString& path, FileHandle& handle) override;
    Outcome appendBytes(FileHandle handle, const QByteArray& bytes, qint64& written) override;
    Outcome writeZeros(FileHandle handle, qint64 from, qint64 to) override;
    Outcome truncateFile(FileHandle handle, qint64 size) override;
    Outcome syncFile(FileHandle handle) override;
    // One after the other, so that the calls are counted in order.
    Outcome syncFiles(FileHandle first, FileHandle second) override {
        if (Outcome r = syncFile(first); !r)
            return r;
        return syncFile(second);
    }
    Outcome closeFile(FileHandle handle) override;
    Outcome syncFolder(const QString& folder) override;
    Outcome appendToFile(const QString& path, const QByteArray& bytes) override;
    Outcome readFile(const QString& path, QByteArray& bytes) override;
    // Fails as readFile is made to (Op::ReadFile).
    Outcome readFileInPieces(const QString& path, QByteArray& bytes, const ReadCheck& accept,
                             Progress* progress, const QString& what) override;

private:
    struct Injection {
        Op op;
        Failure failure;
        int times;
        int skip;
        QString pathContains;
        qint64 partialBytes;
    };
    // Counts the call and returns the injection that makes it fail, if any.
    const Injection* check(Op op, const QString& path);

    QList<Injection> m_injections;
    QHash<Op, int> m_calls;
    QHash<Op, std::function<void(const QString&)>> m_hooks;
    // A preview lists folders on a thread of its own while it reads the files.
    std::recursive_mutex m_checkLock;
};

} // namespace calvex
