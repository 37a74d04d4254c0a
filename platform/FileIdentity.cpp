#include "platform/FileIdentity.h"

#include <QCoreApplication>

namespace calvex {

QString identityMismatch(const FileIdentity& recorded, const FileIdentity& found) {
    if (!recorded.known() || !found.known())
        return {};
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("FileIdentity", text);
    };
    if (recorded.inode != 0 && found.inode != 0) {
        if (recorded.fileSystem != 0 && found.fileSystem != 0 &&
            recorded.fileSystem != found.fileSystem)
            return tr("it lies on another file system than the file the run renamed");
        if (recorded.inode != found.inode)
            return tr("it is another file: its inode number differs");
        if (recorded.born != 0 && found.born != 0 && recorded.born != found.born)
            return tr("it is another file that got the same inode number: it was created at "
                      "another time");
        return {};
    }
    if (recorded.size < 0 || found.size < 0)
        return {};
    // Without lasting numbers, what a rename keeps is what tells the file.
    if (recorded.size != found.size || recorded.modified != found.modified)
        return tr("its size or modification time differs from the file the run renamed");
    return {};
}

} // namespace calvex
