#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace calvex {

class CaptionButton;
class LineList;

// One procedure at a time. While a piece of work runs (a drop, a preview, a
// Rename run, choosing a journal), the window still handles events (its
// progress window repaints and answers Cancel, the desktop and the screen
// reader are answered), yet nothing that arrives meanwhile may start another
// procedure or change the worklist, the texts, the mode, the options or the
// selection: the work reads them, and a run renames what the user confirmed.
//
// Input events (mouse, keys, drops, shortcuts, closing) addressed to the
// window are refused at the application's door. A screen reader's actions do
// not come as events: they call the controls directly (a Toggle sets a
// button's state, a text is set, a list line is selected). So the lock also
// watches each control: a change it did not make itself is put back at once,
// before the window's handlers hear of it, and each handler refuses to run
// while refuses() holds. The work's own writes to the controls (a cleaned
// find text, the journal list refilled) are made inside an Own scope.
class WorkLock : public QObject {
    Q_OBJECT
public:
    explicit WorkLock(QWidget* window);
    ~WorkLock() override;

    // The controls whose state the lock keeps. Called before the window
    // connects its handlers, so that a change is put back before they run.
    void guard(QAbstractButton* button);
    void guard(QLineEdit* box);
    void guard(QComboBox* list);
    void guard(LineList* list);

    // A piece of work for the life of a scope; work inside work only counts.
    class Work {
    public:
        explicit Work(WorkLock& lock) : m_lock(lock) { m_lock.enter(); }
        ~Work() { m_lock.leave(); }
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        WorkLock& m_lock;
    };
    // The work's own writes to the controls, for the life of a scope. No
    // events are handled inside one.
    class Own {
    public:
        explicit Own(WorkLock& lock) : m_lock(lock) { ++m_lock.m_own; }
        ~Own() { --m_lock.m_own; }
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;

    private:
        WorkLock& m_lock;
    };

    bool busy() const { return m_depth > 0; }
    // True while work runs and a change does not come from the work itself:
    // input, which is refused.
    bool refuses() const { return m_depth > 0 && m_own == 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    bool inWindow(QObject* object) const;
    void putButtonsBack(QAbstractButton* changed, bool on);

    QPointer<QWidget> m_window;
    int m_depth = 0;
    int m_own = 0;
    std::vector<QPointer<QAbstractButton>> m_buttons;
    // The state each control showed last with the lock's consent.
    QHash<QLineEdit*, QString> m_texts;
    QHash<QComboBox*, int> m_indexes;
    std::vector<QPointer<LineList>> m_lists;
    bool m_puttingBack = false;
};

} // namespace calvex
