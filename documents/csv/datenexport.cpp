#include "documents/csv/datenexport.h"

#include "documents/ausgabe.h"
#include "documents/csv/exportspalten.h"
#include "documents/csv/tagverzeichnis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// A field in double quotes, each double quote inside doubled, then ";".
// `ohneAnfuehrungszeichen` for the export's own words, which hold none.
void feld(Ausgabe& aus, QByteArrayView text, bool ohneAnfuehrungszeichen = false)
{
    const qsizetype n = text.size();
    char* z = aus.platz(2 * n + 3);  // every byte might be a double quote
    *z++ = '"';
    if (n > 0) {
        const char* von = text.data();
        const char* const ende = von + n;
        if (!ohneAnfuehrungszeichen)
            while (const char* q = static_cast<const char*>(std::memchr(von, '"', size_t(ende - von)))) {
                std::memcpy(z, von, size_t(q + 1 - von));
                z += q + 1 - von;
                *z++ = '"';
                von = q + 1;
            }
        std::memcpy(z, von, size_t(ende - von));
        z += ende - von;
    }
    *z++ = '"';
    *z++ = ';';
    aus.weiter(z);
}

QByteArray zahl(int n) { return QByteArray::number(n); }

const QByteArrayView NichtEingestuftText(NichtEingestuft);

// The words of a scale by stored intensity "1" to "4"; empty where the scale
// offers no such choice.
using Woerter = std::array<QByteArrayView, 4>;

Woerter woerterDerSkala(const char* skala)
{
    for (const Skalenwoerter& s : Detailbewertungen)
        if (qstrcmp(s.skala, skala) == 0) {
            Woerter w;
            for (size_t i = 0; i < w.size(); ++i)
                if (s.woerter[i])
                    w[i] = QByteArrayView(s.woerter[i]);
            return w;
        }
    return woerterDerSkala(MerkmalSkala);
}

// The word of a stored intensity on the item's scale: "1" is the scale's
// first caption, and so on. Empty, "0" and anything the scale does not
// offer are "nicht eingestuft".
QByteArrayView detailbewertung(QByteArrayView wert, const Woerter& woerter)
{
    if (wert.size() == 1 && wert[0] >= '1' && wert[0] <= '4' && !woerter[size_t(wert[0] - '1')].isEmpty())
        return woerter[size_t(wert[0] - '1')];
    return NichtEingestuftText;
}

// One item of the catalogue or user-defined columns with its tag names.
struct Spaltenposten {
    int abschnitt;
    QByteArray kopf;  // "s.N.M title - ", the column word follows
    bool gruppe;
    Woerter woerter;
    QByteArray antwort, intensitaet, bemerkung;
};

Spaltenposten spaltenposten(int abschnitt, int frage, int merkmal, QByteArrayView titel, bool gruppe,
                            const char* skala)
{
    const QByteArray fs = "Frage " + zahl(frage) + " Unterfrage " + zahl(merkmal);
    return {abschnitt,
            zahl(abschnitt) + '.' + zahl(frage) + '.' + zahl(merkmal) + ' ' + titel.toByteArray() + " - ",
            gruppe,
            woerterDerSkala(skala),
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
        liste.push_back(spaltenposten(4, 10, 0, titel.toUtf8(), false, MerkmalSkala));
        return;
    }
    liste.push_back(spaltenposten(4, 10, 0, "Weitere Merkmale", true, MerkmalSkala));
    // A count that is no number, or larger than the entry's feature blocks,
    // can only come from a damaged entry: take the features the entry holds.
    const int vorhanden = e.size() > 3 ? int((e.size() - 3 + 11) / 12) : 0;
    const int n = qMin(e.value(2).toInt(), vorhanden);
    for (int k = 1; k <= n; ++k)
        liste.push_back(spaltenposten(4, 10, k, e.at(3 + 12 * (k - 1)).toUtf8(), false, MerkmalSkala));
}

std::vector<Spaltenposten> allePosten(const Fragenliste& eintrag41)
{
    std::vector<Spaltenposten> liste;
    liste.reserve(KatalogpostenAnzahl + 16);
    for (const Katalogposten& p : Katalogspalten)
        liste.push_back(spaltenposten(p.abschnitt, p.frage, p.merkmal, p.titel, p.gruppe, p.skala));
    merkmalspostenAnhaengen(liste, eintrag41);
    return liste;
}

void kopfzeile(Ausgabe& z, const std::vector<Spaltenposten>& posten, const Formtexte& form)
{
    feld(z, "Index");
    for (const Beschreibungsspalte& s : Beschreibungsspalten)
        feld(z, s.beschriftung ? form.beschriftung(QLatin1String(s.beschriftung)).toUtf8() : QByteArray(s.kopf));
    for (const Spaltenposten& p : posten) {
        feld(z, p.kopf + "Kurzbewertung");
        if (!p.gruppe)
            feld(z, p.kopf + "Detailbewertung");
        feld(z, p.kopf + "Bemerkung");
    }
    z.anhaengen("\r\n");
}

