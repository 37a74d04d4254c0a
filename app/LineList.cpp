#include "app/LineList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>

namespace calvex {

// The selection of a list that can refuse a change from outside.
class LineList::Selection : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;

    bool refused = false;
    int ownChanges = 0; // the list's own changes to its lines under way

    void select(const QModelIndex& index, SelectionFlags command) override {
        if (!refused || ownChanges > 0)
            QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (!refused || ownChanges > 0)
            QItemSelectionModel::select(selection, command);
    }
};

namespace {
// The list's own change to its lines, which may change its selection.
struct OwnChange {
    explicit OwnChange(int& count) : m_count(count) { ++m_count; }
    ~OwnChange() { --m_count; }
    int& m_count;
};
} // namespace

LineList::LineList(QWidget* parent)
    : QListView(parent), m_model(new SortedLineModel(this)),
      m_selection(new Selection(m_model, this)) {
    setModel(m_model);
    QItemSelectionModel* given = selectionModel();
    setSelectionModel(m_selection);
    delete given;
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                showNote();
                if (!selected.isEmpty())
                    emit lineSelected();
            });
}

void LineList::clear() {
    const OwnChange own(m_selection->ownChanges);
    m_model->clear();
    setNote({});
}

void LineList::addLines(const ListLines& lines) {
    const OwnChange own(m_selection->ownChanges);
    m_model->addLines(lines);
}

void LineList::addLines(const ListLines& lines, const QStringList& warnings) {
    const OwnChange own(m_selection->ownChanges);
    m_model->addLines(lines, warnings);
}

void LineList::setSelectionRefused(bool refused) {
    m_selection->refused = refused;
}

bool LineList::selectionRefused() const {
    return m_selection->refused;
}

QString LineList::selectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void LineList::setNote(const QString& text) {
    m_noteText = text;
    showNote();
}

void LineList::showNote() {
    // The warning of the selected line: its reason is then at hand without
    // pointing at the line, for a keyboard user too.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const QString why = selected.isEmpty() ? QString() : m_model->warning(selected.first().row());
    const QString text = why.isEmpty() ? m_noteText : why;
    if (text.isEmpty() && !m_note)
        return;
    if (!m_note) {
        m_note = new QLabel(this);
        m_note->setObjectName(QStringLiteral("Note"));
        // Dark red on white under any theme: on a dark theme's list it would not read.
        m_note->setStyleSheet(QStringLiteral(
            "color: rgb(139, 0, 0); background-color: rgb(255, 255, 255); padding: 0 3px;"));
        // Wrapped rather than cut: a narrow list shows the whole note.
        m_note->setWordWrap(true);
    }
    m_note->setText(text);
    m_note->setToolTip(text);
    m_note->setVisible(!text.isEmpty());
    placeNote();
}

void LineList::placeNote() {
    if (!m_note)
        return;
    const bool shown = !m_note->text().isEmpty();
    const int height = shown ? m_note->heightForWidth(viewport()->width()) : 0;
    if (viewportMargins().bottom() != height)
        setViewportMargins(0, 0, 0, height);
    if (!shown)
        return;
    const QRect port = viewport()->geometry();
    m_note->setGeometry(port.left(), port.bottom() + 1, port.width(), height);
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

namespace {

// A drop onto the worklist only reads the paths, so it is taken as a copy (or
// a link) whatever the source proposes: accepted as a move, the source could
// delete the files it believes were moved. A drag that offers neither is
// refused.
bool acceptAsCopyOrLink(QDropEvent* event) {
    const Qt::DropActions offered = event->possibleActions();
    Qt::DropAction action = event->proposedAction();
    if (action != Qt::CopyAction && action != Qt::LinkAction)
        action = offered.testFlag(Qt::CopyAction)   ? Qt::CopyAction
                 : offered.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                    : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return false;
    }
    event->setDropAction(action);
    event->accept();
    return true;
}

} // namespace

void LineList::dragEnterEvent(QDragEnterEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasUrls())
        acceptAsCopyOrLink(event);
    else
        event->ignore();
}

void LineList::dragMoveEvent(QDragMoveEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasUrls())
        acceptAsCopyOrLink(event);
    else
        event->ignore();
}

void LineList::dropEvent(QDropEvent* event) {
    if (!m_acceptsFiles || !acceptAsCopyOrLink(event)) {
        event->ignore();
        return;
    }
    emit filesDropped(event->mimeData());
}

} // namespace calvex
