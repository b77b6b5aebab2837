#pragma once
// The rows of the detail profile's section tables: their kinds, the cell
// paragraph forms, the shading of the level cells and the RTF lines of a row.
// A row is written as whole lines; its first line ends the cell and row left
// open before it ("\cell\row"), and it leaves its own remark cell open for the
// next row.

#include "documents/ausgabe.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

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

// The lines of a section table, written in one piece: CR LF between the
// lines and none after the last, so that the table goes into the document's
// lines (RtfZeilen) as one element.
class Tabellentext {
public:
    // With room for the header and `zeilen` rows made at once; a row takes
    // some 2,500 to 3,100 bytes.
    explicit Tabellentext(qsizetype zeilen) { m_aus.platz((zeilen + 1) * 3200); }

    // Begins a new line with `text`.
    void zeile(QByteArrayView text = {})
    {
        if (!m_leer)
            m_aus.anhaengen("\r\n");
        m_leer = false;
        m_aus.anhaengen(text);
    }
    // Continues the current line.
    void anhaengen(QByteArrayView text) { m_aus.anhaengen(text); }
    // Continues the current line with a stored value, as RtfWertFlach writes it.
    void wertAnhaengen(QByteArrayView utf8);
    QByteArray fertig() { return m_aus.fertig(); }

private:
    Ausgabe m_aus;
    bool m_leer = true;
};

// A layout with the section's indent ("@I") and right edges ("@1", "@2", ...).
QByteArrayList Einsetzen(const QByteArrayList& vorlage, const QByteArray& einzug, std::initializer_list<int> kanten);

// One row: the row definition layout with places for the shading ("@K" "@G"
// "@M" "@H", and "@Z" for the merged cell; a place without shading gets
// nothing), the cells in order, the remark. `nummer` and `titel` go into the
// cells whose form takes a text, as given (the caller escapes what comes from
// the user); `bemerkung` is the stored remark, written as RtfWertFlach does.
struct Zeileninhalt {
    const QByteArrayList* definition = nullptr;
    Zeilenart art = Zeilenart::Hauptzeile;
    Intensitaetsbalken balken;
    const Zellform* nummerform = nullptr;
    const Zellform* titelform = nullptr;
    const Zellform* stufenform = nullptr;
    const Zellform* bemerkungsform = nullptr;
    QByteArrayView nummer, titel, bemerkung;
    Bemerkungsumbruch umbruch = Bemerkungsumbruch::EigeneZeile;
};
// Writes the row's lines, from a new line on.
void ZeileSchreiben(Tabellentext& text, const Zeileninhalt& zeile);
