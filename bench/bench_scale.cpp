// The whole window at scale, against the kernel's own cost.
//
// Drives the real CalvexMain (offscreen) with the real file system on a folder
// in /dev/shm (else the temporary folder) for 10,000 and 100,000 files (and
// 1,000,000 when asked: --sizes 100000,1000000): drop,
// Replace preview, Recreate previews by "Name" and by "Created", a Rename run,
// choosing its journal, and the Rename run that restores the names. In the same
// process a bare loop makes the same system calls, in the same order (that of
// the drop): one statx per file for the Recreate keys; for a run, the journal
// lines of 256 files in one write and one fsync ahead of their renames, and
// one renameat2 per file. Beside it the floor (FloorLoop.h) makes the same
// calls the cheapest way: through a descriptor of the folder, and for the
// journal's look-ups the cheaper of an fstatat per file and one listing. Each
// phase is timed between its own bare loop and floor, and every ratio is the
// median of each sample's ratio to the loops timed beside it, printed with
// the lowest and highest.
// Startup is timed with 1,000 journals and a 10,000-line history.
//
// The progress window's own cost: the same Rename run again with no progress
// window and with the window forced on from its first item (it handles
// events every 50 ms, as on a slow share), in turns, three pairs a
// repetition up to 100,000 files; its row's "x bare" column is the ratio of
// each pair, shown to none.
//
// Every size runs in a child process of its own, so that each peak resident
// memory figure (VmHWM) belongs to that size alone; the sizes take turns for
// R rounds of K repetitions each, and every figure is the median of them all.
//
//   bench_scale [--reps K] [--rounds R] [--sizes 10000,100000] [--dir FOLDER]
//
// With --dir the files and the journals lie in a new folder inside FOLDER
// (say /var/tmp, on the disk) instead of /dev/shm, so that the Rename run is
// measured where its syncs reach a disk.
//
// After the table, each target, met or not (printTargets says which): the
// previews and runs against their floors at every size, and with a million
// files the peak, choosing the journal and each phase's growth against its
// floor's. The last line reads "rename run 100000 files: R x bare loop".
// Options may come in any order.
//
// To profile one phase alone (CALVEX_BENCH_PERF, below):
//   mkfifo ctl ack
//   CALVEX_BENCH_PERF="ctl:ack:preview Recreate by Name" perf record
//       --control fifo:ctl,ack -D -1 -g bench_scale --child 100000 --reps 1
#include "app/CalvexMain.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/ProgressWindow.h"
#include "app/TextBox.h"
#include "bench/BareLoop.h"
#include "bench/BenchPlatform.h"
#include "bench/FloorLoop.h"
#include "platform/PosixFileSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace calvex;
using namespace calvex::bench;

namespace {

// A figure of /proc/self/status in kB: "VmHWM:" (peak resident) or "VmRSS:".
long statusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLength) == 0)
            kb = std::strtol(line + keyLength, nullptr, 10);
    }
    std::fclose(f);
    return kb;
}
long vmHwmKb() {
    return statusKb("VmHWM:");
}
long vmRssKb() {
    return statusKb("VmRSS:");
}

// The folder given with --dir, where the files and the journals go instead.
std::string g_dir;

// With CALVEX_BENCH_PERF="<control fifo>:<ack fifo>:<phase>", the phase of
// that name is the only time `perf record --control fifo:<control>,<ack> -D -1`
// samples, so that a profile holds one phase alone.
class PhaseProfile {
public:
    PhaseProfile() {
        const QList<QByteArray> f = qgetenv("CALVEX_BENCH_PERF").split(':');
        if (f.size() != 3)
            return;
        m_control = f[0].toStdString();
        m_ack = f[1].toStdString();
        m_phase = f[2].toStdString();
    }
    // Starts sampling when the phase is the one asked for; says whether it did.
    bool starts(const char* phase) {
        if (m_phase.empty() || m_phase != phase)
            return false;
        return tell("enable");
    }
    void stop() { tell("disable"); }

private:
    bool tell(const char* command) {
        const int control = ::open(m_control.c_str(), O_WRONLY | O_CLOEXEC);
        const int ack = ::open(m_ack.c_str(), O_RDONLY | O_CLOEXEC);
        check(control >= 0 && ack >= 0, "perf control fifos");
        const std::string line = std::string(command) + "\n";
        check(::write(control, line.data(), line.size()) == ssize_t(line.size()), "perf control");
        char reply[8];
        check(::read(ack, reply, sizeof reply) > 0, "perf ack");
        ::close(control);
        ::close(ack);
        return true;
    }

