/*
 * Builds the activity records and form texts for the document benchmarks from nothing but the
 * activity's number, so repeated runs work on the same bytes. Erfassungen calls the chosen kind's
 * function for 0 to anzahl - 1; it fills slot 0 with the description and slots 1 to 4 with the
 * question sections, and the everyday kind also puts its feature names in slot 5. A section grows
 * in one byte string that DatenInString takes in and hands back for each tag. Choice fields hold
 * an index into the lists of three entries that Beschreibungstexte supplies.
 */
#include "bench/erfassungen.h"

#include "data/datenstring.h"
#include "documents/csv/exportspalten.h"

#include <utility>

namespace {

QByteArray n(int z) { return QByteArray::number(z); }

const QStringList LangeMerkmale{"Arbeit bei Zugluft am Hallentor", "Kundenkontakt am Telefon", "Wechselnde Einsatzorte"};
const QStringList AlltagsMerkmale{"Zugluft am Hallentor", "Kundenkontakt", "Wechselnde Einsatzorte"};

QByteArray langeBeschreibung(int i)
{
    QByteArray d;
    for (const Beschreibungsspalte& s : Beschreibungsspalten) {
        // Choice fields get an index from 0 to 2, e.g. 2 for activity 5. The others get a text
        // with a line break, quotes and a semicolon, which a CSV field can hold only when it is
        // quoted.
        const QByteArray wert = s.combo ? n(i % 3)
                                        : "Eintrag " + QByteArray(s.tag) + " der T\xC3\xA4tigkeit " + n(i) +
                                              "\r\nzweite Zeile mit \"Zitat\"; und Semikolon";
        d = DatenInString(d, s.tag, wert);
    }
    return d;
}

// Every item of the section answered, with intensity and remark; question 10
// of section 4 with its three features.
QByteArray langerAbschnitt(int s, int i)
{
    QByteArray d;
    // Feature 0 stands for the question itself, so it gets no "Auswahl" tag. For activity 0,
    // question 2 with feature 1 sums to 3: the answer is "möglich" (3 % 3 is 0) and the intensity
    // 1 + 3 % 4 = 4.
    const auto beantworten = [&](int frage, int merkmal) {
        const QByteArray fs = "Frage " + n(frage) + " Unterfrage " + n(merkmal);
        d = DatenInString(d, "Antwort " + fs, (frage + merkmal + i) % 3 ? "ja" : "m\xC3\xB6glich");
        d = DatenInString(d, "Bemerkung " + fs, "Tritt vor allem beim Werkzeugwechsel auf; etwa zweimal je Schicht");
        d = DatenInString(d, "Intensitaet " + fs, n(1 + (frage + merkmal) % 4));
        if (merkmal > 0)
            d = DatenInString(d, "Auswahl Frage " + n(frage) + " Punkt " + n(merkmal), "ja");
    };
    for (const Katalogposten& p : Katalogspalten)
        if (p.abschnitt == s)
            beantworten(p.frage, p.merkmal);
    // The user-defined features do not come from the catalogue loop. Counting from 0 up to and
    // including size() covers the question's own page and then features 1 to 3.
    if (s == 4)
        for (int k = 0; k <= LangeMerkmale.size(); ++k)
            beantworten(10, k);
    return d;
}

Taetigkeitsprofil langeTexte(int i)
{
    Taetigkeitsprofil t;
    t[0] = langeBeschreibung(i);
    for (int s = 1; s <= 4; ++s)
        t[s] = langerAbschnitt(s, i);
    return t;
}

// A fixed spread of choices: the same i, section, question and feature always
// give the same value.
unsigned streuung(int i, int abschnitt, int frage, int merkmal)
{
    // Section 1, question 2, feature 3 gives 131 + 34 + 3 = 168 before mixing. The arithmetic on h
    // is unsigned because its products overflow, which wraps around instead of being undefined as
    // for int.
    unsigned h = unsigned(i) * 2654435761u ^ unsigned(abschnitt * 131 + frage * 17 + merkmal);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h % 100;
}

QByteArray alltagsbeschreibung(int i)
{
    // Every fourth activity (0, 4, 8, ...) is part-time; hours and times below follow from this
    // one flag, so they cannot contradict each other.
    const bool vollzeit = i % 4 != 0;
    // An array of pairs rather than a map, since the loop below must store the tags in exactly
    // this order.
    const std::pair<const char*, QByteArray> felder[] = {
        {"Tätigkeit", "Lagerist/-in " + n(i)},
        {"Anzahl", n(1 + i % 12)},
        {"Berufsbereich", n(i % 3)},
        {"Unternehmen", "Muster GmbH\r\nHauptstr. 1"},
        {"Beschäftigte", n(40 + i % 200)},
        {"Betriebsbereich", "Lager"},
        {"Ansprechpartner", "Hr. Beispiel"},
        {"Branche", n((i + 1) % 3)},
        {"Unfall", "BG Handel"},
        {"Qualifikation", n((i + 2) % 3)},
        {"Qualifikation-Sonstige", ""},
        {"Kenntnisse", "Staplerschein"},
        {"Arbeitsaufgaben", "Waren annehmen und einlagern"},
        {"Arbeitsplatz", "Halle 2"},
        {"Arbeitsmittel", "Stapler, Scanner"},
        {"Voll-/Teilzeit", vollzeit ? "Vollzeit" : "Teilzeit"},
        {"Vollzeit-Zeiten", vollzeit ? "7-16 Uhr" : ""},
        {"Teilzeit-Zeiten", vollzeit ? "" : "8-12 Uhr"},
        {"Stunden/Woche", vollzeit ? "40" : "20"},
        {"Gleitzeit", "nein"},
        {"Gleitzeit-Zeiten", ""},
        {"Kernzeit-Zeiten", ""},
        {"Flexibel", "nein"},
        {"Unregelmäßig", "nein"},
        {"Samstag", i % 3 == 0 ? "ja" : "nein"},
        {"Sonntag", "nein"},
        {"Bereitschaft", "nein"},
        {"Arbeitszeit-Sonstige", ""},
        {"Schichtarbeit", "nein"},
        {"Schichtsystem", "-1"},
        {"Schichtarbeit-Sonstige", ""},
        {"Einzel-/Gemeinschaftsarbeitsplatz", "Einzelarbeitsplatz"},
        {"Anzahl Personen", ""},
        {"Weiteres", ""},
        {"Datum", "12.03.2018"},
        {"Bearbeiter", "M. Muster"},
    };
    QByteArray d;
    for (const auto& [name, wert] : felder)
        d = DatenInString(d, name, wert);
    return d;
}

// Writes one section of one everyday activity. Tags are stored in the order of the calls, so
// frage() is called in catalogue order, weitereMerkmale() after it for section 4, and daten() at
// the end.
class Abschnittschreiber {
public:
    Abschnittschreiber(int i, int abschnitt) : m_i(i), m_abschnitt(abschnitt) {}

