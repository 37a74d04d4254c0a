#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace calvex {

// What tells one file apart from any other that may bear its name later.
//
// Where inode numbers last from one mount to the next (ext4, XFS, btrfs,
// tmpfs), the number, the file system it lies on and its birth time (a number
// freed by a delete is soon given to a new file, and another drive mounted at
// the same folder numbers its files the same way).
//
// Where they last only while the file system stays mounted (every FUSE file
// system, overlay with xino or with all its layers on one file system, FAT and
// exFAT in the kernel), the number with the unique id of the mount it was read
// on; after a remount (another mount id) only the size and the modification
// time are left. Of these, some make the numbers up as they meet the files
// (FUSE without numbers of its own: exfat-fuse, sshfs, fusefat; FAT and exFAT
// in the kernel): a file met again after the kernel dropped it from its cache
// gets a new number, never one another file had, so a number that differs
// proves nothing.
//
// Where no number lasts even while mounted (overlay whose layers lie on
// different file systems, without xino: a lower file that a rename copies up
// later shows the upper layer's number), the size and the modification time,
// which a rename keeps.
struct FileIdentity {
    // The file system's own id (see fileSystemIdOfUuid), 0 where unknown.
    quint64 fileSystem = 0;
    quint64 inode = 0;   // 0 where the number tells nothing
    qint64 born = 0;     // birth time in ns since the epoch, 0 where not kept
    qint64 size = -1;    // -1: nothing is known of the file
    qint64 modified = 0; // modification time in ns since the epoch
    // The unique id of the mount the number was read on where the number
    // lasts only while mounted (statx's STATX_MNT_ID_UNIQUE); 0 where it
    // lasts from one mount to the next, or where there is no number.
    quint64 mount = 0;

    // Known of a file read from the file system, never recorded: the step
    // its file system keeps modification times to (ns, 0: as shown), and
    // whether its mount makes its numbers up (see above).
    qint64 timeStep = 0;
    bool numbersMadeUp = false;
    // Read from a companion of its first layout (journal/IdentityFile.h),
    // whose file system id was statfs's f_fsid and whose times were compared
    // with the leeway of that time: kept so that such a companion restores as
    // it always did.
    bool firstLayout = false;

    bool known() const { return size >= 0 || inode != 0; }
    // The number alone tells the file, wherever and whenever it is looked for.
    bool numberLasts() const { return inode != 0 && mount == 0; }
    // Only the inode number is known (a journal line of an earlier layout).
    static FileIdentity ofInode(quint64 inode) {
        FileIdentity id;
        id.inode = inode;
        return id;
    }
    // The same record: what a companion line holds.
    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.fileSystem == b.fileSystem && a.inode == b.inode && a.born == b.born &&
               a.size == b.size && a.modified == b.modified && a.mount == b.mount;
    }
};

// The 64-bit id of a file system whose kernel gives its UUID (16 bytes,
// FS_IOC_GETFSUUID): bytes 0 to 7 and bytes 8 to 15, each read as a
// little-endian number, XORed. The same drive attached to another device has
// the same id, two drives have two.
quint64 fileSystemIdOfUuid(const unsigned char (&uuid)[16]);

// The numbers that the files of one journal were read with on mounts that
// make their numbers up: a file found under another number than its own
// record's, on the same mount, is not its file when another item of the
// journal recorded that number; it is that item's file.
class RecordedNumbers {
public:
    void add(const FileIdentity& id) {
        if (id.mount != 0 && id.inode != 0)
            m_numbers.insert({id.mount, id.inode});
    }
    bool contains(quint64 mount, quint64 inode) const { return m_numbers.contains({mount, inode}); }

private:
    QSet<std::pair<quint64, quint64>> m_numbers;
};

// Why the file found (described by found, as read from the file system) is
// not the file recorded; empty when nothing tells them apart, or when too
// little is known to tell. others, when given, holds the numbers of the other
// files of the same journal.
//
//   - Both numbers lasting: the file system, the number and the birth time.
//   - Both read on the same mount: the same number and the same size is the
//     file (the size, since a number freed by a delete may be given again and
//     no birth time is known there); another number is another file, unless
//     the mount makes its numbers up, where it is another file only when
//     another item recorded it, and the size and time decide otherwise.
//   - Otherwise: the size and the modification time, equal to the step its
//     file system keeps times to (2 s on FAT, 10 ms on exFAT in the kernel,
//     exact elsewhere and through FUSE, whose shown times are what its file
//     system keeps); never a file recorded without a lasting number that is
//     now found on a file system that keeps them.
QString identityMismatch(const FileIdentity& recorded, const FileIdentity& found,
                         const RecordedNumbers* others = nullptr);

} // namespace calvex
