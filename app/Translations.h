#pragma once

#include <QLocale>
#include <QStringList>

namespace calvex {

// Loads Calvex's own translation and Qt's (its buttons and dialogs) for the
// first of the locale's languages that Calvex ships, replacing any loaded
// before; English, the language of the source texts, loads none. True when a
// translation of Calvex was loaded.
bool installTranslations(const QLocale& locale);

// The languages Calvex ships a translation for ("de", "fr").
QStringList shippedLanguages();

} // namespace calvex
