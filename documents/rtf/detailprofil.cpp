#include "documents/rtf/detailprofil.h"

#include "data/antworttags.h"
#include "data/datenstring.h"
#include "documents/rtf/detailtabellen.h"
#include "documents/rtf/gesamtintensitaet.h"

#include <QHash>

namespace {

// The values of one data string by tag, read in one pass, for the hundreds of
// lookups of a table. Gives what DatenAusString gives: a string that is not a
// plain sequence of tagged values (as DatenInString writes them) is read
// through DatenAusString itself.
class Tagwerte {
public:
    explicit Tagwerte(const QByteArray& d) : d_(d) { einfach_ = einlesen(); }

    QByteArray operator[](const QByteArray& name) const
    {
        return einfach_ ? werte_.value(name) : DatenAusString(d_, name);
    }

private:
    bool einlesen()
    {
        qsizetype i = 0;
        while (i < d_.size()) {
            const qsizetype ende = d_.indexOf('>', i);
            if (d_.at(i) != '<' || ende < 0)
                return false;
            const QByteArray name = d_.mid(i + 1, ende - i - 1);
            if (name.isEmpty() || name.contains('<') || name.startsWith('/'))
                return false;
            const QByteArray schluss = "</" + name + '>';
            const qsizetype zu = d_.indexOf(schluss, ende + 1);
            if (zu < 0)
                return false;
            const QByteArray wert = d_.mid(ende + 1, zu - ende - 1);
            if (wert.contains('<') || wert.contains('>'))
                return false;
            if (!werte_.contains(name))
                werte_.insert(name, wert);
            i = zu + schluss.size();
        }
        return true;
    }

    const QByteArray& d_;
    QHash<QByteArray, QByteArray> werte_;
    bool einfach_ = false;
};

QByteArray antwortTag(int frage, int merkmal) { return Antworttag("Antwort", frage, merkmal); }
QByteArray stufeTag(int frage, int merkmal) { return Antworttag("Intensitaet", frage, merkmal); }
QByteArray bemerkungTag(int frage, int merkmal) { return Antworttag("Bemerkung", frage, merkmal); }

Zeilenwerte werteLesen(const Detailzeile& z, int abschnitt, const Tagwerte& d)
{
    Zeilenwerte w;
    if (z.art == Zeilenart::Hauptzeile) {
        w.antwort = d[antwortTag(z.frage, 0)];
        w.stufe = d[stufeTag(z.frage, 0)];
    } else {
        w.hauptantwort = d[antwortTag(z.frage, 0)];
        w.auswahl = d[Auswahltag(z.frage, z.merkmal)];
        w.antwort = d[antwortTag(z.frage, z.merkmal)];
        w.stufe = Merkmalstufe(abschnitt, z.frage, z.merkmal, d[stufeTag(z.frage, z.merkmal)]);
    }
    return w;
}

void festeZeileSchreiben(RtfZeilen& zeilen, const Detailtabelle& tabelle, const Detailzeile& z, const Tagwerte& d,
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

void merkmalzeileSchreiben(RtfZeilen& zeilen, const Tagwerte& d, int k, const QString& merkmal)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    const Merkmalzeilenform& form = MerkmalzeilenformAbschnitt4();
    Zeilenwerte w;
    w.auswahl = d[Auswahltag(10, k)];
    w.antwort = d[antwortTag(10, k)];
    w.stufe = d[stufeTag(10, k)];
    Zeileninhalt inhalt;
    inhalt.definition = DefinitionMitBalken(tabelle.definition(form.definition), Zeilenart::Merkmalzeile,
                                            IntensitaetsbalkenBerechnen(Zeilenart::Merkmalzeile, w));
    inhalt.nummerform = form.nummerform;
    inhalt.titelform = form.titelform;
    inhalt.stufenform = form.stufenform;
    inhalt.bemerkungsform = form.bemerkungsform;
    inhalt.titel = QByteArray::number(k) + ". " + RtfWert(merkmal) + ':';
    inhalt.bemerkung = RtfWertFlach(d[bemerkungTag(10, k)]);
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
    const Tagwerte d(profil[abschnitt]);
    zeilen += tabelle.kopf;
    for (const Detailzeile& z : tabelle.zeilen)
        festeZeileSchreiben(zeilen, tabelle, z, d, RtfWertFlach(d[bemerkungTag(z.frage, z.merkmal)]));
}

void Abschnitt4TabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    zeilen += tabelle.kopf;
    const Detailzeile* weitereMerkmale = nullptr;
    {
        const Tagwerte d(profil[4]);
        for (const Detailzeile& z : tabelle.zeilen) {
            if (z.frage == 10)
                weitereMerkmale = &z;
            else
                festeZeileSchreiben(zeilen, tabelle, z, d, RtfWertFlach(d[bemerkungTag(z.frage, z.merkmal)]));
        }
    }
    // "Weitere Merkmale", the last fixed row: a single feature's values move
    // to where its own row reads them.
    WeitereMerkmaleUmstellen(profil, merkmale);
    const Tagwerte d(profil[4]);
    festeZeileSchreiben(zeilen, tabelle, *weitereMerkmale, d, RtfWertFlach(WeitereMerkmaleBemerkung(profil, merkmale)));
    for (int k = 1; k <= merkmale.size(); ++k)
        merkmalzeileSchreiben(zeilen, d, k, merkmale.at(k - 1));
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
    return ProfilSchreibenUndUebernehmen(pfad, profil, [&](Taetigkeitsprofil& p) {
        return DetailprofilErstellen(p, merkmale, texte);
    });
}
