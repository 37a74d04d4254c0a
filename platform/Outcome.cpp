#include "platform/Outcome.h"

#include <QCoreApplication>

#include <cstring>

namespace calvex {

Failure Failure::fromErrno(int err) {
    return Failure{err, QString::fromLocal8Bit(std::strerror(err))};
}

Failure Failure::fromErrno(int err, const QString& context) {
    Failure f = fromErrno(err);
    // The separator is the language's own (French puts a space before it).
    if (!context.isEmpty())
        //: A failure's description, then the file or folder it concerns
        f.description =
            QCoreApplication::translate("calvex::Outcome", "%1: %2").arg(f.description, context);
    return f;
}

QString failureText(const Failure& failure) {
    return QString::number(failure.number) + QLatin1String(kCrLf) + failure.description;
}

} // namespace calvex
