#pragma once
// The RTF frame that both profiles share: the fixed header, page 1 with the
// description of the activity, the head of page 2, the closing table and the
// pass that turns special characters into RTF escapes.
//
// A profile is built in memory as a list of lines (without line ends); each
// block appends its lines. RtfDokumentFertigstellen applies the special-
// character pass and joins the lines with CR LF; ProfilDokumentSchreiben does
// all of it and writes the bytes once through DateiSicherSchreiben.
//
// Text from outside the fixed lines (record values, captions, choice items,
// remarks, feature texts) goes in only through RtfWert, RtfWertFlach or
// RtfWertFlachAnhaengen, which escape "\", "{" and "}". Double quotes are written as typed and never
// doubled: the finished document shows them exactly as the user typed them.
// Non-ASCII characters may stay UTF-8 in the lines; the pass turns them into
// RTF escapes.

#include "data/dateischreiben.h"
#include "data/formtexte.h"
#include "data/taetigkeitsprofil.h"
#include "documents/ausgabe.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>

enum class Profilart { Kurzprofil, Detailprofil };

// The lines of a document being built, each without its line end. A line may
// still hold line breaks from a stored value, and a block built in one piece
// (a detail profile's section table) is one element with CR LF between its
// lines; the final assembly makes every line break of the file a CR LF.
using RtfZeilen = QByteArrayList;

// A value as literal RTF text: "\", "{" and "}" are preceded by a backslash.
QByteArray RtfWert(const QByteArray& utf8);
QByteArray RtfWert(const QString& text);
// The same after every CR LF became "; " (multi-line fields shown on one line).
QByteArray RtfWertFlach(const QByteArray& utf8);
QByteArray RtfWertFlach(const QString& text);
// RtfWertFlach, appended to `aus`.
void RtfWertFlachAnhaengen(Ausgabe& aus, QByteArrayView utf8);

// The header: 105 lines for the short profile, 111 for the detail profile.
void RtfKopfSchreiben(RtfZeilen& zeilen, Profilart art);
// Page 1, the description of the activity; leaves the date row's last cell open.
void TaetigkeitsbeschreibungSchreiben(RtfZeilen& zeilen, Profilart art, const Taetigkeitsprofil& profil,
                                      const Formtexte& texte);
// Page break and the head of page 2; leaves a one-cell row open, which the
// body ends with its first "\cell\row\pard ".
void ProfilkopfSchreiben(RtfZeilen& zeilen, Profilart art, const Taetigkeitsprofil& profil, const Formtexte& texte);
// Ends the body's last open cell and row, writes the date and editor table and
// closes the document's outer group.
void AbschlussSchreiben(RtfZeilen& zeilen, const Taetigkeitsprofil& profil, const Formtexte& texte);

// The special-character pass on one line: "°" becomes "\'b0", the umlauts and
// "ß" become "\uN\'3f" as the documents have always written them, and every
// other non-ASCII character becomes "\uN\'3f" as well (N a signed 16-bit
// number; characters beyond the basic plane as their two surrogates).
QByteArray SonderzeichenErsetzen(const QByteArray& zeile);
// The pass over every line, every line (and line break inside one) ended by CR LF.
QByteArray RtfDokumentFertigstellen(const RtfZeilen& zeilen);

// While exactly one user-defined feature exists it is answered as question 10
// itself ("Unterfrage 0"); the tables print features from "Unterfrage 1" on.
// Copies answer, intensity and remark of "Unterfrage 0" to "Unterfrage 1" in
// section 4 of the record; "Unterfrage 0" stays as it is, so a second run
// gives the same record. With no feature or several nothing changes.
void WeitereMerkmaleUmstellen(Taetigkeitsprofil& profil, const QStringList& merkmale);
// The remark that the row "Weitere Merkmale" shows: empty while exactly one
// feature exists (its own row shows it), else "Bemerkung Frage 10 Unterfrage 0".
QByteArray WeitereMerkmaleBemerkung(const Taetigkeitsprofil& profil, const QStringList& merkmale);

// The body of a profile between the head of page 2 and the closing table. It
// begins by ending the head's open cell and row and leaves its last cell open.
using ProfilRumpf = std::function<void(RtfZeilen&)>;

// The whole document: header, page 1, head of page 2, body, closing, pass.
QByteArray ProfilDokumentErstellen(Profilart art, const Taetigkeitsprofil& profil, const Formtexte& texte,
                                   const ProfilRumpf& rumpf);
// Builds the document and writes it whole or not at all; on failure the
// result holds a German message naming the file.
Schreibergebnis ProfilDokumentSchreiben(const QString& pfad, Profilart art, const Taetigkeitsprofil& profil,
                                        const Formtexte& texte, const ProfilRumpf& rumpf);

// Writes a profile whose building may change the record (the single feature's
// copy in question 10): it is built on a copy of the record, and the copy
// replaces the record only once the document is on disk, so a file that
// cannot be written leaves the record as it was.
using ProfilErsteller = std::function<QByteArray(Taetigkeitsprofil&)>;
Schreibergebnis ProfilSchreibenUndUebernehmen(const QString& pfad, Taetigkeitsprofil& profil,
                                              const ProfilErsteller& erstellen);
