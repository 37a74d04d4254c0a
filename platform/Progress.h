#pragma once

#include <QString>

namespace calvex {

// What long work (a drop, a preview, a Rename run, reading a journal) tells
// the user while it goes on, and how the user asks it to stop. The work
// begins with what it does and how many items it has, reports each item as it
// starts, and ends. Work begun inside other work (the preview that a drop
// runs) takes over the report until it ends; a request to stop holds for all
// of it.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void begin(const QString& what, qint64 total) = 0;
    // `done` items of the total are finished and `name` is the one that comes
    // next. False once the user asked to stop: the work stops here, before
    // that item, as it would on a "Yes" to its cancel question.
    virtual bool at(qint64 done, const QString& name) = 0;
    virtual void end() = 0;
    // A message or a question is about to be shown: a window that tells of
    // the work goes first, so that nothing stands over what the user must
    // read, and comes back only once the work goes on as long again.
    virtual void makeWayForMessage() {}
};

// One piece of long work for the life of a scope, ended on every way out
// (a cancelled preview leaves by an exception).
class WorkReport {
public:
    WorkReport(Progress* progress, const QString& what, qint64 total) : m_progress(progress) {
        if (m_progress)
            m_progress->begin(what, total);
    }
    ~WorkReport() {
        if (m_progress)
            m_progress->end();
    }
    WorkReport(const WorkReport&) = delete;
    WorkReport& operator=(const WorkReport&) = delete;

    bool goOn(qint64 done, const QString& name) {
        return !m_progress || m_progress->at(done, name);
    }

private:
    Progress* m_progress;
};

} // namespace calvex
