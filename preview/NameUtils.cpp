/*
 * Builds and compares name texts for previews: padded numbers, names with forbidden characters
 * replaced, base names split from extensions, and a check that a folder and a name spell a path.
 * Case-blind matching rests on LocaleCasing, which maps each UTF-16 unit or surrogate pair to
 * exactly as many units. It reads ASCII from a table filled at construction and caches other
 * characters in m_known. CaseBlindFind upper-cases the find text once, upper-cases each name into
 * a buffer kept between calls, and searches there, so a found position is also a position in the
 * original name.
 */
#include "preview/NameUtils.h"

#include <QCoreApplication>

#include "platform/Outcome.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>

namespace calvex {

namespace {

// The position of the last c in text, -1 where there is none. Names are
// short and the parts wanted are at their ends: a plain walk back is quickest.
qsizetype lastIndexOfUnit(QStringView text, char16_t c) {
    const char16_t* units = text.utf16();
    for (qsizetype k = text.size() - 1; k >= 0; --k)
        if (units[k] == c)
            return k;
    return -1;
}

} // namespace

QString padNumber(qint32 number, qint32 fill, qint32 width) {
    QString text;
    padNumberInto(text, number, fill, width);
    return text;
}

void padNumberInto(QString& text, qint32 number, qint32 fill, qint32 width) {
    // The digits, the sign before them, written from the end.
    char16_t digits[12];
    // The digits are written from the end of the buffer. Twelve units hold the ten digits of a
    // 32-bit magnitude plus a sign.
    qsizetype start = std::size(digits);
    // Negating in unsigned arithmetic keeps the most negative qint32 from overflowing: -2147483648
    // gives the magnitude 2147483648.
    quint32 magnitude = number < 0 ? 0u - quint32(number) : quint32(number);
    do {
        digits[--start] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const qsizetype d = qsizetype(std::size(digits)) - start;
    if (number < 0)
        digits[--start] = u'-';
    const qsizetype written = qsizetype(std::size(digits)) - start;
    // Digits already wider than width are written unpadded, so the kMaxPadWidth check below is
    // reached only when padding is needed.
    if (d > width) {
        text.resize(written);
        std::copy(digits + start, std::end(digits), text.data());
        return;
    }
    if (width > kMaxPadWidth)
        throw FailureError(
            Failure{ERANGE, QCoreApplication::translate("calvex::NameUtils",
                                                        "The number of digits %1 is too large "
                                                        "(at most %2)")
                                .arg(width)
                                .arg(kMaxPadWidth)});
    // Width counts digits, not the sign: -45 with width 3 and fill '0' gives "0-45".
    const qsizetype pad = width - d;
    text.resize(pad + written);
    QChar* out = text.data();
    std::fill(out, out + pad, QChar(static_cast<char16_t>(fill)));
    std::copy(digits + start, std::end(digits), out + pad);
}

QString cleanName(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case u'\\':
        case u'/':
        case u'|':
        case u':':
        case u'?':
        case u'*':
        case u'<':
        case u'>':
        case u'"':
            c = u'_';
            break;
        default:
            break;
        }
    }
    return result;
}

void splitExtension(const QString& name, QString& base, QString& extension) {
    QStringView b, e;
    splitExtension(QStringView(name), b, e);
    if (name.isEmpty())
        return;
    // A base that is the whole name reuses name's string rather than building a copy.
    base = b.size() == name.size() ? name : b.toString();
    extension = e.toString();
}

void splitExtension(QStringView name, QStringView& base, QStringView& extension) {
    if (name.isEmpty())
        return;
    // The last dot splits, so "photo.2005.jpg" gives ".jpg". A leading dot, as in ".bashrc", gives
    // an empty base and the whole name as the extension.
    const qsizetype dot = lastIndexOfUnit(name, u'.');
    if (dot < 0) {
        base = name;
        extension = {};
    } else {
        base = name.first(dot);
        extension = name.sliced(dot);
    }
}

