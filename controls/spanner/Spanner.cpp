#include "controls/spanner/Spanner.h"

#include "controls/ControlError.h"
#include "platform/NumberText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace calvex {

const QString Spanner::kErrorSource = QStringLiteral("Tessaly.Spanner");
const QString Spanner::kRefusedCountText =
    QStringLiteral("Unable to set a value\r\nlower or equal to zero for this property");
const QString Spanner::kCountTooLargeText =
    QStringLiteral("Unable to set a value\r\nabove 32767 for this property");

namespace {

// The caption font is 9 points, and one of its lines (ascent and descent) is
// as high as the font is large: 12 pixels, 180 twips, at 96 dots per inch.
// Every panel's rows are placed below that band.
constexpr int kCaptionPoints = 9;

int captionLinePixels(const QWidget* w) {
    return qRound(kCaptionPoints * w->logicalDpiY() / 72.0);
}

QFont captionFont(int linePixels) {
    QFont font(QStringLiteral("Lucida Console"), kCaptionPoints, QFont::Bold);
    if (QFontInfo(font).family() == QLatin1String("Lucida Console"))
        return font;
    // Fixed-pitch fonts elsewhere are taller for their size: the largest
    // size whose line fits the band keeps the band, and every row below it,
    // where the caption font puts them.
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    for (int pixels = linePixels; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= linePixels)
            break;
    }
    return font;
}

// The band of a panel's caption. The band is one line of the caption font
// high, and the font's ascent is that of its plain capitals: the accent over
// an É or an Ü rises above it, and a label centring the line, which clips its
// text to its contents, would cut it off at the top. A caption whose ink
// fits where it is centred is drawn as any label draws it; one that would be
// cut is drawn with its ink in the middle of the band, and in the rare caption
// whose ink is taller than the band (an Ä beside a parenthesis) a pixel
// smaller, so that the band and every row below it keep their place.
class CaptionBand : public QLabel {
public:
    using QLabel::QLabel;

    void place(QFont font, int line) {
        QFontMetrics fm(font);
        QRect ink = fm.tightBoundingRect(text());
        const int centred = (line - fm.height()) / 2 + fm.ascent();
        m_baseline = -1;
        if (centred + ink.top() < 0 || centred + ink.bottom() >= line) {
            for (int pixels = QFontInfo(font).pixelSize() - 1; ink.height() > line && pixels > 1;
                 --pixels) {
                font.setPixelSize(pixels);
                fm = QFontMetrics(font);
                ink = fm.tightBoundingRect(text());
            }
            m_baseline = (line - ink.height()) / 2 - ink.top();
        }
        if (this->font() != font)
            setFont(font);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (m_baseline < 0) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const int x = (width() - fontMetrics().horizontalAdvance(text())) / 2;
        painter.drawText(QPoint(x, m_baseline), text());
    }

private:
    // Where the caption's baseline is drawn, or -1 where the label centres it.
    int m_baseline = -1;
};

