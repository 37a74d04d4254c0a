#pragma once

#include "platform/Desktop.h"
#include "platform/Outcome.h"

namespace calvex {

// How a preview or a Rename run is cancelled. Each failure is put to the user
// with the question the process asks, and Yes cancels. A cancel can also be
// requested from elsewhere (a Cancel button, say): the process checks for it
// between items and stops there as it would after a Yes. The request comes
// on the thread of the process (a Cancel button is handled between its
// items), so the flag is a plain one.
class Cancellation {
public:
    // question follows each failure's text, after a blank line.
    Cancellation(Desktop& desktop, QString question)
        : m_desktop(desktop), m_question(std::move(question)) {}

    // Puts failure to the user; true when the user cancels.
    bool askAbout(const Failure& failure);

    void request() { m_requested = true; }
    bool requested() const { return m_requested; }

private:
    Desktop& m_desktop;
    QString m_question;
    bool m_requested = false;
};

} // namespace calvex
