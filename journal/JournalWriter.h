#pragma once

#include "journal/ZeroedAhead.h"
#include "platform/FileSystem.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QSet>
#include <optional>
#include <vector>

namespace calvex {

// Writes one journal, ahead of the renames it records. The journal is the only
// way to undo a run, so a line is on disk before the rename it records is
// done. The journal holds one line per item in index order, as any reader of
// it expects, while the renames run in the order of their plan: the run writes
// the lines of the next items in one go and syncs them once (writeAhead),
// before any rename of those items, and at its end cuts back the lines of the
// items it never dealt with (cutBack, then the lines it keeps written again).
// So the file holds a line too many only where the run was killed or the
// power went, and such a line costs nothing when it is restored. What is known
// of each renamed file's identity goes to a companion file beside the journal,
// line for line (IdentityFile.h), and the temporary names the files pass to a
// second one (TemporaryName.h), each on disk before what it describes. The
// journal and its companion are written over zeros laid ahead of their lines
// (ZeroedAhead.h), cut off again when they are closed.
// How many journal lines a Rename run writes ahead of their renames and syncs
// together.
constexpr int kJournalLinesAhead = 256;

class JournalWriter {
public:
    explicit JournalWriter(FileSystem& files) : m_files(files) {}
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // A place in the journal and its companion: where a line begins, to cut
    // both back to.
    struct Mark {
        qint64 journal = 0;
        qint64 ids = 0;
        qint64 lines = 0; // the journal's lines before it, line 1 included
    };

    // Creates a new journal in folder for a run at `when`, and its companion
    // of file identities. An earlier journal is never replaced: when the name
    // is taken, " (2)", " (3)", ... is tried. After a failure every write fails
    // with the same failure.
    Outcome create(const QString& folder, const QDateTime& when);
    bool isOpen() const { return m_handle >= 0; }
    QString path() const { return m_path; }

    // Lines are gathered one by one, each with the identity of the file it
    // renames (one not known writes no companion line), with the temporary
    // names their files are expected to pass, then written in one write and
    // one sync per file (writeAhead): the hops and the companion go out and
    // are synced first. False when the batch could not be written whole; the
    // files are then as before it, and the caller writes its lines one by one,
    // each with its own failure. The batch is emptied either way.
    void addItemAhead(const QString& folder, const QString& newName, const QString& name,
                      const FileIdentity& id);
    void addHopAhead(const QString& folder, const QString& temporary, const QString& name);
    bool writeAhead();
    // Appends one whole line and syncs it, with the identity of its file when
    // one is given. A line that does not go out whole is cut off again, so the
    // file always ends with a whole line.
    Outcome writeLine(const QByteArray& line, const FileIdentity* id = nullptr);
    // Records, synced, that the file `name` in folder is about to take the
    // temporary name; a hop written ahead is not written again.
    Outcome recordHop(const QString& folder, const QString& temporary, const QString& name);
    // Where the next line goes; cutBack cuts the journal and its companion
    // back to such a place.
    Mark end() const { return {m_size, m_idsSize, m_lines}; }
    Outcome cutBack(const Mark& mark);
    // Cuts the zeros laid ahead off the journal and its companion, syncs and
    // closes; a journal that was never opened reports nothing.
    Outcome close();

private:
    Outcome cutTo(const Mark& mark);
    Outcome sync();
    Outcome openHops();
    Outcome appendWhole(FileHandle handle, const QByteArray& bytes, const QString& path,
                        qint64& size, ZeroedAhead* ahead = nullptr);
    Outcome cutZeros(FileHandle handle, ZeroedAhead& ahead, qint64 size, bool& unsynced);

    FileSystem& m_files;
    FileHandle m_handle = -1;
    FileHandle m_idsHandle = -1;
    FileHandle m_hopsHandle = -1;
    QString m_path;
    qint64 m_size = 0;    // the journal's bytes
    qint64 m_idsSize = 0; // the companion's
    qint64 m_lines = 0;   // the journal's lines
    qint64 m_hopsSize = 0;
    bool m_unsynced = false;
    bool m_idsUnsynced = false;
    ZeroedAhead m_ahead;    // the journal's zeros
    ZeroedAhead m_idsAhead; // the companion's
    // The hops on disk, so that one written ahead is not written again.
    QSet<QByteArray> m_hopsWritten;
    // The batch being gathered, with its companion lines and its hops.
    struct Batch {
        QByteArray bytes;
        QByteArray idBytes;
        QByteArray hopBytes;
        std::vector<QByteArray> hops;
        qint64 lines = 0;
    } m_batch;
    // Set when the journal cannot take more lines (not created, or a cut
    // short line that could not be taken back).
    std::optional<Failure> m_broken;
};

// The journal line of one item: folder, proposed name and name before the
// run, quoted and joined by commas, and CR LF. Nothing else goes on the line:
// what tells the file apart goes to the journal's companion (IdentityFile.h).
QByteArray journalItemLine(const QString& folder, const QString& newName, const QString& name);
// The same line appended to out.
void appendJournalItemLine(QByteArray& out, const QString& folder, const QString& newName,
                           const QString& name);

// The name a run's journal line gives its item: the proposed one, or, where
// no file in folder can bear that name (the run refuses it and renames
// nothing), the name the file keeps. Every line a run writes then passes the
// reader's checks on both of its names, and reads as what happened.
const QString& journalNewName(const QString& folder, const QString& newName, const QString& name);

} // namespace calvex
