#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace calvex {

// Work done on a thread of its own, beside the caller's.
//
// Why: on two cores, work that mostly waits on the kernel (files read, a
// folder listed, a second fsync) goes on while the caller's thread does its
// own. What each use bought, measured with bench_scale (docs/performance.md):
// - the identities of a Rename run's files read beside its renames: on tmpfs
//   1.35 x bare, where reading them before each batch took 2.97;
// - a restore's files checked on two threads: on the disk 1.51 to 1.12 x bare;
// - a large Recreate preview's files read on two threads, its folders listed
//   beside it (with its names built in one piece): 2.74 to 1.28 x bare at
//   100,000 files;
// - a large journal's first folder listed while its lines are read (with the
//   look-ups asked ahead): a million-line journal 2.1 to 1.5-1.7 x bare;
// - the journal and its companion synced at once, the second sync on a
//   thread kept for it: on the disk 1.07 x bare, where one after the other
//   took 1.72.
//
// Every thread of the program is one of these. The thread is joined on every
// way out: finish() or stop(), or the destructor, which asks the work to stop
// first. Whatever the work reads must outlive the WorkBeside: declare it
// after what its work uses.
class WorkBeside {
public:
    WorkBeside() = default;
    ~WorkBeside() { stop(); }
    WorkBeside(const WorkBeside&) = delete;
    WorkBeside& operator=(const WorkBeside&) = delete;

    // Starts work on a thread of its own (after the end of any work started
    // before). False, with nothing started, where no thread can be had: the
    // caller then does without it.
    bool start(std::function<void()> work);
    // Work was started and not yet waited for.
    bool started() const { return m_thread.joinable(); }
    // True once the work was asked to stop: it ends as soon as it can.
    bool stopping() const { return m_stop.load(std::memory_order_relaxed); }

    // Waits for the work to end.
    void finish();
    // Waits at most `within` for the work to end: true, and the work is
    // waited for, once it has.
    bool finishWithin(std::chrono::milliseconds within);
    // Asks the work to stop (see stopping), then waits for it to end.
    void stop();

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::condition_variable m_ended;
    bool m_done = false; // the work returned; under m_lock
};

} // namespace calvex
