#pragma once

#include "platform/Outcome.h"
#include "platform/Platform.h"

namespace calvex {

// How a preview or a Rename run is cancelled. Each failure is put to the user
// with the question of the process, and Yes cancels. A cancel can also be
// requested from elsewhere (a Cancel button, say): the process checks for it
// between items and stops there as it would after a Yes. The request comes
// on the thread of the process (a Cancel button is handled between its
// items), so the flag is a plain one.
class Cancellation {
public:
    static Cancellation forPreview(Platform& platform) {
        return {platform, QStringLiteral("preview")};
    }
    static Cancellation forRenaming(Platform& platform) {
        return {platform, QStringLiteral("renaming")};
    }

    // The prompt for a failure: its text, a blank line, then the question.
    static QString question(const Failure& failure, const QString& process);

    // Puts failure to the user; true when the user cancels.
    bool askAbout(const Failure& failure);

    void request() { m_requested = true; }
    bool requested() const { return m_requested; }

private:
    // process names the process in the question.
    Cancellation(Platform& platform, QString process)
        : m_platform(platform), m_process(std::move(process)) {}

    Platform& m_platform;
    QString m_process;
    bool m_requested = false;
};

} // namespace calvex
