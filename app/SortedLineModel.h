#pragma once

#include "preview/ListLines.h"

#include <QAbstractListModel>
#include <QStringList>

namespace calvex {

// The lines of a sorted list box, kept in natural order.
class SortedLineModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void clear();
    void addLine(const QString& line);
    void addLines(const ListLines& lines);
    // Lines with a warning each (empty: none). A line with a warning is drawn
    // in a warning colour and shows the warning as its tooltip; the warning
    // stays with its line through the sort.
    void addLines(const ListLines& lines, const QStringList& warnings);
    QStringList lines() const { return m_lines.toStringList(); }
    QString warning(int row) const { return m_warnings.value(row); }
    int warningCount() const { return m_warningCount; }

private:
    ListLines m_lines;
    QStringList m_warnings; // parallel to m_lines, or empty when no line has one
    int m_warningCount = 0;
};

} // namespace calvex