    std::string m_control, m_ack, m_phase;
};
PhaseProfile g_profile;

// A fresh folder in memory, so that the disk does not decide the figures;
// with --dir, one in the folder given, to measure that disk.
QString makeRoot() {
    for (const char* base : {g_dir.empty() ? static_cast<const char*>("/dev/shm") : g_dir.c_str(),
                             static_cast<const char*>(nullptr)}) {
        if (!base && !g_dir.empty())
            break;
        std::string tmpl = base ? base : QDir::tempPath().toStdString();
        tmpl += "/calvex-bench-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()))
            return QString::fromLocal8Bit(buf.data());
    }
    std::fprintf(stderr, "cannot create a folder for the files\n");
    std::exit(2);
}

// Samples of one phase; a phase with a bare loop, and with a floor, keeps
// the ratio of each sample to the loop timed beside it.
struct Phase {
    std::vector<double> ms, base, ratio, floor, floorRatio;
};

class Recorder {
public:
    void add(const std::string& name, double ms, double base = -1, double floor = -1) {
        if (!m_phases.count(name))
            m_order.push_back(name);
        Phase& p = m_phases[name];
        p.ms.push_back(ms);
        if (base > 0) {
            p.base.push_back(base);
            p.ratio.push_back(ms / base);
        }
        if (floor > 0) {
            p.floor.push_back(floor);
            p.floorRatio.push_back(ms / floor);
        }
        m_hwm[name] = vmHwmKb();
        std::fprintf(stderr, "  %-34s %9.1f ms  resident %ld MB, peak %ld MB\n", name.c_str(), ms,
                     vmRssKb() / 1024, m_hwm[name] / 1024);
    }
    // One record per sample, read by the parent:
    // name|N|ms|base|ratio|floor|floor ratio|hwm.
    void print(long n) const {
        for (const std::string& name : m_order) {
            const Phase& p = m_phases.at(name);
            for (size_t k = 0; k < p.ms.size(); ++k)
                std::printf("PHASE|%s|%ld|%.3f|%.3f|%.4f|%.3f|%.4f|%ld\n", name.c_str(), n, p.ms[k],
                            k < p.base.size() ? p.base[k] : -1.0,
                            k < p.ratio.size() ? p.ratio[k] : -1.0,
                            k < p.floor.size() ? p.floor[k] : -1.0,
                            k < p.floorRatio.size() ? p.floorRatio[k] : -1.0, m_hwm.at(name));
        }
        std::fflush(stdout);
    }

private:
    std::vector<std::string> m_order;
    std::map<std::string, Phase> m_phases;
    std::map<std::string, long> m_hwm;
};

