/*
 * Describes the main window as a flat list of nodes, each naming its parent by name: splitters,
 * each with two children, captioned spanners that lay out cells, and controls placed by a tag.
 * Design rectangles are in twips. The three helpers fill only the fields their kind uses and leave
 * the rest empty. The list is built on the first call to mainWindowLayout and the same list is
 * returned by reference after that.
 */
#include "app/LayoutDesign.h"

#include <QCoreApplication>

namespace calvex {

namespace {

using Kind = LayoutNode::Kind;

// A splitter has no tag. In the list below, MainSplit's percent 33.149 equals ListSplit's 2158 of
// the 2158 + 4352 twips its two panes take, and ControlSplit's 45.88448 equals SpanControls' 3813
// of 3813 + 4497.
LayoutNode splitter(const char* name, const char* parent, TwipRect design, PropertyBag settings) {
    return {QLatin1String(name), QLatin1String(parent), Kind::Splitter, {}, design, settings};
}

// In Spanner6's five rows, SpanMode sits at 15 and SpanOption at 882, each 867 high; SpanOrder,
// tag 2, is twice that at 1734, so SpanAction follows with tag 4 and ends at 3483 + 867 = 4350,
// Spanner6's height. SpanOrder's 2 rows by 3 columns match its six controls, tagged 0 to 5.
LayoutNode spanner(const char* name, const char* parent, const char* tag, TwipRect design,
                   PropertyBag settings) {
    return {QLatin1String(name),
            QLatin1String(parent),
            Kind::Spanner,
            QLatin1String(tag),
            design,
            settings};
}

// A control carries only its name, parent and tag; its rectangle and settings stay empty.
LayoutNode control(const char* name, const char* parent, const char* tag) {
    return {QLatin1String(name), QLatin1String(parent), Kind::Control, QLatin1String(tag), {}, {}};
}

} // namespace

// The stored settings spell their keys in lower case, as the window keeps them.
const QList<LayoutNode>& mainWindowLayout() {
    // A function-local static, built once on the first call and kept for the rest of the run, so
    // the returned reference stays valid. QT_TRANSLATE_NOOP only marks the captions for the
    // translation tools; they are stored as source text. Each node comes after its parent, and
    // MainSplit, with an empty parent, is the root.
    static const QList<LayoutNode> nodes = {
        splitter("MainSplit", "", {75, 75, 8415, 6615}, {{QStringLiteral("percent"), 33.149f}}),

        splitter("ListSplit", "MainSplit", {0, 0, 8415, 2158},
                 {{QStringLiteral("ishorizontal"), false}}),
        spanner("SpanListIn", "ListSplit", "", {0, 0, 4155, 2160},
                {{QStringLiteral("caption"),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("calvex::LayoutDesign", "WORKLIST"))}}),
        control("ListIn", "SpanListIn", "0"),
        spanner("SpanListOut", "ListSplit", "", {4260, 0, 4155, 2160},
                {{QStringLiteral("caption"),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("calvex::LayoutDesign", "PREVIEW LIST"))}}),
        control("ListOut", "SpanListOut", "0"),

        splitter("ControlSplit", "MainSplit", {0, 2262, 8415, 4352},
                 {{QStringLiteral("ishorizontal"), false}, {QStringLiteral("percent"), 45.88448f}}),
        spanner("SpanControls", "ControlSplit", "", {0, 0, 3813, 4350},
                {{QStringLiteral("marginall"), 90.0f},
                 {QStringLiteral("rowcount"), 10},
                 {QStringLiteral("interx"), 60.0f},
                 {QStringLiteral("intery"), 60.0f},
                 {QStringLiteral("caption"),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("calvex::LayoutDesign", "SETTINGS"))}}),
        control("TxFrom", "SpanControls", "0"),
        control("LabSearch", "SpanControls", "1"),
        control("TxTo", "SpanControls", "2"),
        control("LabReplace", "SpanControls", "3"),
        control("TxOffset", "SpanControls", "4"),
        control("LabOffset", "SpanControls", "5"),
        control("TxZeros", "SpanControls", "6"),
        control("LabZeros", "SpanControls", "7"),
        control("PicCombo", "SpanControls", "8"),
        control("ComboRestore", "PicCombo", "8"),
        control("LabRestore", "SpanControls", "9"),

        spanner("Spanner6", "ControlSplit", "", {3918, 0, 4497, 4350},
                {{QStringLiteral("rowcount"), 5}}),
        spanner("SpanMode", "Spanner6", "0", {0, 15, 4500, 867},
                {{QStringLiteral("marginall"), 60.0f},
                 {QStringLiteral("columncount"), 3},
                 {QStringLiteral("caption"),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("calvex::LayoutDesign", "MODE"))}}),
        control("OptReplace", "SpanMode", "0"),
        control("OptReprocess", "SpanMode", "1"),
        control("OptRestore", "SpanMode", "2"),
        spanner("SpanOption", "Spanner6", "1", {0, 882, 4500, 867},
                {{QStringLiteral("marginall"), 60.0f},
                 {QStringLiteral("columncount"), 2},
                 {QStringLiteral("caption"), QString::fromUtf8(QT_TRANSLATE_NOOP(
                                                 "calvex::LayoutDesign", "RECREATE OPTIONS"))}}),
        control("CkNumNam", "SpanOption", "0"),
        control("CkAppend", "SpanOption", "1"),
        spanner(
            "SpanOrder", "Spanner6", "2", {0, 1749, 4500, 1734},
            {{QStringLiteral("marginall"), 60.0f},
             {QStringLiteral("rowcount"), 2},
             {QStringLiteral("columncount"), 3},
             {QStringLiteral("caption"), QString::fromUtf8(QT_TRANSLATE_NOOP(
                                             "calvex::LayoutDesign", "RECREATE SORTING METHOD"))}}),
        control("DataOrd0", "SpanOrder", "0"),
        control("DataOrd1", "SpanOrder", "1"),
        control("DataOrd2", "SpanOrder", "2"),
        control("DataOrd3", "SpanOrder", "3"),
        control("DataOrd4", "SpanOrder", "4"),
        control("CkReverse", "SpanOrder", "5"),
        spanner("SpanAction", "Spanner6", "4", {0, 3483, 4500, 867},
                {{QStringLiteral("marginall"), 60.0f},
                 {QStringLiteral("columncount"), 2},
                 {QStringLiteral("caption"),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("calvex::LayoutDesign", "ACTIONS"))}}),
        control("DoRename", "SpanAction", "0"),
        control("DoPreview", "SpanAction", "1"),
    };
    return nodes;
}

} // namespace calvex
