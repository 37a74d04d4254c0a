/*
 * Loads the program's own translation from the built-in folder and Qt's base translation for the
 * language actually found, keeping each installed translator in a function-local static so the
 * next call can remove and free it first. It also lists the shipped languages by reading the
 * translation file names there.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace calvex {

namespace {

// The translations are built into the program (see app/CMakeLists.txt).
const QString kOwnFolder = QStringLiteral(":/i18n");

// Holds the installed translator alive, since the application keeps only its pointer.
std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

void drop(std::unique_ptr<QTranslator>& t) {
    if (t) {
        QCoreApplication::removeTranslator(t.get());
        t.reset();
    }
}

} // namespace

QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kOwnFolder).entryList({QStringLiteral("calvex_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(7, file.size() - 10);
    return languages;
}

bool installTranslations(const QLocale& locale) {
    // Dropped first, so an English or unmatched locale leaves no earlier translation installed.
    drop(ownTranslator());
    drop(qtTranslator());
    auto own = std::make_unique<QTranslator>();
    // English is the language of the source texts: a user who lists it before
    // a shipped language gets no translation.
    for (const QString& language : locale.uiLanguages()) {
        if (language.startsWith(QLatin1String("en")))
            return false;
        if (own->load(QLocale(language), QStringLiteral("calvex"), QStringLiteral("_"), kOwnFolder))
            break;
    }
    if (own->isEmpty())
        return false;
    QCoreApplication::installTranslator(own.get());
    auto qt = std::make_unique<QTranslator>();
    // Qt's texts follow the language that loaded, not the first one the locale lists.
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    ownTranslator() = std::move(own);
    return true;
}

} // namespace calvex
