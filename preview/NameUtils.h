#pragma once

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

// "/home/a/x.txt" -> "/home/a/" and "x.txt". An empty path leaves both untouched;
// a part that already holds its text is left as it is.
void splitPath(const QString& path, QString& folder, QString& name);
// True when splitPath(path, folder, name) would leave both parts as they are.
bool spellsPath(QStringView path, QStringView folder, QStringView name);

// Upper-cases each character to exactly one character of the same length, so
// that a position in the result is the same position in the text.
QString upperOneForOne(QStringView text);

// Position (from 0) of the first occurrence of find in name ignoring letter
// case, -1 when there is none; an empty find text is found at 0.
qsizetype indexIgnoringCase(QStringView name, QStringView find);

// indexIgnoringCase for one find text in many names: the find text is
// upper-cased once, and each name into a buffer kept from one name to the
// next, so that matching allocates nothing per name.
class CaseBlindFind {
public:
    explicit CaseBlindFind(QStringView find);
    qsizetype in(QStringView name);

private:
    QString m_findUpper;
    QString m_upperName;
};

} // namespace calvex
