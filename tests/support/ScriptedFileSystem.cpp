/*
 * Wraps the real POSIX file system so tests can make chosen calls fail. Each wrapper asks check()
 * with its operation and a path, and on a matching injection returns that failure instead of
 * calling PosixFileSystem. Calls without an Outcome return false, -1, 0 or an empty result
 * instead. check() also counts every call per operation and first runs any hook set for it.
 * Injections come from failOn and hooks from beforeCall. check holds a lock, so calls from several
 * threads use up injections one at a time.
 */
#include "tests/support/ScriptedFileSystem.h"

#include "platform/PathEncoding.h"

namespace calvex {

void ScriptedFileSystem::failOn(Op op, Failure failure, int times, int skip,
                                const QString& pathContains, qint64 partialBytes) {
    // Injections keep the order they were added in, and check tries them in that order, so an
    // earlier one for the same call wins.
    m_injections.append({op, std::move(failure), times, skip, pathContains, partialBytes});
}

void ScriptedFileSystem::beforeCall(Op op, std::function<void(const QString&)> hook) {
    // There is one hook per operation: setting another replaces it.
    m_hooks.insert(op, std::move(hook));
}

const ScriptedFileSystem::Injection* ScriptedFileSystem::check(Op op, const QString& path) {
    const std::lock_guard lock(m_checkLock);
    // The count and the hook come before any injection is looked at, so a failed call is counted
    // and hooked too.
    ++m_calls[op];
    if (auto hook = m_hooks.value(op))
        hook(path);
    for (Injection& inj : m_injections) {
        // times 0 means the injection is spent. A negative times is never counted down, so it
        // fails every matching call.
        if (inj.op != op || inj.times == 0)
            continue;
        // The path filter is tested before skip, so skip counts only matching paths. Example: skip
        // 1, times 1, pathContains "b", calls on a, b, b: a and the first b go through, and the
        // second b fails.
        if (!inj.pathContains.isEmpty() && !path.contains(inj.pathContains))
            continue;
        if (inj.skip > 0) {
            --inj.skip;
            continue;
        }
        if (inj.times > 0)
            --inj.times;
        return &inj;
    }
    return nullptr;
}

bool ScriptedFileSystem::isFile(const QString& path) {
    // For calls that return a bool, an injection means false and its failure value goes unused.
    if (check(Op::IsFile, path))
        return false;
    return PosixFileSystem::isFile(path);
}

bool ScriptedFileSystem::isFolder(const QString& path) {
    if (check(Op::IsFolder, path))
        return false;
    return PosixFileSystem::isFolder(path);
}

bool ScriptedFileSystem::pathExists(const QString& path) {
    if (check(Op::PathExists, path))
        return false;
    return PosixFileSystem::pathExists(path);
}

// This is counted and matched as PathExists on the decoded path, so one PathExists injection
// reaches pathExists, pathBytesExist and checkExists alike.
bool ScriptedFileSystem::pathBytesExist(const QByteArray& path) {
    if (check(Op::PathExists, decodePath(path)))
        return false;
    return PosixFileSystem::pathBytesExist(path);
}

Outcome ScriptedFileSystem::checkExists(const QString& path, bool& exists) {
    // exists is left as the caller had it when a failure is injected.
    if (auto inj = check(Op::PathExists, path))
        return inj->failure;
    return PosixFileSystem::checkExists(path, exists);
}

bool ScriptedFileSystem::namesInFolder(const QString& folder, FolderNames& names) {
    if (check(Op::NamesInFolder, folder))
        return false;
    return PosixFileSystem::namesInFolder(folder, names);
}

bool ScriptedFileSystem::fileIdsInFolder(const QString& folder, FolderNames& names,
                                         const KeepListing& goOn) {
    if (check(Op::FileIdsInFolder, folder))
        return false;
    return PosixFileSystem::fileIdsInFolder(folder, names, goOn);
}

Outcome ScriptedFileSystem::readAttributes(const QString& path, FileAttributes& out) {
    if (auto inj = check(Op::ReadAttributes, path))
        return inj->failure;
    return PosixFileSystem::readAttributes(path, out);
}

Outcome ScriptedFileSystem::readAttributesIn(FolderHandle handle, const QString& folder,
                                             const QString& name, FileAttributes& out) {
    // This is matched on folder + name, so pathContains can test the file name. It shares the
    // ReadAttributes injections with readAttributes.
    if (auto inj = check(Op::ReadAttributes, folder + name))
        return inj->failure;
    return PosixFileSystem::readAttributesIn(handle, folder, name, out);
}

Outcome ScriptedFileSystem::listFiles(const QString& f, const QString& pattern,
                                      QStringList& names) {
    if (auto inj = check(Op::ListFiles, f))
        return inj->failure;
    return PosixFileSystem::listFiles(f, pattern, names);
}

Outcome ScriptedFileSystem::renameFile(const QString& from, const QString& to) {
    // pathContains is tested against the source path, not the target.
    if (auto inj = check(Op::RenameFile, from))
        return inj->failure;
    return PosixFileSystem::renameFile(from, to);
}

Outcome ScriptedFileSystem::renameInFolder(FolderHandle handle, const QString& folder,
                                           const QString& from, const QString& to) {
    if (auto inj = check(Op::RenameFile, folder + from))
        return inj->failure;
    return PosixFileSystem::renameInFolder(handle, folder, from, to);
}

bool ScriptedFileSystem::ignoresCase(const QString& f, const QString& name) {
    if (check(Op::IgnoresCase, f + name))
        return false;
    return PosixFileSystem::ignoresCase(f, name);
}

bool ScriptedFileSystem::sameEntry(const QString& a, const QString& b) {
    if (check(Op::SameEntry, a))
        return false;
    return PosixFileSystem::sameEntry(a, b);
}

Outcome ScriptedFileSystem::folderIdentity(const QString& f, FolderIdentity& id) {
    if (auto inj = check(Op::FolderIdentity, f))
        return inj->failure;
    return PosixFileSystem::folderIdentity(f, id);
}

bool ScriptedFileSystem::resolveFolder(const QByteArray& f, QByteArray& resolved) {
    if (check(Op::ResolveFolder, decodePath(f)))
        return false;
    return PosixFileSystem::resolveFolder(f, resolved);
}

Outcome ScriptedFileSystem::openFolder(const QString& f, FolderHandle& handle, FolderIdentity& id) {
    if (auto inj = check(Op::OpenFolder, f))
        return inj->failure;
    return PosixFileSystem::openFolder(f, handle, id);
}

void ScriptedFileSystem::closeFolder(FolderHandle handle) {
    // Only counts the call and runs the hook; the handle is closed whatever an injection holds.
    check(Op::CloseFolder, {});
    PosixFileSystem::closeFolder(handle);
}

FolderHandle ScriptedFileSystem::openFolderToRead(const QString& f) {
    if (check(Op::OpenFolderToRead, f))
        return -1;
    return PosixFileSystem::openFolderToRead(f);
}

bool ScriptedFileSystem::fileIdentityIn(FolderHandle handle, const QString& f, const QString& name,
                                        FileIdentity& out) {
    // A negative handle means no open folder. The call goes through fileIdentity with the whole
    // path, which makes its own check, so it is counted once.
    if (handle < 0) // read by the whole path, which counts the call
        return fileIdentity(f + name, out);
    if (check(Op::FileIdentity, f + name))
        return false;
    return PosixFileSystem::fileIdentityIn(handle, f, name, out);
}

bool ScriptedFileSystem::fileId(const QString& path, quint64& id) {
    if (check(Op::FileId, path))
        return false;
    return PosixFileSystem::fileId(path, id);
}

bool ScriptedFileSystem::fileIdentity(const QString& path, FileIdentity& out) {
    if (check(Op::FileIdentity, path))
        return false;
    return PosixFileSystem::fileIdentity(path, out);
}

quint64 ScriptedFileSystem::fileSystemId(const QString& f) {
    // An injected failure yields a file system id of 0.
    if (check(Op::FileSystemId, f))
        return 0;
    return PosixFileSystem::fileSystemId(f);
}

QByteArray ScriptedFileSystem::currentDirectory() {
    if (check(Op::CurrentDirectory, {}))
        return {};
    return PosixFileSystem::currentDirectory();
}

Outcome ScriptedFileSystem::setCurrentDirectory(const QString& f) {
    if (auto inj = check(Op::SetCurrentDirectory, f))
        return inj->failure;
    return PosixFileSystem::setCurrentDirectory(f);
}

Outcome ScriptedFileSystem::createNewFile(const QString& path, FileHandle& handle) {
    if (auto inj = check(Op::CreateNewFile, path))
        return inj->failure;
    return PosixFileSystem::createNewFile(path, handle);
}

Outcome ScriptedFileSystem::appendBytes(FileHandle handle, const QByteArray& bytes,
                                        qint64& written) {
    if (auto inj = check(Op::AppendBytes, {})) {
        // written starts at 0, and the real write gets only the first partialBytes bytes. Example:
        // partialBytes 3 with 10 bytes sends 3 bytes to the file, and the injected failure is
        // still returned.
        written = 0;
        const qint64 part = qMin<qint64>(inj->partialBytes, bytes.size());
        if (part > 0)
            PosixFileSystem::appendBytes(handle, bytes.left(part), written);
        return inj->failure;
    }
    return PosixFileSystem::appendBytes(handle, bytes, written);
}

Outcome ScriptedFileSystem::writeZeros(FileHandle handle, qint64 from, qint64 to) {
    if (auto inj = check(Op::WriteZeros, {}))
        return inj->failure;
    return PosixFileSystem::writeZeros(handle, from, to);
}

Outcome ScriptedFileSystem::truncateFile(FileHandle handle, qint64 size) {
    if (auto inj = check(Op::TruncateFile, {}))
        return inj->failure;
    return PosixFileSystem::truncateFile(handle, size);
}

Outcome ScriptedFileSystem::syncFile(FileHandle handle) {
    if (auto inj = check(Op::SyncFile, {}))
        return inj->failure;
    return PosixFileSystem::syncFile(handle);
}

Outcome ScriptedFileSystem::closeFile(FileHandle handle) {
    if (auto inj = check(Op::CloseFile, {})) {
        PosixFileSystem::closeFile(handle); // the descriptor is released all the same
        return inj->failure;
    }
    return PosixFileSystem::closeFile(handle);
}

Outcome ScriptedFileSystem::syncFolder(const QString& f) {
    if (auto inj = check(Op::SyncFolder, f))
        return inj->failure;
    return PosixFileSystem::syncFolder(f);
}

Outcome ScriptedFileSystem::appendToFile(const QString& path, const QByteArray& bytes) {
    if (auto inj = check(Op::AppendToFile, path))
        return inj->failure;
    return PosixFileSystem::appendToFile(path, bytes);
}

Outcome ScriptedFileSystem::readFile(const QString& path, QByteArray& bytes) {
    if (auto inj = check(Op::ReadFile, path))
        return inj->failure;
    return PosixFileSystem::readFile(path, bytes);
}

Outcome ScriptedFileSystem::readFileInPieces(const QString& path, QByteArray& bytes,
                                             const ReadCheck& accept, Progress* progress,
                                             const QString& what) {
    // This shares the ReadFile injections with readFile; when one fires, accept and progress are
    // never used.
    if (auto inj = check(Op::ReadFile, path))
        return inj->failure;
    return PosixFileSystem::readFileInPieces(path, bytes, accept, progress, what);
}

} // namespace calvex
