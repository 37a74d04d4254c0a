#pragma once

#include "platform/FileSystem.h"

#include <QByteArrayList>
#include <QDateTime>
#include <optional>
#include <vector>

namespace calvex {

// Writes one journal, ahead of the renames it records. The journal is the only
// way to undo a run, so a line is on disk before the rename it records is
// done: writeLine returns only once its line is synced. To spare a sync per
// line, the run writes the lines it expects to need next in one go and syncs
// them once (writeAhead); writeLine then finds its line already there. A line
// written ahead that the run does not use (its plan changed, or the run was
// cancelled) is cut off again before anything else is written, so the file
// holds only the lines of what the run did, in order, and a line too many
// only where the run was killed or the power went. What is known of each
// renamed file's identity goes to a companion file beside the journal, line
// for line, on disk before the journal line it belongs to; the journal itself
// keeps its three fields per item, which other readers rely on.
// How many journal lines a Rename run writes ahead of their renames and syncs
// together; the most a journal can hold beyond the renames done.
constexpr int kJournalLinesAhead = 256;

class JournalWriter {
public:
    explicit JournalWriter(FileSystem& files) : m_files(files) {}
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // A place in the journal and its companion (see IdentityFile.h): where a
    // line begins, to cut both back to.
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

    // The lines expected next are gathered one by one, each with the
    // identity of the file it renames (one not known writes no companion
    // line), then written in one write and one sync (writeAhead); the
    // companion's lines go out and are synced first. A failure here costs
    // nothing but the false returned: the lines are then written one by one,
    // each with its own failure. An item's line is built straight into the
    // batch, as journalItemLine builds it.
    void addItemAhead(const QString& folder, const QString& newName, const QString& name,
                      const FileIdentity& id);
    bool writeAhead();
    // Appends one whole line and syncs it, with the identity of its file when
    // one is given, or takes the next line written ahead when it is the same
    // line. A line that does not go out whole is cut off again, so the file
    // always ends with a whole line.
    Outcome writeLine(const QByteArray& line, const FileIdentity* id = nullptr);
    // Cuts off the line written last (an item whose rename failed and whose
    // run was cancelled), and any line written ahead after it.
    Outcome dropLastLine();
    // Cuts off the lines written ahead that were not used.
    Outcome dropAhead();
    bool hasLinesAhead() const { return m_nextAhead < qsizetype(m_aheadEnds.size()); }
    // How many of the lines written ahead were used; takes the next one as
    // written, for a caller that knows it is the line it would write.
    qsizetype linesAheadUsed() const { return m_nextAhead; }
    void useLineAhead();
    // Where the line used last begins; cutBack cuts the journal back to such
    // a place, after the renames of the lines beyond it were undone.
    Mark lastLineStart() const { return m_lastLine; }
    Outcome cutBack(const Mark& mark);
    // Syncs and closes; a journal that was never opened reports nothing.
    Outcome close();

private:
    Outcome cutTo(const Mark& mark);
    Outcome sync();
    Mark used() const { return {m_size, m_idsSize, m_lines}; }
    // The companion line of the journal line that is the journal's line
    // number lineNumber, or nothing when the file is not known.
    QByteArray companionLine(qint64 lineNumber, const QByteArray& line,
                             const FileIdentity* id) const;
    // Ends the line gathered last in m_batch, whose bytes begin at start, and
    // appends its companion line.
    void endAhead(qsizetype start, const FileIdentity& id);
    QByteArrayView aheadLine(qsizetype k) const;
    void clearAhead();

    FileSystem& m_files;
    FileHandle m_handle = -1;
    FileHandle m_idsHandle = -1;
    QString m_path;
    qint64 m_size = 0;     // the lines used so far
    qint64 m_idsSize = 0;  // their companion lines
    qint64 m_lines = 0;    // how many lines are used
    Mark m_lastLine;       // where the line used last begins
    qint64 m_fileSize = 0; // m_size plus the lines written ahead
    qint64 m_idsFileSize = 0;
    bool m_unsynced = false;
    bool m_idsUnsynced = false;
    // The lines written ahead, one after the other, where each of them ends,
    // and the companion bytes of each; the next one not used yet.
    QByteArray m_ahead;
    std::vector<qint64> m_aheadEnds;
    std::vector<qint64> m_aheadIds;
    qsizetype m_nextAhead = 0;
    // The batch being gathered, in the same form, with its companion lines;
    // its lines are numbered from the lines used when its first line came.
    struct Batch {
        QByteArray bytes;
        QByteArray idBytes;
        std::vector<qint64> ends;
        std::vector<qint64> idSizes;
        qint64 firstLine = 0;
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

} // namespace calvex
