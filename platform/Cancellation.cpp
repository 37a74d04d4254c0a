#include "platform/Cancellation.h"

namespace calvex {

bool Cancellation::askAbout(const Failure& failure) {
    const QString prompt =
        failureText(failure) + QLatin1String(kCrLf) + QLatin1String(kCrLf) + m_question;
    if (m_desktop.askYesNo(prompt) != Answer::Yes)
        return false;
    request();
    return true;
}

} // namespace calvex
