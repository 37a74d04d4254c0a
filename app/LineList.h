#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

class QLabel;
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
    // Lines with a warning each (empty: none). A line with a warning is drawn
    // in a warning colour and shows the warning as its tooltip; the warning
    // stays with its line through the sort.
    void addLines(const QStringList& lines, const QStringList& warnings);
    const QStringList& lines() const { return m_lines; }
    QString warning(int row) const { return m_warnings.value(row); }
    int warningCount() const { return m_warningCount; }

private:
    QStringList m_lines;
    QStringList m_warnings; // parallel to m_lines, or empty when no line has one
    int m_warningCount = 0;
};

// A sorted list box: clear, add lines, count them, read the selected line.
// A list that accepts drops reports the dropped data through filesDropped.
class LineList : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

    void clear() {
        m_model->clear();
        setNote({});
    }
    void addLine(const QString& line) { m_model->addLine(line); }
    void addLines(const QStringList& lines) { m_model->addLines(lines); }
    void addLines(const QStringList& lines, const QStringList& warnings) {
        m_model->addLines(lines, warnings);
    }
    int count() const { return m_model->rowCount(); }
    const QStringList& lines() const { return m_model->lines(); }
    const SortedLineModel* lineModel() const { return m_model; }
    // A note under the lines, inside the list's frame, wrapped to its width;
    // empty hides it. While a line with a warning is selected, the note shows
    // that warning instead.
    void setNote(const QString& text);
    QString note() const { return m_noteText; }
    QString selectedText() const;
    void setAcceptsFiles(bool accept);

signals:
    void lineSelected();
    void doubleClickedAnywhere();
    void filesDropped(const QMimeData* data);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showNote();
    void placeNote();

    SortedLineModel* m_model;
    QLabel* m_note = nullptr;
    QString m_noteText;
    bool m_acceptsFiles = false;
};

} // namespace calvex
