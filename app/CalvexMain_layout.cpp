#include "app/CalvexMain.h"

#include "app/LayoutDesign.h"
#include "controls/spanner/Spanner.h"
#include "controls/splitter/Splitter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>

#include <functional>

namespace calvex {

namespace {

// Runs a handler whenever the watched widget changes size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> onResize)
        : QObject(parent), m_onResize(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_onResize();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onResize;
};

} // namespace

// Builds the tree of splitters and grid panels from the design data: every
// container at its design size and every child at its design position, so
// that each splitter finds its children's panes; then each layout control
// loads its stored settings, outer ones first.
void CalvexMain::buildLayout() {
    QHash<QString, QWidget*> byName;
    const auto lookup = [&](const QString& name) -> QWidget* {
        if (name.isEmpty())
            return this;
        if (QWidget* w = byName.value(name))
            return w;
        return findChild<QWidget*>(name);
    };

    for (const LayoutNode& node : mainWindowLayout()) {
        QWidget* parent = lookup(node.parent);
        QWidget* w = nullptr;
        switch (node.kind) {
        case LayoutNode::Kind::Splitter:
            w = new Splitter(parent);
            break;
        case LayoutNode::Kind::Spanner:
            w = new Spanner(parent);
            break;
        case LayoutNode::Kind::Control:
            w = lookup(node.name);
            if (!w)
                continue;
            w->setParent(parent);
            break;
        }
        w->setObjectName(node.name);
        if (!node.tag.isEmpty())
            w->setProperty("Tag", node.tag);
        if (node.design.width > 0)
            w->setGeometry(twipsToPixels(node.design));
        byName.insert(node.name, w);
    }

    SpanListIn = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanListIn")));
    SpanListOut = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanListOut")));
    SpanControls = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanControls")));
    Spanner6 = qobject_cast<Spanner*>(byName.value(QStringLiteral("Spanner6")));
    SpanMode = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanMode")));
    SpanOption = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanOption")));
    SpanOrder = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanOrder")));
    SpanAction = qobject_cast<Spanner*>(byName.value(QStringLiteral("SpanAction")));
    MainSplit = qobject_cast<Splitter*>(byName.value(QStringLiteral("MainSplit")));
    ListSplit = qobject_cast<Splitter*>(byName.value(QStringLiteral("ListSplit")));
    ControlSplit = qobject_cast<Splitter*>(byName.value(QStringLiteral("ControlSplit")));

    for (const LayoutNode& node : mainWindowLayout()) {
        QWidget* w = byName.value(node.name);
        if (auto* split = qobject_cast<Splitter*>(w))
            split->readProperties(node.settings);
        else if (auto* span = qobject_cast<Spanner*>(w)) {
            span->readProperties(node.settings);
            // The design's captions, in the language loaded.
            const QString caption = span->Caption();
            const QString shown =
                QCoreApplication::translate("calvex::LayoutDesign", caption.toUtf8().constData());
            if (shown != caption)
                span->setCaption(shown);
        }
    }

    // The drop-down list takes the height of its cell at the design size once;
    // from then on only its width follows the cell.
    ComboRestore->resize(ComboRestore->width(), PicCombo->height());
    PicCombo->installEventFilter(new ResizeWatcher(this, [this] { PicCombo_Resize(); }));
    PicCombo_Resize();
    connect(MainSplit, &Splitter::OrientationChange, this,
            &CalvexMain::MainSplit_OrientationChange);
}

void CalvexMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void CalvexMain::Form_Resize() {
    // Below 10 pixels (a minimised window, say) the border would leave a
    // negative size: the splitter keeps its place until the window grows.
    const int w = width() - 10;
    const int h = height() - 10;
    if (!MainSplit || w < 0 || h < 0)
        return;
    MainSplit->setGeometry(5, 5, w, h);
}

void CalvexMain::PicCombo_Resize() {
    ComboRestore->move(0, 0);
    ComboRestore->resize(PicCombo->contentsRect().width(), ComboRestore->height());
}

void CalvexMain::MainSplit_OrientationChange() {
    ControlSplit->setIsHorizontal(!MainSplit->IsHorizontal());
    ListSplit->setIsHorizontal(!MainSplit->IsHorizontal());
}

void CalvexMain::setPanelCaption(QWidget* panel, const QString& caption) {
    if (panel)
        panel->setProperty("Caption", caption);
}

void CalvexMain::setPanelEnabled(QWidget* panel, bool enabled) {
    if (panel)
        panel->setProperty("Enabled", enabled);
}

} // namespace calvex
