#pragma once

#include <QGuiApplication>

namespace calvex {

// The busy cursor for the life of a run that lets no events run meanwhile,
// restored on every way out. Runs over few items end before anyone could see
// it, so they leave the cursor alone.
class BusyCursor {
public:
    static constexpr qsizetype kNoticeableItems = 2000;

    explicit BusyCursor(bool noticeable)
        : m_on(noticeable && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (m_on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    static bool noticeable(qsizetype items) { return items >= kNoticeableItems; }

private:
    bool m_on;
};

} // namespace calvex
