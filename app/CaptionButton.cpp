#include "app/CaptionButton.h"

#include "app/AccessKeys.h"

#include <QButtonGroup>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace calvex {

namespace {
constexpr qreal kSmallestPointSize = 6.0;
}

CaptionButton::CaptionButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Connected first, so that a refused click is settled before any other
    // receiver of clicked() runs.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(m_pressRefused, false))
            return;
        emit commanded();
    });
}

void CaptionButton::nextCheckState() {
    // A refused click leaves the button as it is. The button that another
    // one of its exclusive group turns off is turned off all the same: its
    // own click never turns it (the one on stays on).
    const bool turnedByGroup = isChecked() && group() && group()->exclusive();
    if (!m_pressRefused || turnedByGroup)
        QPushButton::nextCheckState();
}

QFont CaptionButton::captionFont() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int room = contents.width() - 2;
    const int need = fontMetrics().horizontalAdvance(shownCaption(text()));
    QFont f = font();
    if (need <= room || room <= 0 || f.pointSizeF() <= 0)
        return f;
    // Glyph widths do not scale exactly with the size: step down until it fits.
    qreal size = std::max(kSmallestPointSize, f.pointSizeF() * room / need);
    f.setPointSizeF(size);
    while (size > kSmallestPointSize &&
           QFontMetrics(f).horizontalAdvance(shownCaption(text())) > room) {
        size = std::max(kSmallestPointSize, size - 0.25);
        f.setPointSizeF(size);
    }
    return f;
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont f = captionFont();
    painter.setFont(f);
    option.fontMetrics = QFontMetrics(f);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace calvex
