#include "app/TextBox.h"

#include <QKeyEvent>

namespace calvex {

void TextBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit keyTyped(13);
    else if (!event->text().isEmpty())
        emit keyTyped(event->text().at(0).unicode());
    QLineEdit::keyPressEvent(event);
}

} // namespace calvex