    // The page of question `frage` with `merkmale` detail features, then the
    // pages of its ticked features.
    void frage(int frage, int merkmale)
    {
        // One number from 0 to 99 decides both answer and intensity: below 55 "nein", 55 to 84
        // "ja", from 85 "möglich". For 62 and no features this gives "ja" and 1 + 62 % 4 = 3.
        const unsigned w = streuung(m_i, m_abschnitt, frage, 0);
        const QByteArray antwort = w < 55 ? "nein" : w < 85 ? "ja" : "möglich";
        seite(frage, 0, antwort);
        // The scale is shown only for a question that applies and has no features.
        setzen(tag("Intensitaet", frage, 0), antwort != "nein" && merkmale == 0 ? n(1 + w % 4) : "1");
        if (antwort == "nein" || merkmale == 0)
            return;

        // Ticked features are only noted here, because their pages follow after the choices of all
        // features have been stored; unticked ones get their resting values at once.
        QList<int> angekreuzt;
        for (int k = 1; k <= merkmale; ++k) {
            const QByteArray auswahl = "Auswahl Frage " + n(frage) + " Punkt " + n(k);
            if (streuung(m_i, m_abschnitt, frage, k) < 35) {
                setzen(auswahl, "ja");
                angekreuzt << k;
            } else {
                setzen(auswahl, "nein");
                setzen(tag("Antwort", frage, k), "nicht eingestuft");
                setzen(tag("Bemerkung", frage, k), "");
                setzen(tag("Intensitaet", frage, k), "0");
            }
        }
        for (int k : angekreuzt) {
            // The same arguments give the same number as in the loop above, so v is below 35 here.
            // For 22 the answer is "ja" with intensity 3; multiples of 5 give "möglich".
            const unsigned v = streuung(m_i, m_abschnitt, frage, k);
            seite(frage, k, v % 5 ? "ja" : "möglich");
            setzen(tag("Intensitaet", frage, k), n(1 + v % 4));
        }
    }

