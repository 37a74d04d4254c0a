#include "preview/NameUtils.h"

#include <QCoreApplication>

#include "platform/Outcome.h"

#include <cerrno>
#include <cstdlib>

namespace calvex {

QString PadNumber(qint32 number, qint32 fill, qint32 width) {
    const QString digits = QString::number(number);
    const qsizetype d = QString::number(std::llabs(static_cast<long long>(number))).size();
    if (d > width)
        return digits;
    if (width > kMaxPadWidth)
        throw FailureError(
            Failure{ERANGE, QCoreApplication::translate("calvex::NameUtils",
                                                        "The number of digits %1 is too large "
                                                        "(at most %2)")
                                .arg(width)
                                .arg(kMaxPadWidth)});
    return QString(width - d, QChar(static_cast<char16_t>(fill))) + digits;
}

QString CleanName(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case u'\\':
        case u'/':
        case u'|':
        case u':':
        case u'?':
        case u'*':
        case u'<':
        case u'>':
        case u'"':
            c = u'_';
            break;
        default:
            break;
        }
    }
    return result;
}

void SplitExtension(const QString& name, QString& base, QString& extension) {
    if (name.isEmpty())
        return;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        base = name;
        extension.clear();
    } else {
        base = name.left(dot);
        extension = name.mid(dot);
    }
}

void SplitPath(const QString& path, QString& folder, QString& name) {
    if (path.isEmpty())
        return;
    const qsizetype slash = path.lastIndexOf(u'/');
    // A part that already holds the text is kept, shared as it is: the items
    // of one folder then share one folder string, and a split that changes
    // nothing allocates nothing.
    const QStringView head = QStringView(path).first(slash + 1); // empty without a separator
    const QStringView tail = QStringView(path).sliced(slash + 1);
    if (folder != head)
        folder = head.toString();
    if (name != tail)
        name = tail.toString();
}

} // namespace calvex
