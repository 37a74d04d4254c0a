/*
 * Runs a two-pane splitter whose own parts are two pane widgets and a grey bar. ReSplit runs on
 * resize, percentage or orientation change: it takes every other child's top-left corner, lets
 * computeSplitLayout place the bar, panes and children, and emits Resize. The pane rectangles are
 * kept between passes because each pass sorts children by the panes the last one left. Dragging
 * moves only the bar; on release its place becomes m_perCent again before the re-split.
 */
#include "controls/splitter/Splitter.h"

#include <QMenu>
#include <QMouseEvent>

#include <cmath>

namespace calvex {

namespace {

const QLatin1String kPaneAName("pctA");
const QLatin1String kPaneBName("pctB");
const QLatin1String kBarName("pctSplit");

// The smallest area that holds the parts as designed.
constexpr float kDesignWidth = 3252;
constexpr float kDesignHeight = 1812;

} // namespace

Splitter::Splitter(QWidget* parent) : QWidget(parent) {
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

    m_paneA = new QWidget(this);
    m_paneA->setObjectName(kPaneAName);
    m_paneB = new QWidget(this);
    m_paneB->setObjectName(kPaneBName);
    m_bar = new QWidget(this);
    m_bar->setObjectName(kBarName);
    m_bar->setAutoFillBackground(true);
    QPalette palette = m_bar->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    m_bar->setPalette(palette);
    m_bar->setToolTip(tr("Double-Click switches Horizontal/Vertical"));
    // The splitter filters the bar's mouse events itself, which is how dragging, the menu and
    // double-click turning reach it.
    m_bar->installEventFilter(this);
    placeParts();

    m_menu = new QMenu(QStringLiteral("Main"), this);
    m_menu->setObjectName(QStringLiteral("mnuMain"));
    m_half = m_menu->addAction(tr("&Set to 50%"));
    m_half->setObjectName(QStringLiteral("mnuHalf"));
    m_rotate = m_menu->addAction(tr("&Toggle Horizontal/Vertical"));
    m_rotate->setObjectName(QStringLiteral("mnuRotate"));
    connect(m_half, &QAction::triggered, this, [this] { setPerCent(50); });
    connect(m_rotate, &QAction::triggered, this, &Splitter::turn);

    m_barSize = m_barRect.width;
    UpdatePerCent();
}

QList<QWidget*> Splitter::arrangedChildren() const {
    QList<QWidget*> out;
    for (QObject* object : children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || w == m_paneA || w == m_paneB || w == m_bar || w->isWindow())
            continue;
        const QString name = w->objectName();
        // A child carrying a part's object name is skipped too, even when it is not one of these
        // parts.
        if (name == kPaneAName || name == kPaneBName || name == kBarName)
            continue;
        out.append(w);
    }
    return out;
}

void Splitter::placeParts() {
    m_paneA->setGeometry(twipsToPixels(m_paneARect));
    m_paneB->setGeometry(twipsToPixels(m_paneBRect));
    m_bar->setGeometry(twipsToPixels(m_barRect));
}

float Splitter::barPerCent() const {
    // With no free extent the bar's place says nothing: the last value stands.
    const std::optional<float> value = perCentOfBar(
        m_barRect, pixelsToTwips(width()), pixelsToTwips(height()), m_barSize, m_isHorizontal);
    return value.value_or(m_perCent);
}

void Splitter::UpdatePerCent() {
    m_perCent = barPerCent();
}

// Read from the bar rather than m_perCent, so during a drag it reports where the bar now stands.
float Splitter::PerCent() const {
    return barPerCent();
}

void Splitter::setPerCent(float value) {
    m_perCent = value;
    if (m_perCent > 100)
        m_perCent = 100;
    // This also sends NaN to 0; 150 becomes 100.
    if (!(m_perCent >= 0))
        m_perCent = 0;
    ReSplit();
}

void Splitter::setIsHorizontal(bool value) {
    if (value == m_isHorizontal)
        return;
    // The percentage is measured along the old axis before the flip, then applied along the new
    // one.
    UpdatePerCent();
    m_isHorizontal = value;
    ReSplit();
    emit OrientationChange();
}

