#pragma once

#include "controls/PropertyBag.h"
#include "controls/Twips.h"

#include <QList>
#include <QString>

namespace calvex {

// One entry of the main window's design data: where a control lives in the
// layout tree, its cell in a grid panel, its design rectangle inside a
// splitter, and the stored settings of a layout control.
struct LayoutNode {
    enum class Kind { Splitter, Spanner, Control };
    QString name;   // objectName
    QString parent; // objectName of the container, empty for the window
    Kind kind = Kind::Control;
    QString tag;          // cell in the parent grid panel
    TwipRect design;      // design rectangle; width 0 keeps the control's own
    PropertyBag settings; // the layout control's stored settings
};

// The whole tree, parents before their children.
const QList<LayoutNode>& mainWindowLayout();

} // namespace calvex
