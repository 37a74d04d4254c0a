#pragma once

// The pieces of the bare loops that the benchmarks set beside the program:
// the same system calls a Rename run makes, with nothing of the program in
// between, so that a phase's "x bare" says what the program adds.

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace calvex::bench {

// A benchmark whose own step fails stops: its figures would mean nothing.
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark check failed: %s\n", what);
        std::exit(3);
    }
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The bare loop's journal: its first line (the last item's number) written
// when it is opened, then the lines of the renames in the run's own format,
// written in the batches the caller chooses.
class BareJournal {
public:
    BareJournal(const std::string& path, size_t items) {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        check(m_fd >= 0, "bare journal");
        const std::string first = std::to_string(items - 1) + "\r\n";
        check(::write(m_fd, first.data(), first.size()) == ssize_t(first.size()), "bare write");
    }
    ~BareJournal() { ::close(m_fd); }
    BareJournal(const BareJournal&) = delete;
    BareJournal& operator=(const BareJournal&) = delete;

    void add(std::string_view folder, std::string_view to, std::string_view from) {
        m_lines.append("\"").append(folder).append("\",\"").append(to).append("\",\"");
        m_lines.append(from).append("\"\r\n");
    }
    // Writes the lines added since the last write, in one call.
    void write() {
        check(::write(m_fd, m_lines.data(), m_lines.size()) == ssize_t(m_lines.size()),
              "bare write");
        m_lines.clear();
    }
    bool sync() { return ::fsync(m_fd) == 0; }

private:
    int m_fd = -1;
    std::string m_lines;
};

// The renames of a run with their journal: the lines of the next 256 files
// written in one write and synced before their renames, as a run writes them
// ahead; rename(i) makes file i's rename. The journal is closed inside the
// time, as a run closes its own. Returns the time in ms.
template <typename Names, typename Rename>
double journalledRenames(std::string_view folder, const Names& from, const Names& to,
                         const std::string& journal, Rename rename) {
    constexpr size_t kBatch = 256; // RenameRun::kLinesAhead
    QElapsedTimer t;
    t.start();
    {
        BareJournal lines(journal, from.size());
        check(lines.sync(), "bare fsync");
        for (size_t start = 0; start < from.size(); start += kBatch) {
            const size_t end = std::min(from.size(), start + kBatch);
            for (size_t i = start; i < end; ++i)
                lines.add(folder, to[i], from[i]);
            lines.write();
            check(lines.sync(), "bare fsync");
            for (size_t i = start; i < end; ++i)
                rename(i);
        }
    }
    return msSince(t);
}

// What the folder's file system offers for a rename that must not replace.
struct Offers {
    bool noReplace = true;
    bool link = false;
};

inline Offers probe(const std::string& folder) {
    const std::string a = folder + ".bench-probe-a", b = folder + ".bench-probe-b",
                      c = folder + ".bench-probe-c";
    ::close(::open(a.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    Offers o;
    o.noReplace = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0;
    const std::string& now = o.noReplace ? b : a;
    o.link = ::link(now.c_str(), c.c_str()) == 0;
    ::unlink(a.c_str());
    ::unlink(b.c_str());
    ::unlink(c.c_str());
    return o;
}

// One rename that must not replace, with the calls it needs where the file
// system offers no RENAME_NOREPLACE: lstat, link and unlink; or, with no link
// either, lstat, link, lstat of the target and rename.
inline void renameNoReplace(const std::string& a, const std::string& b, const Offers& o = {}) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0)
        return;
    check(!o.noReplace, "bare renameat2");
    struct stat st;
    check(::lstat(a.c_str(), &st) == 0, "bare lstat");
    if (o.link) {
        check(::link(a.c_str(), b.c_str()) == 0, "bare link");
        check(::unlink(a.c_str()) == 0, "bare unlink");
    } else {
        check(::link(a.c_str(), b.c_str()) != 0, "bare link refused");
        check(::lstat(b.c_str(), &st) != 0 && errno == ENOENT, "bare target free");
        check(::rename(a.c_str(), b.c_str()) == 0, "bare rename");
    }
}

} // namespace calvex::bench
