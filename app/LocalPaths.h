#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

class QMimeData;

namespace calvex {

class FileSystem;

// The bytes of many paths in one array, with where each ends: a drop of a
// million files then costs the paths' bytes and one number each, instead of
// an allocated array each.
class PathByteList {
public:
    PathByteList() = default;
    PathByteList(const QList<QByteArray>& paths);

    void reserve(qsizetype paths, qsizetype bytes);
    void append(QByteArrayView path);
    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QByteArrayView at(qsizetype i) const;
    QList<QByteArray> toList() const;

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
};

// The exact bytes of a local file URL's path, taken from its encoding so that
// names which are not valid UTF-8 can be recognised.
QByteArray localPathBytes(const QUrl& url);

// True when url names a file of this machine: a "file:" URL without a host,
// or with "localhost" or this machine's name as its host; path is then
// localPathBytes(url). Another host's file is not a local one, whatever
// path it names here.
bool localFileUrl(const QUrl& url, QByteArray& path);

// The paths of the local files among the URLs of a drop, as localPathBytes
// gives them, in the order of the drop; the other URLs go to `other`, as
// dropped. A list of URLs that arrives as text (as drops from other programs
// do) is read one URL at a time: a drop of a million files then never holds
// a million URL objects at once.
PathByteList droppedLocalPaths(const QMimeData* data, QStringList* other = nullptr);

// True when the system refuses path as too long (PATH_MAX bytes with its
// end byte): it is left out, saying so, whether it exists or not.
bool isPathTooLong(QByteArrayView path);

// Local paths made absolute and normal as they enter the worklist, so that
// each file has one spelling, the one its journal line keeps: the folder part
// resolved once ("." and ".." parts, doubled "/" and links in it, as the file
// system reads them), the name the last part of the path as given, never
// empty, "." or "..". A path whose last part is "." or ".." names the folder
// itself, by its own name in its parent; a trailing "/" is dropped. A folder
// that cannot be resolved (it does not exist, say) is cleaned as text.
class PathNormalizer {
public:
    explicit PathNormalizer(FileSystem& files) : m_files(files) {}

    // The normal form of path, which must be absolute; false when it names
    // nothing that can be renamed (the root, an empty or relative path).
    bool normalize(QByteArrayView path, QByteArray& out);
    // An absolute folder ending with "/", resolved as above.
    QByteArray resolveFolder(QByteArrayView folder);

private:
    // The items of one folder mostly come together: the last folder's
    // resolution is kept, and every other in the table.
    FileSystem& m_files;
    QByteArray m_lastFolder;
    QByteArray m_lastResolved;
    QHash<QByteArray, QByteArray> m_resolved;
};

// The arguments after the program's own name, exactly as given.
QList<QByteArray> programArguments(int argc, const char* const* argv);

// Qt's way of choosing a style, "-style NAME" or "-style=NAME" before the
// first "--", taken out of the arguments; returns NAME, or nothing when the
// arguments choose none. As with any argument that begins with "-", a file
// of that name in startFolder is a file instead ("-style" with no NAME after
// it is left in, and is then an unknown option).
QByteArray takeStyleOption(FileSystem& files, QList<QByteArray>& arguments,
                           const QByteArray& startFolder);

// What the command line asks for before a window opens. Up to the first "--",
// "-h" and "--help" ask for the help, "--version" for the version; any other
// argument beginning with "-" is a file when it names one (read in
// startFolder, as commandLinePaths reads it), else an unknown option. The
// first argument of these three kinds decides; without one the files open.
struct CommandLineRequest {
    enum Kind { OpenFiles, Help, Version, UnknownOption };
    Kind kind = OpenFiles;
    QByteArray argument; // the option that decided, as given
};
CommandLineRequest commandLineRequest(FileSystem& files, const QList<QByteArray>& arguments,
                                      const QByteArray& startFolder);

// Command-line arguments as local paths, once commandLineRequest has found no
// option among them: every argument is then a path, and Qt's options are not
// taken either, so a file named "-style" is a file. Up to the first "--"
// (which is dropped) a "file:" URL is decoded;
// after it every argument is taken as it stands. A relative path is joined to
// startFolder, the folder Calvex was started in, whatever folder is current
// by now. Arguments that name nothing on disk go to `missing`, as given (a
// local file's URL by its path); a
// path too long for the system is kept, for the caller to report as such.
QList<QByteArray> commandLinePaths(FileSystem& files, const QList<QByteArray>& arguments,
                                   const QByteArray& startFolder, QStringList& missing);

// Items for a message box: the first few, one a line (CR LF), then how many
// more there are, so that a report of 100,000 paths stays readable.
QString itemsForReport(const QStringList& items);

} // namespace calvex
