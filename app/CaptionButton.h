#pragma once

#include <QPushButton>

namespace calvex {

// A push button whose caption is drawn a little smaller when the button is
// too narrow for it, so that no caption is cut off at any size or scale.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString& text, QWidget* parent = nullptr);

    // The font the caption is drawn with at the button's present size.
    QFont captionFont() const;

    // The press under way came while work ran: its click, when it comes,
    // neither turns the button nor commands anything.
    void refusePress() { m_pressRefused = true; }

signals:
    // A click that was not refused: the command the button stands for.
    void commanded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    bool m_pressRefused = false;
};

} // namespace calvex
