#include "tests/support/TestSupport.h"

#include "app/ReadableColours.h"
#include "controls/spanner/Spanner.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace calvex;
using namespace Qt::StringLiterals;
using namespace calvex::test;

// What the window draws, read from its pixels under each style Debian ships
// for Qt 6 and in each mode: the boxes, the journal list and the caption
// bands in their own colours, and every other text at 4.5:1 or better against
// what is drawn behind it. A style may draw a control from colours of its own
// whatever the palette says, so nothing here reads a palette.

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb c) {
    auto channel = [](int v8) {
        const double v = v8 / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString rgb(QRgb c) {
    return QStringLiteral("RGB(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

QRgb dominant(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return best;
}

// A text as drawn: its strongest pixel and what is drawn behind that pixel.
struct Ink {
    QRgb text = 0;
    QRgb behind = 0;
    int pixels = 0; // how many pixels the text changes
    double ratio() const { return contrast(text, behind); }
};

// The text is what differs between the control drawn with it and without it.
Ink inkBetween(const QImage& with, const QImage& without) {
    Ink ink;
    double best = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y) | 0xff000000u, b = without.pixel(x, y) | 0xff000000u;
            if (a == b)
                continue;
            ++ink.pixels;
            if (const double r = contrast(a, b); r > best)
                best = r, ink.text = a, ink.behind = b;
        }
    }
    return ink;
}

// A list line, which cannot be drawn without its text: what is drawn behind
// it is its most common colour, its text the colour that stands out most.
Ink inkOnLine(const QImage& line) {
    Ink ink;
    ink.behind = dominant(line);
    double best = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            const QRgb a = line.pixel(x, y) | 0xff000000u;
            if (a == ink.behind)
                continue;
            ++ink.pixels;
            if (const double r = contrast(a, ink.behind); r > best)
                best = r, ink.text = a;
        }
    }
    return ink;
}

const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kCaptionGreyed = qRgb(190, 190, 190);

// The style a row asks for, and the palette it is shown with: the one the
// style starts with, or a dark desktop's under Fusion.
struct Look {
    QString style; // empty: the platform's default
    bool darkDesktop = false;
};

