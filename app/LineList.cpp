#include "app/LineList.h"

#include <QColor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>

#include <algorithm>
#include <string_view>
#include <vector>

namespace calvex {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Case folding with a shortcut for ASCII, which most file names are.
inline char32_t folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char32_t(c + 32) : char32_t(c);
    return QChar::toCaseFolded(char32_t(c));
}

// -1, 0 or 1, comparing letters case-folded and digit runs by value.
int naturalCompare(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    const qsizetype na = a.size(), nb = b.size();
    while (i < na && j < nb) {
        const QChar ca = a[i], cb = b[j];
        if (isDigit(ca) && isDigit(cb)) {
            qsizetype si = i, sj = j;
            while (si < na && a[si] == u'0')
                ++si;
            while (sj < nb && b[sj] == u'0')
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < na && isDigit(a[ei]))
                ++ei;
            while (ej < nb && isDigit(b[ej]))
                ++ej;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char32_t fa = folded(ca.unicode());
        const char32_t fb = folded(cb.unicode());
        if (fa != fb)
            return fa < fb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}

// Appends to keys a text whose plain code-unit order is the order of
// naturalCompare: letters folded, and each run of digits written as a "0", its
// count of significant digits, then those digits. Any digit compares with a
// non-digit as "0" does.
void appendNaturalKey(const QString& text, std::vector<char16_t>& keys) {
    const qsizetype n = text.size();
    const QChar* t = text.constData();
    for (qsizetype i = 0; i < n;) {
        if (!isDigit(t[i])) {
            keys.push_back(char16_t(folded(t[i].unicode())));
            ++i;
            continue;
        }
        while (i < n && t[i] == u'0')
            ++i;
        qsizetype end = i;
        while (end < n && isDigit(t[end]))
            ++end;
        keys.push_back(u'0');
        keys.push_back(char16_t(std::min<qsizetype>(end - i, 0xFFFF)));
        for (qsizetype k = i; k < end; ++k)
            keys.push_back(t[k].unicode());
        i = end;
    }
}

} // namespace

bool naturalLess(const QString& a, const QString& b) {
    const int c = naturalCompare(a, b);
    return c != 0 ? c < 0 : a < b;
}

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
    const auto at = std::upper_bound(m_lines.begin(), m_lines.end(), line, naturalLess);
    const int row = static_cast<int>(at - m_lines.begin());
    beginInsertRows({}, row, row);
    m_lines.insert(row, line);
    if (!m_warnings.isEmpty())
        m_warnings.insert(row, QString());
    endInsertRows();
}

void SortedLineModel::addLines(const QStringList& lines) {
    addLines(lines, {});
}

void SortedLineModel::addLines(const QStringList& lines, const QStringList& warnings) {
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
        addLine(lines.first());
        return;
    }
    // One sort for the whole batch instead of one insertion per line, on keys
    // made once per line. The keys lie in one buffer, and each entry carries
    // four units of its key after the part that all keys share, so that most
    // comparisons touch neither the heap nor the buffer.
    beginResetModel();
    m_lines.append(lines);
    const qsizetype n = m_lines.size();
    qsizetype units = 0;
    for (const QString& line : std::as_const(m_lines))
        units += line.size();
    std::vector<char16_t> keys;
    keys.reserve(size_t(units + units / 4 + 16));
    std::vector<qsizetype> start(static_cast<size_t>(n) + 1);
    for (qsizetype i = 0; i < n; ++i) {
        start[i] = qsizetype(keys.size());
        appendNaturalKey(m_lines.at(i), keys);
    }
    start[n] = qsizetype(keys.size());
    auto key = [&](qsizetype i, qsizetype from) {
        return std::u16string_view(keys.data() + start[i] + from,
                                   size_t(start[i + 1] - start[i] - from));
    };

    qsizetype shared = start[1] - start[0];
    for (qsizetype i = 1; i < n && shared > 0; ++i) {
        const std::u16string_view a = key(0, 0), b = key(i, 0);
        const qsizetype limit = std::min<qsizetype>(shared, qsizetype(b.size()));
        qsizetype k = 0;
        while (k < limit && a[k] == b[k])
            ++k;
        shared = k;
    }

    // A key that ends within its head is padded with zero units: a head that
    // is smaller still means a smaller key, equal heads are compared in full.
    struct Entry {
        quint64 head;
        qsizetype index;
    };
    std::vector<Entry> entries(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const std::u16string_view k = key(i, shared);
        quint64 head = 0;
        for (size_t u = 0; u < 4; ++u)
            head = (head << 16) | (u < k.size() ? quint64(k[u]) : 0);
        entries[i] = {head, i};
    }
    // Equal lines keep their order, so that each keeps its own warning.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (const int c = key(a.index, shared).compare(key(b.index, shared)); c != 0)
            return c < 0;
        if (const int c = m_lines.at(a.index).compare(m_lines.at(b.index)); c != 0)
            return c < 0;
        return a.index < b.index;
    });
    QStringList sorted;
    sorted.reserve(n);
    for (const Entry& e : entries)
        sorted.append(std::move(m_lines[e.index]));
    m_lines = std::move(sorted);
    if (!m_warnings.isEmpty()) {
        QStringList warningsSorted;
        warningsSorted.reserve(n);
        for (const Entry& e : entries)
            warningsSorted.append(std::move(m_warnings[e.index]));
        m_warnings = std::move(warningsSorted);
    }
    endResetModel();
}

LineList::LineList(QWidget* parent) : QListView(parent), m_model(new SortedLineModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!selected.isEmpty())
                    emit lineSelected();
            });
}

QString LineList::selectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void LineList::setNote(const QString& text) {
    if (text.isEmpty() && !m_note)
        return;
    if (!m_note) {
        m_note = new QLabel(this);
        m_note->setObjectName(QStringLiteral("Note"));
        m_note->setStyleSheet(QStringLiteral("color: rgb(139, 0, 0); padding: 0 3px;"));
    }
    m_note->setText(text);
    m_note->setToolTip(text);
    m_note->setVisible(!text.isEmpty());
    setViewportMargins(0, 0, 0, text.isEmpty() ? 0 : m_note->sizeHint().height());
    placeNote();
}

QString LineList::note() const {
    return m_note ? m_note->text() : QString();
}

void LineList::placeNote() {
    if (!m_note || m_note->text().isEmpty())
        return;
    const QRect port = viewport()->geometry();
    m_note->setGeometry(port.left(), port.bottom() + 1, port.width(), m_note->sizeHint().height());
}

void LineList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    placeNote();
}

void LineList::setAcceptsFiles(bool accept) {
    m_acceptsFiles = accept;
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
    setDropIndicatorShown(false);
    setDragDropMode(accept ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
}

void LineList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit doubleClickedAnywhere();
}

void LineList::dragEnterEvent(QDragEnterEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void LineList::dragMoveEvent(QDragMoveEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void LineList::dropEvent(QDropEvent* event) {
    if (!m_acceptsFiles) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(event->mimeData());
}

} // namespace calvex
