#pragma once

#include "platform/Outcome.h"
#include "platform/PathTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace calvex {

enum class Answer { Yes, No };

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

// Every service whose result a test must control. Paths use "/"; a folder
// ends with "/". Failures come back as Outcome with errno and its text.
class Platform {
public:
    virtual ~Platform() = default;

    // Prompts: title "Calvex", no icon; Yes is the default of askYesNo.
    // Texts keep their CR LF line breaks.
    virtual Answer askYesNo(const QString& text) = 0;
    virtual void inform(const QString& text) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // The desktop's file dialog, several files at once, opening in folder;
    // empty when cancelled.
    virtual QList<QUrl> chooseFiles(const QString& folder) = 0;

    // The folder of the journals and the history file, ending with "/".
    virtual QString dataFolder() = 0;
    virtual QDateTime now() = 0;

    // True only for an existing regular file.
    virtual bool isFile(const QString& path) = 0;
    // True when anything (a file, a folder, a link) bears the path.
    virtual bool pathExists(const QString& path) { return isFile(path); }
    // Every name in folder (files, folders, links), for many existence checks
    // at once; false when the folder cannot be listed so.
    virtual bool namesInFolder(const QString& folder, FolderNames& names) {
        Q_UNUSED(folder);
        Q_UNUSED(names);
        return false;
    }
    // Fails for a missing path or a folder.
    virtual Outcome readAttributes(const QString& path, FileAttributes& out) = 0;
    // Bare names of the regular files in folder matching pattern ("*" wildcard).
    virtual Outcome listFiles(const QString& folder, const QString& pattern,
                              QStringList& names) = 0;
    // Renames within one folder; never replaces an existing file.
    virtual Outcome renameFile(const QString& from, const QString& to) = 0;
    virtual Outcome setCurrentDirectory(const QString& folder) = 0;

    // Files written piece by piece (the journal).
    virtual Outcome createNewFile(const QString& path,
                                  FileHandle& handle) = 0; // fails if it exists
    virtual Outcome appendBytes(FileHandle handle, const QByteArray& bytes, qint64& written) = 0;
    virtual Outcome truncateFile(FileHandle handle, qint64 size) = 0;
    virtual Outcome syncFile(FileHandle handle) = 0;
    virtual Outcome closeFile(FileHandle handle) = 0;
    virtual Outcome syncFolder(const QString& folder) = 0;

    // Whole-file operations (the history file, reading journals).
    virtual Outcome appendToFile(const QString& path, const QByteArray& bytes) = 0;
    virtual Outcome readFile(const QString& path, QByteArray& bytes) = 0;
};

// Path helpers shared by every caller: local bytes are the file system's names.
QByteArray encodePath(const QString& path);
QString decodePath(const QByteArray& bytes);
// At most max bytes of a name, not cutting a UTF-8 sequence in two: some file
// systems refuse names that are not valid UTF-8.
QByteArray cutNameToBytes(const QByteArray& name, qsizetype max);

} // namespace calvex
