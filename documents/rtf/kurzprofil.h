#pragma once
// The short profile: on the RTF frame of both profiles, one table with a
// header row per section, a row per main question with its answer bar and
// remark, the row "Weitere Merkmale" and a row per user-defined feature.

#include "documents/rtf/profildokument.h"

// Appends the table. Runs WeitereMerkmaleUmstellen on the record, which is
// why the record is passed by reference. `merkmale` are the user-defined
// features of the activity (the entries of the feature list).
void KurzprofilTabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale);

// The finished short profile as the bytes of its file.
QByteArray KurzprofilErstellen(Taetigkeitsprofil& profil, const QStringList& merkmale, const Formtexte& texte);

// Builds the short profile and writes it whole or not at all; the record is
// changed (single-feature rearrangement) only when the file was written.
Schreibergebnis KurzprofilSchreiben(const QString& pfad, Taetigkeitsprofil& profil, const QStringList& merkmale,
                                    const Formtexte& texte);
