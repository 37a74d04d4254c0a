/*
 * Turns dropped URLs and command-line arguments into the exact bytes of local paths, and gives
 * each path one spelling before it enters the worklist. droppedLocalPaths fills a PathByteList,
 * which keeps all path bytes in one array with an end offset for each path. PathNormalizer asks
 * FileSystem to resolve each folder part and caches the answer, so a burst of items from one
 * folder costs one resolution. The command line goes through takeStyleOption, then
 * commandLineRequest, and only when that finds no option through commandLinePaths, all reading "-"
 * names against the same start folder.
 */
#include "app/LocalPaths.h"

#include "platform/FileSystem.h"
#include "platform/PathEncoding.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QStringList>
#include <QSysInfo>

#include <climits>

namespace calvex {

namespace {

// itemsForReport lists at most this many items and sums up the rest as a count.
constexpr qsizetype kReportedItems = 10;

} // namespace

QByteArray localPathBytes(const QUrl& url) {
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and decoding the escapes
    // gives back bytes that need not be valid UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

PathByteList::PathByteList(const QList<QByteArray>& paths) {
    // The total size is counted first so that one reservation holds every path's bytes.
    qsizetype bytes = 0;
    for (const QByteArray& path : paths)
        bytes += path.size();
    reserve(paths.size(), bytes);
    for (const QByteArray& path : paths)
        append(path);
}

void PathByteList::reserve(qsizetype paths, qsizetype bytes) {
    m_ends.reserve(size_t(paths));
    m_bytes.reserve(bytes);
}

void PathByteList::append(QByteArrayView path) {
    m_bytes.append(path);
    // Each entry is the offset just past its path; path i starts where path i-1 ends.
    m_ends.push_back(m_bytes.size());
}

QByteArrayView PathByteList::at(qsizetype i) const {
    // Example: "/a" then "/bc" give bytes "/a/bc" and ends {2, 5}, so at(1) slices offsets 2 to 5,
    // "/bc".
    const qsizetype begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
    return QByteArrayView(m_bytes).sliced(begin, m_ends[size_t(i)] - begin);
}

QList<QByteArray> PathByteList::toList() const {
    QList<QByteArray> paths;
    paths.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        paths.append(at(i).toByteArray());
    return paths;
}

bool localFileUrl(const QUrl& url, QByteArray& path) {
    if (!url.isLocalFile())
        return false;
    const QString host = url.host();
    // An empty host, "localhost" or this machine's name, compared without case, counts as local;
    // any other host is refused.
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
        host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return false;
    path = localPathBytes(url);
    return true;
}

bool isPathTooLong(QByteArrayView path) {
    // PATH_MAX counts the terminating byte, so a path of exactly PATH_MAX bytes is already too
    // long.
    return path.size() >= PATH_MAX;
}

PathByteList droppedLocalPaths(const QMimeData* data, QStringList* other) {
    PathByteList paths;
    if (!data)
        return paths;
    const QString listType = QStringLiteral("text/uri-list");
    const QByteArray list =
        data->formats().contains(listType) ? data->data(listType) : QByteArray();
    QByteArray path;
    if (list.isEmpty()) {
        for (const QUrl& url : data->urls()) {
            if (localFileUrl(url, path))
                paths.append(path);
            else if (other)
                other->append(url.toString());
        }
        return paths;
    }
    // One URL a line; lines starting with "#" are comments. Room for the
    // paths is made at once: decoded, they mostly take less than their URLs.
    paths.reserve(list.count('\n') + 1, list.size());
    qsizetype at = 0;
    while (at < list.size()) {
        qsizetype end = list.indexOf('\n', at);
        if (end < 0)
            end = list.size();
        const QByteArrayView line = QByteArrayView(list).sliced(at, end - at).trimmed();
        // Skips the newline; the trim before it drops the "\r" of CR LF lines.
        at = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line.toByteArray());
        if (localFileUrl(url, path))
            paths.append(path);
        else if (other)
            other->append(QString::fromUtf8(line));
    }
    return paths;
}

namespace {

// "." and ".." parts and doubled "/" taken out of an absolute path as text;
// the result ends with "/".
QByteArray cleanFolderText(QByteArrayView folder) {
    QList<QByteArray> parts;
    for (const QByteArray& part : folder.toByteArray().split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    QByteArray clean("/");
    for (const QByteArray& part : parts)
        clean.append(part).append('/');
    return clean;
}

} // namespace

QByteArray PathNormalizer::resolveFolder(QByteArrayView folderView) {
    // The emptiness check keeps an empty folder from matching the cache's initial empty state and
    // returning an empty resolution.
    if (QByteArrayView(m_lastFolder) == folderView && !m_lastFolder.isEmpty())
        return m_lastResolved;
    const QByteArray folder = folderView.toByteArray();
    auto known = m_resolved.constFind(folder);
    QByteArray resolved;
    if (known != m_resolved.cend()) {
        resolved = known.value();
    } else {
        // A resolved folder is given a trailing "/" so that a name can be appended directly.
        if (m_files.resolveFolder(folder, resolved)) {
            if (!resolved.endsWith('/'))
                resolved.append('/');
        } else {
            resolved = cleanFolderText(folder);
        }
        // Unresolvable folders are cached too, in their cleaned text form, so they are not asked
        // about again.
        m_resolved.insert(folder, resolved);
    }
    m_lastFolder = folder;
    m_lastResolved = resolved;
    return resolved;
}

bool PathNormalizer::normalize(QByteArrayView path, QByteArray& out) {
    qsizetype end = path.size();
    // Trailing slashes are stripped but one character is kept, so "/" stays "/" and is refused
    // just below.
    while (end > 1 && path.at(end - 1) == '/')
        --end;
    path = path.first(end);
    if (path.isEmpty() || path.at(0) != '/' || path == "/")
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArrayView name = path.sliced(slash + 1);
    // Example: "/a/b/.." resolves folder "/a/b/../", say to "/a/", which is chopped to "/a" and
    // normalized again to "/" plus "a". When the folder resolves to "/", chopping leaves it empty
    // and the root is refused.
    if (name == "." || name == "..") {
        // The folder itself: its own name in its parent.
        QByteArray folder = resolveFolder(path.toByteArray() + '/');
        folder.chop(1);
        return !folder.isEmpty() && normalize(folder, out);
    }
    // The folder part includes its trailing "/", as resolveFolder expects.
    const QByteArray folder = resolveFolder(path.first(slash + 1));
    // resize(0) empties out while keeping its buffer for the next path.
    out.resize(0);
    out.append(folder).append(name);
    return true;
}

QList<QByteArray> programArguments(int argc, const char* const* argv) {
    QList<QByteArray> arguments;
    arguments.reserve(qMax(argc - 1, 0));
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

namespace {
// A name that begins with "-" is never absolute: it is read in the start
// folder, and without one it cannot be a file.
bool isFileInStartFolder(FileSystem& files, const QByteArray& startFolder,
                         const QByteArray& argument) {
    if (startFolder.isEmpty())
        return false;
    return files.pathBytesExist((startFolder.endsWith('/') ? startFolder : startFolder + '/') +
                                argument);
}
} // namespace

QByteArray takeStyleOption(FileSystem& files, QList<QByteArray>& arguments,
                           const QByteArray& startFolder) {
    QByteArray style;
    for (qsizetype i = 0; i < arguments.size();) {
        const QByteArray& argument = arguments.at(i);
        if (argument == "--")
            break;
        // The size check leaves a bare "-style=" with no name as an ordinary argument.
        const bool joined = argument.startsWith("-style=") && argument.size() > 7;
        const bool apart = argument == "-style" && i + 1 < arguments.size();
        // A "-style" that names a file in the start folder is left in as a file.
        if ((!joined && !apart) || isFileInStartFolder(files, startFolder, argument)) {
            ++i;
            continue;
        }
        style = joined ? argument.mid(7) : arguments.at(i + 1);
        // i does not advance: the removal shifts the next argument into position i.
        arguments.remove(i, joined ? 1 : 2);
    }
    return style;
}

CommandLineRequest commandLineRequest(FileSystem& files, const QList<QByteArray>& arguments,
                                      const QByteArray& startFolder) {
    for (const QByteArray& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help")
            return {CommandLineRequest::Help, argument};
        if (argument == "--version")
            return {CommandLineRequest::Version, argument};
        if (!argument.startsWith('-'))
            continue;
        // The first "-" argument that is not a file decides the request.
        if (!isFileInStartFolder(files, startFolder, argument))
            return {CommandLineRequest::UnknownOption, argument};
    }
    return {};
}

QList<QByteArray> commandLinePaths(FileSystem& files, const QList<QByteArray>& arguments,
                                   const QByteArray& startFolder, QStringList& missing) {
    QList<QByteArray> paths;
    paths.reserve(arguments.size());
    bool literal = false; // after "--"
    for (const QByteArray& argument : arguments) {
        if (!literal && argument == "--") {
            literal = true;
            continue;
        }
        QByteArray path = argument;
        // A local file's URL is named by its path, as a drop of it is.
        bool named = false;
        if (!literal && argument.startsWith("file:")) {
            // A "file:" URL of another host clears path, so it is reported as missing.
            named = localFileUrl(QUrl::fromEncoded(argument), path);
            if (!named)
                path.clear();
        } else if (!path.isEmpty() && !path.startsWith('/')) {
            // Example: "./a" becomes "a" and then startFolder + "/a".
            while (path.startsWith("./"))
                path.remove(0, 2);
            // Without the start folder the path would be read wherever the
            // process happens to be: it is left out instead.
            if (startFolder.isEmpty())
                path.clear();
            else
                path.prepend(startFolder.endsWith('/') ? startFolder : startFolder + '/');
        }
        // A trailing "/" on a folder would leave its name empty.
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        // A too-long path is kept before any existence check, for the caller to report as too
        // long.
        if (isPathTooLong(path))
            paths.append(path);
        else if (path.isEmpty() || !files.pathBytesExist(path))
            missing.append(decodePath(named ? path : argument));
        else
            paths.append(path);
    }
    return paths;
}

QString itemsForReport(const QStringList& items) {
    const QString lineBreak = QLatin1String(kCrLf);
    QString text = items.mid(0, kReportedItems).join(lineBreak);
    // Example: 12 items give ten lines, then a line "... and 2 more".
    if (items.size() > kReportedItems)
        text +=
            lineBreak + QCoreApplication::translate("calvex::LocalPaths", "... and %n more",
                                                    nullptr, int(items.size() - kReportedItems));
    return text;
}

} // namespace calvex
