#pragma once

// The floor under each bare loop: the same system calls made the cheapest
// way the kernel offers them, through a descriptor of the folder, so that
// the kernel walks no path per file. "x floor" says what a phase costs above
// the least any program could pay for its system calls; "x bare" flatters by
// what the walk of each path costs (15-25% of a call on tmpfs).

#include "bench/BareLoop.h"

#include <dirent.h>
#include <sys/syscall.h>

namespace calvex::bench {

// A descriptor of a folder for the *at calls; closed with the scope.
class FolderFd {
public:
    explicit FolderFd(const std::string& folder, int flags = O_PATH)
        : m_fd(::open(folder.c_str(), O_DIRECTORY | O_CLOEXEC | flags)) {
        check(m_fd >= 0, "floor folder descriptor");
    }
    ~FolderFd() { ::close(m_fd); }
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The rename floor: the journal written and synced ahead of each batch of
// 256 renames, as the bare loop does, and each rename made relative to the
// folder's descriptor.
template <typename Names>
double floorRenameLoop(const std::string& folder, const Names& from, const Names& to,
                       const std::string& journal) {
    const FolderFd dir(folder);
    std::string a, b;
    return journalledRenames(folder, from, to, journal, [&](size_t i) {
        a.assign(from[i]);
        b.assign(to[i]);
        check(::renameat2(dir.fd(), a.c_str(), dir.fd(), b.c_str(), RENAME_NOREPLACE) == 0,
              "floor renameat2");
    });
}

// The statx floor: each file asked for relative to an O_PATH descriptor of
// its folder.
template <typename Names> double floorStatxLoop(const std::string& folder, const Names& names) {
    QElapsedTimer t;
    t.start();
    const FolderFd dir(folder);
    std::string name;
    struct statx sx;
    for (size_t i = 0; i < names.size(); ++i) {
        name.assign(names[i]);
        check(::statx(dir.fd(), name.c_str(), AT_STATX_SYNC_AS_STAT | AT_SYMLINK_NOFOLLOW,
                      STATX_BASIC_STATS | STATX_BTIME, &sx) == 0,
              "floor statx");
    }
    return msSince(t);
}

// Every entry of a folder, its name and number, read with getdents64 in
// large blocks: the least a program pays to learn which names a folder holds.
inline size_t listFolderEntries(const std::string& folder) {
    const FolderFd dir(folder, O_RDONLY);
    std::vector<char> buffer(1 << 20);
    size_t entries = 0;
    while (true) {
        const long got = ::syscall(SYS_getdents64, dir.fd(), buffer.data(), buffer.size());
        check(got >= 0, "floor getdents64");
        if (got == 0)
            break;
        for (long at = 0; at < got;) {
            const auto* e = reinterpret_cast<const struct dirent64*>(buffer.data() + at);
            ++entries;
            at += e->d_reclen;
        }
    }
    return entries;
}

// The floor of choosing a journal: reading it, then learning of each file
// whether it is there, the cheaper of two ways on this file system: one
// fstatat per file through the folder's descriptor, or one listing of the
// folder (which tmpfs serves faster, and ext4, listing in hash order, slower).
template <typename Names>
double floorJournalLoop(const std::string& journal, const std::string& folder, const Names& names) {
    QElapsedTimer t;
    t.start();
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "floor journal read");
    std::vector<char> buffer(1 << 16);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
    const double read = msSince(t);

    QElapsedTimer each;
    each.start();
    {
        const FolderFd dir(folder);
        std::string name;
        struct stat st;
        for (size_t i = 0; i < names.size(); ++i) {
            name.assign(names[i]);
            check(::fstatat(dir.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0,
                  "floor fstatat");
        }
    }
    const double byName = msSince(each);

    QElapsedTimer listing;
    listing.start();
    check(listFolderEntries(folder) >= names.size(), "floor listing");
    const double listed = msSince(listing);
    return read + std::min(byName, listed);
}

} // namespace calvex::bench