    // Question 10 of section 4 with every user-defined feature ticked and rated.
    void weitereMerkmale()
    {
        seite(10, 0, "ja");
        setzen(tag("Intensitaet", 10, 0), "1");
        for (int k = 1; k <= AlltagsMerkmale.size(); ++k)
            setzen("Auswahl Frage 10 Punkt " + n(k), "ja");
        // A second loop, so that all ticks stand before the first feature page, as in frage().
        // Activity 1 rates its features 3, 4 and 1.
        for (int k = 1; k <= AlltagsMerkmale.size(); ++k) {
            seite(10, k, "ja");
            setzen(tag("Intensitaet", 10, k), n(1 + (m_i + k) % 4));
        }
    }

    QByteArray daten() const { return m_d; }

private:
    static QByteArray tag(const char* art, int frage, int merkmal)
    {
        return QByteArray(art) + " Frage " + n(frage) + " Unterfrage " + n(merkmal);
    }

    void setzen(const QByteArray& name, const QByteArray& wert) { m_d = DatenInString(m_d, name, wert); }

    // Answer and remark of one page; one page in six gets a short remark.
    void seite(int frage, int merkmal, const QByteArray& antwort)
    {
        setzen(tag("Antwort", frage, merkmal), antwort);
        // The shift by 7 draws a number other than the one behind the answer. With m_i alone, a
        // question would be remarked only below 17, and so only where its answer is "nein".
        const bool bemerkt = streuung(m_i + 7, m_abschnitt, frage, merkmal) < 17;
        setzen(tag("Bemerkung", frage, merkmal), bemerkt ? "nur im Winter" : "");
    }

    int m_i;
    int m_abschnitt;
    QByteArray m_d;
};

QByteArray alltagsabschnitt(int i, int s)
{
    Abschnittschreiber schreiber(i, s);
    for (int p = 0; p < KatalogpostenAnzahl; ++p) {
        const Katalogposten& posten = Katalogspalten[size_t(p)];
        if (posten.abschnitt != s || posten.merkmal != 0)
            continue;
        int merkmale = 0;
        // Counts the features by walking on to the next entry with feature 0, which relies on a
        // question's features standing directly behind it. The bound is tested first so that the
        // last question does not read past the table.
        while (p + merkmale + 1 < KatalogpostenAnzahl && Katalogspalten[size_t(p + merkmale + 1)].merkmal != 0)
            ++merkmale;
        schreiber.frage(posten.frage, merkmale);
    }
    if (s == 4)
        schreiber.weitereMerkmale();
    return schreiber.daten();
}

QByteArray zusatzfragen()
{
    // Stores the highest index, not the count: 2 for three names, which are numbered from 0 here
    // but from 1 in the tags of question 10.
    QByteArray d = DatenInString({}, "Zusatzfragenanzahl", n(AlltagsMerkmale.size() - 1));
    for (int k = 0; k < AlltagsMerkmale.size(); ++k)
        d = DatenInString(d, "Zusatzfrage " + n(k), AlltagsMerkmale.at(k).toUtf8());
    return d;
}

Taetigkeitsprofil alltag(int i)
{
    Taetigkeitsprofil t;
    t[0] = alltagsbeschreibung(i);
    for (int s = 1; s <= 4; ++s)
        t[s] = alltagsabschnitt(i, s);
    t[5] = zusatzfragen();
    return t;
}

}  // namespace

// The name lists must stay above these two lines, because objects of one source file are
// initialised in order of definition. The extern declarations in the header make the constants
// visible to the benchmarks despite const.
const Erfassungsart LangeTexte{langeTexte, LangeMerkmale};
const Erfassungsart Alltag{alltag, AlltagsMerkmale};

Taetigkeitsliste Erfassungen(const Erfassungsart& art, int anzahl)
{
    Taetigkeitsliste liste;
    liste.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        liste.append(art.erfassen(i));
    return liste;
}

Formtexte Beschreibungstexte()
{
    Formtexte f;
    for (const Beschreibungsspalte& s : Beschreibungsspalten) {
        if (s.beschriftung)
            f.beschriftungen.insert(s.beschriftung, QStringLiteral("Beschriftung %1:").arg(s.beschriftung));
        // Three entries match the indices 0 to 2 that both kinds of records store.
        if (s.combo)
            f.auswahllisten.insert(s.combo, {"erster Eintrag", "zweiter Eintrag", "dritter Eintrag"});
    }
    return f;
}
