#pragma once

#include "app/SortedLineModel.h"

#include <QListView>
#include <QStringList>

class QLabel;
class QMimeData;

namespace calvex {

// A sorted list box: clear, add lines, count them, read the selected line.
// A list that accepts drops reports the dropped data through filesDropped.
class LineList : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

    void clear();
    void addLines(const ListLines& lines);
    void addLines(const ListLines& lines, const QStringList& warnings);
    int count() const { return m_model->rowCount(); }
    QStringList lines() const { return m_model->lines(); }
    const SortedLineModel* lineModel() const { return m_model; }
    // A note under the lines, inside the list's frame, wrapped to its width;
    // empty hides it. While a line with a warning is selected, the note shows
    // that warning instead.
    void setNote(const QString& text);
    QString note() const { return m_noteText; }
    QString selectedText() const;
    void setAcceptsFiles(bool accept);
    // While refused, the selection changes only with the lines themselves
    // (a list cleared has none): a line selected from outside, by a screen
    // reader say, stays unselected.
    void setSelectionRefused(bool refused);
    bool selectionRefused() const;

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

    class Selection;
    SortedLineModel* m_model;
    Selection* m_selection;
    QLabel* m_note = nullptr;
    QString m_noteText;
    bool m_acceptsFiles = false;
};

} // namespace calvex
