#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

class QMimeData;

namespace calvex {

// Orders list lines as a person reading file names expects: letters without
// regard to case, runs of digits by their value ("file2" before "file10").
// Lines that compare equal so are ordered by their exact text.
bool naturalLess(const QString& a, const QString& b);

// The lines of a sorted list box, kept in natural order.
class SortedLineModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void clear();
    void addLine(const QString& line);
    void addLines(const QStringList& lines);
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// A sorted list box: clear, add lines, count them, read the selected line.
// A list that accepts drops reports the dropped data through filesDropped.
class LineList : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

    void clear() { m_model->clear(); }
    void addLine(const QString& line) { m_model->addLine(line); }
    void addLines(const QStringList& lines) { m_model->addLines(lines); }
    int count() const { return m_model->rowCount(); }
    const QStringList& lines() const { return m_model->lines(); }
    QString selectedText() const;
    void setAcceptsFiles(bool accept);

signals:
    void lineSelected();
    void doubleClickedAnywhere();
    void filesDropped(const QMimeData* data);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    SortedLineModel* m_model;
    bool m_acceptsFiles = false;
};

} // namespace calvex
