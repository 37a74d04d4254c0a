#pragma once

#include "rename/Worklist.h"

#include <QString>
#include <QStringList>

namespace calvex::test {

// The worklist of a run over files of one folder: the files named `before`
// in folder, proposed the names `proposed`.
struct OneFolderWork : Worklist {
    OneFolderWork(const QString& folder, const QStringList& before, const QStringList& proposed) {
        folders = QStringList(before.size(), folder);
        names = before;
        newNames = proposed;
        for (const QString& n : before)
            fullPaths << folder + n;
        lastIndex = qint32(names.size()) - 1;
    }
};

} // namespace calvex::test