// The data of a drag from another program: its bytes are asked for when the
// drop reads them, as a drop from a file manager delivers them. (A QMimeData
// given the list with setData would also keep it parsed into one QUrl per
// line, which a real drop never makes, and which would weigh in the peak.)
class DraggedUriList : public QMimeData {
public:
    explicit DraggedUriList(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    bool hasFormat(const QString& type) const override {
        return type == QLatin1String("text/uri-list");
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        return hasFormat(type) ? QVariant(m_bytes) : QVariant();
    }

private:
    QByteArray m_bytes;
};

void sendDrop(CalvexMain& w, QMimeData* mime) {
    QWidget* target = w.ListIn->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The file names of a run, side by side in one block: the benchmark's own
// data should weigh as little as it can in the peak it measures.
class NameTable {
public:
    static constexpr size_t kStride = 16; // the longest name and its NUL

    explicit NameTable(size_t n) : m_bytes(n * kStride, '\0') {}
    size_t size() const { return m_bytes.size() / kStride; }
    std::string_view operator[](size_t i) const {
        const char* at = m_bytes.data() + i * kStride;
        return {at, std::strlen(at)};
    }
    void set(size_t i, std::string_view name) {
        check(name.size() < kStride, "name length");
        std::memcpy(m_bytes.data() + i * kStride, name.data(), name.size());
    }

private:
    std::vector<char> m_bytes;
};

// The bare rename loop: the journal's lines of the next 256 files in one
// write and one fsync before their renames, as a run writes them ahead, and
// one renameat2 per file.
double bareRenameLoop(const std::string& folder, const NameTable& from, const NameTable& to,
                      const std::string& journal) {
    std::string a, b;
    return journalledRenames(folder, from, to, journal, [&](size_t i) {
        a.assign(folder).append(from[i]);
        b.assign(folder).append(to[i]);
        renameNoReplace(a, b);
    });
}

double bareStatxLoop(const std::string& folder, const NameTable& names) {
    QElapsedTimer t;
    t.start();
    std::string path;
    struct statx sx;
    for (size_t i = 0; i < names.size(); ++i) {
        path.assign(folder).append(names[i]);
        check(::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT,
                      STATX_BASIC_STATS | STATX_BTIME, &sx) == 0,
              "bare statx");
    }
    return msSince(t);
}

// Reading a journal back and testing each file once: what choosing a journal
// costs the kernel.
double bareJournalLoop(const std::string& journal, const std::string& folder,
                       const NameTable& names) {
    QElapsedTimer t;
    t.start();
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "bare journal read");
    std::vector<char> buffer(1 << 16);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
    std::string path;
    struct stat st;
    for (size_t i = 0; i < names.size(); ++i) {
        path.assign(folder).append(names[i]);
        check(::stat(path.c_str(), &st) == 0, "bare stat");
    }
    return msSince(t);
}

QStringList journalsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("Log*.txt")}, QDir::Files, QDir::Name);
}

