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

    void clear() {
        m_model->clear();
        setNote({});
    }
    void addLine(const QString& line) { m_model->addLine(line); }
    void addLines(const ListLines& lines) { m_model->addLines(lines); }
    void addLines(const ListLines& lines, const QStringList& warnings) {
        m_model->addLines(lines, warnings);
    }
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