bool spellsPath(QStringView path, QStringView folder, QStringView name) {
    if (path.isEmpty())
        return true; // a split leaves an empty path's parts alone
    // The last "/" of the path ends the folder; the name holds none.
    if (folder.size() + name.size() != path.size() ||
        (!folder.isEmpty() && folder.back() != u'/') || lastIndexOfUnit(name, u'/') >= 0)
        return false;
    // With the sizes already matching, folder must be path's prefix and name the rest. "/a/b.txt"
    // with "/a/" and "b.txt" gives true, while the folder "/a" fails on its last unit.
    const char16_t* units = path.utf16();
    return std::equal(name.utf16(), name.utf16() + name.size(), units + folder.size()) &&
           std::equal(folder.utf16(), folder.utf16() + folder.size(), units);
}

LocaleCasing::LocaleCasing(const QLocale& locale) : m_locale(locale) {
    // The table is filled through upperOf, so ASCII letters follow the same locale rules as the
    // rest.
    for (char16_t c = 0; c < 128; ++c)
        m_ascii[c] = char16_t(upperOf(c));
}

char32_t LocaleCasing::upperOf(char32_t c) const {
    if (const auto known = m_known.constFind(c); known != m_known.cend())
        return *known;
    const QString one = QString::fromUcs4(&c, 1);
    const QString up = m_locale.toUpper(one);
    char32_t result = c;
    // The locale's result is kept only when it has the input's UTF-16 length and, for a pair, is
    // itself a pair. Otherwise c maps to itself: "ß" upper-cases to "SS", two units against one,
    // so it stays.
    if (up.size() == one.size() && (one.size() == 1 || up.at(0).isHighSurrogate()))
        result = up.size() == 1 ? char32_t(up.at(0).unicode())
                                : QChar::surrogateToUcs4(up.at(0), up.at(1));
    // Every answer, unchanged ones included, is cached so the locale is asked once per character.
    m_known.insert(c, result);
    return result;
}

void LocaleCasing::upperInto(QStringView text, QChar* out) const {
    const qsizetype n = text.size();
    const QChar* in = text.data();
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = in[k].unicode();
        if (c < 0x80) {
            out[k] = QChar(m_ascii[c]);
        } else if (QChar::isHighSurrogate(c) && k + 1 < n && in[k + 1].isLowSurrogate()) {
            const char32_t up = upperOf(QChar::surrogateToUcs4(c, in[k + 1].unicode()));
            out[k] = QChar(QChar::highSurrogate(up));
            out[k + 1] = QChar(QChar::lowSurrogate(up));
            ++k;
        } else if (QChar::isSurrogate(c)) {
            out[k] = in[k]; // a lone half of a pair is no letter
        } else {
            // For a single-unit character upperOf returns only single-unit results, so this
            // narrowing loses nothing.
            out[k] = QChar(char16_t(upperOf(c)));
        }
    }
}

QString LocaleCasing::upper(QStringView text) const {
    // Left uninitialized because upperInto writes every unit.
    QString result(text.size(), Qt::Uninitialized);
    upperInto(text, result.data());
    return result;
}

QString upperOneForOne(QStringView text, const QLocale& locale) {
    // A fresh LocaleCasing lasts one call, so its cache is rebuilt every time. Matching many texts
    // calls for CaseBlindFind.
    return LocaleCasing(locale).upper(text);
}

qsizetype indexIgnoringCase(QStringView name, QStringView find, const QLocale& locale) {
    return CaseBlindFind(find, locale).in(name);
}

CaseBlindFind::CaseBlindFind(QStringView find, const QLocale& locale)
    : m_casing(locale), m_findUpper(m_casing.upper(find)) {}

qsizetype CaseBlindFind::in(QStringView name) {
    // An empty find text is found at 0 without upper-casing the name.
    if (m_findUpper.isEmpty())
        return 0;
    // The buffer is sized to each name and kept between calls, so positions found in it are
    // positions in name.
    m_upperName.resize(name.size());
    m_casing.upperInto(name, m_upperName.data());
    return QStringView(m_upperName).indexOf(m_findUpper);
}

} // namespace calvex