int runSize(int argc, char** argv, long n, int reps) {
    QApplication app(argc, argv);
    const QString root = makeRoot();
    const QString photos = root + QStringLiteral("/photos/");
    const QString data = root + QStringLiteral("/data/");
    QDir().mkpath(photos);
    QDir().mkpath(data);
    const std::string folder = photos.toStdString();

    // Names in an order of their own, created in another, dropped in a third,
    // so that every sort has work to do.
    std::mt19937 random(7);
    std::vector<qint32> numbers(n), dropOrder(n);
    for (long i = 0; i < n; ++i)
        numbers[i] = dropOrder[i] = qint32(i);
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::shuffle(dropOrder.begin(), dropOrder.end(), random);
    NameTable names(n), renamed(n);
    for (long i = 0; i < n; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "IMG_%06d.%s", numbers[i], i % 3 ? "jpg" : "JPG");
        names.set(i, name);
        renamed.set(i, "Trip" + std::string(name + 3));
        const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        check(fd >= 0, "creating the files");
        if (i % 5 == 0)
            check(::write(fd, "x", 1) == 1, "creating the files");
        ::close(fd);
    }
    std::vector<qint32>().swap(numbers);
    // From here on the tables hold the files in the order of the drop, which
    // is the order the window reads and renames them in, so that each bare
    // loop makes its system calls in that order too: at a million files the
    // kernel serves the same renames up to 40% slower in a shuffled order
    // than in the order the files were made.
    {
        NameTable droppedNames(n), droppedRenamed(n);
        for (long i = 0; i < n; ++i) {
            droppedNames.set(i, names[size_t(dropOrder[size_t(i)])]);
            droppedRenamed.set(i, renamed[size_t(dropOrder[size_t(i)])]);
        }
        names = std::move(droppedNames);
        renamed = std::move(droppedRenamed);
        std::vector<qint32>().swap(dropOrder);
    }
    // The drop as a file manager's drag delivers it: the bytes of a
    // text/uri-list, one URL a line. They are made for each drop and let go
    // after it, as a drop's data is, so that they weigh in no other phase.
    auto uriList = [&] {
        QByteArray list;
        for (long i = 0; i < n; ++i) {
            const std::string_view name = names[size_t(i)];
            list += QUrl::fromLocalFile(photos +
                                        QString::fromLatin1(name.data(), qsizetype(name.size())))
                        .toEncoded();
            list += "\r\n";
        }
        list.squeeze();
        return list;
    };
    std::fprintf(stderr, "  N=%ld files made, resident %ld MB\n", n, vmRssKb() / 1024);
    std::printf("OWN|%ld|%ld|%ld\n", n, long(2 * names.size() * NameTable::kStride), vmRssKb());

    BenchPlatform platform;
    platform.folder = data;
    CalvexMain w(platform, platform);
    w.show();
    QApplication::processEvents();
    ProgressWindow progress(&w);
    progress.setAlwaysShown(true);

    Recorder rec;
    const std::string bareJournal = root.toStdString() + "/bare-journal.txt";
    auto drop = [&] {
        auto* mime = new DraggedUriList(uriList());
        QElapsedTimer t;
        t.start();
        sendDrop(w, mime);
        const double ms = msSince(t);
        delete mime;
        check(w.worklist().lastIndex() == n - 1 && w.ListIn->count() == n, "drop");
        return ms;
    };
    auto timed = [](const char* phase, auto&& run) {
        QElapsedTimer t;
        const bool profiled = g_profile.starts(phase);
        t.start();
        run();
        const double ms = msSince(t);
        if (profiled)
            g_profile.stop();
        return ms;
    };

    for (int rep = 0; rep < reps; ++rep) {
        w.OptReplace->click();
        w.TxFrom->setText(QString());
        w.TxTo->setText(QString());
        rec.add("drop (with its preview)", drop());

        w.TxFrom->setText(QStringLiteral("img"));
        w.TxTo->setText(QStringLiteral("Pic"));
        rec.add("preview Replace", timed("preview Replace", [&] { w.DoPreview_Click(); }));
        check(w.ListOut->count() == n, "Replace preview");

        // Each preview is timed between its own bare loop and floor, so that a
        // slow spell of the machine falls on the three alike.
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        w.DataOrd[3]->setChecked(true);
        {
            const double statx = bareStatxLoop(folder, names);
            const double ms = timed("preview Recreate by Name", [&] { w.DoPreview_Click(); });
            rec.add("preview Recreate by Name", ms, statx, floorStatxLoop(folder, names));
        }
        check(w.ListOut->count() == n && w.ListIn->count() == n, "Recreate preview");
        w.DataOrd[0]->setChecked(true);
        {
            const double statx = bareStatxLoop(folder, names);
            const double ms = timed("preview Recreate by Created", [&] { w.DoPreview_Click(); });
            rec.add("preview Recreate by Created", ms, statx, floorStatxLoop(folder, names));
        }
        check(w.ListOut->count() == n, "Recreate preview");

        // The Rename run proper: Replace "IMG" by "Trip" in every name.
        w.OptReplace->click();
        w.TxFrom->setText(QStringLiteral("IMG"));
        w.TxTo->setText(QStringLiteral("Trip"));
        const QStringList before = journalsIn(data);
        const double run = timed("Rename run", [&] { w.DoRename_Click(); });
        const double bare = bareRenameLoop(folder, renamed, names, bareJournal);
        check(QFile::exists(photos +
                            QString::fromLatin1(names[0].data(), qsizetype(names[0].size()))),
              "renamed back");
        // The bare loop renamed the files back and the floor renames them on
        // again, so that they carry the names the run gave them, for the
        // restore: each rename costs the same both ways.
        const double floor = floorRenameLoop(folder, names, renamed, bareJournal);
        rec.add("Rename run", run, bare, floor);
        check(w.ListIn->count() == n && platform.unexpected == 0, "Rename run");
        QStringList after = journalsIn(data);
        for (const QString& j : before)
            after.removeOne(j);
        check(after.size() == 1, "one new journal");
        w.OptRestore->click();
        const int entry = w.ComboRestore->findText(after.first());
        check(entry >= 0, "new journal listed");
        w.ComboRestore->setCurrentIndex(entry);
        const std::string journal = (data + after.first()).toStdString();
        const double choose = timed("choose the journal", [&] { w.ComboRestore_Click(); });
        rec.add("choose the journal", choose, bareJournalLoop(journal, folder, renamed),
                floorJournalLoop(journal, folder, renamed));
        check(w.worklist().lastIndex() == n - 1 && w.ListOut->count() == n &&
                  w.DoRename->isEnabled(),
              "journal chosen");

        const double restore = timed("Rename run restoring", [&] { w.DoRename_Click(); });
        const double bareBack = bareRenameLoop(folder, names, renamed, bareJournal);
        const double floorBack = floorRenameLoop(folder, renamed, names, bareJournal);
        rec.add("Rename run restoring", restore, bareBack, floorBack);
        check(platform.unexpected == 0, "restore");
        check(QFile::exists(photos + QString::fromLatin1(names[n - 1].data(),
                                                         qsizetype(names[n - 1].size()))),
              "restored");

        // The window's cost is a few percent of a run whose time varies by
        // more from one run to the next, so up to 100,000 files each
        // repetition times three pairs, the order turning within each.
        for (int p = 0; p < (n > 100000 ? 1 : 3); ++p) {
            double pair[2] = {0, 0}; // no window, window shown
            for (const int shown : {(rep + p) % 2, 1 - (rep + p) % 2}) {
                w.OptReplace->click();
                w.TxFrom->setText(QString());
                w.TxTo->setText(QString());
                drop();
                w.TxFrom->setText(QStringLiteral("IMG"));
                w.TxTo->setText(QStringLiteral("Trip"));
                platform.shown = shown ? &progress : nullptr;
                // The main window's repaint after the drop and the typing is
                // paid before either run is timed: the window shown would
                // otherwise be charged for it at its first handling of events.
                QApplication::processEvents();
                pair[shown] = timed(shown ? "Rename run, progress window shown" : "",
                                    [&] { w.DoRename_Click(); });
                platform.shown = nullptr;
                check(w.ListIn->count() == n && platform.unexpected == 0,
                      "Rename run with progress");
                bareRenameLoop(folder, renamed, names, bareJournal);
            }
            rec.add("Rename run, progress window shown", pair[1], pair[0]);
        }
        std::fprintf(stderr, "  N=%ld repetition %d of %d done\n", n, rep + 1, reps);
    }
    rec.print(n);
    QDir(root).removeRecursively();
    return platform.unexpected == 0 ? 0 : 1;
}

