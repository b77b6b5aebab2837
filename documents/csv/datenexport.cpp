#include "documents/csv/datenexport.h"

#include "documents/csv/exportspalten.h"
#include "documents/csv/tagverzeichnis.h"

#include <vector>

namespace {

// A field in double quotes, each double quote inside doubled, then ";".
void feld(QByteArray& z, QByteArrayView text)
{
    z += '"';
    qsizetype von = 0;
    for (qsizetype q = text.indexOf('"'); q >= 0; q = text.indexOf('"', q + 1)) {
        z.append(text.sliced(von, q + 1 - von));
        z += '"';
        von = q + 1;
    }
    z.append(text.sliced(von));
    z += "\";";
}

QByteArray zahl(int n) { return QByteArray::number(n); }

const Skalenwoerter& skalenwoerter(const char* skala)
{
    for (const Skalenwoerter& s : Detailbewertungen)
        if (qstrcmp(s.skala, skala) == 0)
            return s;
    return Detailbewertungen.front();
}

// The word of a stored intensity on the item's scale: "1" is the scale's
// first caption, and so on. Empty, "0" and anything the scale does not
// offer are "nicht eingestuft".
const char* detailbewertung(QByteArrayView wert, const Skalenwoerter& skala)
{
    if (wert.size() == 1 && wert[0] >= '1' && wert[0] <= '4') {
        const char* wort = skala.woerter[wert[0] - '1'];
        if (wort)
            return wort;
    }
    return NichtEingestuft;
}

// One item of the catalogue or user-defined columns with its tag names.
struct Spaltenposten {
    int abschnitt;
    QByteArray kopf;  // "s.N.M title - ", the column word follows
    bool gruppe;
    const Skalenwoerter* skala;
    QByteArray antwort, intensitaet, bemerkung;
};

Spaltenposten posten(int abschnitt, int frage, int merkmal, QByteArrayView titel, bool gruppe, const char* skala)
{
    const QByteArray fs = "Frage " + zahl(frage) + " Unterfrage " + zahl(merkmal);
    return {abschnitt,
            zahl(abschnitt) + '.' + zahl(frage) + '.' + zahl(merkmal) + ' ' + titel.toByteArray() + " - ",
            gruppe,
            &skalenwoerter(skala),
            "Antwort " + fs,
            "Intensitaet " + fs,
            "Bemerkung " + fs};
}

// The user-defined columns as entry 41 gives them: none for the entry built at
// start-up, three for question 10 itself when line 2 is "1", otherwise the
// pair of question 10 and three columns per feature.
void merkmalspostenAnhaengen(std::vector<Spaltenposten>& liste, const Fragenliste& e)
{
    const QString titel = e.value(3);
    if (titel == QLatin1String("1. Unterfrage"))
        return;
    if (e.value(2) == QLatin1String("1")) {
        liste.push_back(posten(4, 10, 0, titel.toUtf8(), false, MerkmalSkala));
        return;
    }
    liste.push_back(posten(4, 10, 0, "Weitere Merkmale", true, MerkmalSkala));
    // A count that is no number, or larger than the entry's feature blocks,
    // can only come from a damaged entry: take the features the entry holds.
    const int vorhanden = e.size() > 3 ? int((e.size() - 3 + 11) / 12) : 0;
    const int n = qMin(e.value(2).toInt(), vorhanden);
    for (int k = 1; k <= n; ++k)
        liste.push_back(posten(4, 10, k, e.at(3 + 12 * (k - 1)).toUtf8(), false, MerkmalSkala));
}

std::vector<Spaltenposten> spaltenposten(const Fragenliste& eintrag41)
{
    std::vector<Spaltenposten> liste;
    liste.reserve(KatalogpostenAnzahl + 16);
    for (const Katalogposten& p : Katalogspalten)
        liste.push_back(posten(p.abschnitt, p.frage, p.merkmal, p.titel, p.gruppe, p.skala));
    merkmalspostenAnhaengen(liste, eintrag41);
    return liste;
}

QByteArray kopfzeile(const std::vector<Spaltenposten>& posten, const Formtexte& form)
{
    QByteArray z;
    feld(z, "Index");
    for (const Beschreibungsspalte& s : Beschreibungsspalten)
        feld(z, s.beschriftung ? form.beschriftung(QLatin1String(s.beschriftung)).toUtf8() : QByteArray(s.kopf));
    for (const Spaltenposten& p : posten) {
        feld(z, p.kopf + "Kurzbewertung");
        if (!p.gruppe)
            feld(z, p.kopf + "Detailbewertung");
        feld(z, p.kopf + "Bemerkung");
    }
    z += "\r\n";
    return z;
}

// The entries of the four choice lists, by column, already as UTF-8.
using Auswahllisten = std::array<QList<QByteArray>, BeschreibungsspaltenAnzahl>;

Auswahllisten auswahllisten(const Formtexte& form)
{
    Auswahllisten listen;
    for (int s = 0; s < BeschreibungsspaltenAnzahl; ++s)
        if (const char* combo = Beschreibungsspalten[s].combo)
            for (const QString& eintrag : form.auswahlliste(QLatin1String(combo)))
                listen[s].append(eintrag.toUtf8());
    return listen;
}

// A stored choice is the entry's index; "-1", empty, no number or an index
// outside the list all mean that nothing was chosen.
void auswahlfeld(QByteArray& z, QByteArrayView wert, const QList<QByteArray>& eintraege, bool leerzeichen)
{
    bool ok = false;
    const int i = QString::fromUtf8(wert).toInt(&ok);
    if (!ok || i < 0 || i >= eintraege.size()) {
        feld(z, NichtEingestuft);
        return;
    }
    feld(z, leerzeichen ? ' ' + eintraege.at(i) : eintraege.at(i));
}

void zeileAnhaengen(QByteArray& z, int position, const Taetigkeitsprofil& t,
                    const std::vector<Spaltenposten>& posten, const Auswahllisten& listen)
{
    z += zahl(position + 1);
    z += ';';

    const Tagverzeichnis beschreibung(t[0]);
    for (int s = 0; s < BeschreibungsspaltenAnzahl; ++s) {
        const Beschreibungsspalte& spalte = Beschreibungsspalten[s];
        const QByteArrayView wert = beschreibung.wert(spalte.tag);
        if (spalte.combo)
            auswahlfeld(z, wert, listen[s], spalte.leerzeichen);
        else
            feld(z, wert);
    }

    const std::array<Tagverzeichnis, 4> abschnitte{Tagverzeichnis(t[1]), Tagverzeichnis(t[2]),
                                                   Tagverzeichnis(t[3]), Tagverzeichnis(t[4])};
    for (const Spaltenposten& p : posten) {
        const Tagverzeichnis& tags = abschnitte[p.abschnitt - 1];
        const QByteArrayView antwort = tags.wert(p.antwort);
        feld(z, antwort.isEmpty() ? QByteArrayView(NichtEingestuft) : antwort);
        if (!p.gruppe)
            feld(z, detailbewertung(tags.wert(p.intensitaet), *p.skala));
        feld(z, tags.wert(p.bemerkung));
    }
    z += "\r\n";
}

}  // namespace

QByteArray DatenexportErstellen(const Taetigkeitsliste& taetigkeiten, const Fragenliste& eintrag41,
                                const Formtexte& form)
{
    const std::vector<Spaltenposten> posten = spaltenposten(eintrag41);
    const Auswahllisten listen = auswahllisten(form);

    QByteArray datei("\xEF\xBB\xBF");
    datei += kopfzeile(posten, form);
    for (int i = 0; i < taetigkeiten.size(); ++i)
        zeileAnhaengen(datei, i, taetigkeiten[i], posten, listen);
    return datei;
}

Schreibergebnis DatenexportSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten,
                                     const Fragenliste& eintrag41, const Formtexte& form)
{
    return DateiSicherSchreiben(pfad, DatenexportErstellen(taetigkeiten, eintrag41, form));
}
