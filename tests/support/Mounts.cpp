/*
 * Sets up and takes down real file systems for tests: FUSE images (exFAT, or ext4 through
 * fuse2fs), loop-mounted ext4, read-only binds, a nearly full tmpfs, an overlay and bare loop
 * devices, each by running the system's tools through command(). Each step that leaves something
 * mounted or attached records its reversal in the caller's Undo as soon as it succeeds, so a later
 * failure in the same function is still undone. Undo runs those reversals newest first. Failures
 * come back as a reason text, either returned or put in `why`, never thrown. errnoName and
 * probeRename report, as one line of text, what a folder's file system does with a no-replace
 * rename and with a hard link.
 */
#include "tests/support/Mounts.h"

#include "platform/PathEncoding.h"
#include "tests/support/Commands.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace calvex::test {

// Tries a plain umount first, then fusermount -u, the FUSE way. Only when both fail does it try a
// lazy umount -l, which detaches the mount even while it is busy. That last result is not checked,
// so unmount never reports failure.
void unmount(const QString& dir) {
    if (!command(QStringLiteral("umount"), {dir}).ok &&
        !command(QStringLiteral("fusermount"), {QStringLiteral("-u"), dir}).ok)
        command(QStringLiteral("umount"), {QStringLiteral("-l"), dir});
}

// Mounts a new file system of `kind` (exfat, fuse2fs) through FUSE on an
// image in work; returns its folder, or an empty text and why not.
QString mountFuse(const QString& kind, QTemporaryDir& work, Undo& undo, QString& why) {
    const bool exfat = kind == QLatin1String("exfat");
    const QString image = work.path() + QStringLiteral("/fs.img");
    const QString dir = work.path() + QStringLiteral("/mnt");
    // The first QFile creates the empty image and the second grows it: 16 << 20 is 16 MiB for
    // exFAT, 8 << 20 is 8 MiB otherwise.
    if (!QDir().mkpath(dir) || !QFile(image).open(QIODevice::WriteOnly) ||
        !QFile(image).resize(exfat ? 16 << 20 : 8 << 20)) {
        why = QStringLiteral("cannot make the image");
        return {};
    }
    // Every kind other than "exfat" is formatted as ext4 and mounted with fuse2fs.
    const Command mkfs = exfat ? command(QStringLiteral("mkfs.exfat"), {image})
                               : command(QStringLiteral("mkfs.ext4"),
                                         {QStringLiteral("-q"), QStringLiteral("-F"), image});
    if (!mkfs.ok) {
        why = QStringLiteral("cannot make the file system: ") + mkfs.output;
        return {};
    }
    if (exfat) {
        // Run as root, exfat-fuse wants a block device.
        const Command loop = command(QStringLiteral("losetup"),
                                     {QStringLiteral("-f"), QStringLiteral("--show"), image});
        if (!loop.ok) {
            why = QStringLiteral("no loop device: ") + loop.output;
            return {};
        }
        // The detach is queued before the mount is tried, so a refused mount still frees the loop
        // device. Because Undo runs newest first, after a good mount the unmount queued below runs
        // before this detach.
        undo.add([d = loop.output] {
            command(QStringLiteral("losetup"), {QStringLiteral("-d"), d});
        });
        const Command mount = command(QStringLiteral("mount.exfat-fuse"), {loop.output, dir});
        if (!mount.ok) {
            why = QStringLiteral("mount refused: ") + mount.output;
            return {};
        }
    } else {
        const Command mount = command(QStringLiteral("fuse2fs"), {image, dir});
        if (!mount.ok) {
            why = QStringLiteral("mount refused: ") + mount.output;
            return {};
        }
    }
    // This is queued before the mountpoint check, so a mount command that succeeded but left no
    // mount still gets an unmount attempt.
    undo.add([dir] { unmount(dir); });
    // mountpoint -q answers only through its exit status; a folder that is still a plain directory
    // counts as a failure here.
    if (!command(QStringLiteral("mountpoint"), {QStringLiteral("-q"), dir}).ok) {
        why = QStringLiteral("not mounted");
        return {};
    }
    return dir;
}

