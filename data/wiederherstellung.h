#pragma once
// The recovery file beside the open data file and the two ways the records
// reach the disk:
//  - the autosave, run on every page load while a data file is open, after
//    "Neue Datei erstellen" and in the close question: whenever the records
//    differ from their saved copy it writes them to the recovery file;
//  - the save ("Datei speichern" and Yes in the close question): it writes the
//    data file and deletes the recovery file.
// The program never reads the recovery file back; its existence marks changes
// that were not saved.
//
// `taetigkeiten` is the working list, `gespeicherte` its copy as last written
// to or read from disk. The copy is updated only after a successful write, so
// a change whose write failed is still seen as a change next time.

#include "data/dateischreiben.h"
#include "data/taetigkeitsprofil.h"

#include <QString>

// The data file's full name with ".tmp" appended.
QString SicherungsdateiName(const QString& datendatei);
bool SicherungsdateiVorhanden(const QString& datendatei);
// The outcome is not reported: the file may not exist.
void SicherungsdateiLoeschen(const QString& datendatei);

// Deletes what a killed safe write left beside the data file and beside its
// recovery file (VerwaisteSchreibdateien); run when a data file is opened or
// saved.
void VerwaisteSchreibdateienAufraeumen(const QString& datendatei);

// True when any record string differs, or the lists differ in length (so
// deleting the last activity counts as a change).
bool TaetigkeitenGeaendert(const Taetigkeitsliste& taetigkeiten, const Taetigkeitsliste& gespeicherte);

// After a store that found the page as it was loaded: what that store wrote
// (`vorher` became `nachher`) is no unsaved change, so every record string it
// changed that had no unsaved change before takes the same text in the copy.
// The copy then no longer equals the disk byte for byte, only in what the
// user sees; a later save writes the records as they are.
void OhneAenderungUebernehmen(const Taetigkeitsliste& vorher, const Taetigkeitsliste& nachher,
                              Taetigkeitsliste& gespeicherte);

// The autosave: nothing happens while the records equal the copy.
Schreibergebnis AutomatischSichern(const QString& datendatei, const Taetigkeitsliste& taetigkeiten,
                                   Taetigkeitsliste& gespeicherte);

// The save: writes the data file, then deletes the recovery file and updates
// the copy. When the data file cannot be written, the old one stays as it
// was, the autosave runs instead so that the recovery file marks the unsaved
// changes, and the error names the data file.
Schreibergebnis DatendateiSpeichern(const QString& datendatei, const Taetigkeitsliste& taetigkeiten,
                                    Taetigkeitsliste& gespeicherte);
