#pragma once

#include "platform/FileSystem.h"

#include <QHash>
#include <QString>
#include <QStringView>

namespace calvex {

// The id of the file system that holds each folder (FileSystem::fileSystemId),
// asked once per folder; the items of one folder mostly come together, so the
// folder asked last is answered without a look-up.
class FileSystemIds {
public:
    explicit FileSystemIds(FileSystem& files) : m_files(files) {}

    quint64 of(QStringView folder) {
        if (!m_hasLast || folder != m_lastFolder) {
            m_lastFolder = folder.toString();
            auto it = m_ids.constFind(m_lastFolder);
            if (it == m_ids.cend())
                it = m_ids.insert(m_lastFolder, m_files.fileSystemId(m_lastFolder));
            m_last = it.value();
            m_hasLast = true;
        }
        return m_last;
    }

private:
    FileSystem& m_files;
    QHash<QString, quint64> m_ids;
    QString m_lastFolder;
    quint64 m_last = 0;
    bool m_hasLast = false;
};

} // namespace calvex
