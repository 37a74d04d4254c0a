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

    // Forgets the typing done so far: Ctrl+Z undoes only what is typed after.
    void forgetTyping();

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyTyped(int code);

protected:
    // Ctrl+Z with no typing left to undo goes on to the window (which offers
    // the last run for undoing) instead of doing nothing in the box.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace calvex