QPalette darkDesktopPalette() {
    QPalette p;
    const QColor window(45, 45, 45), base(30, 30, 30), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

    QString m_defaultStyle;
    QString m_shownLook; // the look the window below was opened under
    std::unique_ptr<Fixture> m_fx;
    std::unique_ptr<QWidget> m_otherWindow; // the one with the focus meanwhile

    // The window under a look, with files, a preview whose list warns of a
    // conflict (and so shows a note), a selected worklist line and a journal
    // on show in the journal list.
    CalvexMain& windowUnder(const Look& look, bool focused) {
        const QString key =
            QStringLiteral("%1/%2/%3").arg(look.style).arg(look.darkDesktop).arg(focused);
        if (m_fx && m_shownLook == key)
            return *m_fx->window;
        m_fx.reset();
        m_otherWindow.reset();
        // The palette a style starts with, as at a program's start.
        QApplication::setPalette(QPalette());
        QApplication::setStyle(
            QStyleFactory::create(look.style.isEmpty() ? m_defaultStyle : look.style));
        if (look.darkDesktop)
            QApplication::setPalette(darkDesktopPalette());
        m_fx = std::make_unique<Fixture>();
        QFile journal(m_fx->platform.folder + u"Log 2026.01.02 - 03.04.05.txt"_s);
        journal.open(QIODevice::WriteOnly);
        journal.write("-1\r\n");
        journal.close();
        CalvexMain& w = m_fx->open();
        w.show();
        QTest::qWaitForWindowExposed(&w);
        m_fx->drop(
            {m_fx->makeFile(u"a.txt"_s), m_fx->makeFile(u"b.txt"_s), m_fx->makeFile(u"c.txt"_s)});
        w.TxFrom->setText(u"a"_s);
        w.TxTo->setText(u"b"_s);
        w.DoPreview_Click();
        w.ComboRestore->setCurrentIndex(0); // shown, not chosen: nothing is loaded
        w.ListIn->setCurrentIndex(w.ListIn->model()->index(1, 0));
        if (focused) {
            w.activateWindow();
            QTest::qWaitForWindowActive(&w);
        } else {
            m_otherWindow = std::make_unique<QWidget>();
            m_otherWindow->show();
            m_otherWindow->activateWindow();
            QTest::qWaitForWindowActive(m_otherWindow.get());
        }
        m_shownLook = key;
        return w;
    }

    static QImage part(CalvexMain& w, QWidget* control, QRect area = {}) {
        if (area.isNull())
            area = control->rect();
        return w.grab().copy(QRect(control->mapTo(&w, area.topLeft()), area.size())).toImage();
    }

    // The control drawn with its text and without it; the text is taken away
    // and put back without any handler hearing of it.
    static Ink textOf(CalvexMain& w, QWidget* control) {
        const QImage with = part(w, control);
        const QSignalBlocker quiet(control);
        std::function<void()> putBack;
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            const QString text = box->text();
            box->setText({});
            putBack = [box, text] { box->setText(text); };
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            const QString text = label->text();
            label->setText({});
            putBack = [label, text] { label->setText(text); };
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QString text = button->text();
            button->setText({});
            putBack = [button, text] { button->setText(text); };
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const int index = combo->currentIndex();
            combo->setCurrentIndex(-1);
            putBack = [combo, index] { combo->setCurrentIndex(index); };
        }
        const QImage without = part(w, control);
        putBack();
        return inkBetween(with, without);
    }

    static QString said(const Ink& ink) {
        return QStringLiteral("%1 on %2: %3:1 (%4 pixels of text)")
            .arg(rgb(ink.text), rgb(ink.behind))
            .arg(ink.ratio(), 0, 'f', 2)
            .arg(ink.pixels);
    }

