#pragma once

#include "platform/FileSystem.h"
#include "platform/fast/FileSystemIds.h"

#include <QHash>
#include <QString>

namespace calvex {

// Reads the attributes or the identities of many files, each through its
// folder opened once (FileSystem::openFolderToRead), so that the kernel walks
// each file's name alone instead of its whole path: on a folder that a run
// renames in meanwhile, every walk of a whole path may have to start again.
// A folder that cannot be opened so is read by whole paths, as before.
class FolderReads {
public:
    explicit FolderReads(FileSystem& files) : m_files(files), m_fileSystems(files) {}
    ~FolderReads() { closeAll(); }
    FolderReads(const FolderReads&) = delete;
    FolderReads& operator=(const FolderReads&) = delete;

    // FileSystem::readAttributes(path). folder and name are the path's parts as
    // the caller holds them, shared where they still spell the path's.
    Outcome readAttributes(const QString& path, const QString& folder, const QString& name,
                           FileAttributes& out);
    // readAttributes for a path that folder and name spell, with folder not empty.
    Outcome readAttributesIn(const QString& folder, const QString& name, FileAttributes& out) {
        return m_files.readAttributesIn(handleOf(folder), folder, name, out);
    }
    // As FolderListings::identity(folder + name): FileSystem::fileIdentity with the
    // id of the file system that holds the folder, asked once per folder.
    bool identity(const QString& folder, const QString& name, FileIdentity& out);

    // path's folder and name in folder and name, which are kept, shared as
    // they are, where they already hold the text; false for a path without a
    // folder.
    static bool split(const QString& path, QString& folder, QString& name);

    // Folders kept open at once; the items of one folder mostly come together.
    static constexpr int kOpenAtMost = 64;

private:
    FolderHandle handleOf(const QString& folder);
    void closeAll();

    FileSystem& m_files;
    QHash<QString, FolderHandle> m_handles; // -1: read by whole paths
    QString m_lastFolder;                   // the folder asked last, and its handle
    FolderHandle m_lastHandle = -1;
    bool m_hasLast = false;
    FileSystemIds m_fileSystems;
};

} // namespace calvex
