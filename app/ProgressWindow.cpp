#include "app/ProgressWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <ctime>

namespace calvex {

namespace {
// Long names are cut in the middle rather than widening the window.
constexpr int kNameWidth = 480;

// Milliseconds are all the window needs, and the coarse clock gives them
// without asking the hardware.
qint64 coarseNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

int clampToInt(qint64 n) {
    return int(std::clamp<qint64>(n, 0, INT_MAX));
}
} // namespace

ProgressWindow::ProgressWindow(QWidget* over, Clock clock)
    : m_over(over), m_clock(std::move(clock)) {}

qint64 ProgressWindow::now() const {
    return m_clock ? m_clock() : coarseNow();
}

ProgressWindow::~ProgressWindow() = default;

namespace {

// The names of the pieces of work, as the engine reports them; shown in the
// language loaded.
[[maybe_unused]] const char* const kWorkNames[] = {
    QT_TRANSLATE_NOOP("calvex::Work", "Preview"),
    QT_TRANSLATE_NOOP("calvex::Work", "Reading the files"),
    QT_TRANSLATE_NOOP("calvex::Work", "Checking the files"),
    QT_TRANSLATE_NOOP("calvex::Work", "Renaming"),
    QT_TRANSLATE_NOOP("calvex::Work", "Reading the journal file"),
    QT_TRANSLATE_NOOP("calvex::Work", "Reading the journal"),
    QT_TRANSLATE_NOOP("calvex::Work", "Looking for the files"),
    QT_TRANSLATE_NOOP("calvex::Work", "Adding files")};

} // namespace

QString ProgressWindow::labelText(const QString& what, qint64 done, qint64 total,
                                  const QString& name) {
    const QString shown = QCoreApplication::translate("calvex::Work", what.toUtf8().constData());
    return tr("%1\n%2 of %3\n%4").arg(shown).arg(done).arg(total).arg(name);
}

void ProgressWindow::begin(const QString& what, qint64 total) {
    if (m_works.isEmpty()) {
        m_startNs = m_lastEventsNs = now();
        m_cancelled = false;
        m_shown = false;
    }
    m_works.append({what, total});
    tellOf(what, total);
}

void ProgressWindow::tellOf(const QString& what, qint64 total) {
    m_what = what;
    m_total = total;
    if (m_shown && m_dialog) {
        m_dialog->setMaximum(clampToInt(total));
        m_dialog->setValue(0);
        m_dialog->setLabelText(labelText(what, 0, total, QString()));
        m_newWork = true; // drawn at the next handling of events, not 200 ms on
    }
}

bool ProgressWindow::at(qint64 done, const QString& name) {
    if (m_cancelled)
        return false;
    const qint64 now = this->now();
    if (!m_shown) {
        if (m_alwaysShown || now - m_startNs >= kShowAfterNs)
            show(done, name);
        return !m_cancelled;
    }
    if (!m_dialog || now - m_lastEventsNs < kEventsEveryNs)
        return !m_cancelled;
    m_lastEventsNs = now;
    if (m_newWork || now - m_lastDrawnNs >= kRedrawEveryNs) {
        m_lastDrawnNs = now;
        draw(done, name);
    }
    QCoreApplication::processEvents();
    return !m_cancelled;
}

void ProgressWindow::show(qint64 done, const QString& name) {
    if (!m_over)
        return;
    if (!m_dialog) {
        // Owned by the window it stands over.
        m_dialog = new QProgressDialog(m_over);
        m_dialog->setObjectName(QStringLiteral("Progress"));
        m_dialog->setWindowTitle(tr("Calvex - Progress"));
        // Over the main window only: its controls take no input meanwhile,
        // while it still repaints.
        m_dialog->setWindowModality(Qt::WindowModal);
        // The window comes and goes with the work, not with its own timer.
        m_dialog->setMinimumDuration(INT_MAX);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumWidth(kNameWidth + 60);
        m_dialog->setCancelButtonText(tr("Cancel"));
        connect(m_dialog, &QProgressDialog::canceled, this, [this] { m_cancelled = true; });
        m_dialog->reset(); // stops the dialog's own timer, which would show it by itself
    }
    m_shown = true;
    m_dialog->setMaximum(clampToInt(m_total));
    draw(done, name);
    // The window tells that work goes on; its Cancel is pointed at with the
    // normal pointer, so the busy cursor of the run is lifted until it ends.
    m_liftedCursors.lift();
    m_dialog->show();
    m_lastEventsNs = m_lastDrawnNs = now();
    QCoreApplication::processEvents();
}

void ProgressWindow::draw(qint64 done, const QString& name) {
    m_newWork = false;
    const QFontMetrics metrics(m_dialog->font());
    m_dialog->setLabelText(
        labelText(m_what, done, m_total, metrics.elidedText(name, Qt::ElideMiddle, kNameWidth)));
    m_dialog->setValue(clampToInt(done));
}

void ProgressWindow::makeWayForMessage() {
    if (m_works.isEmpty())
        return;
    // The delay starts again: work that ends soon after the message never
    // shows the window again.
    m_startNs = now();
    if (!m_shown)
        return;
    m_shown = false;
    if (m_dialog)
        m_dialog->hide();
    m_liftedCursors.putBack();
}

void ProgressWindow::end() {
    if (m_works.isEmpty())
        return;
    m_works.removeLast();
    if (!m_works.isEmpty()) {
        // The work around it goes on, and the window tells of it again.
        tellOf(m_works.last().first, m_works.last().second);
        return;
    }
    if (m_dialog) {
        m_dialog->reset(); // clears a cancel, for the next work
        m_dialog->hide();
    }
    m_shown = false;
    m_liftedCursors.putBack();
}

} // namespace calvex
