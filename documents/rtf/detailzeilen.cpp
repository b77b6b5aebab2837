#include "documents/rtf/detailzeilen.h"

#include "documents/rtf/profildokument.h"

namespace {

// Level "1" to "4" as a number, 0 for anything else.
int stufeVon(const QByteArray& stufe)
{
    if (stufe.size() == 1 && stufe.at(0) >= '1' && stufe.at(0) <= '4')
        return stufe.at(0) - '0';
    return 0;
}

// Made once: a cell shaded with one level shares these bytes.
const QByteArray& farbe(int stufe)
{
    static const QByteArray farben[] = {"\\clcbpat10", "\\clcbpat11", "\\clcbpat12", "\\clcbpat13"};
    return farben[stufe - 1];
}

// The shading of the cells "geringe" to "hohe": cell c (1 to 3) takes the
// level's colour when the level reaches c + 1.
void obereZellen(Intensitaetsbalken& balken, int stufe)
{
    for (int zelle = 1; zelle <= 3; ++zelle)
        if (stufe > zelle)
            balken[zelle] += farbe(stufe);
}

// The "keine" tests of a feature row before its level test; true when the
// feature was answered "nein" (then the level is not tested for this cell).
bool merkmalTrifftNichtZu(QByteArray& keine, const Zeilenwerte& w, bool hauptfrageTesten)
{
    if (hauptfrageTesten) {
        if ((w.hauptantwort == "ja" || w.hauptantwort == "möglich") && w.auswahl != "ja")
            keine += farbe(1);
        if (w.hauptantwort == "nein")
            keine += farbe(1);
    } else if (w.auswahl != "ja") {
        keine += farbe(1);
    }
    if (w.antwort == "nein") {
        keine += farbe(1);
        return true;
    }
    return false;
}

} // namespace

Intensitaetsbalken IntensitaetsbalkenBerechnen(Zeilenart art, const Zeilenwerte& w)
{
    Intensitaetsbalken balken;
    // The stored level counts whatever the answer ("nicht eingestuft" with the
    // "1" of a hidden scale too), as it does for the overall intensity and the
    // export.
    const int stufe = stufeVon(w.stufe);
    switch (art) {
    case Zeilenart::Abschnittskopf:
        break;
    case Zeilenart::Hauptzeile:
        if (w.antwort == "nein")
            balken[0] += farbe(1);
        else if (stufe > 0)
            balken[0] += farbe(stufe);
        obereZellen(balken, stufe);
        break;
    case Zeilenart::Unterzeile:
    case Zeilenart::Merkmalzeile:
        if (!merkmalTrifftNichtZu(balken[0], w, art == Zeilenart::Unterzeile) && stufe > 0)
            balken[0] += farbe(stufe);
        obereZellen(balken, stufe);
        break;
    case Zeilenart::Zweistufenzeile:
        // Level 1 is the light "keine" cell, every higher level two dark cells.
        if (!merkmalTrifftNichtZu(balken[0], w, true) && stufe > 0)
            balken[0] += farbe(stufe == 1 ? 1 : 4);
        if (stufe >= 2)
            balken[1] += farbe(4);
        break;
    }
    return balken;
}

namespace {

// The row definition: the layout's lines with the shading in its places.
void definitionSchreiben(Tabellentext& text, const QByteArrayList& vorlage, Zeilenart art,
                         const Intensitaetsbalken& balken)
{
    const bool zweistufig = art == Zeilenart::Zweistufenzeile;
    for (const QByteArray& z : vorlage) {
        text.zeile();
        qsizetype anfang = 0;
        for (qsizetype stelle = z.indexOf('@'); stelle >= 0 && stelle + 1 < z.size(); stelle = z.indexOf('@', anfang)) {
            text.anhaengen(QByteArrayView(z).sliced(anfang, stelle - anfang));
            switch (z.at(stelle + 1)) {
            case 'K': text.anhaengen(balken[0]); break;
            case 'Z': text.anhaengen(zweistufig ? balken[1] : QByteArray()); break;
            case 'G': text.anhaengen(zweistufig ? QByteArray() : balken[1]); break;
            case 'M': text.anhaengen(zweistufig ? QByteArray() : balken[2]); break;
            case 'H': text.anhaengen(zweistufig ? QByteArray() : balken[3]); break;
            default: text.anhaengen(QByteArrayView(z).sliced(stelle, 2));
            }
            anfang = stelle + 2;
        }
        text.anhaengen(QByteArrayView(z).sliced(anfang));
    }
}

} // namespace

void Tabellentext::wertAnhaengen(QByteArrayView utf8) { RtfWertFlachAnhaengen(m_aus, utf8); }

QByteArrayList Einsetzen(const QByteArrayList& vorlage, const QByteArray& einzug, std::initializer_list<int> kanten)
{
    QByteArrayList zeilen = vorlage;
    for (QByteArray& z : zeilen) {
        z.replace("@I", einzug);
        int n = 1;
        for (int kante : kanten)
            z.replace("@" + QByteArray::number(n++), QByteArray::number(kante));
    }
    return zeilen;
}

void ZeileSchreiben(Tabellentext& text, const Zeileninhalt& z)
{
    definitionSchreiben(text, *z.definition, z.art, z.balken);
    const auto zelle = [&](const Zellform& form, QByteArrayView inhalt) {
        text.zeile(form.zeile1);
        text.zeile(form.zeile2);
        if (form.mitText) {
            text.anhaengen(inhalt);
            text.anhaengen("}");
        }
    };
    zelle(*z.nummerform, z.nummer);
    zelle(*z.titelform, z.titel);
    for (int i = 0, n = z.art == Zeilenart::Zweistufenzeile ? 2 : 4; i < n; ++i)
        zelle(*z.stufenform, {});
    text.zeile(z.bemerkungsform->zeile1);
    text.zeile(z.bemerkungsform->zeile2);
    switch (z.umbruch) {
    case Bemerkungsumbruch::EigeneZeile:
        text.zeile();
        text.wertAnhaengen(z.bemerkung);
        text.zeile("}");
        break;
    case Bemerkungsumbruch::GleicheZeile:
        text.wertAnhaengen(z.bemerkung);
        text.anhaengen("}");
        break;
    case Bemerkungsumbruch::KlammerAmEnde:
        text.zeile();
        text.wertAnhaengen(z.bemerkung);
        text.anhaengen("}");
        break;
    }
}
