#include "app/TextBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace calvex {

void TextBox::forgetTyping() {
    // Setting the text clears the box's undo history; the text, the cursor and
    // the handlers stay as they are.
    const QSignalBlocker quiet(this);
    const int cursor = cursorPosition();
    setText(text());
    setCursorPosition(cursor);
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && !isUndoAvailable()) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit keyTyped(13);
    else if (!event->text().isEmpty())
        emit keyTyped(event->text().at(0).unicode());
    QLineEdit::keyPressEvent(event);
}

} // namespace calvex