QString bindReadOnly(const QString& from, const QString& at, Undo& undo) {
    const Command bind = command(QStringLiteral("mount"), {QStringLiteral("--bind"), from, at});
    if (!bind.ok)
        return QStringLiteral("mount refused: ") + bind.output;
    // The undo is added once the bind exists and before the remount, so a refused remount still
    // leaves nothing mounted when the test ends.
    undo.add([at] { unmount(at); });
    // The bind is made read-only by this second remount with bind,ro, which changes only the mount
    // at `at`, not `from` itself.
    const Command ro = command(QStringLiteral("mount"),
                               {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), at});
    if (!ro.ok)
        return QStringLiteral("remount refused: ") + ro.output;
    return {};
}

QString mountFullTmpfs(const QString& dir, int pagesLeft, Undo& undo) {
    // size=64k caps the tmpfs at 16 pages of 4096 bytes.
    const Command m = command(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir});
    if (!m.ok)
        return QStringLiteral("tmpfs mount refused: ") + m.output;
    undo.add([dir] { unmount(dir); });
    QFile filler(dir + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return QStringLiteral("the filler cannot be created: ") + filler.errorString();
    const QByteArray page(4096, 'x');
    // Writes whole pages until a write comes short or a flush fails, which is how a full tmpfs
    // answers; the filler then holds about all the space.
    while (filler.write(page) == page.size() && filler.flush()) {
    }
    filler.close();
    // Cutting pagesLeft pages off the end frees them. With pagesLeft 2 the filler shrinks by 8192
    // bytes, leaving two pages free; with 0 or less the file system stays full.
    if (pagesLeft > 0 && !filler.resize(filler.size() - qint64(pagesLeft) * 4096))
        return QStringLiteral("the filler cannot be cut: ") + filler.errorString();
    return {};
}

// Mounts the ext4 image at dir through a loop device, made new first when
// `make`; returns dir, or an empty text and why not. The undo unmounts it.
QString mountExt4(const QString& image, const QString& dir, Undo& undo, QString& why, bool make) {
    // The root check comes first, so without root no folder is made.
    if (::geteuid() != 0) {
        why = QStringLiteral("needs root to mount an image");
        return {};
    }
    // The result of mkpath is not checked; a missing dir shows up as a refused mount.
    QDir().mkpath(dir);
    if (make) {
        QFile f(image);
        // A new image is 16 << 20 bytes, 16 MiB. When make is false, the image must already hold
        // an ext4 file system.
        if (!f.open(QIODevice::WriteOnly) || !f.resize(16 << 20)) {
            why = QStringLiteral("cannot make the image");
            return {};
        }
        f.close();
        if (const Command mkfs = command(QStringLiteral("mkfs.ext4"),
                                         {QStringLiteral("-q"), QStringLiteral("-F"), image});
            !mkfs.ok) {
            why = QStringLiteral("cannot make ext4: ") + mkfs.output;
            return {};
        }
    }
    // -o loop lets mount pick and attach the loop device itself, so only the unmount is queued.
    if (const Command m = command(QStringLiteral("mount"),
                                  {QStringLiteral("-o"), QStringLiteral("loop"), image, dir});
        !m.ok) {
        why = QStringLiteral("loop mount refused: ") + m.output;
        return {};
    }
    undo.add([dir] { unmount(dir); });
    return dir;
}

QString mountOverlay(const QString& work, const QString& xino, Undo& undo, QString& why) {
    if (::geteuid() != 0) {
        why = QStringLiteral("needs root to mount overlay");
        return {};
    }
    const QString lower = work + QStringLiteral("/lower"), up = work + QStringLiteral("/up"),
                  merged = work + QStringLiteral("/merged");
    QDir().mkpath(lower);
    QDir().mkpath(up);
    QDir().mkpath(merged);
    // The upper and work folders are made after this mount, so both land on the one tmpfs at up.
    if (const Command m =
            command(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), up});
        !m.ok) {
        why = QStringLiteral("tmpfs mount refused: ") + m.output;
        return {};
    }
    undo.add([up] { unmount(up); });
    QDir().mkpath(up + QStringLiteral("/upper"));
    QDir().mkpath(up + QStringLiteral("/work"));
    // Example: with work "/w" and xino "off" the options read
    // lowerdir=/w/lower,upperdir=/w/up/upper,workdir=/w/up/work,xino=off.
    const QString options = QStringLiteral("lowerdir=%1,upperdir=%2/upper,workdir=%2/work,xino=%3")
                                .arg(lower, up, xino);
    if (const Command m =
            command(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("overlay"), QStringLiteral("overlay"),
                     QStringLiteral("-o"), options, merged});
        !m.ok) {
        why = QStringLiteral("overlay mount refused: ") + m.output;
        return {};
    }
    // This is queued after up's unmount, so Undo takes the overlay down before the tmpfs under it.
    undo.add([merged] { unmount(merged); });
    return merged + QStringLiteral("/");
}

