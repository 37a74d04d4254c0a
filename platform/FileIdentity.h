#pragma once

#include <QString>
#include <QtGlobal>

namespace calvex {

// What tells one file apart from any other that may bear its name later: on a
// file system that keeps its inode numbers, the number, the file system it
// lies on and its birth time (a number freed by a delete is soon given to a
// new file, and another drive mounted at the same folder numbers its files
// the same way); where the numbers are made up anew at each mount (FUSE,
// overlay layers, FAT), its size and modification time, which a rename keeps.
struct FileIdentity {
    quint64 fileSystem = 0; // the file system's own id (statfs f_fsid), 0 where unknown
    quint64 inode = 0;      // 0 where the file system does not keep the numbers
    qint64 born = 0;        // birth time in ns since the epoch, 0 where not kept
    qint64 size = -1;       // -1: nothing is known of the file
    qint64 modified = 0;    // modification time in ns since the epoch

    bool known() const { return size >= 0 || inode != 0; }
    // Only the inode number is known (a journal line of an earlier layout).
    static FileIdentity ofInode(quint64 inode) {
        FileIdentity id;
        id.inode = inode;
        return id;
    }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Why the file found (described by found) is not the file recorded; empty
// when nothing tells them apart, or when too little is known to tell.
QString identityMismatch(const FileIdentity& recorded, const FileIdentity& found);

} // namespace calvex
