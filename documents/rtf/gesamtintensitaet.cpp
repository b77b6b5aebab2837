#include "documents/rtf/gesamtintensitaet.h"

#include "data/antworttags.h"
#include "data/datenstring.h"

#include <algorithm>

namespace {

struct Mehrteilfrage {
    int abschnitt;
    int frage;
    int merkmale;
};

// In the order in which they are computed.
constexpr Mehrteilfrage mehrteilfragen[] = {
    {1, 1, 12}, {1, 2, 10}, {1, 11, 8}, {2, 4, 5}, {2, 5, 2}, {2, 6, 2}, {2, 8, 5}, {4, 1, 6},
};

struct Merkmal {
    int abschnitt;
    int frage;
    int merkmal;
};

// Features whose every rating from "2" up counts as level 4: the two-level
// features (shown with one merged level cell), among them 1.11 "Gefahr des
// Ertrinkens oder Erstickens" although it is offered on four levels, and
// 11.7 "Unterdruck", whose any rating above "keine" makes the whole question high.
constexpr Merkmal abGeringHoch[] = {
    {1, 1, 11}, {1, 11, 6}, {1, 11, 7}, {4, 1, 3}, {4, 1, 4}, {4, 1, 5}, {4, 1, 6},
};

bool istAbGeringHoch(int abschnitt, int frage, int merkmal)
{
    return std::any_of(std::begin(abGeringHoch), std::end(abGeringHoch), [&](const Merkmal& m) {
        return m.abschnitt == abschnitt && m.frage == frage && m.merkmal == merkmal;
    });
}

int alsZahl(const QByteArray& stufe)
{
    return stufe.isEmpty() ? 0 : stufe.at(0) - '0';
}

} // namespace

QByteArray Merkmalstufe(int abschnitt, int frage, int merkmal, const QByteArray& gespeichert)
{
    static const QByteArray stufen[] = {"1", "2", "3", "4"};
    for (const QByteArray& s : stufen) {
        if (gespeichert != s)
            continue;
        if (abschnitt == 1 && frage == 2 && merkmal == 8) {
            // "keine", "mittlere", "hohe": positions 1, 2, 3 are the levels 1, 3, 4.
            // The scale has no fourth choice; a "4" found there still means high,
            // so a higher stored number never shows a lower level.
            static const QByteArray variante7[] = {"1", "3", "4", "4"};
            return variante7[alsZahl(s) - 1];
        }
        return s;
    }
    return {};
}

QByteArray Gesamtintensitaet(const QByteArray& datenstring, int abschnitt, int frage)
{
    int merkmale = 0;
    for (const Mehrteilfrage& f : mehrteilfragen)
        if (f.abschnitt == abschnitt && f.frage == frage)
            merkmale = f.merkmale;

    int gesamt = 0;
    for (int m = 1; m <= merkmale; ++m) {
        const QByteArray antwort = DatenAusString(datenstring, Antworttag("Antwort", frage, m));
        const QByteArray gespeichert = DatenAusString(datenstring, Antworttag("Intensitaet", frage, m));
        const int stufe = alsZahl(Merkmalstufe(abschnitt, frage, m, gespeichert));
        int ebene = antwort == "nein" ? 1 : 0;
        if (istAbGeringHoch(abschnitt, frage, m))
            ebene = std::max(ebene, stufe >= 2 ? 4 : stufe);
        else
            ebene = std::max(ebene, stufe);
        gesamt = std::max(gesamt, ebene);
    }
    return QByteArray::number(gesamt);
}

void GesamtintensitaetBerechnen(Taetigkeitsprofil& profil)
{
    for (const Mehrteilfrage& f : mehrteilfragen) {
        QByteArray& d = profil[f.abschnitt];
        d = DatenInString(d, Antworttag("Intensitaet", f.frage, 0), Gesamtintensitaet(d, f.abschnitt, f.frage));
    }
}
