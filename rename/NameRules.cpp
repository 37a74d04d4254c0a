/*
 * Checks a name or folder read from a journal before a rename uses it, returning a translated
 * reason for the first rule broken, or an empty text when none is. Names are refused when empty,
 * "." or "..", or holding "/" or NUL. Folders must be absolute, end with "/", hold no NUL, have no
 * empty, "." or ".." segment, and fit kMaxPathBytes as UTF-8.
 */
#include "rename/NameRules.h"

#include <QCoreApplication>

namespace calvex {

// The checks run in order, so only the first broken rule is reported; the name's length is not
// measured here.
QString refusedNameReason(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("calvex::NameRules", "A file name cannot be empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("calvex::NameRules", "\"%1\" is not a file name")
            .arg(name);
    if (name.contains(QLatin1Char('/')))
        return QCoreApplication::translate("calvex::NameRules", "A file name cannot hold \"/\": %1")
            .arg(name);
    if (name.contains(QChar(u'\0')))
        return QCoreApplication::translate("calvex::NameRules",
                                           "A file name cannot hold a NUL character");
    return {};
}

QString refusedFolderReason(const QString& folder) {
    if (!folder.startsWith(QLatin1Char('/')) || !folder.endsWith(QLatin1Char('/')))
        return QCoreApplication::translate(
                   "calvex::NameRules",
                   "A folder must be an absolute path ending with \"/\": \"%1\"")
            .arg(folder);
    if (folder.contains(QChar(u'\0')))
        return QCoreApplication::translate("calvex::NameRules",
                                           "A folder cannot hold a NUL character");
    if (folder.size() > 1) {
        // Strips the outer slashes, so "/a//b/" yields "a//b", whose empty middle segment is
        // refused; "/" alone (size 1) skips this loop.
        const QStringView inner = QStringView(folder).mid(1, folder.size() - 2);
        for (QStringView segment : inner.tokenize(u'/')) {
            if (segment.isEmpty() || segment == u"." || segment == u"..")
                return QCoreApplication::translate(
                           "calvex::NameRules",
                           "A folder must be a path in normal form, without empty, "
                           "\".\" or \"..\" parts: \"%1\"")
                    .arg(folder);
        }
    }
    // Counts UTF-8 bytes rather than UTF-16 units, so a folder of 4,096 characters that holds any
    // non-ASCII letter is refused.
    if (folder.toUtf8().size() > kMaxPathBytes)
        return QCoreApplication::translate("calvex::NameRules",
                                           "A folder path holds at most %1 bytes")
            .arg(kMaxPathBytes);
    return {};
}

} // namespace calvex
