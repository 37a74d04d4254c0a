// Preloaded into a Rename run to make a file appear at the target name in the
// instant between the renamer's checks and its rename, as another program
// may. Driven by the environment:
//   CALVEX_INTRUDE_NAME  the target name (last path part) to intrude on
//   CALVEX_INTRUDE_AT    the call just before which it appears: renameat2 or link
//   CALVEX_NO_NOREPLACE  renameat2 with RENAME_NOREPLACE fails with EINVAL, as on
//                        a file system that does not offer it
//   CALVEX_SLOW_RENAME_MS  each renameat2 first waits this long, as on a slow
//                        network share (a long run to watch)
//   CALVEX_SLOW_STAT_MS  each statx of a path under CALVEX_SLOW_STAT_IN (by its
//                        whole path or by its name in an opened folder) first
//                        waits this long (a long preview to watch)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// path is read from dir, a folder's descriptor or AT_FDCWD, as the call reads it.
void intrude(const char* call, int dir, const char* path) {
    const char* name = std::getenv("CALVEX_INTRUDE_NAME");
    const char* at = std::getenv("CALVEX_INTRUDE_AT");
    if (!name || !at || std::strcmp(at, call) != 0)
        return;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(slash ? slash + 1 : path, name) != 0)
        return;
    const int saved = errno;
    const int fd = ::openat(dir, path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        static const char text[] = "written by another program\n";
        (void)!::write(fd, text, sizeof text - 1);
        ::close(fd);
    }
    errno = saved;
}

// Whether path, read from dir as the call reads it, lies under the folder in:
// a name read relative to a folder's descriptor is joined to that folder's path.
bool underFolder(int dir, const char* path, const char* in) {
    if (path[0] == '/' || dir == AT_FDCWD)
        return std::strstr(path, in) != nullptr;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dir);
    char full[4096];
    const ssize_t n = ::readlink(link, full, sizeof full - 2);
    if (n <= 0)
        return false;
    full[n] = '/';
    full[n + 1] = '\0';
    return std::strstr(full, in) != nullptr;
}

template <typename F> F next(const char* symbol) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath,
                         unsigned int flags) {
    using Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static Fn real = next<Fn>("renameat2");
    intrude("renameat2", newDir, newPath);
    if (const char* slow = std::getenv("CALVEX_SLOW_RENAME_MS")) {
        const long ms = std::atol(slow);
        const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
    }
    if ((flags & RENAME_NOREPLACE) && std::getenv("CALVEX_NO_NOREPLACE")) {
        errno = EINVAL;
        return -1;
    }
    return real(oldDir, oldPath, newDir, newPath, flags);
}

extern "C" int statx(int dir, const char* path, int flags, unsigned int mask,
                     struct statx* out) {
    using Fn = int (*)(int, const char*, int, unsigned int, struct statx*);
    static Fn real = next<Fn>("statx");
    const char* slow = std::getenv("CALVEX_SLOW_STAT_MS");
    const char* in = std::getenv("CALVEX_SLOW_STAT_IN");
    if (slow && in && path && underFolder(dir, path, in)) {
        const long ms = std::atol(slow);
        const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
    }
    return real(dir, path, flags, mask, out);
}

extern "C" int link(const char* oldPath, const char* newPath) {
    using Fn = int (*)(const char*, const char*);
    static Fn real = next<Fn>("link");
    intrude("link", AT_FDCWD, newPath);
    return real(oldPath, newPath);
}

extern "C" int linkat(int oldDir, const char* oldPath, int newDir, const char* newPath, int flags) {
    using Fn = int (*)(int, const char*, int, const char*, int);
    static Fn real = next<Fn>("linkat");
    intrude("link", newDir, newPath);
    return real(oldDir, oldPath, newDir, newPath, flags);
}
