/*
 * Puts each failure to the user and records a Yes as a cancel. The folder-aware askAbout keys
 * m_met by failure number and folder: the first meeting gets the plain Yes/No prompt, later
 * meetings add No to All, and after that answer the pair is only counted in m_notAsked.
 */
#include "platform/Cancellation.h"

namespace calvex {

QString Cancellation::promptText(const Failure& failure) const {
    return failureText(failure) + QLatin1String(kCrLf) + QLatin1String(kCrLf) + m_question;
}

bool Cancellation::askAbout(const Failure& failure) {
    if (m_desktop.askYesNo(promptText(failure)) != Answer::Yes)
        return false;
    request();
    return true;
}

bool Cancellation::askAbout(const Failure& failure, const QString& folder) {
    const auto met = m_met.find({failure.number, folder});
    if (met == m_met.end()) {
        m_met.insert({failure.number, folder}, false);
        return askAbout(failure);
    }
    if (*met) {
        ++m_notAsked;
        return false;
    }
    switch (m_desktop.askYesNoOrNoToAll(promptText(failure))) {
    case Answer::Yes:
        request();
        return true;
    case Answer::NoToAll:
        *met = true;
        return false;
    case Answer::No:
        return false;
    }
    // Any other answer lets the run go on.
    return false;
}

} // namespace calvex