void Splitter::turn() {
    UpdatePerCent();
    m_isHorizontal = !m_isHorizontal;
    // Unlike setIsHorizontal, the signal comes before the new layout, so a handler still sees the
    // old geometry.
    emit OrientationChange();
    ReSplit();
}

void Splitter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReSplit();
}

void Splitter::ReSplit() {
    // Raised each pass so that a child overlapping the bar cannot cover it.
    m_bar->raise();
    const QList<QWidget*> kids = arrangedChildren();
    QList<QPointF> corners;
    corners.reserve(kids.size());
    for (QWidget* w : kids)
        corners.append(QPointF(pixelsToTwips(w->x()), pixelsToTwips(w->y())));

    SplitParams params;
    params.width = pixelsToTwips(width());
    params.height = pixelsToTwips(height());
    params.barSize = m_barSize;
    params.isHorizontal = m_isHorizontal;
    params.perCent = m_perCent;
    params.paneA = m_paneARect;
    params.paneB = m_paneBRect;
    const SplitLayout layout = computeSplitLayout(params, corners);
    // Too small: the stored rectangles stay as they were and Resize is not emitted.
    if (!layout.placed)
        return;

    m_bar->setCursor(m_isHorizontal ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    m_barRect = layout.bar;
    m_paneARect = layout.paneA;
    m_paneBRect = layout.paneB;
    m_childPanes = layout.panes;
    placeParts();
    for (qsizetype i = 0; i < kids.size(); ++i) {
        if (layout.rects.at(i))
            kids.at(i)->setGeometry(twipsToPixels(*layout.rects.at(i)));
    }
    emit Resize();
}

bool Splitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_bar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = true;
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            // The bar's middle follows the pointer across the bar; nothing
            // else moves until the button is released.
            const QPointF local = static_cast<QMouseEvent*>(event)->position();
            // With the bar at y 57 pixels (855 twips), the pointer 3 pixels into it and a 105-twip
            // bar, top becomes 855 + 45 − 52.5 = 847.5.
            if (m_isHorizontal)
                m_barRect.top = pixelsToTwips(m_bar->y()) +
                                static_cast<float>(local.y()) * kTwipsPerPixel - m_barSize / 2;
            else
                m_barRect.left = pixelsToTwips(m_bar->x()) +
                                 static_cast<float>(local.x()) * kTwipsPerPixel - m_barSize / 2;
            m_bar->setGeometry(twipsToPixels(m_barRect));
        }
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Any release on the bar, dragged or not, turns the bar's place into the percentage and
        // lays everything out again.
        UpdatePerCent();
        ReSplit();
        m_dragging = false;
        // The menu opens only after the re-split, over the new layout.
        if (mouse->button() == Qt::RightButton)
            m_menu->popup(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        turn();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void Splitter::readProperties(const PropertyBag& bag) {
    // Set directly: no signal is sent, and the percentage is not re-measured along the old axis as
    // setIsHorizontal does.
    const QVariant horizontal = bag.read(QStringLiteral("IsHorizontal"), true);
    if (horizontal.canConvert<bool>())
        m_isHorizontal = horizontal.toBool();
    bool ok = false;
    // Taken as stored, without setPerCent's clamp; computeSplitLayout still keeps the bar inside
    // the splitter.
    const float perCent = bag.read(QStringLiteral("PerCent"), 50.0f).toFloat(&ok);
    if (ok)
        m_perCent = perCent;
    // Twice: the first pass places the panes for the real size, the second
    // finds the children's panes from those.
    ReSplit();
    ReSplit();
}

void Splitter::writeProperties(PropertyBag& bag) {
    bag.write(QStringLiteral("IsHorizontal"), m_isHorizontal, true);
    // Measured from the bar first, so a drag or resize since the last percentage is what gets
    // saved; exactly 50 is left out of the bag.
    UpdatePerCent();
    bag.write(QStringLiteral("PerCent"), m_perCent, 50.0f);
}

} // namespace calvex
