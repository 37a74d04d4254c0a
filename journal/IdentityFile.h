#pragma once

#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace calvex {

// The companion of a journal: what Calvex knew of each file's identity when
// it renamed it, kept beside the journal so that the journal itself keeps its
// three fields per item. Its name is the journal's with ".ids" added ("Log
// 2026.12.13 - 23.45.00.txt.ids"), which the journal list ("Log*.txt") never
// shows. Text lines ending in CR LF: line 1 is "Calvex file identities",2;
// then one line per journal item line whose file was known, written and
// synced with that line, before its rename:
//
//   item line,check,file system,inode,birth time,size,modification time,mount
//
// all decimal: the journal's item line it describes, counted from 1 (the
// journal's line 2); the FNV-1a hash of that line's bytes, CR LF included, so
// that a line whose journal line was cut off or rewritten is ignored; the
// file system's id: its UUID folded to 64 bits (bytes 0 to 7 and 8 to 15,
// each read as a little-endian number, XORed: fileSystemIdOfUuid), or where
// the kernel gives no UUID statfs's f_fsid (its first 32-bit word high)
// unless that is made of the device's number, else 0; the inode number (0
// where the number lasts not even while mounted); the birth time (0 where
// none is kept) and the modification time in nanoseconds since the epoch;
// the size in bytes; and the unique id of the mount the inode number was read
// on (statx's STATX_MNT_ID_UNIQUE) where the number lasts only while the file
// system stays mounted, 0 where it lasts from one mount to the next.
//
// A companion of the first layout ("Calvex file identities",1) holds the
// first seven numbers alone, its file system id being statfs's f_fsid; it is
// read with no mount, its file system ids are not compared with today's, and
// its times are compared as they were then (FileIdentity::firstLayout).
// A journal without its companion, or with lines it does not match, restores
// by names, as journals always did.
QString identityFilePath(const QString& journalPath);
// The longest line a companion holds: eight decimal numbers of at most 20
// digits, seven commas and CR LF.
constexpr qint64 kLargestIdentityLine = 8 * 20 + 7 + 2;
QByteArray identityFileHeader();
quint32 journalLineCheck(const char* data, qsizetype size);
QByteArray identityLine(qint64 itemLine, quint32 check, const FileIdentity& id);
// The same line appended to out, without a string of its own per number.
void appendIdentityLine(QByteArray& out, qint64 itemLine, quint32 check, const FileIdentity& id);

struct IdentityRecord {
    bool present = false;
    quint32 check = 0;
    FileIdentity identity;
};

// Reads a companion's bytes: out[k] describes the journal's item line k + 1.
// Lines that cannot be read, or that name an item line beyond maxItemLine,
// are skipped; a later line for the same item line replaces an earlier one.
// False when the bytes are not a companion at all.
bool readIdentityFile(const QByteArray& bytes, qint64 maxItemLine,
                      std::vector<IdentityRecord>& out);

} // namespace calvex
