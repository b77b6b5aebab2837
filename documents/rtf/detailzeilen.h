#pragma once
// The rows of the detail profile's section tables: their kinds, the cell
// paragraph forms, the shading of the level cells and the RTF lines of a row.
// A row is written as whole lines, each ended by CR LF; its first line ends the
// cell and row left open before it ("\cell\row"), and it leaves its own remark
// cell open for the next row.

#include <QByteArray>
#include <QByteArrayList>
#include <array>

enum class Zeilenart { Abschnittskopf, Hauptzeile, Unterzeile, Zweistufenzeile, Merkmalzeile };

// The two lines of a cell paragraph. With `mitText` the cell's text and "}"
// follow the second line (number and title cells); otherwise the second line
// stands alone (level cells, empty number cells) or the remark follows it.
struct Zellform {
    QByteArray zeile1;
    QByteArray zeile2;
    bool mitText;
};

// Where a row's remark goes after the two lines of its remark cell.
enum class Bemerkungsumbruch {
    EigeneZeile,    // the remark on a line of its own, then "}" on the next
    GleicheZeile,   // remark and "}" at the end of the second line
    KlammerAmEnde,  // one line: the remark directly followed by "}"
};

// The row definition layouts of the tables (which lines, where they break).
enum class Definition { Vierstufig, Zweistufig, ErsteZeile, Gehalten, GehaltenZweistufig, Haupt };

// The "\clcbpat" pieces of the level cells, in cell order. A Zweistufenzeile
// has two level cells: "keine" and the merged cell.
using Intensitaetsbalken = std::array<QByteArray, 4>;

// What a row reads of the record, as stored, but for `stufe`, which is the
// level "1" to "4" on the four-level scale (a feature on a shorter scale has
// its stored position translated already).
struct Zeilenwerte {
    QByteArray hauptantwort;  // answer of the question itself (feature rows)
    QByteArray auswahl;       // tick of the feature
    QByteArray antwort;       // answer of the row's own item
    QByteArray stufe;         // level of the row's own item
};

Intensitaetsbalken IntensitaetsbalkenBerechnen(Zeilenart art, const Zeilenwerte& werte);

// Fills a row definition layout: "@K" "@G" "@M" "@H" (and "@Z" for the merged
// cell) get the shading; cells without shading get nothing.
QByteArrayList DefinitionMitBalken(const QByteArrayList& vorlage, Zeilenart art, const Intensitaetsbalken& balken);

// A layout with the section's indent ("@I") and right edges ("@1", "@2", ...).
QByteArrayList Einsetzen(const QByteArrayList& vorlage, const QByteArray& einzug, std::initializer_list<int> kanten);

// One row: definition lines (shading already in), the cells in order, the
// remark. `nummer` and `titel` go into the cells whose form takes a text;
// `nummer`, `titel` and `bemerkung` are written as given: the caller escapes
// what comes from the user.
struct Zeileninhalt {
    QByteArrayList definition;
    Zellform nummerform, titelform, stufenform, bemerkungsform;
    int stufenzellen = 4;
    QByteArray nummer, titel, bemerkung;
    Bemerkungsumbruch umbruch = Bemerkungsumbruch::EigeneZeile;
};
// Appends the row's lines (without line ends) to `zeilen`.
void ZeileSchreiben(QByteArrayList& zeilen, const Zeileninhalt& zeile);
