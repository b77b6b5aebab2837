#pragma once
// The detail profile of one activity: the shared RTF frame around four section
// tables with a row for every question and detail feature, whose level cells
// are shaded from the stored answers and intensities.
//
// Two steps, as the command runs them: GesamtintensitaetenSpeichern before the
// save dialog (so the overall intensities are stored also when it is
// cancelled), then DetailprofilSchreiben with the chosen file.

#include "data/dateischreiben.h"
#include "data/formtexte.h"
#include "data/taetigkeitsprofil.h"
#include "documents/rtf/profildokument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Stores the overall intensity of each multi-part question into the record.
void GesamtintensitaetenSpeichern(Taetigkeitsprofil& profil);

// One section table (1 to 3) as it follows the block before it, appended as
// one element (its lines joined by CR LF); reads only.
void AbschnittstabelleSchreiben(RtfZeilen& zeilen, int abschnitt, const Taetigkeitsprofil& profil);
// The section 4 table with one row per user-defined feature (`merkmale`, the
// items of the feature list in order). With exactly one feature the record
// gets that feature's values copied to "Unterfrage 1" first. One element too.
void Abschnitt4TabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale);

// The whole document, built in memory. Changes the record only as the section
// 4 table says; the overall intensities must have been stored before.
QByteArray DetailprofilErstellen(Taetigkeitsprofil& profil, const QStringList& merkmale, const Formtexte& texte);

// Builds the document and writes it whole or not at all.
Schreibergebnis DetailprofilSchreiben(const QString& pfad, Taetigkeitsprofil& profil, const QStringList& merkmale,
                                      const Formtexte& texte);
