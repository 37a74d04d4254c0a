#pragma once

#include <QPushButton>

namespace calvex {

// A push button whose caption is drawn a little smaller when the button is
// too narrow for it, so that no caption is cut off at any size or scale.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The font the caption is drawn with at the button's present size.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace calvex
