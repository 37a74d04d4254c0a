#pragma once

#include "platform/FileSystem.h"

#include <QByteArrayView>

namespace calvex {

// A file that is appended to and synced after each write (the journal, its
// companion), written over zeros laid ahead of its writes. The sync of an
// append commits the file's new size and the blocks it took: on ext4 with a
// log, a commit of the log for every batch of lines, and with the run's
// renames waiting in that log, a dear one. Over zeros that were written and
// synced before, the sync (fdatasync) carries the bytes alone. So once the
// file holds kZeroFrom bytes it is grown with zeros in steps of its own
// length (from kZeroStepLeast up to kZeroedAheadMost), each step going out
// with the sync of the write that needed it, and when the run ends it is cut
// back to its bytes (JournalWriter::close): a finished or cancelled run's
// files hold their lines and nothing else. A run that was killed, or cut by
// a power failure, leaves zeros after its last line, which the journal's
// reader takes for the journal's end (writtenEnd).
// fallocate would not do: ext4 marks its blocks unwritten, and the first
// write over them changes the file's layout, which the sync commits again.
// Measured on ext4 with a log: a run of 400 batches of 256 lines committed
// the log 400 times when appended, 7 times when zeroed ahead; the run's
// figures are in docs/performance.md.
class ZeroedAhead {
public:
    // Before `bytes` more are appended to the file, which holds `size`
    // bytes: zeros ahead of them where they pay. A failure is not the
    // write's: from then on the file is appended to as before.
    void prepare(FileSystem& files, FileHandle handle, qint64 size, qint64 bytes);
    // The file was cut back to `size`, its zeros with it: from then on it is
    // appended to as before (a cut comes at a failure or at the run's end).
    void cutTo(qint64 size);
    // Whether zeros may lie after the file's `size` bytes.
    bool longerThan(qint64 size) const { return m_end > size; }

private:
    qint64 m_end = 0; // how long the file is, its zeros included (at most)
    bool m_off = false;
};

// A file shorter than this is appended to as before: a run of a few hundred
// items syncs its journal once or twice, and the cut at its end would cost
// as much as the zeros save.
constexpr qint64 kZeroFrom = 64 * 1024;
constexpr qint64 kZeroStepLeast = 256 * 1024;
// The most zeros that ever lie after a file's bytes: what a reader of a
// journal, or of its companion, allows for beyond the largest file it takes.
constexpr qint64 kZeroedAheadMost = 8 * 1024 * 1024;

// Where the bytes written to a file zeroed ahead end: before the run of NUL
// bytes that ends them, where that run begins right after a line end (CR or
// LF). Otherwise at their end: NUL bytes inside a line, in place of the first
// line (which is written before any zeros), or followed by anything else, are
// not zeros laid ahead, and are read as what they are.
qsizetype writtenEnd(QByteArrayView bytes);

} // namespace calvex
