// Times one preview of a large worklist in each mode against a bare loop of the
// same system calls. Usage: bench_preview [count] (default 100000).
#include "app/CalvexMain.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "platform/ScriptedPlatform.h"
#include "preview/NameUtils.h"
#include "preview/PreviewEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace calvex;

int main(int argc, char** argv) {
    // The offscreen platform lets the window be built and clicked with no display; it has to be
    // set before QApplication reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir files, data;
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each file is created empty under a scrambled number, (i * 7919) % count, so the names do
        // not arrive in sorted order: with count 10, i = 1 gives IMG_9 and i = 2 gives IMG_8.
        const QString path = files.path() + QStringLiteral("/IMG_%1.jpg").arg((i * 7919) % count);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        paths << path;
    }

    ScriptedPlatform platform;
    platform.folder = data.path() + u'/';
    CalvexMain w(platform);
    // Puts the worklist back in its dropped state, every new name equal to the old, so each timed
    // phase starts from the same input and not from the previous preview's result.
    auto load = [&] {
        w.FullPaths = paths;
        w.Folders = QStringList(count);
        w.Names = QStringList(count);
        for (int i = 0; i < count; ++i)
            SplitPath(paths[i], w.Folders[i], w.Names[i]);
        w.NewNames = w.Names;
        w.LastIndex = count - 1;
    };
    auto timed = [&](const char* what, auto&& run) {
        // The reload happens before the timer starts, so no phase is charged for it.
        load();
        QElapsedTimer t;
        t.start();
        run();
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("%-28s %9.1f ms\n", what, ms);
        return ms;
    };

    // One statx per file by full path, for the basic stats and birth time; its time divides the
    // Recreate by Created time in the ratio printed last.
    const double baseline = timed("bare statx loop", [&] {
        struct statx sx;
        for (const QString& p : paths)
            ::statx(AT_FDCWD, QFile::encodeName(p).constData(), AT_STATX_SYNC_AS_STAT,
                    STATX_BASIC_STATS | STATX_BTIME, &sx);
    });
    w.TxFrom->setText(QStringLiteral("img"));
    w.TxTo->setText(QStringLiteral("Pic"));
    timed("Replace", [&] { w.DoPreview_Click(); });
    // The same preview through runPreview directly, so the difference from the row above is what
    // the window adds.
    timed("Replace engine only", [&] {
        PreviewSettings s;
        s.findText = QStringLiteral("img");
        s.replaceText = QStringLiteral("Pic");
        runPreview({w.FullPaths, w.Folders, w.Names, w.NewNames, w.LastIndex}, s, platform);
    });
    timed("sort 100k lines", [&] {
        SortedLineModel m;
        m.addLines(w.Names);
    });
    w.OptReprocess->setChecked(true);
    w.DataOrd[0]->setChecked(true);
    const double created = timed("Recreate by Created", [&] { w.DoPreview_Click(); });
    timed("Recreate engine only", [&] {
        PreviewSettings s;
        s.mode = PreviewMode::Recreate;
        s.sortOption = SortCreated;
        runPreview({w.FullPaths, w.Folders, w.Names, w.NewNames, w.LastIndex}, s, platform);
    });
    // This choice is read only by the window's preview at the Recreate by Name click; the
    // engine-only run below takes its order from its own settings.
    w.DataOrd[3]->setChecked(true);
    timed("Recreate by Name engine only", [&] {
        PreviewSettings s;
        s.mode = PreviewMode::Recreate;
        s.sortOption = SortName;
        runPreview({w.FullPaths, w.Folders, w.Names, w.NewNames, w.LastIndex}, s, platform);
    });
    timed("Recreate by Name", [&] { w.DoPreview_Click(); });
    w.OptRestore->setChecked(true);
    timed("Restore", [&] { w.DoPreview_Click(); });
    // With Recreate by Created at 450 ms and the bare loop at 150 ms, this prints 3.00.
    std::printf("Recreate by Created / bare statx loop: %.2f\n", created / baseline);
    return 0;
}
