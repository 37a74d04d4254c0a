#include "app/SortedLineModel.h"

#include "app/NaturalOrder.h"
#include "platform/fast/Prefetch.h"

#include <QColor>

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace calvex {

int SortedLineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant SortedLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_lines.at(index.row());
    if (m_warnings.isEmpty())
        return {};
    const QString& warning = m_warnings.at(index.row());
    if (warning.isEmpty())
        return {};
    switch (role) {
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return warning;
    case Qt::ForegroundRole:
        return QColor(139, 0, 0);
    case Qt::BackgroundRole:
        return QColor(255, 228, 225);
    default:
        return {};
    }
}

void SortedLineModel::clear() {
    if (m_lines.isEmpty())
        return;
    beginResetModel();
    m_lines.clear();
    m_warnings.clear();
    m_warningCount = 0;
    endResetModel();
}

void SortedLineModel::addLine(const QString& line) {
    // The first line that sorts after the new one, each spelled out as it is met.
    const auto rows = std::views::iota(qsizetype(0), m_lines.size());
    const int row = static_cast<int>(*std::ranges::upper_bound(
        rows, line, naturalLess, [this](qsizetype k) { return m_lines.at(k); }));
    beginInsertRows({}, row, row);
    m_lines.insert(row, line);
    if (!m_warnings.isEmpty())
        m_warnings.insert(row, QString());
    endInsertRows();
}

void SortedLineModel::addLines(const ListLines& lines) {
    addLines(lines, {});
}

void SortedLineModel::addLines(const ListLines& lines, const QStringList& warnings) {
    if (lines.isEmpty())
        return;
    const qsizetype warned = std::count_if(warnings.cbegin(), warnings.cend(),
                                           [](const QString& w) { return !w.isEmpty(); });
    if (warned > 0 || !m_warnings.isEmpty()) {
        // Kept line for line only while some line has a warning.
        m_warnings.resize(m_lines.size());
        for (qsizetype k = 0; k < lines.size(); ++k)
            m_warnings.append(warnings.value(k));
        m_warningCount += static_cast<int>(warned);
    }
    if (lines.size() == 1 && m_warnings.isEmpty()) {
        addLine(lines.at(0));
        return;
    }
    // One sort for the whole batch instead of one insertion per line.
    beginResetModel();
    const qsizetype before = m_lines.size(); // in order already
    m_lines.append(lines);
    const qsizetype n = m_lines.size();
    // Lines that arrive in order after those there (the numbered lines of a
    // preview do) stay as they are, after one pass that reads each line once.
    // Numbered lines compare by their numbers, without being spelled out.
    bool arrivedInOrder = true;
    QString spelledBefore, spelled;
    const auto texts = m_lines.textsAhead();
    for (qsizetype i = std::max<qsizetype>(before, 1); i < n && arrivedInOrder; ++i) {
        texts.at(i);
        if (const int byNumber = m_lines.compareByNumber(i - 1, i); byNumber != 0)
            arrivedInOrder = byNumber < 0;
        else
            arrivedInOrder =
                !naturalLess(m_lines.textAt(i, spelled), m_lines.textAt(i - 1, spelledBefore));
    }
    if (arrivedInOrder) {
        endResetModel();
        return;
    }
    // Equal lines keep their order of arrival, and so their own warnings.
    const std::vector<qint32> order = naturalSortOrder(m_lines.toStringList());
    m_lines.reorder(order);
    if (!m_warnings.isEmpty()) {
        QStringList warningsSorted;
        warningsSorted.reserve(n);
        for (const qint32 i : order)
            warningsSorted.append(std::move(m_warnings[i]));
        m_warnings = std::move(warningsSorted);
    }
    endResetModel();
}

} // namespace calvex
