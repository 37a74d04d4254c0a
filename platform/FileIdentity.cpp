#include "platform/FileIdentity.h"

#include <QCoreApplication>

namespace calvex {

QString identityMismatch(const FileIdentity& recorded, const FileIdentity& found) {
    if (!recorded.known() || !found.known())
        return {};
    if (recorded.inode != 0 && found.inode != 0) {
        if (recorded.fileSystem != 0 && found.fileSystem != 0 &&
            recorded.fileSystem != found.fileSystem)
            return QCoreApplication::translate(
                "calvex::FileIdentity",
                "it lies on another file system than the file the run renamed");
        if (recorded.inode != found.inode)
            return QCoreApplication::translate("calvex::FileIdentity",
                                               "it is another file: its inode number differs");
        if (recorded.born != 0 && found.born != 0 && recorded.born != found.born)
            return QCoreApplication::translate(
                "calvex::FileIdentity",
                "it is another file that got the same inode number: it was created at "
                "another time");
        return {};
    }
    if (recorded.size < 0 || found.size < 0)
        return {};
    // Without lasting numbers, the size and the modification time tell the
    // file. FAT keeps the times to 2 seconds, a file system through FUSE may
    // show a finer time until the file is read back, and some (FAT through
    // fusefat) set the time of a file they rename: a time later than the one
    // recorded is the file's own.
    constexpr qint64 kFatTimeStep = 2'000'000'000;
    if (recorded.size != found.size || found.modified <= recorded.modified - kFatTimeStep)
        return QCoreApplication::translate(
            "calvex::FileIdentity",
            "its size or modification time differs from the file the run renamed");
    return {};
}

} // namespace calvex
