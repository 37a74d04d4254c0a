#pragma once

#include "platform/Desktop.h"
#include "platform/Outcome.h"

#include <QHash>

#include <utility>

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
    // The same for a failure of an item in folder. A failure that meets item
    // after item (its number, in the same folder: an immutable folder, files
    // another run took away) is asked about first as any other; from its
    // second time on the user may also answer No to All, and from then on
    // that failure goes on without a question, counted in notAsked().
    bool askAbout(const Failure& failure, const QString& folder);

    // The failures that went on unasked after a No to All.
    qint64 notAsked() const { return m_notAsked; }

    void request() { m_requested = true; }
    bool requested() const { return m_requested; }

private:
    QString promptText(const Failure& failure) const;

    Desktop& m_desktop;
    QString m_question;
    bool m_requested = false;
    // Each failure met in a folder, by number and folder: true once the user
    // answered No to All.
    QHash<std::pair<int, QString>, bool> m_met;
    qint64 m_notAsked = 0;
};

} // namespace calvex
