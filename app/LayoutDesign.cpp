#include "app/LayoutDesign.h"

#include <QCoreApplication>

namespace calvex {

namespace {

using Kind = LayoutNode::Kind;

LayoutNode splitter(const char* name, const char* parent, TwipRect design, PropertyBag settings) {
    return {QLatin1String(name), QLatin1String(parent), Kind::Splitter, {}, design, settings};
}

LayoutNode spanner(const char* name, const char* parent, const char* tag, TwipRect design,
                   PropertyBag settings) {
    return {QLatin1String(name),
            QLatin1String(parent),
            Kind::Spanner,
            QLatin1String(tag),
            design,
            settings};
}

LayoutNode control(const char* name, const char* parent, const char* tag) {
    return {QLatin1String(name), QLatin1String(parent), Kind::Control, QLatin1String(tag), {}, {}};
}

} // namespace

// The stored settings spell their keys in lower case, as the window keeps them.
const QList<LayoutNode>& mainWindowLayout() {
    static const QList<LayoutNode> nodes = {
        splitter("MainSplit", "", {75, 75, 8415, 6615}, {{"percent", 33.149f}}),

        splitter("ListSplit", "MainSplit", {0, 0, 8415, 2158}, {{"ishorizontal", false}}),
        spanner("SpanListIn", "ListSplit", "", {0, 0, 4155, 2160},
                {{"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "WORKLIST")}}),
        control("ListIn", "SpanListIn", "0"),
        spanner("SpanListOut", "ListSplit", "", {4260, 0, 4155, 2160},
                {{"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "PREVIEW LIST")}}),
        control("ListOut", "SpanListOut", "0"),

        splitter("ControlSplit", "MainSplit", {0, 2262, 8415, 4352},
                 {{"ishorizontal", false}, {"percent", 45.88448f}}),
        spanner("SpanControls", "ControlSplit", "", {0, 0, 3813, 4350},
                {{"marginall", 90.0f},
                 {"rowcount", 10},
                 {"interx", 60.0f},
                 {"intery", 60.0f},
                 {"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "SETTINGS")}}),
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

        spanner("Spanner6", "ControlSplit", "", {3918, 0, 4497, 4350}, {{"rowcount", 5}}),
        spanner("SpanMode", "Spanner6", "0", {0, 15, 4500, 867},
                {{"marginall", 60.0f},
                 {"columncount", 3},
                 {"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "MODE")}}),
        control("OptReplace", "SpanMode", "0"),
        control("OptReprocess", "SpanMode", "1"),
        control("OptRestore", "SpanMode", "2"),
        spanner("SpanOption", "Spanner6", "1", {0, 882, 4500, 867},
                {{"marginall", 60.0f},
                 {"columncount", 2},
                 {"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "RECREATE OPTIONS")}}),
        control("CkNumNam", "SpanOption", "0"),
        control("CkAppend", "SpanOption", "1"),
        spanner(
            "SpanOrder", "Spanner6", "2", {0, 1749, 4500, 1734},
            {{"marginall", 60.0f},
             {"rowcount", 2},
             {"columncount", 3},
             {"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "RECREATE SORTING METHOD")}}),
        control("DataOrd0", "SpanOrder", "0"),
        control("DataOrd1", "SpanOrder", "1"),
        control("DataOrd2", "SpanOrder", "2"),
        control("DataOrd3", "SpanOrder", "3"),
        control("DataOrd4", "SpanOrder", "4"),
        control("CkReverse", "SpanOrder", "5"),
        spanner("SpanAction", "Spanner6", "4", {0, 3483, 4500, 867},
                {{"marginall", 60.0f},
                 {"columncount", 2},
                 {"caption", QT_TRANSLATE_NOOP("calvex::LayoutDesign", "ACTIONS")}}),
        control("DoRename", "SpanAction", "0"),
        control("DoPreview", "SpanAction", "1"),
    };
    return nodes;
}

} // namespace calvex
