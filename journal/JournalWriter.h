#pragma once

#include "platform/Platform.h"

#include <QByteArrayList>
#include <QDateTime>
#include <optional>

namespace calvex {

// Writes one journal, ahead of the renames it records. The journal is the only
// way to undo a run, so a line is on disk before the rename it records is
// done: writeLine returns only once its line is synced. To spare a sync per
// line, the run writes the lines it expects to need next in one go and syncs
// them once (writeAhead); writeLine then finds its line already there. A line
// written ahead that the run does not use (its plan changed, or the run was
// cancelled) is cut off again before anything else is written, so the file
// holds only the lines of what the run did, in order, and a line too many
// only where the run was killed or the power went.
class JournalWriter {
public:
    explicit JournalWriter(Platform& platform) : m_platform(platform) {}
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Creates a new journal in folder for a run at `when`. An earlier journal
    // is never replaced: when the name is taken, " (2)", " (3)", ... is tried.
    // After a failure every write fails with the same failure.
    Outcome create(const QString& folder, const QDateTime& when);
    bool isOpen() const { return m_handle >= 0; }
    QString path() const { return m_path; }

    // Writes the lines expected next, in one write and one sync. A failure
    // here costs nothing but the false returned: the lines are then written
    // one by one, each with its own failure.
    bool writeAhead(const QByteArrayList& lines);
    // Appends one whole line and syncs it, or takes the next line written
    // ahead when it is the same line. A line that does not go out whole is
    // cut off again, so the file always ends with a whole line.
    Outcome writeLine(const QByteArray& line);
    // Cuts off the line written last (an item whose rename failed and whose
    // run was cancelled), and any line written ahead after it.
    Outcome dropLastLine();
    // Cuts off the lines written ahead that were not used.
    Outcome dropAhead();
    bool hasLinesAhead() const { return m_nextAhead < m_ahead.size(); }
    // How many of the lines written ahead were used; takes the next one as
    // written, for a caller that knows it is the line it would write.
    qsizetype linesAheadUsed() const { return m_nextAhead; }
    void useLineAhead();
    // Where the line used last begins; cutBack cuts the journal back to such
    // a place, after the renames of the lines beyond it were undone.
    qint64 lastLineStart() const { return m_lastLineStart; }
    Outcome cutBack(qint64 size);
    // Syncs and closes; a journal that was never opened reports nothing.
    Outcome close();

private:
    Outcome cutTo(qint64 size);
    Outcome sync();

    Platform& m_platform;
    FileHandle m_handle = -1;
    QString m_path;
    qint64 m_size = 0;          // the lines used so far
    qint64 m_lastLineStart = 0; // where the line used last begins
    qint64 m_fileSize = 0;      // m_size plus the lines written ahead
    bool m_unsynced = false;
    QByteArrayList m_ahead; // the lines written ahead and not used yet
    qsizetype m_nextAhead = 0;
    // Set when the journal cannot take more lines (not created, or a cut
    // short line that could not be taken back).
    std::optional<Failure> m_broken;
};

} // namespace calvex
