#pragma once

#include <QLineEdit>

namespace calvex {

// A one-line text box that reports each key going down (keyDown, with Qt's key
// code) and each character typed (keyTyped, with its character code, 13 for
// Enter) before the box takes it. The box takes every character.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyTyped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace calvex
