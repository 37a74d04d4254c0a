/*
 * Compares the identity a run recorded for a file with the one found now: an empty string means
 * they may be the same file, otherwise a translated reason says why not. identityMismatch tries
 * the file system first, then lasting inode numbers with birth time, then mount and inode, and
 * falls back to size and modification time. fileSystemIdOfUuid folds a 16-byte UUID into one
 * 64-bit number.
 */
#include "platform/FileIdentity.h"

#include <QCoreApplication>

namespace calvex {

namespace {

QString sizeOrTimeMismatch(const FileIdentity& recorded, const FileIdentity& found) {
    // A negative size on either side means it was not read, so these fields cannot tell the files
    // apart.
    if (recorded.size < 0 || found.size < 0)
        return {};
    if (recorded.size == found.size) {
        if (recorded.firstLayout) {
            // As the first layout's lines were compared: FAT keeps times to 2
            // seconds, and fusefat sets the time of a file it renames.
            constexpr qint64 kFirstLayoutLeeway = 2'000'000'000;
            // Only a time earlier than the recorded one by 2 seconds or more fails, and any later
            // time passes: recorded 10 s, found 8.5 s passes, found 7.9 s fails.
            if (found.modified > recorded.modified - kFirstLayoutLeeway)
                return {};
        } else {
            // Apart by less than the step, counted without overflow.
            const quint64 apart = found.modified >= recorded.modified
                                      ? quint64(found.modified) - quint64(recorded.modified)
                                      : quint64(recorded.modified) - quint64(found.modified);
            // A timeStep of 0 or less counts as 1, so the times must be equal. With a step of
            // 2000, times 1999 apart pass and times 2000 apart fail.
            if (apart < quint64(qMax<qint64>(found.timeStep, 1)))
                return {};
        }
    }
    // Differing sizes always end here.
    return QCoreApplication::translate(
        "calvex::FileIdentity",
        "its size or modification time differs from the file the run renamed");
}

} // namespace

quint64 fileSystemIdOfUuid(const unsigned char (&uuid)[16]) {
    quint64 low = 0, high = 0;
    // Byte k of each half lands in bits 8k to 8k+7, so uuid[0] and uuid[8] are the lowest bytes:
    // uuid[0]=1 and uuid[8]=3, all else zero, give 1 XOR 3 = 2.
    for (int k = 7; k >= 0; --k) {
        low = (low << 8) | uuid[k];
        high = (high << 8) | uuid[8 + k];
    }
    return low ^ high;
}

QString identityMismatch(const FileIdentity& recorded, const FileIdentity& found,
                         const RecordedNumbers* others) {
    // When either identity is not known, no file is refused.
    if (!recorded.known() || !found.known())
        return {};
    // A zero file-system number on either side skips this test, and so does a record of the first
    // layout.
    if (recorded.fileSystem != 0 && found.fileSystem != 0 && !recorded.firstLayout &&
        recorded.fileSystem != found.fileSystem)
        return QCoreApplication::translate(
            "calvex::FileIdentity", "it lies on another file system than the file the run renamed");
    // When both numbers last, inode and birth time decide alone, and size and time are not
    // compared.
    if (recorded.numberLasts() && found.numberLasts()) {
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
    // A recorded number that does not last, against a found one that does, counts as another file
    // system when a size was recorded.
    if (!recorded.numberLasts() && found.numberLasts() && recorded.size >= 0)
        return QCoreApplication::translate(
            "calvex::FileIdentity", "it lies on another file system than the file the run renamed");
    // Without a shared nonzero mount, only size and time are compared.
    if (recorded.mount != 0 && recorded.mount == found.mount) {
        if (recorded.inode == found.inode) {
            if (recorded.size >= 0 && found.size >= 0 && recorded.size != found.size)
                return QCoreApplication::translate(
                    "calvex::FileIdentity",
                    "it is another file that got the same inode number: its size "
                    "differs");
            return {};
        }
        // A differing inode refuses the file unless found's numbers are made up. Made-up numbers
        // refuse it only when others holds them; otherwise size and time decide.
        if (!found.numbersMadeUp)
            return QCoreApplication::translate("calvex::FileIdentity",
                                               "it is another file: its inode number differs");
        if (others && others->contains(found.mount, found.inode))
            return QCoreApplication::translate("calvex::FileIdentity",
                                               "it is another file that the run renamed");
    }
    return sizeOrTimeMismatch(recorded, found);
}

} // namespace calvex
