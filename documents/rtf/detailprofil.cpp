#include "documents/rtf/detailprofil.h"

#include "data/datenstring.h"
#include "documents/rtf/detailtabellen.h"
#include "documents/rtf/gesamtintensitaet.h"

namespace {

QByteArray tag(const char* art, int frage, const char* trenner, int nummer)
{
    return QByteArray(art) + " Frage " + QByteArray::number(frage) + trenner + QByteArray::number(nummer);
}
QByteArray antwortTag(int frage, int merkmal) { return tag("Antwort", frage, " Unterfrage ", merkmal); }
QByteArray stufeTag(int frage, int merkmal) { return tag("Intensitaet", frage, " Unterfrage ", merkmal); }
QByteArray bemerkungTag(int frage, int merkmal) { return tag("Bemerkung", frage, " Unterfrage ", merkmal); }
QByteArray auswahlTag(int frage, int punkt) { return tag("Auswahl", frage, " Punkt ", punkt); }

Zeilenwerte werteLesen(const Detailzeile& z, int abschnitt, const QByteArray& d)
{
    Zeilenwerte w;
    if (z.art == Zeilenart::Hauptzeile) {
        w.antwort = DatenAusString(d, antwortTag(z.frage, 0));
        w.stufe = DatenAusString(d, stufeTag(z.frage, 0));
    } else {
        w.hauptantwort = DatenAusString(d, antwortTag(z.frage, 0));
        w.auswahl = DatenAusString(d, auswahlTag(z.frage, z.merkmal));
        w.antwort = DatenAusString(d, antwortTag(z.frage, z.merkmal));
        w.stufe = Merkmalstufe(abschnitt, z.frage, z.merkmal, DatenAusString(d, stufeTag(z.frage, z.merkmal)));
    }
    return w;
}

void festeZeileSchreiben(RtfZeilen& zeilen, const Detailtabelle& tabelle, const Detailzeile& z, const QByteArray& d,
                         const QByteArray& bemerkung)
{
    const Intensitaetsbalken balken =
        z.schattiert ? IntensitaetsbalkenBerechnen(z.art, werteLesen(z, tabelle.abschnitt, d)) : Intensitaetsbalken{};
    Zeileninhalt inhalt;
    inhalt.definition = DefinitionMitBalken(tabelle.definition(z.definition), z.art, balken);
    inhalt.nummerform = z.nummerform;
    inhalt.titelform = z.titelform;
    inhalt.stufenform = z.stufenform;
    inhalt.bemerkungsform = z.bemerkungsform;
    inhalt.stufenzellen = z.art == Zeilenart::Zweistufenzeile ? 2 : 4;
    inhalt.nummer = z.nummer;
    inhalt.titel = z.titel;
    inhalt.bemerkung = bemerkung;
    inhalt.umbruch = z.umbruch;
    ZeileSchreiben(zeilen, inhalt);
}

void merkmalzeileSchreiben(RtfZeilen& zeilen, const QByteArray& d, int k, const QString& merkmal)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    const Merkmalzeilenform& form = MerkmalzeilenformAbschnitt4();
    Zeilenwerte w;
    w.auswahl = DatenAusString(d, auswahlTag(10, k));
    w.antwort = DatenAusString(d, antwortTag(10, k));
    w.stufe = DatenAusString(d, stufeTag(10, k));
    Zeileninhalt inhalt;
    inhalt.definition = DefinitionMitBalken(tabelle.definition(form.definition), Zeilenart::Merkmalzeile,
                                            IntensitaetsbalkenBerechnen(Zeilenart::Merkmalzeile, w));
    inhalt.nummerform = form.nummerform;
    inhalt.titelform = form.titelform;
    inhalt.stufenform = form.stufenform;
    inhalt.bemerkungsform = form.bemerkungsform;
    inhalt.titel = QByteArray::number(k) + ". " + RtfWert(merkmal) + ':';
    inhalt.bemerkung = RtfWertFlach(DatenAusString(d, bemerkungTag(10, k)));
    ZeileSchreiben(zeilen, inhalt);
}

} // namespace

void GesamtintensitaetenSpeichern(Taetigkeitsprofil& profil)
{
    GesamtintensitaetBerechnen(profil);
}

void AbschnittstabelleSchreiben(RtfZeilen& zeilen, int abschnitt, const Taetigkeitsprofil& profil)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(abschnitt);
    const QByteArray& d = profil[abschnitt];
    zeilen += tabelle.kopf;
    for (const Detailzeile& z : tabelle.zeilen)
        festeZeileSchreiben(zeilen, tabelle, z, d, RtfWertFlach(DatenAusString(d, bemerkungTag(z.frage, z.merkmal))));
}

void Abschnitt4TabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    zeilen += tabelle.kopf;
    for (const Detailzeile& z : tabelle.zeilen) {
        if (z.frage == 10) {
            // "Weitere Merkmale": a single feature's values move to where its own row reads them.
            WeitereMerkmaleUmstellen(profil, merkmale);
            festeZeileSchreiben(zeilen, tabelle, z, profil[4], RtfWertFlach(WeitereMerkmaleBemerkung(profil, merkmale)));
        } else {
            festeZeileSchreiben(zeilen, tabelle, z, profil[4],
                                RtfWertFlach(DatenAusString(profil[4], bemerkungTag(z.frage, z.merkmal))));
        }
    }
    for (int k = 1; k <= merkmale.size(); ++k)
        merkmalzeileSchreiben(zeilen, profil[4], k, merkmale.at(k - 1));
}

QByteArray DetailprofilErstellen(Taetigkeitsprofil& profil, const QStringList& merkmale, const Formtexte& texte)
{
    return ProfilDokumentErstellen(Profilart::Detailprofil, profil, texte, [&](RtfZeilen& zeilen) {
        for (int abschnitt = 1; abschnitt <= 3; ++abschnitt)
            AbschnittstabelleSchreiben(zeilen, abschnitt, profil);
        Abschnitt4TabelleSchreiben(zeilen, profil, merkmale);
    });
}

Schreibergebnis DetailprofilSchreiben(const QString& pfad, Taetigkeitsprofil& profil, const QStringList& merkmale,
                                      const Formtexte& texte)
{
    return DateiSicherSchreiben(pfad, DetailprofilErstellen(profil, merkmale, texte));
}
