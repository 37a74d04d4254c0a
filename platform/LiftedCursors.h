#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace calvex {

// The busy cursors of a run, lifted while something on screen asks to be
// pointed at with the normal pointer (a question, the progress window), and
// put back as many as were lifted once it is gone.
class LiftedCursors {
public:
    void lift() {
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
            ++m_lifted;
        }
    }
    void putBack() {
        for (; m_lifted > 0; --m_lifted)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }

private:
    int m_lifted = 0;
};

} // namespace calvex
