#include "app/ReadableColours.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace calvex {

double relativeLuminance(const QColor& colour) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb(), b = to.toRgb();
    auto mix = [share](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

bool readsOn(const QColor& text, std::initializer_list<QColor> grounds) {
    return std::ranges::all_of(grounds, [&text](const QColor& ground) {
        return contrastRatio(text, ground) >= kReadableContrast;
    });
}

// The colour nearest `colour` on the way to `towards` that reads at
// kReadableContrast on each ground; `towards` itself if none on the way does.
QColor readableOn(const QColor& colour, const QColor& towards,
                  std::initializer_list<QColor> grounds) {
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor c = mixed(colour, towards, double(step) / kSteps);
        if (readsOn(c, grounds))
            return c;
    }
    return towards;
}

// Black or white, whichever reads better on `ground`.
QColor extremeOn(const QColor& ground) {
    return contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

} // namespace

QPalette readablePalette(const QPalette& palette) {
    QPalette p = palette;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> texts[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& [textRole, groundRole] : texts) {
            const QColor text = p.color(group, textRole), ground = p.color(group, groundRole);
            const QColor active = p.color(QPalette::Active, textRole);
            // A button pressed in (a checked one) is shaded towards its text.
            const QColor pressed =
                textRole == QPalette::ButtonText ? mixed(ground, active, kPressedShade) : ground;
            if (readsOn(text, {ground, pressed}))
                continue;
            // Towards the active text first, which keeps its hue; then on to
            // black or white where even that reads too faintly.
            QColor fixed = readableOn(text, active, {ground, pressed});
            if (!readsOn(fixed, {ground, pressed}))
                fixed = readableOn(fixed, extremeOn(ground), {ground, pressed});
            p.setColor(group, textRole, fixed);
        }
        const QColor text = p.color(group, QPalette::HighlightedText);
        const QColor selection = p.color(group, QPalette::Highlight);
        if (!readsOn(text, {selection}))
            p.setColor(group, QPalette::Highlight, readableOn(selection, extremeOn(text), {text}));
    }
    return p;
}

} // namespace calvex