// Types 20 keys into the find box; each key that grows the text looks it up
// in the history, most of them in vain (the longest lookups).
double typeIntoFindBox(CalvexMain& w) {
    w.TxFrom->setFocus();
    w.TxFrom->setText(QString());
    QElapsedTimer t;
    t.start();
    for (const QChar c : QStringLiteral("IMG_0999zzzzzzzzzzzz"))
        w.TxFrom->insert(QString(c));
    return msSince(t);
}

int runStartup(int argc, char** argv, int reps) {
    QApplication app(argc, argv);
    const QString root = makeRoot();
    const QString data = root + QStringLiteral("/data/");
    QDir().mkpath(data);
    for (int j = 0; j < 1000; ++j) {
        char name[80];
        std::snprintf(name, sizeof name, "%sLog 2024.%02d.%02d - %02d.%02d.%02d.txt",
                      data.toLocal8Bit().constData(), 1 + j / 84, 1 + (j / 3) % 28, 8 + j % 12,
                      j % 60, (j * 7) % 60);
        FILE* f = std::fopen(name, "wb");
        check(f != nullptr, "journal");
        std::fprintf(f,
                     "1\r\n\"/home/me/Trip/\",\"Trip_%03d.jpg\",\"IMG_%04d.jpg\"\r\n"
                     "\"/home/me/Trip/\",\"b.txt\",\"b.txt\"\r\n",
                     j, j);
        std::fclose(f);
    }
    {
        FILE* f =
            std::fopen((data + QStringLiteral("StringList.txt")).toLocal8Bit().constData(), "wb");
        check(f != nullptr, "history");
        for (int h = 0; h < 10000; ++h)
            std::fprintf(f, "\"%s_%05d\"\r\n", h % 2 ? "holiday" : "IMG", (h * 7919) % 100000);
        std::fclose(f);
    }

    BenchPlatform platform;
    platform.folder = data;
    Recorder rec;
    double first = -1;
    for (int rep = 0; rep < reps; ++rep) {
        QElapsedTimer t;
        t.start();
        auto* w = new CalvexMain(platform, platform);
        w->show();
        while (!w->windowHandle() || !w->windowHandle()->isExposed())
            QApplication::processEvents();
        QApplication::processEvents(); // the first paint
        const double ms = msSince(t);
        check(w->ComboRestore->count() == 1000 && w->HistoryCount == 10000, "startup state");
        if (rep == 0)
            first = ms;
        rec.add("startup, window shown", ms);

        // Typing into the find box looks each grown text up in the history.
        rec.add("typing 20 keys (history lookups)", typeIntoFindBox(*w));
        delete w;
    }
    rec.print(1000);
    std::printf("FIRST|%.3f\n", first);
    QDir(root).removeRecursively();
    return platform.unexpected == 0 ? 0 : 1;
}

} // namespace

