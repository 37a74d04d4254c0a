#pragma once

#include "platform/Platform.h"

#include <QDateTime>
#include <optional>

namespace calvex {

// Writes one journal. The journal is the only way to undo a run, so each line
// goes out in one unbuffered append that is checked to the last byte, the
// file is synced every kSyncEvery lines and at the end, and the folder once
// after the file was created: a run that is killed leaves every line written
// before the kill on disk.
class JournalWriter {
public:
    static constexpr int kSyncEvery = 100;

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

    // Appends one whole line. A line that does not go out whole is cut off
    // again, so the file always ends with a whole line.
    Outcome writeLine(const QByteArray& line);
    // Cuts off the line written last (an item whose run was cancelled).
    Outcome dropLastLine();
    // Syncs and closes; a journal that was never opened reports nothing.
    Outcome close();

private:
    Platform& m_platform;
    FileHandle m_handle = -1;
    QString m_path;
    qint64 m_size = 0;
    qint64 m_lastLineStart = 0;
    int m_unsynced = 0;
    // Set when the journal cannot take more lines (not created, or a cut
    // short line that could not be taken back).
    std::optional<Failure> m_broken;
};

} // namespace calvex
