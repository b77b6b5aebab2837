#pragma once
// The data export: one CSV file with a header line and one line per activity
// of the data file, for spreadsheets and statistics programs. UTF-8 with byte
// order mark, every field in double quotes (but the index at the start of a
// line) and followed by ";", the last of a line too, lines ended by CR LF.
//
// Columns: the index and 36 description fields, then Kurzbewertung,
// Detailbewertung and Bemerkung of the 89 catalogue items (group headings
// without Detailbewertung), then the user-defined features. Those last
// columns follow catalogue entry 41, i.e. the features of the activity
// selected when the export runs, and are the same for every line.

#include "catalogue/fragenkatalog.h"
#include "data/dateischreiben.h"
#include "data/formtexte.h"
#include "data/taetigkeitsprofil.h"

#include <QByteArray>
#include <QString>

// The bytes of the export file. `taetigkeiten` in the order of the activity
// list; `eintrag41` the catalogue entry of section 4, question 10; `form` the
// captions and choice lists of the description form. Never fails: a value
// that names nothing is written as "nicht eingestuft". The lines of many
// activities are built by threads of the program's pool side by side, which
// only read the arguments.
QByteArray DatenexportErstellen(const Taetigkeitsliste& taetigkeiten, const Fragenliste& eintrag41,
                                const Formtexte& form);

// Builds the export and writes it whole or not at all.
Schreibergebnis DatenexportSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten,
                                     const Fragenliste& eintrag41, const Formtexte& form);
