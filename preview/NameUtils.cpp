#include "preview/NameUtils.h"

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
        throw FailureError(Failure{ERANGE, QStringLiteral("The number of digits %1 is too large "
                                                          "(at most %2)")
                                               .arg(width)
                                               .arg(kMaxPadWidth)});
    return QString(width - d, QChar(static_cast<char16_t>(fill))) + digits;
}

QString CleanName(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case u'\\': case u'/': case u'|': case u':': case u'?':
        case u'*': case u'<': case u'>': case u'"':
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
    folder = path.left(slash + 1); // empty when there is no separator
    name = path.mid(slash + 1);
}

} // namespace calvex