struct Row {
    std::vector<double> ms, base, ratio, floor, floorRatio;
    long hwm = -1;
};

// "median (lowest-highest)" of a phase's ratios, or "" when it has none.
std::string spread(const std::vector<double>& ratios) {
    if (ratios.empty())
        return {};
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    char text[48];
    std::snprintf(text, sizeof text, "%.2f (%.2f-%.2f)", median(ratios), *low, *high);
    return text;
}

// The benchmark's own memory, reported by each child: the bytes of its name
// tables and what was resident once the files were made (the process, Qt's
// libraries and those tables, before the window exists).
struct OwnData {
    long tableBytes = -1;
    long residentKb = -1;
};

// What the runs are held to, each line with "met" or "not met", at every
// size: the Recreate previews within 1.2 times their floor; the Rename run
// within 1.15 times its floor (with --dir, where the syncs reach a disk, no
// dearer than its bare loop); the restoring run within 1.2 times its floor;
// choosing the journal within its bare loop. At a million files: the peak
// within 300 MB (the benchmark's own data included), choosing the journal
// within 2 s, and every phase's growth from the size before within 1.1 times
// its floor's growth.
void printTargets(const std::map<std::string, std::map<long, Row>>& rows,
                  const std::vector<std::string>& order, const std::map<long, OwnData>& own,
                  bool onDisk) {
    auto verdict = [](bool met) { return met ? "met" : "not met"; };
    std::printf("targets:\n");
    const struct {
        const char* phase;
        bool againstFloor;
        double aim;
    } ratios[] = {{"preview Recreate by Name", true, 1.2},
                  {"preview Recreate by Created", true, 1.2},
                  {"Rename run", !onDisk, onDisk ? 1.0 : 1.15},
                  {"Rename run restoring", true, 1.2},
                  {"choose the journal", false, 1.0}};
    for (const auto& [phase, againstFloor, aim] : ratios) {
        const auto at = rows.find(phase);
        if (at == rows.end())
            continue;
        for (const auto& [n, r] : at->second) {
            const std::vector<double>& of = againstFloor ? r.floorRatio : r.ratio;
            if (of.empty())
                continue;
            const double ratio = median(of);
            std::printf("  %s, %ld files: %.2f x %s (at most %.2f): %s\n", phase, n, ratio,
                        againstFloor ? "floor" : "bare loop", aim, verdict(ratio <= aim));
        }
    }

    long largest = 0;
    for (const auto& [name, byN] : rows)
        for (const auto& [n, r] : byN)
            largest = std::max(largest, n);
    if (largest < 1000000)
        return;
    const long n = largest;
    long peakKb = 0;
    for (const auto& [name, byN] : rows)
        if (const auto at = byN.find(n); at != byN.end())
            peakKb = std::max(peakKb, at->second.hwm);
    std::printf("  peak at %ld files %.0f MB (at most 300): %s\n", n, peakKb / 1024.0,
                verdict(peakKb / 1024.0 <= 300));
    if (const auto o = own.find(n); o != own.end() && o->second.tableBytes >= 0)
        std::printf("    of which the benchmark's own: its name tables %.1f MB; %.0f MB resident "
                    "once the files were made (process, Qt's libraries and the tables, no "
                    "window yet); each drop's URL list, made and freed around the drop, comes "
                    "on top during the drop\n",
                    o->second.tableBytes / 1048576.0, o->second.residentKb / 1024.0);
    if (const auto choose = rows.find("choose the journal");
        choose != rows.end() && choose->second.count(n)) {
        const double ms = median(choose->second.at(n).ms);
        std::printf("  choosing the journal at %ld files %.0f ms (at most 2000): %s\n", n, ms,
                    verdict(ms <= 2000));
    }
    // Phases with no floor of their own (the drop, the Replace preview) are
    // held to the growth of the statx floor, the cheapest walk over every file.
    double statxGrowth = -1;
    if (const auto recreate = rows.find("preview Recreate by Name"); recreate != rows.end()) {
        const auto at = recreate->second.find(n);
        if (at != recreate->second.end() && at != recreate->second.begin() &&
            !at->second.floor.empty() && !std::prev(at)->second.floor.empty())
            statxGrowth = median(at->second.floor) / median(std::prev(at)->second.floor);
    }
    for (const std::string& name : order) {
        const std::map<long, Row>& byN = rows.at(name);
        const auto at = byN.find(n);
        if (at == byN.end() || at == byN.begin())
            continue;
        const Row& smaller = std::prev(at)->second;
        const double growth = median(at->second.ms) / median(smaller.ms);
        const bool ownFloor = !at->second.floor.empty() && !smaller.floor.empty();
        const double floorGrowth =
            ownFloor ? median(at->second.floor) / median(smaller.floor) : statxGrowth;
        if (floorGrowth <= 0)
            continue;
        const double relative = growth / floorGrowth;
        std::printf("  %s grows %.1f x from %ld files, %s %.1f x: %.2f (at most 1.1): %s\n",
                    name.c_str(), growth, std::prev(at)->first,
                    ownFloor ? "its floor" : "the statx floor", floorGrowth, relative,
                    verdict(relative <= 1.1));
    }
}

