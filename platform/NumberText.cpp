#include "platform/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace calvex {

double leadingNumber(const QString& text) {
    // Only the plain decimal form is taken: strtod alone would also read hex,
    // "inf" and "nan", which no user means by a first number or a cell.
    const QByteArray latin = text.toLatin1();
    const char* s = latin.constData();
    qsizetype i = 0;
    const qsizetype n = latin.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            while (j < n && s[j] >= '0' && s[j] <= '9')
                ++j;
            i = j;
        }
    }
    const std::string number(s + start, static_cast<size_t>(i - start));
    // Read in the C locale whatever the user's is: strtod alone takes "1.5"
    // for 1 under a locale whose decimal mark is a comma (de_DE, fr_FR).
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.c_str(), nullptr, c);
}

template <typename Int> static std::optional<Int> roundTo(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

std::optional<qint32> roundToInt32(double value) {
    return roundTo<qint32>(value);
}
std::optional<qint16> roundToInt16(double value) {
    return roundTo<qint16>(value);
}

int pluralForm(qint64 count) {
    if (count >= 0 && count <= std::numeric_limits<int>::max())
        return int(count);
    return int(1000000 + (count < 0 ? -count : count) % 1000000);
}

} // namespace calvex