QString attachLoop(const QString& image, Undo& undo, QString& why, const QString& device) {
    if (::geteuid() != 0) {
        why = QStringLiteral("needs root for a loop device");
        return {};
    }
    // With no device, losetup -f --show picks the first free one and prints its name. With a
    // device given, the name returned is the one passed in.
    const Command loop = device.isEmpty()
                             ? command(QStringLiteral("losetup"),
                                       {QStringLiteral("-f"), QStringLiteral("--show"), image})
                             : command(QStringLiteral("losetup"), {device, image});
    if (!loop.ok) {
        why = QStringLiteral("no loop device: ") + loop.output;
        return {};
    }
    const QString attached = device.isEmpty() ? loop.output : device;
    undo.add([attached] { command(QStringLiteral("losetup"), {QStringLiteral("-d"), attached}); });
    return attached;
}

bool makeXfs(const QString& image, QString& why) {
    QFile f(image);
    // 300 << 20 bytes is 300 MiB. No undo is added and the image is left in place.
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(300) << 20)) {
        why = QStringLiteral("cannot make the image");
        return false;
    }
    f.close();
    const Command mkfs =
        command(QStringLiteral("mkfs.xfs"), {QStringLiteral("-q"), QStringLiteral("-f"), image});
    if (!mkfs.ok)
        why = QStringLiteral("cannot make XFS (is xfsprogs installed?): ") + mkfs.output;
    return mkfs.ok;
}

// Only the errors these tests meet get a name; any other number comes back as its decimal text.
QString errnoName(int n) {
    switch (n) {
    case EEXIST:
        return QStringLiteral("EEXIST");
    case ENOENT:
        return QStringLiteral("ENOENT");
    case EROFS:
        return QStringLiteral("EROFS");
    case EPERM:
        return QStringLiteral("EPERM");
    case EACCES:
        return QStringLiteral("EACCES");
    case ENOSPC:
        return QStringLiteral("ENOSPC");
    case ENAMETOOLONG:
        return QStringLiteral("ENAMETOOLONG");
    case EINVAL:
        return QStringLiteral("EINVAL");
    case EILSEQ:
        return QStringLiteral("EILSEQ");
    case ENODATA:
        return QStringLiteral("ENODATA");
    case ELOOP:
        return QStringLiteral("ELOOP");
    case EFBIG:
        return QStringLiteral("EFBIG");
    case 0:
        return QStringLiteral("ok");
    default:
        return QString::number(n);
    }
}

// What the folder's file system offers for a rename that must not replace.
QString probeRename(const QString& folder) {
    // folder must end with a separator, as the probe names are appended to it directly. All three
    // probes are unlinked at the end, whichever exist.
    const QByteArray a = encodePath(folder + QStringLiteral(".probe-a"));
    const QByteArray b = encodePath(folder + QStringLiteral(".probe-b"));
    const QByteArray c = encodePath(folder + QStringLiteral(".probe-c"));
    ::close(::open(a.constData(), O_WRONLY | O_CREAT, 0644));
    // RENAME_NOREPLACE makes the rename fail rather than replace b; a file system without the flag
    // refuses it with an error such as EINVAL.
    const int r = ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
    const int renameErr = r == 0 ? 0 : errno;
    // The link is tried from wherever the probe now lies: b after a good rename, a after a refused
    // one.
    const QByteArray& now = r == 0 ? b : a;
    const int l = ::link(now.constData(), c.constData());
    const int linkErr = l == 0 ? 0 : errno;
    ::unlink(a.constData());
    ::unlink(b.constData());
    ::unlink(c.constData());
    // Example: a file system that honours the flag but has no hard links gives "NOREPLACE ok, link
    // EPERM".
    return QStringLiteral("NOREPLACE %1, link %2").arg(errnoName(renameErr), errnoName(linkErr));
}

} // namespace calvex::test
