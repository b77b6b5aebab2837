#pragma once
// The fixed lines of the short profile's table, kept as data
// (kurzprofilvorlage.cpp). Places in a line:
//   $TITEL$ section or row title, $NUMMER$ row number,
//   $FARBE_NEIN$, $FARBE_MOEGLICH$, $FARBE_JA$ shading words of the answer bar,
//   $MARKE_NEIN$, $MARKE_MOEGLICH$, $MARKE_JA$ the answer mark line (or none),
//   $BEMERKUNG$ the remark line.

#include <array>

namespace KurzprofilVorlage {

// Forms of the cells that differ from the standard question row.
enum class Zelle { Standard, A, B };        // answer cells
enum class Titel { Standard, T1, T2 };      // title cell
enum class Bemerkung { Standard, R1 };      // remark cell

struct Zeile {
    int abschnitt;
    int nummer;
    const char* titel;  // as written, RTF escapes included
    std::array<Zelle, 3> antwortzellen;  // "nein", "möglich", "ja"
    Titel titelzelle;
    Bemerkung bemerkungszelle;
};

extern const char* const Kopfzeile[];    // header row of a section, 15 lines
extern const char* const Fragezeile[];   // question row, 23 lines
extern const char* const Antwortmarke;
extern const char* const ZelleA[];       // replace the two lines of an answer cell
extern const char* const ZelleB[];
extern const char* const TitelT1;        // replaces line 9
extern const char* const TitelT2;
extern const char* const BemerkungR1[];  // replace lines 20 and 21
extern const char* const MerkmalNummer;  // feature rows: line 8
extern const char* const MerkmalTitel;   // feature rows: first of the lines for line 10
extern const char* const Abschnittstitel[4];
extern const Zeile Zeilen[];
extern const int ZeilenAnzahl;

}  // namespace KurzprofilVorlage
