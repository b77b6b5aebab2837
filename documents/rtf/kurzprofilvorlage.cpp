// Fixed lines of the short profile's table, copied line by line from the
// document layout. "$NAME$" marks a place that the table fills in.
// Copied mechanically; keep every line byte for byte (blanks at line ends count).

#include "documents/rtf/kurzprofilvorlage.h"

#include <iterator>

namespace KurzprofilVorlage {

// Header row of a section, which also ends the row before it: entry 0 opens with \cell\row, and
// entry 14 leaves the remark cell open. Question rows work the same way, so the text after the
// table has to begin by closing the last row. Entries 0 to 4 define five cells by their right
// edges in twips (3703, 4396, 5150, 5781, 9638); entries 5 to 14 fill them in that order. \trkeep
// keeps the row on one page.
const char* const Kopfzeile[] = {
    R"rtf(\cell\row\pard \trowd\trql\trleft0\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3703\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4396\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5150\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)rtf",
    R"rtf(\cellx5781\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)rtf",
    R"rtf(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0\tx0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22)rtf",
    R"rtf(\lang1031\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b $TITEL$})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)rtf",
    R"rtf(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b nein})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s30\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)rtf",
    R"rtf(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b m\'f6glich})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s30\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)rtf",
    R"rtf(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b ja})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)rtf",
    R"rtf(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})rtf",
};

// Entries 0 to 5 define six cells, entries 6 to 22 fill them. The edges 489 and 3703 split the
// first column of the header row into number and title; the other four edges equal those in
// Kopfzeile and must be changed in both places. A colour mark stands before the \cellx of its own
// cell, because cell properties apply to the next \cellx. Entry 20 opens a group that entry 22
// closes; the remark is written between them in place of entry 21.
const char* const Fragezeile[] = {
    R"rtf(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)rtf",
    R"rtf(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx489\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3703\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9$FARBE_NEIN$\cellx4396)rtf",
    R"rtf(\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9$FARBE_MOEGLICH$\cellx5150\clbrdrt\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9$FARBE_JA$\cellx5781\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)rtf",
    R"rtf(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)rtf",
    R"rtf(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)rtf",
    R"rtf(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 $NUMMER$})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)rtf",
    R"rtf(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 $TITEL$})rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)rtf",
    R"rtf(\loch\f7\fs16\lang1031 )rtf",
    R"rtf($MARKE_NEIN$)rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)rtf",
    R"rtf(\loch\f7\fs16\lang1031 )rtf",
    R"rtf($MARKE_MOEGLICH$)rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)rtf",
    R"rtf(\loch\f7\fs16\lang1031 )rtf",
    R"rtf($MARKE_JA$)rtf",
    R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)rtf",
    R"rtf(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )rtf",
    R"rtf($BEMERKUNG$)rtf",
    R"rtf(})rtf",
};

// A group with formatting but no characters: the cell stays blank, and its shading is what shows
// the answer.
const char* const Antwortmarke = R"rtf({\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })rtf";

// Against the standard cell this pair uses \s1 instead of \s18, has no tab stop \tx10205 and sets
// 10 point (\fs20 counts half points) instead of 8. The two lines belong together: ZelleA[0]
// followed by entry 11 of Fragezeile would set two sizes in one cell.
const char* const ZelleA[] = {
    R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20\lang1031\loch\f7)rtf",
    R"rtf(\fs20\lang1031 )rtf",
};

// Like ZelleA but at \fs16, the 8 point of the standard cell. In Zeilen only row 4.1 uses it, for
// its "nein" cell.
const char* const ZelleB[] = {
    R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)rtf",
    R"rtf(\fs16\lang1031 )rtf",
};

// Differs from entry 8 of Fragezeile only by \ab, bold for the associated font. Like that entry it
// ends in \loch\f7, and the line after it goes on with \fs16 and opens the group of the title.
const char* const TitelT1 = R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\ql\rtlch\af7\afs16\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)rtf";
// Differs from the standard line only in the paragraph style, \s31 for \s1. The number refers to
// the style sheet in the head of the document.
const char* const TitelT2 = R"rtf(\cell\pard\plain \intbl\ltrpar\s31\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)rtf";

// The standard remark cell plus the tab stop \tx10205, with one \lang1031 moved from the end of
// the first line to the start of the second. The second line opens the italic group that entry 22
// of Fragezeile closes, so any further form of this cell has to leave exactly one group open too.
const char* const BemerkungR1[] = {
    R"rtf(\cell\pard\plain \intbl\ltrpar\s1\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)rtf",
    R"rtf(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )rtf",
};

