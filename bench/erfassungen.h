#pragma once
// Activity records for the document benchmarks, in two kinds:
// - LangeTexte: every description field a text of two lines with a quote and
//   ";", every catalogue item and user-defined feature answered, rated and
//   remarked;
// - Alltag: as users fill them in: short values in most fields, the tags in the
//   order in which the pages store them, most questions answered "nein",
//   about a third of the detail features of an applying question ticked, few
//   remarks.
// The values vary with the activity's number, the tags they stand under do not.

#include "data/formtexte.h"
#include "data/taetigkeitsprofil.h"

#include <QStringList>

struct Erfassungsart {
    Taetigkeitsprofil (*erfassen)(int i);
    QStringList merkmale;  // the user-defined features of every such activity
};
extern const Erfassungsart LangeTexte;
extern const Erfassungsart Alltag;

Taetigkeitsliste Erfassungen(const Erfassungsart& art, int anzahl);

// Captions of the description form and lists of three entries for its choices.
Formtexte Beschreibungstexte();