private slots:
    void initTestCase() { m_defaultStyle = QApplication::style()->name(); }
    void cleanupTestCase() {
        m_fx.reset();
        m_otherWindow.reset();
        QApplication::setPalette(QPalette());
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
    }

    void screenShowsItsColours_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("control");

        const QList<std::pair<QString, Look>> looks = {
            {u"default"_s, {}},
            {u"Fusion"_s, {u"Fusion"_s}},
            {u"Fusion on a dark desktop"_s, {u"Fusion"_s, true}},
            {u"Windows"_s, {u"Windows"_s}},
            {u"Adwaita"_s, {u"Adwaita"_s}},
            {u"Adwaita-Dark"_s, {u"Adwaita-Dark"_s}},
            {u"Adwaita-HighContrast"_s, {u"Adwaita-HighContrast"_s}},
            {u"Adwaita-HighContrastInverse"_s, {u"Adwaita-HighContrastInverse"_s}},
        };
        // The labels that have a caption in each mode.
        const QHash<QString, QStringList> labels = {
            {u"Replace"_s, {u"LabSearch"_s, u"LabReplace"_s}},
            {u"Recreate"_s, {u"LabReplace"_s, u"LabOffset"_s, u"LabZeros"_s}},
            {u"Restore"_s, {u"LabRestore"_s}},
        };
        QStringList controls = {
            u"TxFrom"_s,     u"TxTo"_s,         u"TxOffset"_s,   u"TxZeros"_s,  u"ComboRestore"_s,
            u"OptReplace"_s, u"OptReprocess"_s, u"OptRestore"_s, u"CkNumNam"_s, u"CkAppend"_s,
            u"CkReverse"_s,  u"DoRename"_s,     u"DoPreview"_s};
        for (int i = 0; i < 5; ++i)
            controls << QStringLiteral("DataOrd%1").arg(i);
        controls << u"SpanListIn"_s << u"SpanListOut"_s << u"SpanControls"_s << u"SpanMode"_s
                 << u"SpanOption"_s << u"SpanOrder"_s << u"SpanAction"_s;
        controls << u"ListIn line"_s << u"ListIn selected line"_s << u"ListOut line"_s
                 << u"ListOut warned line"_s << u"ListOut note"_s;

        // The window with the focus, and in the background (where some
        // styles dim its texts).
        for (const auto& [name, look] : looks) {
            for (const bool focused : {true, false}) {
                for (const QString mode : {u"Replace"_s, u"Recreate"_s, u"Restore"_s}) {
                    for (const QString& control : labels.value(mode) + controls)
                        QTest::addRow("%s, %s, %s, %s", qPrintable(name),
                                      focused ? "focused" : "in the background", qPrintable(mode),
                                      qPrintable(control))
                            << look.style << look.darkDesktop << focused << mode << control;
                }
            }
        }
    }

    void screenShowsItsColours() {
        QFETCH(QString, style);
        QFETCH(bool, darkDesktop);
        QFETCH(bool, focused);
        QFETCH(QString, mode);
        QFETCH(QString, control);
        if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            QSKIP(qPrintable(QStringLiteral("the %1 style is not installed (Debian: %2)")
                                 .arg(style, style.startsWith(u"Adwaita"_s) ? u"adwaita-qt6"_s
                                                                            : u"qt6-base"_s)));

        CalvexMain& w = windowUnder({style, darkDesktop}, focused);
        QPushButton* modeButton = mode == u"Replace"_s    ? w.OptReplace
                                  : mode == u"Recreate"_s ? w.OptReprocess
                                                          : w.OptRestore;
        if (!modeButton->isChecked())
            modeButton->click();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();

        // A box or the journal list: white when in use, grey when not, and
        // its text reads on that.
        auto* box = w.findChild<QWidget*>(control);
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box)) {
            const QRgb wanted = box->isEnabled() ? kWhite : kGrey;
            const Ink ink = textOf(w, box);
            QVERIFY2(ink.pixels > 0, "no text drawn");
            const QRgb drawn = dominant(part(w, box));
            QVERIFY2(drawn == wanted,
                     qPrintable(QStringLiteral("drawn %1, not %2").arg(rgb(drawn), rgb(wanted))));
            QVERIFY2(ink.ratio() >= 4.5, qPrintable(said(ink)));
            return;
        }

        // A caption band: grey, its text black, or greyed when its panel is off.
        if (auto* panel = qobject_cast<Spanner*>(box)) {
            auto* band = panel->findChild<QLabel*>(u"Label1"_s);
            QVERIFY(band && band->isVisible());
            const QRgb wanted = panel->property("Enabled").toBool() ? kBlack : kCaptionGreyed;
            const Ink ink = textOf(w, band);
            QVERIFY2(ink.pixels > 0, "no caption drawn");
            QVERIFY2(ink.behind == kGrey && ink.text == wanted,
                     qPrintable(said(ink) +
                                QStringLiteral(", not %1 on %2").arg(rgb(wanted), rgb(kGrey))));
            return;
        }

        // A list line, plain, selected or warned of, and the note under a list.
        if (control.contains(u' ')) {
            LineList* list = control.startsWith(u"ListIn"_s) ? w.ListIn : w.ListOut;
            Ink ink;
            if (control.endsWith(u"note"_s)) {
                auto* note = list->findChild<QLabel*>(u"Note"_s);
                QVERIFY2(note && note->isVisible(), "no note under the list");
                ink = textOf(w, note);
            } else {
                const QAbstractItemModel* lines = list->model();
                int row = -1;
                for (int r = 0; r < lines->rowCount() && row < 0; ++r) {
                    const QModelIndex at = lines->index(r, 0);
                    const bool selected = list->selectionModel()->isSelected(at);
                    const bool warned = !at.data(Qt::ToolTipRole).toString().isEmpty();
                    if (selected == control.endsWith(u"selected line"_s) &&
                        warned == control.endsWith(u"warned line"_s))
                        row = r;
                }
                QVERIFY2(row >= 0, "no such line in the list");
                const QRect line = list->visualRect(lines->index(row, 0));
                ink = inkOnLine(
                    part(w, list->viewport(), line.intersected(list->viewport()->rect())));
            }
            QVERIFY2(ink.pixels > 0, "no text drawn");
            QVERIFY2(ink.ratio() >= 4.5, qPrintable(said(ink)));
            return;
        }

        // Any other text: a label or a button, enabled or not.
        QVERIFY2(box, "no such control");
        const Ink ink = textOf(w, box);
        QVERIFY2(ink.pixels > 0, "no text drawn");
        QVERIFY2(ink.ratio() >= 4.5, qPrintable(said(ink)));
    }

    // A style chosen while the window is open is drawn as readably as one it
    // opened under.
    void styleChangedWhileOpen() {
        if (!QStyleFactory::keys().contains(u"Adwaita-Dark"_s, Qt::CaseInsensitive))
            QSKIP("the Adwaita-Dark style is not installed (Debian: adwaita-qt6)");
        CalvexMain& w = windowUnder({u"Fusion"_s}, true);
        w.OptReplace->click();
        QApplication::setStyle(QStyleFactory::create(u"Adwaita-Dark"_s));
        m_shownLook.clear();
        const Ink disabled = textOf(w, w.CkNumNam);
        QVERIFY2(disabled.ratio() >= 4.5, qPrintable(said(disabled)));
        QCOMPARE(luminance(disabled.behind) < 0.1, true); // drawn dark indeed
        const Ink box = textOf(w, w.TxOffset);
        QCOMPARE(dominant(part(w, w.TxOffset)), kGrey);
        QVERIFY2(box.ratio() >= 4.5, qPrintable(said(box)));
    }

    // The palette's colours that read already are kept; one that does not
    // moves only as far as it must, a dimmed text staying dimmer than the
    // active one.
    void readablePaletteMovesOnlyWhatMust_data() {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("activeText");
        QTest::addColumn<QColor>("disabledText");
        QTest::addColumn<bool>("kept");
        QTest::newRow("light, reads")
            << QColor(239, 239, 239) << QColor(Qt::black) << QColor(80, 80, 80) << true;
        QTest::newRow("light, faint")
            << QColor(239, 239, 239) << QColor(Qt::black) << QColor(190, 190, 190) << false;
        QTest::newRow("dark, reads")
            << QColor(45, 45, 45) << QColor(230, 230, 230) << QColor(200, 200, 200) << true;
        QTest::newRow("dark, faint")
            << QColor(45, 45, 45) << QColor(230, 230, 230) << QColor(120, 120, 120) << false;
    }

    void readablePaletteMovesOnlyWhatMust() {
        QFETCH(QColor, ground);
        QFETCH(QColor, activeText);
        QFETCH(QColor, disabledText);
        QFETCH(bool, kept);
        QPalette p;
        for (const auto role : {QPalette::Window, QPalette::Base})
            p.setColor(role, ground);
        for (const auto role : {QPalette::WindowText, QPalette::Text}) {
            p.setColor(role, activeText);
            p.setColor(QPalette::Disabled, role, disabledText);
        }
        const QPalette r = readablePalette(p);
        for (const auto role : {QPalette::WindowText, QPalette::Text}) {
            const QColor got = r.color(QPalette::Disabled, role);
            QCOMPARE(got == disabledText, kept);
            QVERIFY(contrastRatio(got, ground) >= 4.5);
            QVERIFY(contrastRatio(got, ground) < contrastRatio(activeText, ground));
            QCOMPARE(r.color(QPalette::Active, role), activeText);
        }
    }
};

QTEST_MAIN(ThemeTest)
#include "test_theme.moc"
