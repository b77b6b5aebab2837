#include "documents/rtf/gesamtintensitaet.h"

#include "data/antworttags.h"
#include "data/datenstring.h"
#include "documents/csv/tagverzeichnis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

namespace {

// The level that feature `m` of question `f` adds to the question's overall
// intensity: 1 for "nein", else its stored level (every level from 2 up as 4
// for the features of abGeringHoch).
int merkmalebene(const Mehrteilfrage& f, int m, QByteArrayView antwort, QByteArrayView gespeichert)
{
    const QByteArray wert = QByteArray::fromRawData(gespeichert.data(), gespeichert.size());
    const int stufe = alsZahl(Merkmalstufe(f.abschnitt, f.frage, m, wert));
    const int ebene = antwort == "nein" ? 1 : 0;
    if (istAbGeringHoch(f.abschnitt, f.frage, m))
        return std::max(ebene, stufe >= 2 ? 4 : stufe);
    return std::max(ebene, stufe);
}

// The tags that the overall intensities of one section read, for a
// Tagverzeichnis: answer and intensity of every feature, in the order of the
// questions and their features.
struct Abschnittstags {
    QList<QByteArray> namen;
    std::vector<const Mehrteilfrage*> fragen;
    std::vector<int> erstePlaetze;  // by question: the place of its feature 1's answer
    std::vector<QByteArray> gesamttags;  // by question: where its overall intensity is stored
};

const Abschnittstags& abschnittstags(int abschnitt)
{
    static const std::array<Abschnittstags, 5> alle = [] {
        std::array<Abschnittstags, 5> t;
        for (const Mehrteilfrage& f : mehrteilfragen) {
            Abschnittstags& a = t[size_t(f.abschnitt)];
            a.fragen.push_back(&f);
            a.erstePlaetze.push_back(int(a.namen.size()));
            a.gesamttags.push_back(Antworttag("Intensitaet", f.frage, 0));
            for (int m = 1; m <= f.merkmale; ++m)
                a.namen << Antworttag("Antwort", f.frage, m) << Antworttag("Intensitaet", f.frage, m);
        }
        return t;
    }();
    return alle.at(size_t(abschnitt));
}

// Where DatenInString writes the overall intensity of a question: between
// `anfang` and `ende`, or appended (anfang -1) when its opening tag is missing.
struct Schreibstelle {
    qsizetype anfang = -1;
    qsizetype ende = -1;
};

// The place of `name`'s value when writing it changes nothing but that value:
// its first opening tag is followed by its first closing tag with no "<"
// between them, or it is missing and no closing tag of it stands anywhere.
// Then no other tag reads differently after the write. Empty for a damaged
// tag, which DatenInString mends by changing bytes outside the value.
std::optional<Schreibstelle> ungestoerteStelle(const QByteArray& d, const QByteArray& name)
{
    const QByteArray auf = '<' + name + '>';
    const QByteArray zu = "</" + name + '>';
    const qsizetype p = d.indexOf(auf);
    if (p < 0) {
        // Appended, unless a stray closing tag must be rewritten first.
        if (d.contains(zu))
            return std::nullopt;
        return Schreibstelle{};
    }
    const qsizetype anfang = p + auf.size();
    const qsizetype ende = d.indexOf(zu);
    if (ende < anfang || d.indexOf('<', anfang) != ende)
        return std::nullopt;
    return Schreibstelle{anfang, ende};
}

// One section as GesamtintensitaetBerechnen with Gesamtintensitaet and
// DatenInString for one question after the other, but with the string read
// once and rebuilt at most once: the writes in place change no value that a
// later question reads, and appended tags follow in the order of the questions.
// A section whose stored overall intensity is damaged is done one question
// after the other, as the writes then may move other tags.
void abschnittBerechnen(QByteArray& d, int abschnitt)
{
    const Abschnittstags& tags = abschnittstags(abschnitt);
    std::vector<Schreibstelle> stellen;
    for (const QByteArray& tag : tags.gesamttags) {
        const std::optional<Schreibstelle> s = ungestoerteStelle(d, tag);
        if (!s) {
            for (size_t i = 0; i < tags.fragen.size(); ++i)
                d = DatenInString(d, tags.gesamttags[i], Gesamtintensitaet(d, abschnitt, tags.fragen[i]->frage));
            return;
        }
        stellen.push_back(*s);
    }

    Tagverzeichnis werte(tags.namen);
    werte.lesen(d);
    struct Ersetzung {
        Schreibstelle stelle;
        char stufe;
    };
    std::vector<Ersetzung> ersetzungen;
    QByteArray angehaengt;
    for (size_t i = 0; i < tags.fragen.size(); ++i) {
        const Mehrteilfrage& f = *tags.fragen[i];
        int gesamt = 0;
        for (int m = 1, platz = tags.erstePlaetze[i]; m <= f.merkmale; ++m, platz += 2)
            gesamt = std::max(gesamt, merkmalebene(f, m, werte.wert(platz), werte.wert(platz + 1)));
        const char stufe = char('0' + gesamt);
        const Schreibstelle& s = stellen[i];
        if (s.anfang < 0) {
            const QByteArray& tag = tags.gesamttags[i];
            angehaengt += '<' + tag + '>' + stufe + "</" + tag + '>';
        } else if (!(s.ende - s.anfang == 1 && d.at(s.anfang) == stufe)) {
            ersetzungen.push_back({s, stufe});
        }
    }
    if (ersetzungen.empty() && angehaengt.isEmpty())
        return;  // every overall intensity is stored already
    std::sort(ersetzungen.begin(), ersetzungen.end(),
              [](const Ersetzung& a, const Ersetzung& b) { return a.stelle.anfang < b.stelle.anfang; });
    QByteArray neu;
    neu.reserve(d.size() + angehaengt.size());
    qsizetype kopiert = 0;
    for (const Ersetzung& e : ersetzungen) {
        neu.append(d.constData() + kopiert, e.stelle.anfang - kopiert).append(e.stufe);
        kopiert = e.stelle.ende;
    }
    neu.append(d.constData() + kopiert, d.size() - kopiert).append(angehaengt);
    d = neu;
}

} // namespace

QByteArray Gesamtintensitaet(const QByteArray& datenstring, int abschnitt, int frage)
{
    for (const Mehrteilfrage& f : mehrteilfragen) {
        if (f.abschnitt != abschnitt || f.frage != frage)
            continue;
        int gesamt = 0;
        for (int m = 1; m <= f.merkmale; ++m)
            gesamt = std::max(gesamt, merkmalebene(f, m, DatenAusString(datenstring, Antworttag("Antwort", frage, m)),
                                                   DatenAusString(datenstring, Antworttag("Intensitaet", frage, m))));
        return QByteArray::number(gesamt);
    }
    return "0";
}

void GesamtintensitaetBerechnen(Taetigkeitsprofil& profil)
{
    for (int abschnitt = 1; abschnitt <= 4; ++abschnitt)
        if (!abschnittstags(abschnitt).fragen.empty())
            abschnittBerechnen(profil[abschnitt], abschnitt);
}
