// The test's own readdir and readdir64: the C library's, after a delay for
// the entries of one folder. <dirent.h> is left out, so that its renaming of
// readdir to readdir64 (under 64-bit file offsets) meets no definition here.
#include "tests/support/SlowFolder.h"

#include <QMutex>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>

extern "C" int dirfd(void* dir);

namespace calvex::test {

namespace {

QMutex g_lock;
QByteArray g_folder;
int g_delayMs = 0;

using ReadDir = void* (*)(void*);

ReadDir next(const char* name) {
    return reinterpret_cast<ReadDir>(::dlsym(RTLD_NEXT, name));
}

// The delay for an entry of dir: none unless dir is the slow folder.
int delayFor(void* dir) {
    QByteArray folder;
    int delayMs = 0;
    {
        const QMutexLocker hold(&g_lock);
        if (g_folder.isEmpty())
            return 0;
        folder = g_folder;
        delayMs = g_delayMs;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd(dir));
    char path[PATH_MAX];
    const ssize_t n = ::readlink(link, path, sizeof path);
    return n > 0 && QByteArray(path, n) == folder ? delayMs : 0;
}

void* readSlowly(void* dir, ReadDir read) {
    const int delayMs = delayFor(dir);
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    void* entry = read(dir);
    if (delayMs > 0 && entry)
        ++SlowFolder::entriesRead;
    return entry;
}

} // namespace

std::atomic<int> SlowFolder::entriesRead{0};

void SlowFolder::set(const QByteArray& folder, int delayMs) {
    const QMutexLocker hold(&g_lock);
    g_folder = folder;
    g_delayMs = delayMs;
    entriesRead = 0;
}

} // namespace calvex::test

extern "C" void* readdir(void* dir) {
    static const calvex::test::ReadDir real = calvex::test::next("readdir");
    return calvex::test::readSlowly(dir, real);
}

extern "C" void* readdir64(void* dir) {
    static const calvex::test::ReadDir real = calvex::test::next("readdir64");
    return calvex::test::readSlowly(dir, real);
}
