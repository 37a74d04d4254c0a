#pragma once

#include "platform/Outcome.h"
#include "platform/Platform.h"

#include <atomic>

namespace calvex {

// How a preview or a Rename run is cancelled. Each failure is put to the user
// with the question of the process, and Yes cancels. A cancel can also be
// requested from elsewhere (a Cancel button, say): the process checks for it
// between items and stops there as it would after a Yes.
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

    void request() { m_requested.store(true, std::memory_order_relaxed); }
    bool requested() const { return m_requested.load(std::memory_order_relaxed); }

private:
    // process names the process in the question.
    Cancellation(Platform& platform, QString process)
        : m_platform(platform), m_process(std::move(process)) {}

    Platform& m_platform;
    QString m_process;
    std::atomic<bool> m_requested{false};
};

} // namespace calvex
