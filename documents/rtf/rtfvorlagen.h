#pragma once
// The fixed lines of the profiles' RTF frame, kept as data (rtfvorlagen.cpp).
// A line may hold places "$NAME$" that the frame fills in:
//   $B:control$        caption of a control of the description form
//   $W:tag$            value of a tag of the description (section 0)
//   $F:tag$            the same with every CR LF shown as "; "
//   $A:tag:combo$      the entry of a choice list that the stored index names
//   $FUSSZEILE$        the footer notice
//   $TITEL$, $ZEILE_A$, $ZEILE_B$, $ZEILENHOEHE$, $ZEILENABSTAND$,
//   $UNTERNEHMEN_ABSTAND$, $ARBEITSPLATZ_LEER$, $ABSTAND_NACH$
//                      the few places where short and detail profile differ
//   $QUALIFIKATION_SONSTIGE$, $ARBEITSZEIT$, $ARBEITSZEITMERKMALE$,
//   $SCHICHTARBEIT$, $ARBEITSPLATZ$
//                      values composed from several tags

namespace RtfVorlagen {

extern const char* const Kopf[];               // header of the short profile
extern const char* const KopfDetailFarben[];   // detail profile: header lines 6 and 7
extern const char* const KopfDetailZeile95[];  // detail profile: header line 95
extern const char* const KopfDetailFusszeilen[];  // detail profile: lines 102 to 110
extern const char* const Seite1[];             // page 1, description of the activity
extern const char* const ZeileA;               // row openings of page 1
extern const char* const ZeileB;
extern const char* const TitelKurzprofil;
extern const char* const TitelDetailprofil;
extern const char* const Profilkopf[];         // head of page 2
extern const char* const Abschluss[];          // closing table

extern const int KopfZeilen;
extern const int Seite1Zeilen;
extern const int ProfilkopfZeilen;
extern const int AbschlussZeilen;
extern const int KopfDetailFusszeilenAnzahl;

}  // namespace RtfVorlagen