void setCaptionColor(QLabel* label, const QColor& text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace

Spanner::Spanner(QWidget* parent) : QWidget(parent) {
    m_label = new CaptionBand(QStringLiteral("Label1"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAutoFillBackground(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(false);
    m_label->setFont(captionFont(captionLinePixels(m_label)));
    setCaptionColor(m_label, Qt::black);
}

QString Spanner::Caption() const {
    return m_label->text();
}

void Spanner::setMarginTop(float value) { setLength(m_params.marginTop, value); }
void Spanner::setMarginBottom(float value) { setLength(m_params.marginBottom, value); }
void Spanner::setMarginLeft(float value) { setLength(m_params.marginLeft, value); }
void Spanner::setMarginRight(float value) { setLength(m_params.marginRight, value); }
void Spanner::setMarginAll(float value) { setLength(m_params.marginAll, value); }
void Spanner::setInterX(float value) { setLength(m_params.interX, value); }
void Spanner::setInterY(float value) { setLength(m_params.interY, value); }

void Spanner::setLength(float& field, float value) {
    field = value;
    ReSpan();
}

void Spanner::setCount(qint16& field, int value, bool keepColumns) {
    if (value < 1)
        throw ControlError(kRefusedCount, kErrorSource, kRefusedCountText);
    if (value > std::numeric_limits<qint16>::max())
        throw ControlError(kCountTooLarge, kErrorSource, kCountTooLargeText);
    field = static_cast<qint16>(value);
    if (m_busy)
        return;
    m_params.keepColumns = keepColumns;
    ReSpan();
}

void Spanner::setRowCount(int value) {
    setCount(m_params.rowCount, value, false);
}
void Spanner::setColumnCount(int value) {
    setCount(m_params.columnCount, value, true);
}

void Spanner::setCaption(const QString& value) {
    // Upper case as the user's language writes it (Turkish "i" becomes "İ").
    m_label->setText(QLocale().toUpper(value));
    ReSpan();
}

void Spanner::setCaptionEnabled(bool value) {
    m_enabled = value;
    setCaptionColor(m_label, value ? QColor(Qt::black) : disabledCaptionColor());
}

QList<QWidget*> Spanner::arrangedChildren() const {
    QList<QWidget*> out;
    for (QObject* object : children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (w && w != m_label && !w->isWindow())
            out.append(w);
    }
    return out;
}

void Spanner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReSpan();
}

void Spanner::ReSpan() {
    if (m_busy)
        return;
    m_busy = true;

    if (m_label->text().isEmpty()) {
        m_label->resize(m_label->width(), 0);
        m_label->hide();
    } else {
        // One line of the caption in its font gives the band's height; the
        // label's own margins are not part of it.
        const int base = captionLinePixels(m_label);
        const QFont font = captionFont(base);
        const int line = std::max(base, QFontMetrics(font).height());
        m_label->setGeometry(0, 0, width(), line);
        static_cast<CaptionBand*>(m_label)->place(font, line);
        m_label->show();
    }
    m_bandH = pixelsToTwips(m_label->height());

    const QList<QWidget*> kids = arrangedChildren();
    QList<SpanChild> seen;
    seen.reserve(kids.size());
    for (QWidget* w : kids) {
        SpanChild item;
        item.tag = w->property("Tag").toString();
        bool ok = false;
        const QVariant rows = w->property("RowCount");
        if (rows.isValid()) {
            const int value = rows.toInt(&ok);
            if (ok)
                item.rowSpan = value;
        }
        const QVariant columns = w->property("ColumnCount");
        if (columns.isValid()) {
            const int value = columns.toInt(&ok);
            if (ok)
                item.columnSpan = value;
        }
        seen.append(item);
    }

    m_params.width = pixelsToTwips(width());
    m_params.height = pixelsToTwips(height());
    m_params.bandH = m_bandH;
    const SpanLayout layout = computeSpanLayout(m_params, seen);
    // A grown count is kept, through the setters' quiet path while busy.
    m_params.rowCount = layout.rowCount;
    m_params.columnCount = layout.columnCount;

    for (qsizetype i = 0; i < kids.size(); ++i) {
        if (layout.cells.at(i))
            kids.at(i)->setGeometry(twipsToPixels(*layout.cells.at(i)));
    }
    update();
    m_busy = false;
}

void Spanner::readProperties(const PropertyBag& bag) {
    m_busy = true;
    // Each key on its own: an unreadable or refused value is skipped.
    auto number = [&](const char* key, auto apply) {
        bool ok = false;
        const float value = bag.read(QLatin1String(key), 0.0f).toFloat(&ok);
        if (ok)
            apply(value);
    };
    auto count = [&](const char* key, void (Spanner::*setter)(int)) {
        // A fractional count is rounded as every number read from a text or
        // a store is: to the nearest integer, halves to even.
        bool ok = false;
        const double value = bag.read(QLatin1String(key), 1).toDouble(&ok);
        const std::optional<qint32> rounded = ok ? roundToInt32(value) : std::nullopt;
        if (!rounded)
            return;
        try {
            (this->*setter)(*rounded);
        } catch (const ControlError&) {
        }
    };
    number("MarginTop", [this](float v) { setMarginTop(v); });
    number("MarginLeft", [this](float v) { setMarginLeft(v); });
    number("MarginRight", [this](float v) { setMarginRight(v); });
    number("MarginBottom", [this](float v) { setMarginBottom(v); });
    number("MarginAll", [this](float v) { setMarginAll(v); });
    count("ColumnCount", &Spanner::setColumnCount);
    count("RowCount", &Spanner::setRowCount);
    number("InterX", [this](float v) { setInterX(v); });
    number("InterY", [this](float v) { setInterY(v); });
    const QVariant caption = bag.read(QStringLiteral("Caption"), QString());
    if (caption.canConvert<QString>())
        setCaption(caption.toString());
    const QVariant enabled = bag.read(QStringLiteral("Enabled"), true);
    if (enabled.canConvert<bool>())
        setCaptionEnabled(enabled.toBool());
    m_busy = false;
    ReSpan();
}

void Spanner::writeProperties(PropertyBag& bag) const {
    bag.write(QStringLiteral("MarginTop"), m_params.marginTop, 0.0f);
    bag.write(QStringLiteral("MarginBottom"), m_params.marginBottom, 0.0f);
    bag.write(QStringLiteral("MarginLeft"), m_params.marginLeft, 0.0f);
    bag.write(QStringLiteral("MarginRight"), m_params.marginRight, 0.0f);
    bag.write(QStringLiteral("MarginAll"), m_params.marginAll, 0.0f);
    bag.write(QStringLiteral("RowCount"), m_params.rowCount, qint16(1));
    bag.write(QStringLiteral("ColumnCount"), m_params.columnCount, qint16(1));
    bag.write(QStringLiteral("InterX"), m_params.interX, 0.0f);
    bag.write(QStringLiteral("InterY"), m_params.interY, 0.0f);
    bag.write(QStringLiteral("Caption"), Caption(), QString());
    bag.write(QStringLiteral("Enabled"), m_enabled, true);
}

} // namespace calvex
