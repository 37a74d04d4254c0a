#include "platform/Cancellation.h"

#include <QCoreApplication>

namespace calvex {

QString Cancellation::question(const Failure& failure, const QString& process) {
    // Whole sentences, so that each language can word them as it needs.
    QString ask;
    if (process == QLatin1String("preview"))
        ask = QCoreApplication::translate("calvex::Cancellation",
                                          "Want to cancel the preview process?");
    else if (process == QLatin1String("renaming"))
        ask = QCoreApplication::translate("calvex::Cancellation",
                                          "Want to cancel the renaming process?");
    else
        ask = QStringLiteral("Want to cancel the %1 process?").arg(process);
    return failureText(failure) + QLatin1String(kCrLf) + QLatin1String(kCrLf) + ask;
}

bool Cancellation::askAbout(const Failure& failure) {
    if (m_platform.askYesNo(question(failure, m_process)) != Answer::Yes)
        return false;
    request();
    return true;
}

} // namespace calvex
