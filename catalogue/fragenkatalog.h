#pragma once
// The question catalogue: 42 entries of text lines, built once at start-up.
//   entry 0: step 1 (activity list), entry 1: step 2 (description),
//   question q of sections 1..4: entry q+1, q+12, q+20, q+31;
//   entry 41 (section 4, question 10) is the user-defined part.
// Line layout of an entry: 0 question, 1 definition, 2 number n of detail
// features ("1" without); detail form: 3 + 12*n lines, feature d from
// B = 12*(d-1)+3: question, short title, scale, 4 level texts, definition,
// more marker, delimitation note, remark hint, rating-hint marker; single
// form: 14 lines, the same roles from line 3 without the feature definition.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

using Fragenliste = QStringList;
using Fragenkatalog = std::array<Fragenliste, 42>;

// Number of questions shown for each flow step 1..7 (index 0 unused).
inline constexpr std::array<int, 8> FragenAnzahl{0, 1, 1, 11, 8, 11, 10, 1};

// Catalogue index of question `frage` (1-based) of flow step `ablaufschritt`
// (1..6); -1 for anything else.
int KatalogIndex(int ablaufschritt, int frage);

// Builds all 42 entries from the texts compiled into the program. Throws
// std::runtime_error when the texts are damaged (for example an unknown
// scale name), so a broken build never starts with a wrong catalogue.
Fragenkatalog FragenkatalogAufbauen();

// The entries of section `abschnitt` (1..4; section 4 without question 10)
// from the text of its JSON file, `quelle` naming the file in error messages.
// Throws std::runtime_error on damaged texts, as FragenkatalogAufbauen does.
QList<Fragenliste> AbschnittAufbauen(const QByteArray& json, int abschnitt,
                                     const QString& quelle);

// Entry 41 and its rebuilds from the user-defined features, kept here beside
// the start-up template so that all their line forms live in one place.
Fragenliste BenutzerteilVorlage();
// The form written when an activity is selected.
Fragenliste BenutzerteilNachAuswahl(const QStringList& merkmale);
// The form written after a change of the feature list.
Fragenliste BenutzerteilNachAenderung(const QStringList& merkmale);

// Intensity scales: the captions of the visible choices of a scale name
// ("Variante 1", "Variante 3" .. "Variante 8"); empty for an unknown name.
QStringList SkalaBeschriftungen(const QString& skalenname);
