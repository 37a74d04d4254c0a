// Runs a Rename over count files named f00000.dat ... in files/, renaming each
// to g00000.dat ..., with its journal in data/. A test kills it midway and
// restores what it did from the journal it leaves. Each rename is slowed a
// little, so that the kill lands inside the run.
#include "journal/RenameRun.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <unistd.h>

using namespace calvex;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: rename_child DATA_FOLDER/ FILES_FOLDER/ COUNT\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString files = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();

    ScriptedPlatform platform;
    platform.folder = data;
    platform.defaultAnswer = Answer::No; // go on at every failure
    platform.beforeCall(ScriptedPlatform::Op::RenameFile, [](const QString&) { ::usleep(100); });

    QStringList fullPaths, folders, names, newNames;
    for (int i = 0; i < count; ++i) {
        const QString number = QString::number(i).rightJustified(5, u'0');
        names.append(QStringLiteral("f") + number + QStringLiteral(".dat"));
        newNames.append(QStringLiteral("g") + number + QStringLiteral(".dat"));
        folders.append(files);
        fullPaths.append(files + names.last());
    }
    RenameRun run(platform, platform, RenameInput{Worklist(fullPaths, folders, names, newNames)});
    qint32 itemIndex = 0;
    if (run.start(data, QDateTime::currentDateTime()))
        run.renameItems(itemIndex);
    run.finish();
    return 0;
}
