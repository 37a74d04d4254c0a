#pragma once

#include "controls/PropertyBag.h"
#include "controls/spanner/SpanGeometry.h"

#include <QWidget>

#include <cerrno>

class QLabel;

namespace calvex {

// A captioned grid panel. Each widget placed directly inside it names its
// cell in the dynamic property "Tag" (cells counted along the rows from 0) and
// may cover several cells through its own RowCount and ColumnCount
// properties. Lengths are twips; the caption band is the label Label1.
class Spanner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float MarginTop READ MarginTop WRITE setMarginTop)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(float MarginBottom READ MarginBottom WRITE setMarginBottom)
    Q_PROPERTY(float MarginLeft READ MarginLeft WRITE setMarginLeft)
    Q_PROPERTY(float MarginRight READ MarginRight WRITE setMarginRight)
    Q_PROPERTY(float MarginAll READ MarginAll WRITE setMarginAll)
    Q_PROPERTY(float InterX READ InterX WRITE setInterX)
    Q_PROPERTY(float InterY READ InterY WRITE setInterY)
    // Set as int, so that a count beyond 16 bits is refused rather than cut.
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int ColumnCount READ ColumnCount WRITE setColumnCount)
    // Only the caption's colour: unlike QWidget's "enabled" it leaves the
    // children alone.
    Q_PROPERTY(bool Enabled READ captionEnabled WRITE setCaptionEnabled)
    Q_PROPERTY(bool KeepColumns READ KeepColumns)

public:
    static constexpr int kRefusedCount = 1001;
    static constexpr int kCountTooLarge = ERANGE; // as for other numbers out of range
    static const QString kErrorSource;
    static const QString kRefusedCountText;
    static const QString kCountTooLargeText;

    explicit Spanner(QWidget* parent = nullptr);

    float MarginTop() const { return m_params.marginTop; }
    float MarginBottom() const { return m_params.marginBottom; }
    float MarginLeft() const { return m_params.marginLeft; }
    float MarginRight() const { return m_params.marginRight; }
    float MarginAll() const { return m_params.marginAll; }
    float InterX() const { return m_params.interX; }
    float InterY() const { return m_params.interY; }
    qint16 RowCount() const { return m_params.rowCount; }
    qint16 ColumnCount() const { return m_params.columnCount; }
    bool KeepColumns() const { return m_params.keepColumns; }
    QString Caption() const;
    bool captionEnabled() const { return m_enabled; }

    void setMarginTop(float value);
    void setMarginBottom(float value);
    void setMarginLeft(float value);
    void setMarginRight(float value);
    void setMarginAll(float value);
    void setInterX(float value);
    void setInterY(float value);
    // Both throw ControlError for a count below 1 or beyond 16 bits and then
    // change nothing.
    void setRowCount(int value);
    void setColumnCount(int value);
    void setCaption(const QString& value);
    void setCaptionEnabled(bool value);

    // The layout pass; returns at once when a pass or a load is under way.
    void ReSpan();

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    QLabel* captionLabel() const { return m_label; }
    // The band height used by the last pass, in twips.
    float bandHeight() const { return m_bandH; }
    // The widgets this panel arranges, in Qt's child order.
    QList<QWidget*> arrangedChildren() const;

    static QColor disabledCaptionColor() { return QColor(190, 190, 190); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCount(qint16& field, int value, bool keepColumns);
    void setLength(float& field, float value);

    // The panel's own settings, in the form the layout pass takes them; the
    // size and band height are filled in by each pass.
    SpanParams m_params;
    bool m_busy = false;
    bool m_enabled = true;
    float m_bandH = 0;
    QLabel* m_label = nullptr;
};

} // namespace calvex
