#pragma once
// The language the windows speak: the program's translations.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "game/scoring.h"

namespace quintok {

// The translation context of the texts that no window class owns: free
// functions, shared constants and the texts of the other layers.
inline constexpr const char* TextsContext = "quintok::Texts";

// A text of TextsContext in the language shown; English when none is loaded.
QString Translated(const char* source);
QString Translated(const QString& source);

// Installs the program's translation and the toolkit's own for the first of
// languages ("de-DE", "fr", as QLocale::uiLanguages gives them) that the
// program speaks, replacing any installed before. English, or no language
// the program has, installs none: the texts stay as written. The language
// installed ("de"), or the empty text for English. The translators belong
// to the application object, which must exist, and end with it.
QString UseLanguage(const QStringList& languages);

// A text of TextsContext in the desktop's language before the application
// object exists, when nothing can be installed yet.
QString TranslatedBeforeStart(const char* source);

// The languages the program has a translation for, besides English.
QStringList TranslatedLanguages();

// A category's name as the card and the category box show it.
QString CategoryCaption(Category category);

// The same text with case and accents set aside, as the category box
// compares what is typed with the names it offers: "Carre" finds "CARRÉ".
QString Folded(const QString& text);

}  // namespace quintok
