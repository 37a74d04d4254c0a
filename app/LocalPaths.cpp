#include "app/LocalPaths.h"

#include "platform/Platform.h"

#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace calvex {

QByteArray localPathBytes(const QUrl& url) {
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

namespace {

QByteArray currentFolder() {
    QByteArray buffer(4096, '\0');
    while (::getcwd(buffer.data(), static_cast<size_t>(buffer.size())) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.constData());
}

} // namespace

QList<QByteArray> commandLinePaths(const QList<QByteArray>& arguments, QStringList& missing) {
    QList<QByteArray> paths;
    const QByteArray here = currentFolder();
    for (const QByteArray& argument : arguments) {
        QByteArray path = argument;
        if (argument.startsWith("file:")) {
            const QUrl url = QUrl::fromEncoded(argument);
            path = url.isLocalFile() ? localPathBytes(url) : QByteArray();
        } else if (!path.isEmpty() && !path.startsWith('/')) {
            while (path.startsWith("./"))
                path.remove(0, 2);
            path = here + '/' + path;
        }
        // A trailing "/" on a folder would leave its name empty.
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        struct stat st;
        if (path.isEmpty() || ::lstat(path.constData(), &st) != 0)
            missing.append(decodePath(argument));
        else
            paths.append(path);
    }
    return paths;
}

} // namespace calvex
