#include "platform/PosixFileSystem.h"

#include "platform/PathEncoding.h"

#include "platform/fast/PathTable.h"
#include "platform/fast/WorkBeside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace calvex {

namespace {

constexpr quint64 kFuseMagic = 0x65735546;
constexpr quint64 kOverlayMagic = 0x794c7630;
constexpr quint64 kMsdosMagic = 0x4d44;
constexpr quint64 kExfatMagic = 0x2011BAB0;

// The unique id of a mount (Linux 6.8), never given to another mount while
// the system runs, unlike STATX_MNT_ID's.
#ifndef STATX_MNT_ID_UNIQUE
constexpr unsigned kStatxMountIdUnique = 0x4000U;
#else
constexpr unsigned kStatxMountIdUnique = STATX_MNT_ID_UNIQUE;
#endif

// The file system's UUID (Linux 6.5); ENOTTY where it has none.
struct FsUuid2 {
    quint8 len;
    quint8 uuid[16];
};
constexpr unsigned long kGetFsUuid = _IOR(0x15, 0, FsUuid2);

// Retries a call interrupted by a signal.
template <typename F> auto retry(F f) {
    decltype(f()) r;
    do {
        r = f();
    } while (r == -1 && errno == EINTR);
    return r;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(slash + 1);
}

QByteArray nameOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// Paths below are read from dfd, a folder opened by openFolder, or from the
// current folder (AT_FDCWD) for a whole path.
bool exists(int dfd, const QByteArray& path) {
    struct stat st;
    return ::fstatat(dfd, path.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}
bool exists(const QByteArray& path) {
    return exists(AT_FDCWD, path);
}

bool sameFile(const QByteArray& a, const QByteArray& b) {
    struct stat sa, sb;
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether the only entry of folder whose name equals wanted, letter case
// ignored, is `name`: then a target seen under wanted is the file itself. File
// systems through FUSE may give one file another inode number under each
// spelling, so comparing inodes alone misses it.
bool onlyCaseMatchIs(const QByteArray& folder, const QString& wanted, const QByteArray& name) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    int matches = 0;
    bool itself = false;
    while (dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        if (decodePath(entry).compare(wanted, Qt::CaseInsensitive) == 0) {
            ++matches;
            itself = itself || entry == name;
        }
    }
    ::closedir(dir);
    return matches == 1 && itself;
}

bool folderHoldsExactName(int dfd, const QByteArray& folder, const QByteArray& name) {
    const int fd = ::openat(dfd, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return true; // cannot tell: assume the name is taken
    }
    bool found = false;
    while (dirent* e = ::readdir(dir)) {
        if (name == e->d_name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}
bool folderHoldsExactName(const QByteArray& folder, const QByteArray& name) {
    return folderHoldsExactName(AT_FDCWD, folder, name);
}

// A file under two names of one folder, both listed as they are spelt, that
// are links to one inode: what a link() without its unlink() leaves.
bool isLinkLeftover(int dfd, const QByteArray& from, const QByteArray& to) {
    struct stat sa, sb;
    if (::fstatat(dfd, from.constData(), &sa, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(dfd, to.constData(), &sb, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return S_ISREG(sa.st_mode) && sa.st_nlink >= 2 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino && folderOf(from) == folderOf(to) &&
           folderHoldsExactName(dfd, folderOf(from), nameOf(from)) &&
           folderHoldsExactName(dfd, folderOf(to), nameOf(to));
}

// One rename that never replaces: renameat2 with RENAME_NOREPLACE where the
// file system supports it, else link() and unlink() for regular files, and
// only where link() is refused too a check followed by rename(). That last
// form leaves a small window in which a file created at the target by another
// program would be replaced; FAT-like file systems offer no atomic way.
int renameNoReplace(int dfd, const QByteArray& from, const QByteArray& to) {
    if (retry([&] {
            return ::renameat2(dfd, from.constData(), dfd, to.constData(), RENAME_NOREPLACE);
        }) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP)
        return err;

    struct stat st;
    if (::fstatat(dfd, from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (S_ISREG(st.st_mode)) {
        if (::linkat(dfd, from.constData(), dfd, to.constData(), 0) == 0) {
            if (::unlinkat(dfd, from.constData(), 0) == 0)
                return 0;
            const int unlinkErr = errno;
            ::unlinkat(dfd, to.constData(), 0); // undo: the source still holds the file
            return unlinkErr;
        }
        const int linkErr = errno;
        if (linkErr == EEXIST || linkErr == ENOENT || linkErr == EACCES || linkErr == EROFS ||
            linkErr == ENOSPC || linkErr == ENAMETOOLONG)
            return linkErr;
    }
    if (exists(dfd, to))
        return EEXIST;
    if (::renameat(dfd, from.constData(), dfd, to.constData()) != 0)
        return errno;
    return 0;
}

// The rename of renameFile and renameInFolder; from and to are read from dfd.
int renameAt(int dfd, const QByteArray& from, const QByteArray& to) {
    int err = renameNoReplace(dfd, from, to);
    // A rename through link() and unlink() that was killed between the two
    // leaves the file under both names: finish it.
    if (err == EEXIST && isLinkLeftover(dfd, from, to))
        err = ::unlinkat(dfd, from.constData(), 0) == 0 ? 0 : errno;
    return err;
}

qint64 nanoseconds(const statx_timestamp& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// What readAttributes reads of an entry, but its name.
void attributesOf(const struct statx& sx, FileAttributes& out) {
    out.accessed = nanoseconds(sx.stx_atime);
    out.modified = nanoseconds(sx.stx_mtime);
    out.hasBirthTime = (sx.stx_mask & STATX_BTIME) != 0;
    out.created = out.hasBirthTime ? nanoseconds(sx.stx_btime) : out.modified;
    out.size = static_cast<qint64>(sx.stx_size);
}

// The attributes of the entry name read from dir (a folder's handle, or
// AT_FDCWD for a path): the entry itself, as Rename renames it, a link's own
// times and size, even when it leads nowhere; with the unique id of its
// mount. 0, or -1 with errno set.
int statEntry(int dir, const char* name, struct statx& sx) {
    return ::statx(dir, name, AT_STATX_SYNC_AS_STAT | AT_SYMLINK_NOFOLLOW,
                   STATX_BASIC_STATS | STATX_BTIME | kStatxMountIdUnique, &sx);
}

// The folder read from dir and path (dir a folder's handle with an empty
// path, or AT_FDCWD with a path), a link in its last part followed.
int statFolder(int dir, const QByteArray& path, struct statx& sx) {
    return dir >= 0 ? ::statx(dir, "", AT_EMPTY_PATH, STATX_BASIC_STATS | kStatxMountIdUnique, &sx)
                    : ::statx(AT_FDCWD, path.constData(), 0,
                              STATX_BASIC_STATS | kStatxMountIdUnique, &sx);
}

quint64 deviceOf(const struct statx& sx) {
    return quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
}

// Through FUSE, the kernel numbers the files it meets (its node ids) and
// shows that number unless the file system gives numbers of its own: fuse2fs
// gives ext2's, which last; exfat-fuse, sshfs and fusefat give none, and a
// file met again after the kernel dropped it gets a new one. The node id is
// the first 8 bytes of a FUSE file handle (two 32-bit words, high first): a
// folder shown under another number than its node id has its file system's.
bool fuseGivesOwnNumbers(int dir, const QByteArray& path, quint64 folderInode) {
    struct {
        struct file_handle head;
        unsigned char bytes[64];
    } handle;
    handle.head.handle_bytes = sizeof handle.bytes;
    int mountId = 0;
    const int r = dir >= 0
                      ? ::name_to_handle_at(dir, "", &handle.head, &mountId, AT_EMPTY_PATH)
                      : ::name_to_handle_at(AT_FDCWD, path.constData(), &handle.head, &mountId, 0);
    if (r != 0 || handle.head.handle_bytes < 8)
        return false;
    quint32 words[2];
    std::memcpy(words, handle.head.f_handle, sizeof words);
    return ((quint64(words[0]) << 32) | words[1]) != folderInode;
}

// What fileIdentity reads of an entry, but its file system's id.
void identityOf(const struct statx& sx, const PosixFileSystem::MountFacts& mount,
                FileIdentity& out) {
    out = {};
    out.size = qint64(sx.stx_size);
    out.modified = nanoseconds(sx.stx_mtime);
    out.timeStep = mount.timeStep;
    using Numbers = PosixFileSystem::MountFacts::Numbers;
    switch (mount.numbers) {
    case Numbers::Lasting:
        out.inode = quint64(sx.stx_ino);
        if (sx.stx_mask & STATX_BTIME)
            out.born = nanoseconds(sx.stx_btime);
        break;
    case Numbers::WhileMounted:
    case Numbers::MadeUp:
        // Overlay shows a file under its layer's device where the layers'
        // numbers do not fit in its own (no xino, layers on different file
        // systems): a lower file that a rename copies up shows the upper
        // layer's number once the kernel has dropped it from its cache.
        if (mount.overlayDevice != 0 && deviceOf(sx) != mount.overlayDevice)
            break;
        // No birth time: overlay's is the copy-up's, and FUSE shows none.
        out.inode = quint64(sx.stx_ino);
        out.mount = quint64(sx.stx_mnt_id);
        out.numbersMadeUp = mount.numbers == Numbers::MadeUp;
        break;
    case Numbers::None:
        break;
    }
}

// The bytes of a bare name, for a call relative to a folder handle. Most
// names are short and ASCII: they are copied as they are, which spares the
// encoder and its allocation on each of many thousand reads.
class NameBytes {
public:
    explicit NameBytes(const QString& name) {
        const qsizetype n = name.size();
        const char16_t* units = reinterpret_cast<const char16_t*>(name.utf16());
        if (n < qsizetype(sizeof m_small)) {
            qsizetype k = 0;
            for (; k < n && units[k] < 0x80; ++k)
                m_small[k] = char(units[k]);
            if (k == n) {
                m_small[n] = '\0';
                m_size = n;
                m_ascii = true;
                m_bare = n > 0 && !(n == 1 && m_small[0] == '.') &&
                         !(n == 2 && m_small[0] == '.' && m_small[1] == '.') &&
                         !std::memchr(m_small, '/', size_t(n));
                return;
            }
        }
        m_large = encodePath(name);
        m_bare = !m_large.isEmpty() && m_large != "." && m_large != ".." && !m_large.contains('/');
    }
    const char* data() const { return m_ascii ? m_small : m_large.constData(); }
    bool ascii() const { return m_ascii; }
    // A name of an entry in the folder, not a path through it.
    bool bare() const { return m_bare; }
    QByteArray encoded() const { return m_ascii ? QByteArray(m_small) : m_large; }
    // The bytes as encodePath gives them, held here: valid while this lives.
    QByteArray bytes() const {
        return m_ascii ? QByteArray::fromRawData(m_small, m_size) : m_large;
    }

private:
    char m_small[256];
    qsizetype m_size = 0;
    QByteArray m_large;
    bool m_ascii = false;
    bool m_bare = false;
};

} // namespace

QString PosixFileSystem::defaultDataFolder() {
    // An installed program (its desktop entry beside it, as an install lays
    // it out) keeps its files per user; a program run from where it was built
    // keeps them beside itself.
    const QString appDir = QCoreApplication::applicationDirPath();
    const bool installed =
        QFile::exists(appDir + QStringLiteral("/../share/applications/dev.calvex.Calvex.desktop"));
    if (!installed && !appDir.isEmpty() && ::access(encodePath(appDir).constData(), W_OK) == 0)
        return appDir + QLatin1Char('/');
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/calvex");
    QDir().mkpath(data);
    return data + QLatin1Char('/');
}

QString PosixFileSystem::dataFolder() {
    if (m_dataFolder.isEmpty())
        m_dataFolder = defaultDataFolder();
    return m_dataFolder;
}

bool PosixFileSystem::isFile(const QString& path) {
    struct stat st;
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::isFolder(const QString& path) {
    struct stat st;
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::pathExists(const QString& path) {
    return exists(encodePath(path));
}

bool PosixFileSystem::pathBytesExist(const QByteArray& path) {
    return exists(path);
}

Outcome PosixFileSystem::checkExists(const QString& path, bool& found) {
    struct stat st;
    if (::lstat(encodePath(path).constData(), &st) == 0)
        found = true;
    else if (errno == ENOENT || errno == ENOTDIR)
        found = false;
    else
        return Failure::fromErrno(errno, path); // found keeps its value
    return {};
}

bool PosixFileSystem::ignoresCase(const QString& folder, const QString& name) {
    // Only ASCII letters are turned: every such file system folds them.
    QByteArray other = encodePath(name);
    bool turned = false;
    for (char& c : other) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else
            continue;
        turned = true;
    }
    if (!turned)
        return false;
    const QByteArray f = encodePath(folder);
    struct stat own, turnedSt;
    if (::lstat((f + encodePath(name)).constData(), &own) != 0 ||
        ::lstat((f + other).constData(), &turnedSt) != 0)
        return false;
    if (own.st_dev == turnedSt.st_dev && own.st_ino == turnedSt.st_ino &&
        (S_ISDIR(own.st_mode) || own.st_nlink == 1))
        return true;
    // Another file of that spelling, a second link to the same file, or a
    // file system through FUSE that numbers each spelling on its own: only
    // the first two show in the folder.
    return !folderHoldsExactName(f, other);
}

bool PosixFileSystem::namesInFolder(const QString& folder, FolderNames& names) {
    DIR* dir = ::opendir(encodePath(folder).constData());
    if (!dir)
        return false;
    errno = 0;
    while (dirent* e = ::readdir(dir)) {
        const QByteArrayView name(e->d_name, qsizetype(::strlen(e->d_name)));
        if (name != "." && name != ".." && !names.addAscii(name))
            names.add(decodePath(QByteArray::fromRawData(name.data(), name.size())));
        errno = 0;
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole;
}

Outcome PosixFileSystem::readAttributes(const QString& path, FileAttributes& out) {
    const QByteArray p = encodePath(path);
    struct statx sx;
    if (statEntry(AT_FDCWD, p.constData(), sx) != 0)
        return Failure::fromErrno(errno, path);
    if (S_ISDIR(sx.stx_mode))
        return Failure::fromErrno(EISDIR, path);
    attributesOf(sx, out);
    out.name = decodePath(nameOf(p));
    return {};
}

Outcome PosixFileSystem::listFiles(const QString& folder, const QString& pattern,
                                   QStringList& names) {
    const QByteArray f = encodePath(folder);
    const QByteArray pat = encodePath(pattern);
    DIR* dir = ::opendir(f.isEmpty() ? "." : f.constData());
    if (!dir)
        return Failure::fromErrno(errno, folder);
    const int dfd = ::dirfd(dir);
    names.clear();
    errno = 0;
    while (dirent* e = ::readdir(dir)) {
        if (::fnmatch(pat.constData(), e->d_name, FNM_PERIOD) != 0)
            continue;
        // Only regular files: a link named like a journal is not one of
        // Calvex's files, whatever it leads to.
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            regular =
                ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            names.append(decodePath(QByteArray(e->d_name)));
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    if (err != 0)
        return Failure::fromErrno(err, folder);
    return {};
}

Outcome PosixFileSystem::renameFile(const QString& from, const QString& to) {
    const QByteArray src = encodePath(from);
    const QByteArray dst = encodePath(to);
    if (folderOf(src) != folderOf(dst))
        return Failure{
            EXDEV, QCoreApplication::translate("calvex::PosixFileSystem",
                                               "A file is only renamed within its own folder: %1")
                       .arg(to)};
    const QByteArray newName = nameOf(dst);
    if (newName.isEmpty() || newName == "." || newName == "..")
        return Failure{EINVAL, QCoreApplication::translate("calvex::PosixFileSystem",
                                                           "Not a valid file name: %1")
                                   .arg(to)};

    if (const int err = renameAt(AT_FDCWD, src, dst); err != 0)
        return Failure::fromErrno(err, QCoreApplication::translate("calvex::PosixFileSystem",
                                                                   "%1 cannot be renamed to \"%2\"")
                                           .arg(from, decodePath(newName)));
    return {};
}

Outcome PosixFileSystem::folderIdentity(const QString& folder, FolderIdentity& id) {
    id = {};
    QByteArray path = encodePath(folder);
    // The last part itself, not what a link there leads to.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return Failure::fromErrno(errno, folder);
    if (!S_ISDIR(st.st_mode))
        return Failure::fromErrno(ENOTDIR, folder);
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    return {};
}

bool PosixFileSystem::resolveFolder(const QByteArray& folder, QByteArray& resolved) {
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return false;
    resolved = QByteArray(real);
    std::free(real);
    return true;
}

Outcome PosixFileSystem::openFolder(const QString& folder, FolderHandle& handle,
                                    FolderIdentity& id) {
    id = {};
    QByteArray path = encodePath(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    // O_NOFOLLOW with O_DIRECTORY: a link in the last part fails to open.
    const int fd = retry(
        [&] { return ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    if (fd < 0)
        return Failure::fromErrno(errno == ELOOP ? ENOTDIR : errno, folder);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Failure::fromErrno(err, folder);
    }
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    handle = fd;
    return {};
}

Outcome PosixFileSystem::renameInFolder(FolderHandle handle, const QString& folder,
                                        const QString& from, const QString& to) {
    // The names' bytes, on the stack where they are short and ASCII: a run
    // renames many thousand files.
    const NameBytes fromBytes(from), toBytes(to);
    const QByteArray src = fromBytes.bytes();
    const QByteArray dst = toBytes.bytes();
    for (const NameBytes* name : {&fromBytes, &toBytes}) {
        if (!name->bare())
            return Failure{EINVAL, QCoreApplication::translate("calvex::PosixFileSystem",
                                                               "Not a valid file name: %1")
                                       .arg(folder + decodePath(name->bytes()))};
    }
    if (const int err = renameAt(handle, src, dst); err != 0)
        return Failure::fromErrno(err, QCoreApplication::translate("calvex::PosixFileSystem",
                                                                   "%1 cannot be renamed to \"%2\"")
                                           .arg(folder + from, to));
    return {};
}

void PosixFileSystem::closeFolder(FolderHandle handle) {
    ::close(handle);
}

PosixFileSystem::MountFacts PosixFileSystem::mountFacts(const struct statx& entry, int dfd,
                                                        const QByteArray& folder) {
    // A mount's unique id is never given to another; where the kernel gives
    // none, its device number is the key, and numbers that last only while
    // mounted cannot be tied to the mount.
    const bool unique = (entry.stx_mask & kStatxMountIdUnique) != 0;
    const quint64 key = unique ? quint64(entry.stx_mnt_id) : deviceOf(entry);
    {
        // A Rename run reads the identities of its files on a thread of its own.
        const std::lock_guard lock(m_mountsLock);
        const auto& known = unique ? m_mounts : m_devices;
        if (const auto it = known.constFind(key); it != known.cend())
            return it.value();
    }
    using Numbers = MountFacts::Numbers;
    MountFacts facts;
    struct statfs fs;
    struct statx dir;
    if ((dfd >= 0 ? ::fstatfs(dfd, &fs) : ::statfs(folder.constData(), &fs)) == 0 &&
        statFolder(dfd, folder, dir) == 0 &&
        // The folder lies on another mount where the entry is a mount point.
        (!unique || ((dir.stx_mask & kStatxMountIdUnique) && dir.stx_mnt_id == entry.stx_mnt_id))) {
        switch (quint64(fs.f_type)) {
        case kFuseMagic:
            facts.numbers = fuseGivesOwnNumbers(dfd, folder, quint64(dir.stx_ino))
                                ? Numbers::WhileMounted
                                : Numbers::MadeUp;
            break;
        case kOverlayMagic:
            // Its folders always show the overlay's own device.
            facts.numbers = Numbers::WhileMounted;
            facts.overlayDevice = deviceOf(dir);
            break;
        case kMsdosMagic:
            // The kernel's FAT and exFAT number a file when they load it.
            facts.numbers = Numbers::MadeUp;
            facts.timeStep = 2'000'000'000;
            break;
        case kExfatMagic:
            facts.numbers = Numbers::MadeUp;
            facts.timeStep = 10'000'000;
            break;
        default:
            facts.numbers = Numbers::Lasting;
            break;
        }
        if (!unique && facts.numbers != Numbers::Lasting)
            facts.numbers = Numbers::None;
    }
    const std::lock_guard lock(m_mountsLock);
    (unique ? m_mounts : m_devices).insert(key, facts);
    return facts;
}

bool PosixFileSystem::fileId(const QString& path, quint64& id) {
    id = 0;
    const QByteArray p = encodePath(path);
    struct statx sx;
    if (statEntry(AT_FDCWD, p.constData(), sx) != 0)
        return false;
    if (mountFacts(sx, -1, folderOf(p)).numbers == MountFacts::Numbers::Lasting)
        id = quint64(sx.stx_ino);
    return true;
}

bool PosixFileSystem::fileIdentity(const QString& path, FileIdentity& out) {
    const QByteArray p = encodePath(path);
    struct statx sx;
    if (statEntry(AT_FDCWD, p.constData(), sx) != 0)
        return false;
    identityOf(sx, mountFacts(sx, -1, folderOf(p)), out);
    return true;
}

FolderHandle PosixFileSystem::openFolderToRead(const QString& folder) {
    QByteArray path = encodePath(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    // As a whole path's walk would: a link in the last part is the folder it
    // leads to, since a path through it reaches the files there.
    return retry([&] { return ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
}

Outcome PosixFileSystem::readAttributesIn(FolderHandle handle, const QString& folder,
                                          const QString& name, FileAttributes& out) {
    const NameBytes bytes(name);
    if (handle < 0 || !bytes.bare())
        return readAttributes(folder + name, out);
    struct statx sx;
    if (statEntry(handle, bytes.data(), sx) != 0)
        return Failure::fromErrno(errno, folder + name);
    if (S_ISDIR(sx.stx_mode))
        return Failure::fromErrno(EISDIR, folder + name);
    attributesOf(sx, out);
    // An ASCII name is its own bytes: decoding them again gives the name.
    out.name = bytes.ascii() ? name : decodePath(bytes.encoded());
    return {};
}

bool PosixFileSystem::fileIdentityIn(FolderHandle handle, const QString& folder,
                                     const QString& name, FileIdentity& out) {
    const NameBytes bytes(name);
    if (handle < 0 || !bytes.bare())
        return fileIdentity(folder + name, out);
    struct statx sx;
    if (statEntry(handle, bytes.data(), sx) != 0)
        return false;
    identityOf(sx, mountFacts(sx, handle, {}), out);
    return true;
}

quint64 PosixFileSystem::fileSystemId(const QString& folder) {
    const QByteArray f = encodePath(folder);
    struct statfs fs;
    if (::statfs(f.constData(), &fs) != 0 || quint64(fs.f_type) == kFuseMagic)
        return 0; // FUSE tells no id of its file system
    // The file system's own UUID where the kernel gives one: the same drive
    // attached to another device is the same file system, and two drives
    // made the same way are two.
    const int fd = retry([&] { return ::open(f.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd >= 0) {
        FsUuid2 uuid{};
        const bool given = ::ioctl(fd, kGetFsUuid, &uuid) == 0 && uuid.len == sizeof uuid.uuid;
        ::close(fd);
        // All zeros is a UUID never set.
        if (given && std::any_of(std::begin(uuid.uuid), std::end(uuid.uuid),
                                 [](quint8 b) { return b != 0; }))
            return fileSystemIdOfUuid(uuid.uuid);
    }
    // Else statfs's id (btrfs: of the subvolume), unless the file system makes
    // it of its device's number (as XFS and FAT do, the kernel's encoding of
    // the number in its two words), which another image attached to the same
    // loop device would share.
    struct stat st;
    if (::stat(f.constData(), &st) != 0)
        return 0;
    quint32 words[2];
    static_assert(sizeof fs.f_fsid == sizeof words);
    std::memcpy(words, &fs.f_fsid, sizeof words);
    const quint64 major = ::major(st.st_dev), minor = ::minor(st.st_dev);
    const quint64 device = (minor & 0xff) | (major << 8) | ((minor & ~quint64(0xff)) << 12);
    if (words[0] == quint32(device) && words[1] == quint32(device >> 32))
        return 0;
    return (quint64(words[0]) << 32) | words[1];
}

bool PosixFileSystem::fileIdsInFolder(const QString& folder, FolderNames& names,
                                      const KeepListing& goOn) {
    const QByteArray f = encodePath(folder);
    DIR* dir = ::opendir(f.constData());
    if (!dir)
        return false;
    const int dfd = ::dirfd(dir);
    struct statx own;
    if (statFolder(dfd, {}, own) != 0) {
        ::closedir(dir);
        return false;
    }
    const bool stable = mountFacts(own, dfd, {}).numbers == MountFacts::Numbers::Lasting;
    // One entry is compared with what lstat says of it: an entry must be
    // reachable (a folder that can be read but not searched lists names that
    // lstat cannot reach), and its number in the listing must be its file's.
    // Any file other than a folder will do; a folder may be a mount point,
    // whose listed number is that of the folder underneath.
    QByteArray sample;
    quint64 sampleId = 0;
    bool sampleIsFolder = true;
    errno = 0;
    while (true) {
        if (goOn && !goOn()) {
            ::closedir(dir);
            return false;
        }
        dirent* e = ::readdir(dir);
        if (!e)
            break;
        const QByteArrayView name(e->d_name, qsizetype(::strlen(e->d_name)));
        if (name == "." || name == "..") {
            errno = 0;
            continue;
        }
        const quint64 id = stable ? quint64(e->d_ino) : 0;
        if (!names.addAscii(name, id))
            names.add(decodePath(QByteArray::fromRawData(name.data(), name.size())), id);
        if (sampleIsFolder && (sample.isEmpty() || e->d_type != DT_DIR)) {
            sample = name.toByteArray();
            sampleId = id;
            sampleIsFolder = e->d_type == DT_DIR;
        }
        errno = 0;
    }
    bool whole = errno == 0;
    if (whole && !sample.isEmpty()) {
        struct stat st;
        whole =
            ::fstatat(dfd, sample.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            (!stable || (quint64(st.st_dev) == deviceOf(own) && quint64(st.st_ino) == sampleId));
    }
    ::closedir(dir);
    return whole;
}

bool PosixFileSystem::sameEntry(const QString& a, const QString& b) {
    const QByteArray pa = encodePath(a);
    const QByteArray pb = encodePath(b);
    const QString nameA = decodePath(nameOf(pa));
    const QString nameB = decodePath(nameOf(pb));
    return folderOf(pa) == folderOf(pb) && nameA != nameB &&
           nameA.compare(nameB, Qt::CaseInsensitive) == 0 &&
           !folderHoldsExactName(folderOf(pb), nameOf(pb)) &&
           (sameFile(pa, pb) || onlyCaseMatchIs(folderOf(pb), nameB, nameOf(pa)));
}

QByteArray PosixFileSystem::currentDirectory() {
    QByteArray buffer(4096, '\0');
    while (::getcwd(buffer.data(), static_cast<size_t>(buffer.size())) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.constData());
}

Outcome PosixFileSystem::setCurrentDirectory(const QString& folder) {
    if (::chdir(encodePath(folder).constData()) != 0)
        return Failure::fromErrno(errno, folder);
    return {};
}

Outcome PosixFileSystem::createNewFile(const QString& path, FileHandle& handle) {
    const int fd = retry([&] {
        return ::open(encodePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    });
    if (fd < 0)
        return Failure::fromErrno(errno, path);
    handle = fd;
    return {};
}

Outcome PosixFileSystem::appendBytes(FileHandle handle, const QByteArray& bytes, qint64& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(handle, bytes.constData() + written,
                                  static_cast<size_t>(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure::fromErrno(errno);
        }
        if (n == 0)
            return Failure::fromErrno(ENOSPC);
        written += n;
    }
    return {};
}

Outcome PosixFileSystem::writeZeros(FileHandle handle, qint64 from, qint64 to) {
    // Real zero blocks, written: fallocate, with or without
    // FALLOC_FL_ZERO_RANGE, leaves blocks that ext4 marks unwritten, and the
    // first write over them is a change of the file's layout that each sync
    // commits again.
    static const char zeros[64 * 1024] = {};
    struct stat st;
    if (::fstat(handle, &st) != 0)
        return Failure::fromErrno(errno);
    for (qint64 at = from; at < to;) {
        const size_t piece = size_t(qMin<qint64>(to - at, qint64(sizeof zeros)));
        const ssize_t n = ::pwrite(handle, zeros, piece, at);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            const int err = n < 0 ? errno : ENOSPC;
            // The blocks taken so far go back: a full disk keeps its last room
            // for the writes themselves.
            if (at > st.st_size)
                retry([&] { return ::ftruncate(handle, st.st_size); });
            return Failure::fromErrno(err);
        }
        at += n;
    }
    return {};
}

Outcome PosixFileSystem::truncateFile(FileHandle handle, qint64 size) {
    if (retry([&] { return ::ftruncate(handle, size); }) != 0)
        return Failure::fromErrno(errno);
    if (::lseek(handle, size, SEEK_SET) < 0)
        return Failure::fromErrno(errno);
    return {};
}

Outcome PosixFileSystem::syncFile(FileHandle handle) {
    // Its times need not last: fdatasync commits a changed size, but over
    // bytes written before (writeZeros) it commits nothing but the bytes.
    if (retry([&] { return ::fdatasync(handle); }) != 0)
        return Failure::fromErrno(errno);
    return {};
}

// The thread kept for the second of two syncs (see syncFiles): it waits for
// a file, syncs it, hands over the outcome, and waits again.
class PosixFileSystem::SyncHelper {
public:
    explicit SyncHelper(PosixFileSystem& files) : m_files(files) {}
    ~SyncHelper() {
        {
            const std::lock_guard lock(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.finish();
    }
    // Starts the thread; false where no thread can be had.
    bool begin() {
        return m_thread.start([this] { serve(); });
    }
    void start(int fd) {
        {
            const std::lock_guard lock(m_lock);
            m_fd = fd;
            m_done = false;
        }
        m_changed.notify_all();
    }
    Outcome result() {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_done; });
        return m_result;
    }

private:
    void serve() {
        std::unique_lock lock(m_lock);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stop || m_fd >= 0; });
            if (m_stop)
                return;
            const int fd = std::exchange(m_fd, -1);
            lock.unlock();
            Outcome synced = m_files.syncFile(fd);
            lock.lock();
            m_result = std::move(synced);
            m_done = true;
            m_changed.notify_all();
        }
    }

    PosixFileSystem& m_files;
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_fd = -1; // the file to sync next, -1: none
    bool m_done = false;
    bool m_stop = false;
    Outcome m_result;
    WorkBeside m_thread; // last: it goes first, while what serve() uses is there
};

PosixFileSystem::PosixFileSystem() = default;
PosixFileSystem::~PosixFileSystem() = default;

Outcome PosixFileSystem::syncFiles(FileHandle first, FileHandle second) {
    // The second sync on another thread, so that both wait on the same
    // commit of the file system's log rather than on one commit each.
    const std::lock_guard serial(m_syncFilesLock);
    if (!m_syncHelper) {
        auto helper = std::make_unique<SyncHelper>(*this);
        if (helper->begin())
            m_syncHelper = std::move(helper);
    }
    if (!m_syncHelper) {
        // No thread to be had: the two syncs one after the other.
        const Outcome own = syncFile(first);
        const Outcome other = syncFile(second);
        return own ? other : own;
    }
    m_syncHelper->start(second);
    const Outcome own = syncFile(first);
    const Outcome other = m_syncHelper->result();
    return own ? other : own;
}

Outcome PosixFileSystem::closeFile(FileHandle handle) {
    if (::close(handle) != 0 && errno != EINTR)
        return Failure::fromErrno(errno);
    return {};
}

Outcome PosixFileSystem::syncFolder(const QString& folder) {
    const int fd = retry(
        [&] { return ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return Failure::fromErrno(errno, folder);
    const int r = retry([&] { return ::fsync(fd); });
    const int err = errno;
    ::close(fd);
    if (r != 0 && err != EINVAL) // some file systems cannot sync a folder; nothing is lost
        return Failure::fromErrno(err, folder);
    return {};
}

namespace {

// Opens one of Calvex's own files without following a link in its place
// (another program's file would be read, or appended to), and only when it
// is a regular file: a FIFO or a device could block the window or never end.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
Outcome openOwnFile(const QString& path, int flags, int& fd, struct stat& st) {
    fd = retry([&] {
        return ::open(encodePath(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      0644);
    });
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP)
            return Failure{ELOOP, QCoreApplication::translate(
                                      "calvex::PosixFileSystem",
                                      "The file is a symbolic link, and Calvex never follows a "
                                      "link in place of its own files: %1")
                                      .arg(path)};
        return Failure::fromErrno(err, path);
    }
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Failure::fromErrno(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failure{S_ISDIR(st.st_mode) ? EISDIR : EINVAL,
                       QCoreApplication::translate("calvex::PosixFileSystem",
                                                   "The file is not a regular file, and Calvex "
                                                   "reads and writes regular files only: %1")
                           .arg(path)};
    }
    // Reads and writes wait again, as on any regular file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {};
}

} // namespace

Outcome PosixFileSystem::appendToFile(const QString& path, const QByteArray& bytes) {
    int fd = -1;
    struct stat st;
    if (Outcome opened = openOwnFile(path, O_WRONLY | O_CREAT | O_APPEND, fd, st); !opened)
        return opened;
    qint64 written = 0;
    Outcome result = appendBytes(fd, bytes, written);
    if (result && ::close(fd) != 0 && errno != EINTR)
        return Failure::fromErrno(errno, path);
    if (!result) {
        // A line cut short would join the next one: take it back.
        if (written > 0 && ::fstat(fd, &st) == 0)
            (void)::ftruncate(fd, st.st_size - written);
        ::close(fd);
    }
    return result;
}

Outcome PosixFileSystem::readFile(const QString& path, QByteArray& bytes) {
    return PosixFileSystem::readFileInPieces(path, bytes, {}, nullptr, {});
}

Outcome PosixFileSystem::readFileInPieces(const QString& path, QByteArray& bytes,
                                          const ReadCheck& accept, Progress* progress,
                                          const QString& what) {
    int fd = -1;
    struct stat st;
    if (Outcome opened = openOwnFile(path, O_RDONLY, fd, st); !opened)
        return opened;
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    const qint64 size = st.st_size;
    bytes.clear();
    constexpr qint64 kPiece = 1 << 20;
    const QString name = path.section(QLatin1Char('/'), -1);
    std::optional<WorkReport> report;
    if (progress)
        report.emplace(progress, what, (size + 1023) / 1024);
    bool asked = !accept;
    // The size told is all that is read: memory follows the size accepted,
    // whatever the file does meanwhile.
    while (bytes.size() < size) {
        if (report && !report->goOn(bytes.size() / 1024, name))
            return Failure{ECANCELED, QCoreApplication::translate("calvex::PosixFileSystem",
                                                                  "Reading was cancelled: %1")
                                          .arg(path)};
        const qsizetype at = bytes.size();
        const qint64 want = qMin(kPiece, size - at);
        bytes.resize(at + want);
        ssize_t n;
        do
            n = ::read(fd, bytes.data() + at, size_t(want));
        while (n < 0 && errno == EINTR);
        if (n < 0)
            return Failure::fromErrno(errno, path);
        bytes.resize(at + n);
        if (n == 0)
            break; // shorter than it was: what is there is read
        if (!asked) {
            asked = true;
            if (Outcome r = accept(size, bytes); !r)
                return r;
            bytes.reserve(size);
        }
    }
    if (!asked)
        return accept(size, bytes);
    return {};
}

} // namespace calvex