int main(int argc, char** argv) {
    setHeapForLargeWorklists(); // as the program itself does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int reps = 3;
    int rounds = 3;
    std::vector<long> sizes{10000, 100000};
    // Options come in any order: a child's job runs once all are read.
    long child = 0;
    bool startup = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        const bool hasValue = a + 1 < argc;
        if (arg == "--child" && hasValue)
            child = std::max(1L, std::atol(argv[++a]));
        else if (arg == "--startup")
            startup = true;
        else if (arg == "--dir" && hasValue)
            g_dir = argv[++a];
        else if (arg == "--reps" && hasValue)
            reps = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--rounds" && hasValue)
            rounds = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--sizes" && hasValue) {
            sizes.clear();
            for (const QByteArray& v : QByteArray(argv[++a]).split(','))
                sizes.push_back(v.toLong());
        } else {
            std::fprintf(
                stderr, "usage: %s [--reps K] [--rounds R] [--sizes 10000,100000] [--dir FOLDER]\n",
                argv[0]);
            return 2;
        }
    }
    if (child > 0)
        return runSize(argc, argv, child, reps);
    if (startup)
        return runStartup(argc, argv, reps);

    char exe[4096];
    const ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string self = len > 0 ? std::string(exe, size_t(len)) : std::string(argv[0]);

    // Each job in a process of its own: its peak memory is its own.
    std::vector<std::string> order;
    std::map<std::string, std::map<long, Row>> rows;
    std::map<long, OwnData> own;
    double firstStartup = -1;
    // The sizes take turns, round after round, so that a slow spell of the
    // machine (it shares its host) falls on every size alike rather than on
    // one, which would tilt the growth from one size to the next.
    std::vector<std::string> jobs{"--startup"};
    for (int round = 0; round < rounds; ++round)
        for (long n : sizes)
            jobs.push_back("--child " + std::to_string(n));
    for (const std::string& job : jobs) {
        std::fprintf(stderr, "running %s\n", job.c_str());
        FILE* child =
            ::popen(("'" + self + "' --reps " + std::to_string(reps) +
                     (g_dir.empty() ? std::string() : " --dir '" + g_dir + "'") + " " + job)
                        .c_str(),
                    "r");
        if (!child)
            return 2;
        char line[512];
        while (std::fgets(line, sizeof line, child)) {
            const QList<QByteArray> f = QByteArray(line).trimmed().split('|');
            if (f.size() == 9 && f[0] == "PHASE") {
                const std::string name = f[1].toStdString();
                if (!rows.count(name))
                    order.push_back(name);
                Row& row = rows[name][f[2].toLong()];
                row.ms.push_back(f[3].toDouble());
                if (f[4].toDouble() > 0) {
                    row.base.push_back(f[4].toDouble());
                    row.ratio.push_back(f[5].toDouble());
                }
                if (f[6].toDouble() > 0) {
                    row.floor.push_back(f[6].toDouble());
                    row.floorRatio.push_back(f[7].toDouble());
                }
                row.hwm = std::max(row.hwm, f[8].toLong());
            } else if (f.size() == 4 && f[0] == "OWN") {
                own[f[1].toLong()] = {f[2].toLong(), f[3].toLong()};
            } else if (f.size() == 2 && f[0] == "FIRST") {
                firstStartup = f[1].toDouble();
            }
        }
        if (::pclose(child) != 0) {
            std::fprintf(stderr, "%s failed\n", job.c_str());
            return 1;
        }
    }

    std::printf("%d rounds of %d repetitions per phase, medians; files on %s; heap: %s\n", rounds,
                reps,
                !g_dir.empty()                              ? g_dir.c_str()
                : QFile::exists(QStringLiteral("/dev/shm")) ? "/dev/shm (tmpfs)"
                                                            : "the temp folder",
                qPrintable(heapName()));
    // "growth": the time against that of the size before it (100k/10k by default).
    // Each ratio is the median of the samples' own ratios to the loop timed
    // beside them, with the lowest and highest in brackets.
    std::printf("%-34s %7s %10s %10s %19s %10s %19s %7s %9s\n", "phase", "N", "median ms",
                "bare ms", "x bare", "floor ms", "x floor", "growth", "VmHWM MB");
    for (const std::string& name : order) {
        const std::map<long, Row>& byN = rows[name];
        double smaller = -1;
        for (const auto& [n, r] : byN) {
            char bare[32] = "", floor[32] = "", growth[32] = "";
            if (!r.base.empty())
                std::snprintf(bare, sizeof bare, "%.1f", median(r.base));
            if (!r.floor.empty())
                std::snprintf(floor, sizeof floor, "%.1f", median(r.floor));
            const double ms = median(r.ms);
            if (smaller > 0)
                std::snprintf(growth, sizeof growth, "%.1f", ms / smaller);
            std::printf("%-34s %7ld %10.1f %10s %19s %10s %19s %7s %9.1f\n", name.c_str(), n, ms,
                        bare, spread(r.ratio).c_str(), floor, spread(r.floorRatio).c_str(), growth,
                        r.hwm / 1024.0);
            smaller = ms;
        }
    }
    if (firstStartup >= 0)
        std::printf("first startup of the process (fonts loaded): %.1f ms\n", firstStartup);
    const long largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
    const auto run = rows.find("Rename run");
    if (run == rows.end() || !run->second.count(largest))
        return 1;
    printTargets(rows, order, own, !g_dir.empty());
    const auto shown = rows.find("Rename run, progress window shown");
    if (shown != rows.end() && shown->second.count(largest))
        std::printf("progress window shown: %+.1f%% on the rename run of %ld files (target: at "
                    "most +2%%)\n",
                    (median(shown->second.at(largest).ratio) - 1) * 100, largest);
    std::printf("rename run %ld files: %.2f x bare loop\n", largest,
                median(run->second.at(largest).ratio));
    return 0;
}