// A stored choice is the entry's index; "-1", empty, no number or an index
// outside the list all mean that nothing was chosen.
void auswahlfeld(Ausgabe& z, QByteArrayView wert, const QList<QByteArray>& eintraege, bool leerzeichen)
{
    bool ok = false;
    const int i = QString::fromUtf8(wert).toInt(&ok);
    if (!ok || i < 0 || i >= eintraege.size()) {
        feld(z, NichtEingestuft);
        return;
    }
    feld(z, leerzeichen ? ' ' + eintraege.at(i) : eintraege.at(i));
}

// Writes the lines of the activities. Each section of a record is read once;
// the fields then take their values by the places of their tags.
class Zeilenschreiber {
public:
    Zeilenschreiber(const std::vector<Spaltenposten>& posten, const Formtexte& form)
        : m_posten(posten), m_beschreibung(beschreibungstags())
    {
        for (const Beschreibungsspalte& s : Beschreibungsspalten) {
            QList<QByteArray> eintraege;
            if (s.combo)
                for (const QString& eintrag : form.auswahlliste(QLatin1String(s.combo)))
                    eintraege.append(eintrag.toUtf8());
            m_auswahllisten.push_back(eintraege);
        }
        std::array<QList<QByteArray>, 4> namen;
        for (const Spaltenposten& p : posten) {
            QList<QByteArray>& n = namen[p.abschnitt - 1];
            m_plaetze.push_back({int(n.size()), int(n.size() + 1), int(n.size() + 2)});
            n << p.antwort << p.intensitaet << p.bemerkung;
        }
        for (int s = 0; s < 4; ++s)
            m_abschnitte.emplace_back(namen[s]);
    }

    void schreiben(Ausgabe& z, int position, const Taetigkeitsprofil& t)
    {
        char* index = z.platz(12);
        index = std::to_chars(index, index + 11, position + 1).ptr;
        *index++ = ';';
        z.weiter(index);

        m_beschreibung.lesen(t[0]);
        for (int s = 0; s < BeschreibungsspaltenAnzahl; ++s) {
            const Beschreibungsspalte& spalte = Beschreibungsspalten[s];
            const QByteArrayView wert = m_beschreibung.wert(s);
            if (spalte.combo)
                auswahlfeld(z, wert, m_auswahllisten[s], spalte.leerzeichen);
            else
                feld(z, wert);
        }

        for (int s = 0; s < 4; ++s)
            m_abschnitte[s].lesen(t[s + 1]);
        for (size_t i = 0; i < m_posten.size(); ++i) {
            const Spaltenposten& p = m_posten[i];
            const Tagverzeichnis& tags = m_abschnitte[p.abschnitt - 1];
            const QByteArrayView antwort = tags.wert(m_plaetze[i][0]);
            if (antwort.isEmpty())
                feld(z, NichtEingestuftText, true);
            else
                feld(z, antwort);
            if (!p.gruppe)
                feld(z, detailbewertung(tags.wert(m_plaetze[i][1]), p.woerter), true);
            feld(z, tags.wert(m_plaetze[i][2]));
        }
        z.anhaengen("\r\n");
    }

private:
    static QList<QByteArray> beschreibungstags()
    {
        QList<QByteArray> namen;
        for (const Beschreibungsspalte& s : Beschreibungsspalten)
            namen << s.tag;
        return namen;
    }

    const std::vector<Spaltenposten>& m_posten;
    std::vector<std::array<int, 3>> m_plaetze;  // answer, intensity, remark of each item
    std::vector<QList<QByteArray>> m_auswahllisten;  // by description column, as UTF-8
    Tagverzeichnis m_beschreibung;
    std::vector<Tagverzeichnis> m_abschnitte;  // sections 1 to 4
};

}  // namespace

QByteArray DatenexportErstellen(const Taetigkeitsliste& taetigkeiten, const Fragenliste& eintrag41,
                                const Formtexte& form)
{
    const std::vector<Spaltenposten> posten = allePosten(eintrag41);
    Zeilenschreiber zeilen(posten, form);

    Ausgabe datei;
    datei.anhaengen("\xEF\xBB\xBF");
    kopfzeile(datei, posten, form);
    for (int i = 0; i < taetigkeiten.size(); ++i) {
        const qsizetype vorher = datei.laenge();
        zeilen.schreiben(datei, i, taetigkeiten[i]);
        if (i == 0)  // the lines are much alike: make room for all of them at once
            datei.platz((datei.laenge() - vorher) * 5 / 4 * (taetigkeiten.size() - 1));
    }
    return datei.fertig();
}

Schreibergebnis DatenexportSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten,
                                     const Fragenliste& eintrag41, const Formtexte& form)
{
    return DateiSicherSchreiben(pfad, DatenexportErstellen(taetigkeiten, eintrag41, form));
}
