/*
 * Lists the translated captions that carry access keys. It turns each caption into its key, its
 * drawn form and its sentence form, and joins them into one translated list for the guide.
 * accessKeyList runs every caption through accessKey and plainCaption. plainCaption first removes
 * a bracketed key and then hands the rest to shownCaption.
 */
#include "app/AccessKeys.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace calvex {

QStringList accessKeyCaptions() {
    // QT_TRANSLATE_NOOP only marks these texts for extraction under the calvex::CalvexMain
    // context, and the loop below translates them at call time, so this context must match the one
    // the window's tr() uses.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "&Rename"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "&Preview"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "R&eplace"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Re&create"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Re&store"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "&Find"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Replace &with"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Co&mmon part"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "First &number"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Number of &digits"),
        QT_TRANSLATE_NOOP("calvex::CalvexMain", "Restore f&ile")};
    QStringList translated;
    for (const char* caption : captions)
        translated << QCoreApplication::translate("calvex::CalvexMain", caption);
    return translated;
}

QString shownCaption(const QString& caption) {
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    QString shown = caption;
    shown.replace(marker, QStringLiteral("\\1")); // "&&" shows one "&"
    return shown;
}

QString plainCaption(const QString& caption) {
    // Matches optional spaces, an ASCII or full-width opening bracket, "&", one letter other than
    // "&", and the closing bracket; "重命名(&R)" becomes "重命名" before the "&" markers are stripped.
    static const QRegularExpression bracketed(QStringLiteral("\\s*[(（]&[^&][)）]"));
    QString plain = caption;
    plain.remove(bracketed);
    return shownCaption(plain);
}

QKeySequence accessKey(const QString& caption) {
    return QKeySequence::mnemonic(caption);
}

QString accessKeyList() {
    QStringList entries;
    for (const QString& caption : accessKeyCaptions())
        entries << QCoreApplication::translate("calvex::HelpWindow", "%1 %2",
                                               "an access key, then what it reaches")
                       .arg(accessKey(caption).toString(QKeySequence::NativeText),
                            plainCaption(caption));
    return entries.join(
        QCoreApplication::translate("calvex::HelpWindow", ", ", "between two access keys"));
}

} // namespace calvex
