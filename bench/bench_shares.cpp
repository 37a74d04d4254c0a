// Rename runs on network shares, against the cost of the shares themselves.
//
// Brings up an SSH share (sshd on 127.0.0.1, mounted through sshfs) and an SMB
// share (smbd on 127.0.0.1, mounted through smbnetfs), each as child processes
// of its own, and on each times a Rename run of N files through the real window
// (offscreen): the preview that Rename runs first, then the renames with their
// journal. In the same process, on the same mount, a bare loop makes the same
// system calls: one listing of the folder (the preview's check of the new
// names), then per file one journal-line write and what a rename that must not
// replace needs there: renameat2 with RENAME_NOREPLACE, and where the share
// refuses it, lstat, link and unlink (SSH) or lstat, link, lstat of the target
// and rename (SMB, which offers no link). The window's run and the bare loop take turns,
// renaming the files one way and back. There is no network delay to add: the
// loopback's own round trips through the servers are the latency.
//
//   bench_shares [--files N] [--reps K] [--media ssh,smb]
//
// Needs root (the servers and the mounts). Not run by CI.
#include "app/CalvexMain.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "bench/BareLoop.h"
#include "bench/BenchPlatform.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/Media.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace calvex;
using namespace calvex::bench;
using calvex::test::Medium;

namespace {

void sendDrop(CalvexMain& w, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QWidget* target = w.ListIn->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

std::string callsPerRename(const Offers& o) {
    if (o.noReplace)
        return "listing; write, renameat2";
    return o.link ? "listing; write, renameat2 (EINVAL), lstat, link, unlink"
                  : "listing; write, renameat2 (EINVAL), lstat, link (EPERM), lstat, rename";
}

// The bare loop: the one listing of the folder that the preview makes to
// check the new names (instead of a lookup per name, from 256 names on), then
// per file one journal-line write and the calls a rename that must not replace
// needs on this mount.
double bareRenameLoop(const Offers& o, const std::string& folder,
                      const std::vector<std::string>& from, const std::vector<std::string>& to,
                      const std::string& journal) {
    QElapsedTimer t;
    t.start();
    DIR* dir = ::opendir(folder.c_str());
    check(dir != nullptr, "bare listing");
    size_t listed = 0;
    while (::readdir(dir))
        ++listed;
    ::closedir(dir);
    check(listed >= from.size(), "bare listing complete");
    {
        BareJournal lines(journal, from.size());
        std::string a, b;
        for (size_t i = 0; i < from.size(); ++i) {
            lines.add(folder, to[i], from[i]);
            lines.write();
            a.assign(folder).append(from[i]);
            b.assign(folder).append(to[i]);
            renameNoReplace(a, b, o);
        }
        lines.sync();
    } // the journal is closed inside the time, as a run closes its own
    return msSince(t);
}

struct Result {
    QString label;
    QString skipped;
    std::string calls;
    std::vector<double> run, bare, ratio;
};

Result benchMedium(Medium::Kind kind, int n, int reps) {
    QTemporaryDir work, data;
    Result r;
    const Medium medium(kind, work.path());
    r.label = medium.label();
    if (!medium.ok()) {
        r.skipped = medium.error();
        return r;
    }
    const std::string folder = medium.folder().toStdString();
    const Offers offers = probe(folder);
    r.calls = callsPerRename(offers);

    std::vector<std::string> names, renamed;
    QList<QUrl> urls;
    for (int i = 0; i < n; ++i) {
        const std::string number = QString::number(i).rightJustified(5, u'0').toStdString();
        names.push_back("IMG_" + number + ".jpg");
        renamed.push_back("Trip_" + number + ".jpg");
        // Made beside the server, not through it: only the runs are timed.
        QFile f(medium.storage() + QString::fromStdString(names.back()));
        check(f.open(QIODevice::WriteOnly) && f.write("photo " + QByteArray::number(i)) > 0,
              "make a file");
        urls.append(QUrl::fromLocalFile(medium.folder() + QString::fromStdString(names.back())));
    }
    const std::string bareJournal = data.path().toStdString() + "/bare-journal.txt";

    BenchPlatform platform;
    platform.folder = data.path() + QStringLiteral("/");
    CalvexMain w(platform, platform);
    w.show();
    QApplication::processEvents();
    for (int rep = 0; rep < reps; ++rep) {
        sendDrop(w, urls);
        check(w.worklist().lastIndex() == n - 1, "drop");
        w.OptReplace->click();
        w.TxFrom->setText(QStringLiteral("IMG"));
        w.TxTo->setText(QStringLiteral("Trip"));
        QElapsedTimer t;
        t.start();
        w.DoRename_Click();
        const double run = msSince(t);
        check(platform.unexpected == 0, "Rename run without failures");
        check(QFile::exists(medium.storage() + QString::fromStdString(renamed[0])), "renamed");
        // The bare loop renames them back: the pair costs the same both ways.
        const double bare = bareRenameLoop(offers, folder, renamed, names, bareJournal);
        check(QFile::exists(medium.storage() + QString::fromStdString(names[0])), "renamed back");
        r.run.push_back(run);
        r.bare.push_back(bare);
        r.ratio.push_back(run / bare);
        std::fprintf(stderr, "%s, repetition %d: run %.0f ms, bare %.0f ms\n", qPrintable(r.label),
                     rep + 1, run, bare);
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int n = 10000, reps = 3;
    QStringList media{QStringLiteral("ssh"), QStringLiteral("smb")};
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        const bool hasValue = a + 1 < argc;
        if (arg == "--files" && hasValue)
            n = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--reps" && hasValue)
            reps = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--media" && hasValue)
            media = QString::fromLocal8Bit(argv[++a]).split(QLatin1Char(','));
        else {
            std::fprintf(stderr, "usage: %s [--files N] [--reps K] [--media ssh,smb]\n", argv[0]);
            return 2;
        }
    }
    QApplication app(argc, argv);

    std::vector<Result> results;
    for (const QString& m : media)
        results.push_back(benchMedium(
            m == QLatin1String("smb") ? Medium::Kind::Smb : Medium::Kind::Ssh, n, reps));

    std::printf("Rename run of %d files, %d repetitions, medians\n", n, reps);
    std::printf("%-28s %10s %10s %7s %8s  %s\n", "share", "run ms", "bare ms", "x bare", "ms/file",
                "bare loop");
    for (const Result& r : results) {
        if (!r.skipped.isEmpty()) {
            std::printf("%-28s skipped: %s\n", qPrintable(r.label), qPrintable(r.skipped));
            continue;
        }
        std::printf("%-28s %10.0f %10.0f %7.2f %8.2f  %s\n", qPrintable(r.label), median(r.run),
                    median(r.bare), median(r.ratio), median(r.run) / n, r.calls.c_str());
    }
    return 0;
}
