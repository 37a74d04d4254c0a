#include "platform/PosixFileSystem.h"

#include "platform/PathEncoding.h"

#include "platform/fast/PathTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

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
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

namespace calvex {

namespace {

constexpr quint64 kFuseMagic = 0x65735546;
// File systems whose inode numbers do not follow a file: overlay gives a file
// another number once a rename has copied it up from a lower layer (unless
// every layer lies on one file system), and FAT and exFAT make the numbers up
// at each mount.
constexpr quint64 kOverlayMagic = 0x794c7630;
constexpr quint64 kMsdosMagic = 0x4d44;
constexpr quint64 kExfatMagic = 0x2011BAB0;

bool keepsInodeNumbers(quint64 type) {
    return type != kFuseMagic && type != kOverlayMagic && type != kMsdosMagic &&
           type != kExfatMagic;
}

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
// times and size, even when it leads nowhere. 0, or -1 with errno set.
int statEntry(int dir, const char* name, struct statx& sx) {
    return ::statx(dir, name, AT_STATX_SYNC_AS_STAT | AT_SYMLINK_NOFOLLOW,
                   STATX_BASIC_STATS | STATX_BTIME, &sx);
}

// What fileIdentity reads of an entry; keepsIds: whether its file system
// keeps its inode numbers.
void identityOf(const struct statx& sx, bool keepsIds, FileIdentity& out) {
    out = {};
    if (keepsIds) {
        out.inode = quint64(sx.stx_ino);
        // Where the numbers are made up at each mount, so may the birth time be.
        if (sx.stx_mask & STATX_BTIME)
            out.born = nanoseconds(sx.stx_btime);
    }
    out.size = qint64(sx.stx_size);
    out.modified = nanoseconds(sx.stx_mtime);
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
        QFile::exists(appDir + QStringLiteral("/../share/applications/calvex.desktop"));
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

bool PosixFileSystem::keepsIds(quint64 device, int dfd, const QByteArray& folder) {
    // A Rename run reads the identities of its files on a thread of its own.
    const std::lock_guard lock(m_stableIdsLock);
    auto stable = m_stableIds.constFind(device);
    if (stable == m_stableIds.cend()) {
        // Through FUSE, inode numbers may be made up anew at each mount.
        struct statfs fs;
        const bool known =
            (dfd >= 0 ? ::fstatfs(dfd, &fs) : ::statfs(folder.constData(), &fs)) == 0;
        stable = m_stableIds.insert(device, known && keepsInodeNumbers(quint64(fs.f_type)));
    }
    return stable.value();
}

bool PosixFileSystem::fileId(const QString& path, quint64& id) {
    id = 0;
    const QByteArray p = encodePath(path);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return false;
    if (keepsIds(quint64(st.st_dev), -1, folderOf(p)))
        id = quint64(st.st_ino);
    return true;
}

bool PosixFileSystem::fileIdentity(const QString& path, FileIdentity& out) {
    const QByteArray p = encodePath(path);
    struct statx sx;
    if (statEntry(AT_FDCWD, p.constData(), sx) != 0)
        return false;
    const quint64 device = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    identityOf(sx, keepsIds(device, -1, folderOf(p)), out);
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
    const quint64 device = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    identityOf(sx, keepsIds(device, handle, {}), out);
    return true;
}

quint64 PosixFileSystem::fileSystemId(const QString& folder) {
    // f_fsid comes from the file system's UUID on ext4, btrfs and tmpfs: the
    // same after a remount, another for another drive, even one made the same
    // way. The device number would not do: a loop device or an anonymous
    // device is given to whichever file system is mounted next.
    struct statfs fs;
    if (::statfs(encodePath(folder).constData(), &fs) != 0 ||
        !keepsInodeNumbers(quint64(fs.f_type)))
        return 0;
    quint32 words[2];
    static_assert(sizeof fs.f_fsid == sizeof words);
    std::memcpy(words, &fs.f_fsid, sizeof words);
    return (quint64(words[0]) << 32) | words[1];
}

bool PosixFileSystem::fileIdsInFolder(const QString& folder, FolderNames& names) {
    const QByteArray f = encodePath(folder);
    DIR* dir = ::opendir(f.constData());
    if (!dir)
        return false;
    const int dfd = ::dirfd(dir);
    struct stat own;
    if (::fstat(dfd, &own) != 0) {
        ::closedir(dir);
        return false;
    }
    const bool stable = keepsIds(quint64(own.st_dev), -1, f);
    // One entry is compared with what lstat says of it: an entry must be
    // reachable (a folder that can be read but not searched lists names that
    // lstat cannot reach), and its number in the listing must be its file's.
    // Any file other than a folder will do; a folder may be a mount point,
    // whose listed number is that of the folder underneath.
    QByteArray sample;
    quint64 sampleId = 0;
    bool sampleIsFolder = true;
    errno = 0;
    while (dirent* e = ::readdir(dir)) {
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
        whole = ::fstatat(dfd, sample.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                (!stable || (st.st_dev == own.st_dev && quint64(st.st_ino) == sampleId));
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

Outcome PosixFileSystem::truncateFile(FileHandle handle, qint64 size) {
    if (retry([&] { return ::ftruncate(handle, size); }) != 0)
        return Failure::fromErrno(errno);
    if (::lseek(handle, size, SEEK_SET) < 0)
        return Failure::fromErrno(errno);
    return {};
}

Outcome PosixFileSystem::syncFile(FileHandle handle) {
    if (retry([&] { return ::fsync(handle); }) != 0)
        return Failure::fromErrno(errno);
    return {};
}

class PosixFileSystem::SyncHelper {
public:
    explicit SyncHelper(PosixFileSystem& files) : m_files(files), m_thread([this] { serve(); }) {}
    ~SyncHelper() {
        {
            const std::lock_guard lock(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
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
    std::thread m_thread;
};

PosixFileSystem::PosixFileSystem() = default;
PosixFileSystem::~PosixFileSystem() = default;

Outcome PosixFileSystem::syncFiles(FileHandle first, FileHandle second) {
    // The second sync on another thread, so that both wait on the same
    // commit of the file system's log rather than on one commit each.
    const std::lock_guard serial(m_syncFilesLock);
    if (!m_syncHelper)
        m_syncHelper = std::make_unique<SyncHelper>(*this);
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
