#pragma once

#include "platform/LiftedCursors.h"
#include "platform/Progress.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>

#include <functional>

class QWidget;

namespace calvex {

// The progress window of long work: it appears once the work has taken half a
// second, shows what is done, the count done and the total, and the name being
// worked on, and offers Cancel. It is modal over the main window, so that
// nothing there can change the worklist, the mode or the texts, nor start
// another run, while the window still repaints and the program answers the
// desktop and the accessibility bus: pending events are handled between items.
//
// Each item costs one reading of the coarse clock (a few nanoseconds, and a
// share that stalls on one item is still seen at the next). Events are
// handled at most every 50 ms, so that Cancel answers at once, and the count
// and name are drawn anew at most every 200 ms, as often as they can be read:
// drawing is what the window costs a quick run.
class ProgressWindow : public QObject, public Progress {
    Q_OBJECT
public:
    // Nanoseconds from any fixed start; tests pass a clock of their own
    // (none: the coarse monotonic clock).
    using Clock = std::function<qint64()>;

    static constexpr qint64 kShowAfterNs = 500'000'000;
    static constexpr qint64 kEventsEveryNs = 50'000'000;
    static constexpr qint64 kRedrawEveryNs = 200'000'000;

    explicit ProgressWindow(QWidget* over, Clock clock = {});
    ~ProgressWindow() override;

    void begin(const QString& what, qint64 total) override;
    bool at(qint64 done, const QString& name) override;
    void end() override;
    void makeWayForMessage() override;

    // Shows the window from the first item on, whatever the time: the
    // benchmark's measure of the window's own cost, and screenshots.
    void setAlwaysShown(bool shown) { m_alwaysShown = shown; }

    // The window, once it was shown; null before.
    QProgressDialog* dialog() const { return m_dialog; }
    // The text the window shows for an item.
    static QString labelText(const QString& what, qint64 done, qint64 total, const QString& name);

private:
    qint64 now() const;
    void show(qint64 done, const QString& name);
    void draw(qint64 done, const QString& name);
    void tellOf(const QString& what, qint64 total);

    QPointer<QWidget> m_over;
    Clock m_clock;
    QPointer<QProgressDialog> m_dialog;
    // The work under way, outermost first: what each does and its total.
    QList<QPair<QString, qint64>> m_works;
    QString m_what;
    qint64 m_total = 0;
    qint64 m_startNs = 0;      // when the outermost work began
    qint64 m_lastEventsNs = 0; // when events were last handled
    qint64 m_lastDrawnNs = 0;  // when the count and name were last drawn
    bool m_newWork = false;    // work began or ended since they were drawn
    bool m_shown = false;
    LiftedCursors m_liftedCursors; // while the window is up
    bool m_cancelled = false;
    bool m_alwaysShown = false;
};

} // namespace calvex
