#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace calvex {

// Widest number text padNumber builds; no file name can hold more.
inline constexpr int kMaxPadWidth = 4096;

// The decimal text of number, preceded by fill characters up to width.
// Throws FailureError when width is beyond kMaxPadWidth.
QString padNumber(qint32 number, qint32 fill, qint32 width);
// padNumber(number, fill, width) written into text, in the room text already
// has where it can; text is left as it was when padNumber would throw.
void padNumberInto(QString& text, qint32 number, qint32 fill, qint32 width);

// Replaces each of \ / | : ? * < > and the double quote with "_".
QString cleanName(const QString& text);

// "photo.2005.jpg" -> "photo.2005" and ".jpg". An empty name leaves both untouched.
void splitExtension(const QString& name, QString& base, QString& extension);
// The same, as views into name.
void splitExtension(QStringView name, QStringView& base, QStringView& extension);

// True when Worklist::splitPath(path, folder, name) would leave both parts as
// they are.
bool spellsPath(QStringView path, QStringView folder, QStringView name);

// Letter case as the user's locale sees it, for matching that ignores case.
// Each character is upper-cased by the locale's own rules (in Turkish and
// Azerbaijani "i" becomes the dotted capital "İ", and the dotless "ı" the
// plain "I"), one character for one, so that a position in the upper-cased
// text is the same position in the text. A character whose upper case in the
// locale is not exactly one character of the same length in UTF-16 stays as it
// is: German "ß" (whose capital is "SS"), the ligature "ﬁ" ("FI"), "ᾳ" ("ΑΙ");
// so "ß" matches "ß" alone, never "ss" or "SS".
class LocaleCasing {
public:
    explicit LocaleCasing(const QLocale& locale);

    // The upper case of text, as long as text.
    QString upper(QStringView text) const;
    // The same, written into out, which has room for text.size() units.
    void upperInto(QStringView text, QChar* out) const;

private:
    char32_t upperOf(char32_t c) const;

    QLocale m_locale;
    char16_t m_ascii[128];
    mutable QHash<char32_t, char32_t> m_known; // the characters met beyond ASCII
};

// upper-casing under the given locale (the user's by default), one character
// for one: LocaleCasing::upper.
QString upperOneForOne(QStringView text, const QLocale& locale = QLocale());

// Position (from 0) of the first occurrence of find in name ignoring letter
// case as the locale does (the user's by default), -1 when there is none; an
// empty find text is found at 0.
qsizetype indexIgnoringCase(QStringView name, QStringView find, const QLocale& locale = QLocale());

// indexIgnoringCase for one find text in many names: the find text is
// upper-cased once, and each name into a buffer kept from one name to the
// next, so that matching allocates nothing per name.
class CaseBlindFind {
public:
    CaseBlindFind(QStringView find, const QLocale& locale);
    qsizetype in(QStringView name);

private:
    LocaleCasing m_casing;
    QString m_findUpper;
    QString m_upperName;
};

} // namespace calvex
