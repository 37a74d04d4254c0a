#include "platform/Cancellation.h"

namespace calvex {

QString Cancellation::question(const Failure& failure, const QString& process) {
    return failureText(failure) + QLatin1String(kCrLf) + QLatin1String(kCrLf) +
           QStringLiteral("Want to cancel the %1 process?").arg(process);
}

bool Cancellation::askAbout(const Failure& failure) {
    if (m_platform.askYesNo(question(failure, m_process)) != Answer::Yes)
        return false;
    request();
    return true;
}

} // namespace calvex
