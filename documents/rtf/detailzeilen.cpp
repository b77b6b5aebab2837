#include "documents/rtf/detailzeilen.h"

namespace {

// Level "1" to "4" as a number, 0 for anything else.
int stufeVon(const QByteArray& stufe)
{
    if (stufe.size() == 1 && stufe.at(0) >= '1' && stufe.at(0) <= '4')
        return stufe.at(0) - '0';
    return 0;
}

QByteArray farbe(int stufe)
{
    return QByteArrayLiteral("\\clcbpat") + QByteArray::number(9 + stufe);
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

QByteArrayList DefinitionMitBalken(const QByteArrayList& vorlage, Zeilenart art, const Intensitaetsbalken& balken)
{
    const bool zweistufig = art == Zeilenart::Zweistufenzeile;
    QByteArrayList zeilen = vorlage;
    for (QByteArray& z : zeilen) {
        qsizetype stelle = z.indexOf('@');
        if (stelle < 0)
            continue;  // stays shared with the layout
        QByteArray gefuellt;
        gefuellt.reserve(z.size() + 40);
        qsizetype anfang = 0;
        for (; stelle >= 0 && stelle + 1 < z.size(); stelle = z.indexOf('@', anfang)) {
            gefuellt.append(z.constData() + anfang, stelle - anfang);
            switch (z.at(stelle + 1)) {
            case 'K': gefuellt += balken[0]; break;
            case 'Z': gefuellt += zweistufig ? balken[1] : QByteArray(); break;
            case 'G': gefuellt += zweistufig ? QByteArray() : balken[1]; break;
            case 'M': gefuellt += zweistufig ? QByteArray() : balken[2]; break;
            case 'H': gefuellt += zweistufig ? QByteArray() : balken[3]; break;
            default: gefuellt.append(z.constData() + stelle, 2);
            }
            anfang = stelle + 2;
        }
        gefuellt.append(z.constData() + anfang, z.size() - anfang);
        z = gefuellt;
    }
    return zeilen;
}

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

void ZeileSchreiben(QByteArrayList& zeilen, const Zeileninhalt& z)
{
    zeilen += z.definition;
    const auto zelle = [&](const Zellform& form, const QByteArray& text) {
        zeilen += form.zeile1;
        zeilen += form.mitText ? form.zeile2 + text + '}' : form.zeile2;
    };
    zelle(z.nummerform, z.nummer);
    zelle(z.titelform, z.titel);
    for (int i = 0; i < z.stufenzellen; ++i)
        zelle(z.stufenform, {});
    zeilen += z.bemerkungsform.zeile1;
    switch (z.umbruch) {
    case Bemerkungsumbruch::EigeneZeile:
        zeilen += z.bemerkungsform.zeile2;
        zeilen += z.bemerkung;
        zeilen += QByteArrayLiteral("}");
        break;
    case Bemerkungsumbruch::GleicheZeile:
        zeilen += z.bemerkungsform.zeile2 + z.bemerkung + '}';
        break;
    case Bemerkungsumbruch::KlammerAmEnde:
        zeilen += z.bemerkungsform.zeile2;
        zeilen += z.bemerkung + '}';
        break;
    }
}
