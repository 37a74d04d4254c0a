/*
 * Runs one piece of work on its own thread: the thread sets m_done under m_lock and signals
 * m_ended when the work returns, so finishWithin can wait with a time limit, while finish and stop
 * join outright.
 */
#include "platform/fast/WorkBeside.h"

#include <system_error>

namespace calvex {

bool WorkBeside::start(std::function<void()> work) {
    // Joins any earlier thread first, because assigning to a std::thread that is still joinable
    // calls std::terminate.
    finish();
    m_stop.store(false);
    m_done = false;
    try {
        m_thread = std::thread([this, work = std::move(work)] {
            work();
            {
                const std::lock_guard lock(m_lock);
                m_done = true;
            }
            m_ended.notify_all();
        });
    } catch (const std::system_error&) {
        // The thread could not be created, so m_thread stays unjoinable and nothing runs.
        return false;
    }
    return true;
}

void WorkBeside::finish() {
    if (m_thread.joinable())
        m_thread.join();
}

bool WorkBeside::finishWithin(std::chrono::milliseconds within) {
    if (!m_thread.joinable())
        return true;
    {
        std::unique_lock lock(m_lock);
        if (!m_ended.wait_for(lock, within, [this] { return m_done; }))
            return false;
    }
    m_thread.join();
    return true;
}

void WorkBeside::stop() {
    if (!m_thread.joinable())
        return;
    m_stop.store(true);
    m_thread.join();
}

} // namespace calvex