// Entry 7 of Fragezeile with nothing in place of $NUMMER$. The cell must still be written, as the
// row defines six; a feature's number is part of its title instead, as in "1. ".
const char* const MerkmalNummer = R"rtf(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })rtf";
// Entry 9 of Fragezeile up to its $TITEL$ mark. The group stays open; frageZeileSchreiben writes
// the title next and appends the closing brace. The last blank only ends the control word \b0 and
// does not show in the title.
const char* const MerkmalTitel = R"rtf(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )rtf";

// Indexed by abschnitt - 1: section 2 gives entry 1, "Physische Belastungen". The section numbers
// in Zeilen therefore have to stay within 1 to 4.
const char* const Abschnittstitel[4] = {
    "Arbeitsumgebung",
    "Physische Belastungen",
    "Psychische Belastungen",
    "Sonstige Anforderungen",
};

// The order here is the order of the printed rows. Rows of one section have to stay together,
// since each change of abschnitt writes a header row, and row 4.10 has to stay last, since writing
// it rearranges values that the feature rows read. nummer is both the printed number and the key:
// {2, 4, ...} prints 4 and reads the answer and remark of question 4 in section 2. The eight rows
// with a cell form A or B are the multi-part questions listed in gesamtintensitaet.cpp.
const Zeile Zeilen[] = {
    {1, 1, R"rtf(Unfallgef\'e4hrdungen)rtf", {Zelle::A, Zelle::A, Zelle::A}, Titel::Standard, Bemerkung::Standard},
    {1, 2, R"rtf(Pers\'f6nliche Schutzausr\'fcstungen (PSA))rtf", {Zelle::A, Zelle::A, Zelle::A}, Titel::Standard, Bemerkung::Standard},
    {1, 3, R"rtf(Klimatische Belastungen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::T1, Bemerkung::Standard},
    {1, 4, R"rtf(L\'e4rm)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {1, 5, R"rtf(Ganzk\'f6rper-Vibrationen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {1, 6, R"rtf(Hand-Arm-Vibrationen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {1, 7, R"rtf(Gefahrstoffe)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {1, 8, R"rtf(Biologische Arbeitsstoffe)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {1, 9, R"rtf(Hautbelastung)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::T2, Bemerkung::Standard},
    {1, 10, R"rtf(Ung\'fcnstige Beleuchtung)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::T2, Bemerkung::Standard},
    {1, 11, R"rtf(Weitere Einwirkungen)rtf", {Zelle::A, Zelle::Standard, Zelle::Standard}, Titel::T2, Bemerkung::Standard},
    {2, 1, R"rtf(Sitzen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::R1},
    {2, 2, R"rtf(Stehen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 3, R"rtf(Gehen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 4, R"rtf(Zwangshaltungen)rtf", {Zelle::A, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 5, R"rtf(Belastende Fortbewegung)rtf", {Zelle::A, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 6, R"rtf(Manuelle Lastenhandhabung)rtf", {Zelle::A, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 7, R"rtf(Dynamische Ganzk\'f6rperarbeit)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {2, 8, R"rtf(K\'f6rperteil-Bewegungen)rtf", {Zelle::A, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 1, R"rtf(Arbeitsplatzunsicherheit)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::R1},
    {3, 2, R"rtf(Zeitdruck)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::R1},
    {3, 3, R"rtf(Monotonie)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::R1},
    {3, 4, R"rtf(Aufmerksamkeit)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::R1},
    {3, 5, R"rtf(Wenig T\'e4tigkeitsspielraum)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 6, R"rtf(Verantwortung)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 7, R"rtf(Emotionsarbeit)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 8, R"rtf(Konfliktbew\'e4ltigung)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 9, R"rtf(Wenig Kooperation und Kommunikation)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 10, R"rtf(Wenig Lernerfordernisse)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {3, 11, R"rtf(Ungünstige Arbeitszeiten)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 1, R"rtf(Sehen)rtf", {Zelle::B, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 2, R"rtf(H\'f6ren)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 3, R"rtf(Tasten und F\'fchlen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 4, R"rtf(Riechen und Schmecken)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 5, R"rtf(Gleichgewicht)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 6, R"rtf(Lesen und Schreiben)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 7, R"rtf(Sprechen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 8, R"rtf(Rechnen)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 9, R"rtf(Mimik und Gestik)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
    {4, 10, R"rtf(Weitere Merkmale)rtf", {Zelle::Standard, Zelle::Standard, Zelle::Standard}, Titel::Standard, Bemerkung::Standard},
};

// Gives 40: 11, 8, 11 and 10 rows for sections 1 to 4. It is computed here because the header
// declares Zeilen without a length, so std::size would not compile in kurzprofil.cpp.
const int ZeilenAnzahl = std::size(Zeilen);

}  // namespace KurzprofilVorlage
