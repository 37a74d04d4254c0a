// Renames N files (default 100000) through the Rename run and, in the same
// process, through a bare loop of one write and one renameat2 per file, and
// prints both times and their ratio.
#include "journal/RenameRun.h"
#include "platform/PosixPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace calvex;

namespace {

// Prints any prompt to stderr and answers it No, drops every message, and gives the folder set in
// folder as the place for the journals.
class QuietPlatform : public PosixPlatform {
public:
    QString folder;
    Answer askYesNo(const QString& text) override {
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(text));
        return Answer::No;
    }
    void inform(const QString&) override {}
    void setClipboardText(const QString&) override {}
    QList<QUrl> chooseFiles() override { return {}; }
    QString dataFolder() override { return folder; }
};

void makeFiles(const QString& folder, const QStringList& names) {
    for (const QString& n : names) {
        const int fd = ::open(QFile::encodeName(folder + n).constData(), O_WRONLY | O_CREAT, 0644);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString files = dir.path() + "/files/", data = dir.path() + "/data/";
    QDir().mkpath(files);
    QDir().mkpath(data);

    QStringList names, newNames;
    for (int i = 0; i < count; ++i) {
        // Six-digit numbers keep every name the same length up to 999999 files: i = 42 gives
        // IMG_000042.jpg, to be renamed Trip_000042.jpg.
        const QString number = QString::number(i).rightJustified(6, u'0');
        names << "IMG_" + number + ".jpg";
        newNames << "Trip_" + number + ".jpg";
    }

    // Bare loop: the system calls a run cannot do without.
    makeFiles(files, names);
    QElapsedTimer timer;
    timer.start();
    {
        const int fd = ::open(QFile::encodeName(data + "bare.txt").constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // For each file, one journal line in the run's quoted format, an fsync after every
        // hundredth line (i = 99, 199, ...), and one rename that refuses to replace an existing
        // target; any failure ends the benchmark with 1.
        for (int i = 0; i < count; ++i) {
            const QByteArray line =
                ("\"" + files + "\",\"" + newNames[i] + "\",\"" + names[i] + "\"\r\n").toUtf8();
            if (::write(fd, line.constData(), line.size()) != line.size())
                return 1;
            if (i % 100 == 99)
                ::fsync(fd);
            const QByteArray from = QFile::encodeName(files + names[i]);
            const QByteArray to = QFile::encodeName(files + newNames[i]);
            if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                            RENAME_NOREPLACE) != 0)
                return 1;
        }
        ::fsync(fd);
        ::close(fd);
    }
    // The time stops before the files are renamed back, so restoring the old names is not counted.
    const qint64 bare = timer.nsecsElapsed();
    for (int i = 0; i < count; ++i)
        ::rename(QFile::encodeName(files + newNames[i]).constData(),
                 QFile::encodeName(files + names[i]).constData());

    QuietPlatform platform;
    platform.folder = data;
    // Every item lies in the same folder, which ends in a slash so that folder plus name is a full
    // path.
    QStringList fullPaths, folders(count, files);
    for (const QString& n : names)
        fullPaths << files + n;
    timer.restart();
    RenameRun run(platform, RenameWorklist{fullPaths, folders, names, newNames, count - 1});
    qint32 index = 0;
    // The run's steps in order: start, given the data folder and the current time, then
    // renameItems from index 0, then finish; a false from any of them exits with 1.
    if (!run.start(data, QDateTime::currentDateTime()) || !run.renameItems(index) || !run.finish())
        return 1;
    const qint64 ours = timer.nsecsElapsed();

    // With the bare loop at 2000 ms and the run at 2400 ms, the ratio printed is 1.20.
    std::printf("files %d  bare %.1f ms  rename run %.1f ms  ratio %.2f\n", count, bare / 1e6,
                ours / 1e6, double(ours) / double(bare));
    // The exit status is 0 only when the run reports one status line per file.
    return run.statusLines().size() == count ? 0 : 1;
}
