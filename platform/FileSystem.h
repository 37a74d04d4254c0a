#pragma once

#include "platform/FileIdentity.h"
#include "platform/Outcome.h"
#include "platform/Progress.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace calvex {

class FolderNames; // platform/fast/PathTable.h

// What the attribute service reads of one file, from one statx call. Times are
// nanoseconds since the epoch; created falls back to modified where the file
// system keeps no birth time.
struct FileAttributes {
    qint64 created = 0;
    qint64 accessed = 0;
    qint64 modified = 0;
    bool hasBirthTime = false;
    QString name;
    qint64 size = 0;
};

using FileHandle = int;
// A folder opened for renames inside it (see openFolder).
using FolderHandle = int;

// A folder as the file system tells it apart from every other: the numbers
// of its device and of its inode. All zero where it is unknown.
struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// The file system as Calvex uses it: renames, listings, existence,
// attributes, identities, folder handles, the journals' files, Calvex's own
// files, the data folder and the current directory. Every call a test must
// be able to make fail goes through here. Paths use "/"; a folder ends with
// "/". Failures come back as Outcome with errno and its text.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The folder of the journals and the history file, ending with "/".
    virtual QString dataFolder() = 0;

    // True only for an existing regular file.
    virtual bool isFile(const QString& path) = 0;
    // True only for an existing folder, or a link that leads to one.
    virtual bool isFolder(const QString& path) = 0;
    // True when anything (a file, a folder, a link, even one that leads
    // nowhere) bears the path.
    virtual bool pathExists(const QString& path) = 0;
    // The same for a path given as the file system's bytes, which need not
    // be valid text (a path given on the command line).
    virtual bool pathBytesExist(const QByteArray& path) = 0;
    // The same as pathExists, but a look-up that cannot tell (a folder on the
    // way that may not be searched, an I/O error) fails, leaving exists as it
    // was, instead of answering "absent".
    virtual Outcome checkExists(const QString& path, bool& exists) = 0;
    // Whether folder compares names ignoring letter case (exFAT, FAT, most SMB
    // shares, ext4 folders with casefold), told by looking up `name`, an entry
    // of folder, spelt in the other case; false when it cannot be told.
    virtual bool ignoresCase(const QString& folder, const QString& name) = 0;
    // Every name in folder (files, folders, links), for many existence checks
    // at once; false when the folder cannot be listed so.
    virtual bool namesInFolder(const QString& folder, FolderNames& names) = 0;
    // Asked before each entry of a listing is read: false stops the listing,
    // which then fails. A folder on a slow share takes a while per entry, and
    // the user may want to stop waiting. None: the listing goes to its end.
    using KeepListing = std::function<bool()>;
    // The same with the number of each name's file, as fileId gives it, for
    // many look-ups of numbers at once; false when the folder cannot be listed
    // so, when its listing cannot be trusted to give those numbers, or when
    // goOn stopped it.
    virtual bool fileIdsInFolder(const QString& folder, FolderNames& names,
                                 const KeepListing& goOn) = 0;
    // Fails for a missing path or a folder. A link is read itself, not
    // followed.
    virtual Outcome readAttributes(const QString& path, FileAttributes& out) = 0;
    // Bare names of the regular files in folder matching pattern ("*" wildcard).
    virtual Outcome listFiles(const QString& folder, const QString& pattern,
                              QStringList& names) = 0;
    // Renames within one folder; never replaces an existing file. A change of
    // letter case alone fails with EEXIST where the file system ignores case
    // (see sameEntry): the caller goes through a temporary name it records.
    virtual Outcome renameFile(const QString& from, const QString& to) = 0;
    // The identity of the folder at path (ending with "/"), a link in its
    // last part not followed: a link there is not the folder it leads to.
    virtual Outcome folderIdentity(const QString& folder, FolderIdentity& id) = 0;
    // The absolute form of folder (given as the file system's bytes), with
    // "." and ".." parts, doubled "/" and links resolved; false when it
    // cannot be resolved (it does not exist, say).
    virtual bool resolveFolder(const QByteArray& folder, QByteArray& resolved) = 0;
    // Opens the folder at path once, a link in its last part not followed,
    // for renames inside it that reach that very folder whatever later
    // becomes of its path; id is the identity of the folder opened.
    virtual Outcome openFolder(const QString& folder, FolderHandle& handle, FolderIdentity& id) = 0;
    // renameFile inside an opened folder, from one bare name to another;
    // folder is the folder's path, for the failure's text.
    virtual Outcome renameInFolder(FolderHandle handle, const QString& folder, const QString& from,
                                   const QString& to) = 0;
    virtual void closeFolder(FolderHandle handle) = 0;
    // Reading many entries of one folder by name: the folder at path opened
    // once, reached as a path through it would be, so that each read walks
    // only the name instead of the whole path. -1 where it cannot be opened
    // so: the reads below then go by the whole path. Closed with closeFolder.
    virtual FolderHandle openFolderToRead(const QString& folder) = 0;
    // readAttributes(folder + name) and fileIdentity(folder + name), read in
    // the folder opened by openFolderToRead (handle, -1 for none).
    virtual Outcome readAttributesIn(FolderHandle handle, const QString& folder,
                                     const QString& name, FileAttributes& out) = 0;
    virtual bool fileIdentityIn(FolderHandle handle, const QString& folder, const QString& name,
                                FileIdentity& out) = 0;
    // Whether anything bears path (a link is not followed), and the number
    // that tells its file apart from the others of the file system (the inode
    // number), or 0 where the file system does not keep that number from one
    // mount to the next.
    virtual bool fileId(const QString& path, quint64& id) = 0;
    // What tells the file at path (a link is not followed) apart from the
    // others (see FileIdentity), but for the file system's id, which
    // fileSystemId gives once per folder; false when nothing bears the path.
    // A Rename run calls these two on a thread of its own, while the other
    // calls go on, and so openFolderToRead, fileIdentityIn and closeFolder of
    // the handles that thread opened.
    virtual bool fileIdentity(const QString& path, FileIdentity& out) = 0;
    // The id of the file system that holds folder (FileIdentity::fileSystem):
    // its UUID folded (fileSystemIdOfUuid) where the kernel gives one, else
    // statfs's id where that does not come from the device's number; 0 where
    // neither tells the file system.
    virtual quint64 fileSystemId(const QString& folder) = 0;
    // True when two paths of one folder that differ in letter case only lead
    // to one and the same entry: the file system ignores case.
    virtual bool sameEntry(const QString& a, const QString& b) = 0;
    // The folder the process is in now, as the file system's bytes; empty
    // when it cannot be read.
    virtual QByteArray currentDirectory() = 0;
    virtual Outcome setCurrentDirectory(const QString& folder) = 0;

    // Files written piece by piece (the journal).
    virtual Outcome createNewFile(const QString& path,
                                  FileHandle& handle) = 0; // fails if it exists
    virtual Outcome appendBytes(FileHandle handle, const QByteArray& bytes, qint64& written) = 0;
    // Writes zero bytes from offset `from` up to `to`, the file grown to `to`
    // where it was shorter; where appendBytes writes next stays as it was.
    // Not synced. After a failure the file is as long as it was before.
    virtual Outcome writeZeros(FileHandle handle, qint64 from, qint64 to) = 0;
    virtual Outcome truncateFile(FileHandle handle, qint64 size) = 0;
    // Makes the file's bytes and its size last through a crash (not its
    // times, which Calvex never reads back).
    virtual Outcome syncFile(FileHandle handle) = 0;
    // Syncs two files, at once where that helps: a file system that commits
    // its log for both in one go then costs one wait instead of two. Returns
    // the first failure.
    virtual Outcome syncFiles(FileHandle first, FileHandle second) = 0;
    virtual Outcome closeFile(FileHandle handle) = 0;
    virtual Outcome syncFolder(const QString& folder) = 0;

    // Whole-file operations on Calvex's own files (the history file, reading
    // journals). A link in the file's place is never followed, and only a
    // regular file is read or appended to: each is refused with a failure
    // that says why.
    virtual Outcome appendToFile(const QString& path, const QByteArray& bytes) = 0;
    virtual Outcome readFile(const QString& path, QByteArray& bytes) = 0;
    // Reads a file as readFile does, in pieces: `accept` is told the file's
    // size and its first piece before the rest is read, and its failure ends
    // the reading; progress, when given, hears of each piece (the count in
    // KiB) under `what`, and a stop asked there ends the reading with
    // ECANCELED. A file that grows meanwhile is read up to the size told.
    using ReadCheck = std::function<Outcome(qint64 size, const QByteArray& head)>;
    virtual Outcome readFileInPieces(const QString& path, QByteArray& bytes,
                                     const ReadCheck& accept, Progress* progress,
                                     const QString& what) = 0;
};

} // namespace calvex
