#pragma once

#include "controls/PropertyBag.h"
#include "controls/splitter/SplitGeometry.h"

#include <QWidget>

class QMenu;
class QAction;

namespace calvex {

// A two-pane container with a bar that the user drags, turns by
// double-clicking, or centres from its popup menu. Each widget placed directly
// inside fills the pane over which its top-left corner stood at the start of
// the last layout pass. Lengths are twips.
class Splitter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsHorizontal READ IsHorizontal WRITE setIsHorizontal)
    Q_PROPERTY(float PerCent READ PerCent WRITE setPerCent)

public:
    static constexpr float kBarSize = 105;

    explicit Splitter(QWidget* parent = nullptr);

    bool IsHorizontal() const { return m_isHorizontal; }
    // Sets the orientation; a change lays the splitter out, then raises
    // OrientationChange.
    void setIsHorizontal(bool value);
    // Where the bar actually stands, also in the middle of a drag. Reading it
    // keeps nothing: the splitter takes the bar's place as its own at the
    // end of a drag, a turn and a save (UpdatePerCent).
    float PerCent() const;
    // Limited to 0..100 (anything not a number gives 0), then laid out.
    void setPerCent(float value);

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag);

    // The parts, for the owner's tests and tools.
    QWidget* bar() const { return m_bar; }
    QMenu* popupMenu() const { return m_menu; }
    QAction* halfAction() const { return m_half; }
    QAction* rotateAction() const { return m_rotate; }
    TwipRect barRect() const { return m_barRect; }
    bool isDragging() const { return m_dragging; }
    // The panes found by the last completed pass, one per child.
    QList<Pane> childPanes() const { return m_childPanes; }
    // The widgets this splitter arranges, in Qt's child order.
    QList<QWidget*> arrangedChildren() const;

signals:
    void OrientationChange();
    void Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bar's place in percent; the value kept while there is no free
    // extent, where the bar's place says nothing.
    float barPerCent() const;
    // Keeps the bar's place as the value the splitter lays out from.
    void UpdatePerCent();
    void ReSplit();
    void turn();
    void placeParts();

    bool m_dragging = false;
    float m_barSize = kBarSize;
    bool m_isHorizontal = false;
    float m_perCent = 0;
    QList<Pane> m_childPanes;
    TwipRect m_paneARect{0, 120, 1212, 1452};
    TwipRect m_paneBRect{1680, 120, 1572, 1452};
    TwipRect m_barRect{1440, 120, 105, 1692};
    QWidget* m_paneA = nullptr;
    QWidget* m_paneB = nullptr;
    QWidget* m_bar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_half = nullptr;
    QAction* m_rotate = nullptr;
};

} // namespace calvex
