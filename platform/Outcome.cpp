#include "platform/Outcome.h"

#include <cstring>

namespace calvex {

Failure Failure::fromErrno(int err) {
    return Failure{err, QString::fromLocal8Bit(std::strerror(err))};
}

Failure Failure::fromErrno(int err, const QString& context) {
    Failure f = fromErrno(err);
    if (!context.isEmpty())
        f.description += QStringLiteral(": ") + context;
    return f;
}

QString failureText(const Failure& failure) {
    return QString::number(failure.number) + QLatin1String(kCrLf) + failure.description;
}

} // namespace calvex
