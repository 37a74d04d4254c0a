#include "tests/support/FileSnapshot.h"

#include "platform/PathEncoding.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calvex::test {

using Snapshot = QMap<QByteArray, QByteArray>; // name bytes -> SHA-1 of the contents

Snapshot snapshot(const QString& folder) {
    Snapshot out;
    const QByteArray f = encodePath(folder);
    DIR* dir = ::opendir(f.constData());
    if (!dir)
        return out;
    while (dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        struct stat st;
        const QByteArray path = f + name;
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        QByteArray contents;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                contents.append(buffer, n);
            ::close(fd);
        }
        out.insert(name, QCryptographicHash::hash(contents, QCryptographicHash::Sha1));
    }
    ::closedir(dir);
    return out;
}

// Files of `before` whose contents are found under no name of `after`: lost or damaged.
int lostFiles(const Snapshot& before, const Snapshot& after) {
    QList<QByteArray> left = after.values();
    int lost = 0;
    for (const QByteArray& sum : before) {
        const qsizetype at = left.indexOf(sum);
        if (at < 0)
            ++lost;
        else
            left.removeAt(at);
    }
    return lost;
}

QStringList namesOf(const Snapshot& s) {
    QStringList names;
    for (auto it = s.begin(); it != s.end(); ++it)
        names.append(QString::fromUtf8(it.key()));
    names.sort();
    return names;
}

// A file with contents of its own, so that its checksum tells it apart.
QString makeFile(const QString& folder, const QString& name) {
    static int serial = 0;
    const QString path = folder + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("contents " + QByteArray::number(++serial) + " of " + name.toUtf8());
    return path;
}

QStringList makeFiles(const QString& folder, const QStringList& names) {
    QStringList paths;
    for (const QString& n : names)
        paths.append(makeFile(folder, n));
    return paths;
}

QString spreadFolder(int i) {
    return QStringLiteral("folder-%1/").arg(i % kSpread, 2, 10, QLatin1Char('0'));
}

// count files stem00000.ext ... with contents of their own, file i in
// root/folder-NN/ with NN = i mod 20: a large folder makes fusefat crawl.
QStringList spreadFiles(const QString& root, int count, const QString& stem, const QString& ext) {
    QStringList paths;
    for (int k = 0; k < qMin(count, kSpread); ++k)
        QDir().mkpath(root + spreadFolder(k));
    for (int i = 0; i < count; ++i)
        paths.append(makeFile(root + spreadFolder(i),
                              stem + QString::number(i).rightJustified(5, QLatin1Char('0')) + ext));
    return paths;
}

// The files of root and of its subfolders, keyed "sub/name".
Snapshot snapshotTree(const QString& root) {
    Snapshot out = snapshot(root);
    for (const QString& sub : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Snapshot inner = snapshot(root + sub + QStringLiteral("/"));
        for (auto it = inner.begin(); it != inner.end(); ++it)
            out.insert(encodePath(sub) + "/" + it.key(), it.value());
    }
    return out;
}

// Names a run may leave behind only when it is killed between two hops.
int temporaryNames(const Snapshot& s) {
    int n = 0;
    for (auto it = s.begin(); it != s.end(); ++it)
        n += it.key().contains(".calvex-") ? 1 : 0;
    return n;
}

quint64 inodeOf(const QString& path) {
    struct stat st;
    return ::lstat(encodePath(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

} // namespace calvex::test
