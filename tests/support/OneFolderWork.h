#pragma once

#include "rename/Worklist.h"

#include <QString>
#include <QStringList>

namespace calvex::test {

// The worklist of a run over files of one folder: the files named `before`
// in folder, proposed the names `proposed`.
struct OneFolderWork : Worklist {
    OneFolderWork(const QString& folder, const QStringList& before, const QStringList& proposed)
        : Worklist(Worklist::fromParts(QStringList(before.size(), folder), before, proposed)) {}
};

} // namespace calvex::test
