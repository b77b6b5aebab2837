/*
 * Checks how the highest level of a question is derived from a tagged record and how the results
 * are written back into a profile. A table of small records, built tag by tag, fixes the rating
 * rules of Gesamtintensitaet for one question at a time. GesamtintensitaetBerechnen is then
 * compared with a reference that handles the questions one after the other, on handmade and on
 * random records with torn tags. That reference calls Gesamtintensitaet itself, so these
 * comparisons only cover reading and writing; the rating rules rest on the table.
 */
#include "data/datenstring.h"
#include "documents/rtf/gesamtintensitaet.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Werte = std::vector<std::pair<QByteArray, QByteArray>>;

// Builds the record through DatenInString, so its tags are well formed. Torn or repeated tags have
// to be put together by hand, as the tests further down do.
QByteArray datenstring(const Werte& werte)
{
    QByteArray d;
    for (const auto& [name, wert] : werte)
        d = DatenInString(d, name, wert);
    return d;
}

// The name becomes part of the test name, so it must be unique and consist of letters and digits.
struct Fall {
    const char* name;
    int abschnitt;
    int frage;
    Werte werte;
    const char* erwartet;
};

class GesamtintensitaetFall : public testing::TestWithParam<Fall> {};

TEST_P(GesamtintensitaetFall, ergibtDieHoechsteStufe)
{
    const Fall& f = GetParam();
    EXPECT_EQ(Gesamtintensitaet(datenstring(f.werte), f.abschnitt, f.frage), QByteArray(f.erwartet));
}

// An exact "nein" counts as level 1, a rating "1" to "4" as its own level, and the highest one
// wins: "4", "2" and "nein" give "4". "Nein", "5", "x" and " 2" count as nothing, and "0" is the
// result when nothing counts. Features past the question's number are ignored. Ratings on short
// scales are lifted where a case says so: on a two-level feature "2" gives "4", and for feature 8
// of question 2 in section 1 "2" gives "3" and "3" gives "4".
INSTANTIATE_TEST_SUITE_P(
    Faelle, GesamtintensitaetFall,
    testing::Values(
        Fall{"nichtsBeantwortet", 1, 1, {}, "0"},
        Fall{"beideVerneintOhneStufe", 2, 5,
             {{"Antwort Frage 5 Unterfrage 1", "nein"}, {"Antwort Frage 5 Unterfrage 2", "nein"}}, "1"},
        Fall{"spaetereNiedrigereStufeSenktNicht", 2, 4,
             {{"Intensitaet Frage 4 Unterfrage 1", "4"},
              {"Intensitaet Frage 4 Unterfrage 2", "2"},
              {"Antwort Frage 4 Unterfrage 3", "nein"}},
             "4"},
        Fall{"verneintUndDreiGibtDrei", 2, 8,
             {{"Antwort Frage 8 Unterfrage 2", "nein"}, {"Intensitaet Frage 8 Unterfrage 2", "3"}}, "3"},
        Fall{"jaOhneBewertung", 2, 6, {{"Antwort Frage 6 Unterfrage 1", "ja"}, {"Intensitaet Frage 6 Unterfrage 1", "0"}}, "0"},
        Fall{"nichtEingestuftMitEins", 1, 2,
             {{"Antwort Frage 2 Unterfrage 3", "nicht eingestuft"}, {"Intensitaet Frage 2 Unterfrage 3", "1"}}, "1"},
        Fall{"fremdeWerteZaehlenNicht", 1, 1,
             {{"Antwort Frage 1 Unterfrage 1", "Nein"}, {"Intensitaet Frage 1 Unterfrage 2", "5"},
              {"Intensitaet Frage 1 Unterfrage 3", "x"}, {"Intensitaet Frage 1 Unterfrage 4", " 2"}},
             "0"},
        Fall{"letztesMerkmalZaehlt", 1, 1, {{"Intensitaet Frage 1 Unterfrage 12", "3"}}, "3"},
        Fall{"merkmalJenseitsDerAnzahlZaehltNicht", 2, 5, {{"Intensitaet Frage 5 Unterfrage 3", "4"}}, "0"},
        // two-level features: every rating from "2" up is high
        Fall{"farbensehenZweiIstHoch", 4, 1,
             {{"Intensitaet Frage 1 Unterfrage 1", "2"}, {"Intensitaet Frage 1 Unterfrage 3", "2"}}, "4"},
        Fall{"ertrinkenZwei", 1, 1, {{"Intensitaet Frage 1 Unterfrage 11", "2"}}, "4"},
        Fall{"ertrinkenDreiSteigtNichtAb", 1, 1, {{"Intensitaet Frage 1 Unterfrage 11", "3"}}, "4"},
        Fall{"ertrinkenVier", 1, 1, {{"Antwort Frage 1 Unterfrage 11", "ja"}, {"Intensitaet Frage 1 Unterfrage 11", "4"}}, "4"},
        Fall{"ertrinkenVerneint", 1, 1, {{"Antwort Frage 1 Unterfrage 11", "nein"}}, "1"},
        Fall{"ueberdruckEins", 1, 11, {{"Intensitaet Frage 11 Unterfrage 6", "1"}}, "1"},
        // Unterdruck: any rating from "2" up makes the question high, whatever came before
        Fall{"unterdruckNachDrei", 1, 11,
             {{"Intensitaet Frage 11 Unterfrage 1", "3"}, {"Intensitaet Frage 11 Unterfrage 7", "2"}}, "4"},
        Fall{"unterdruckZweiAllein", 1, 11, {{"Intensitaet Frage 11 Unterfrage 7", "2"}}, "4"},
        Fall{"unterdruckDrei", 1, 11, {{"Intensitaet Frage 11 Unterfrage 7", "3"}}, "4"},
        Fall{"unterdruckEins", 1, 11, {{"Intensitaet Frage 11 Unterfrage 7", "1"}}, "1"},
        // Absturzsicherungen on "keine", "mittlere", "hohe"
        Fall{"absturzKeine", 1, 2, {{"Intensitaet Frage 2 Unterfrage 8", "1"}}, "1"},
        Fall{"absturzMittlere", 1, 2, {{"Intensitaet Frage 2 Unterfrage 8", "2"}}, "3"},
        Fall{"absturzHohe", 1, 2, {{"Intensitaet Frage 2 Unterfrage 8", "3"}}, "4"},
        Fall{"absturzVierBleibtHoch", 1, 2, {{"Intensitaet Frage 2 Unterfrage 8", "4"}}, "4"},
        Fall{"kopfschutzKurzeSkalaWieGespeichert", 1, 2, {{"Intensitaet Frage 2 Unterfrage 6", "3"}}, "3"}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Gesamtintensitaet, unbeantworteteTaetigkeitBekommtAchtNullen)
{
    Taetigkeitsprofil profil;
    GesamtintensitaetBerechnen(profil);
    // Comparing the whole string also fixes the order in which missing tags are appended. Section
    // 1 gets three of the eight zeros, section 2 gets four and section 4 one; sections 0 and 3
    // stay empty.
    EXPECT_EQ(profil[1], QByteArray("<Intensitaet Frage 1 Unterfrage 0>0</Intensitaet Frage 1 Unterfrage 0>"
                                    "<Intensitaet Frage 2 Unterfrage 0>0</Intensitaet Frage 2 Unterfrage 0>"
                                    "<Intensitaet Frage 11 Unterfrage 0>0</Intensitaet Frage 11 Unterfrage 0>"));
    EXPECT_EQ(DatenAusString(profil[2], "Intensitaet Frage 8 Unterfrage 0"), "0");
    EXPECT_EQ(DatenAusString(profil[4], "Intensitaet Frage 1 Unterfrage 0"), "0");
    EXPECT_TRUE(profil[3].isEmpty());
    EXPECT_TRUE(profil[0].isEmpty());
}

TEST(Gesamtintensitaet, ersetztDenGespeichertenWertAnSeinerStelleUndIstWiederholbar)
{
    Taetigkeitsprofil profil;
    profil[2] = datenstring({{"Antwort Frage 4 Unterfrage 0", "ja"},
                             {"Intensitaet Frage 4 Unterfrage 0", "1"},
                             {"Intensitaet Frage 4 Unterfrage 2", "3"}});
    GesamtintensitaetBerechnen(profil);
    // Only the beginning is compared, because the results of questions 5, 6 and 8 are appended
    // behind the stored tags.
    EXPECT_TRUE(profil[2].startsWith("<Antwort Frage 4 Unterfrage 0>ja</Antwort Frage 4 Unterfrage 0>"
                                     "<Intensitaet Frage 4 Unterfrage 0>3</Intensitaet Frage 4 Unterfrage 0>"));
    const Taetigkeitsprofil einmal = profil;
    GesamtintensitaetBerechnen(profil);
    EXPECT_EQ(profil, einmal);
}

// GesamtintensitaetBerechnen reads each section once and writes its results
// together; records must come out exactly as from Gesamtintensitaet and
// DatenInString for one question after the other.
Taetigkeitsprofil einzelnBerechnet(Taetigkeitsprofil p)
{
    // Pairs of section and question. Both the set and the order within a section matter, since a
    // missing tag is appended: a question left out or moved here would make the records differ.
    static const std::pair<int, int> fragen[] = {{1, 1}, {1, 2}, {1, 11}, {2, 4}, {2, 5}, {2, 6}, {2, 8}, {4, 1}};
    for (const auto& [abschnitt, frage] : fragen) {
        const QByteArray tag = "Intensitaet Frage " + QByteArray::number(frage) + " Unterfrage 0";
        // Each question reads the record as the previous one left it. With torn tags an earlier
        // write can change what a later question finds, and the function that reads just once has
        // to arrive at the same bytes.
        p[abschnitt] = DatenInString(p[abschnitt], tag, Gesamtintensitaet(p[abschnitt], abschnitt, frage));
    }
    return p;
}

void wieEinzelnBerechnet(const Taetigkeitsprofil& p)
{
    Taetigkeitsprofil q = p;
    GesamtintensitaetBerechnen(q);
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(q[a], einzelnBerechnet(p)[a]) << "section " << a << ": " << p[a].constData();
}

TEST(Gesamtintensitaet, schreibtJedenDatenstringWieEinzelnBerechnet)
{
    const QByteArray g1 = "Intensitaet Frage 1 Unterfrage 0", g2 = "Intensitaet Frage 2 Unterfrage 0";
    const QByteArray i13 = "<Intensitaet Frage 1 Unterfrage 3>3</Intensitaet Frage 1 Unterfrage 3>";
    const QByteArray i25 = "<Intensitaet Frage 2 Unterfrage 5>4</Intensitaet Frage 2 Unterfrage 5>";
    const QByteArray n21 = "<Antwort Frage 2 Unterfrage 1>nein</Antwort Frage 2 Unterfrage 1>";
    // Joins the tag directly, without DatenInString, so that empty values and two tags of the same
    // name can be set up.
    const auto tag = [](const QByteArray& name, const QByteArray& wert) { return '<' + name + '>' + wert + "</" + name + '>'; };
    const QByteArray abschnitt1[] = {
        i13 + i25,                                                  // both appended, in order
        tag(g2, "4") + i13 + tag(g1, "0") + i25,                    // replaced where they stand, later one first
        tag(g1, "3") + i13,                                         // already stored: unchanged
        tag(g1, "") + i13 + tag(g1, "1"),                           // empty value, then a second tag of the name
        tag(g1, "31") + tag(g2, "x") + n21,                         // longer and foreign values
        "<" + g1 + ">2" + i13 + i25,                                // opening tag never closed
        "</" + g1 + ">" + i13 + tag(g1, "1") + i25,                 // closing tag before the opening one
        "<" + g1 + ">" + i25 + "</" + g1 + ">" + i13,               // question 2's tags inside question 1's value
        "<" + g1 + ">" + n21 + i13 + "</" + g1 + ">" + tag(g2, "0"),
        i13 + "<" + g1 + ">4",                                      // opening tag at the very end
        i13 + "<Antwort Frage 1 Unterfrage 2",                      // a torn tag at the end
        "<" + i13 + ">" + tag(g1, "0"),                             // stray brackets around a tag
        "Text ohne Tags",
    };
    for (const QByteArray& d : abschnitt1) {
        Taetigkeitsprofil p;
        p[1] = d;
        p[2] = d;  // section 2 reads other questions: nothing but the appended tags changes
        wieEinzelnBerechnet(p);
    }
}

// Records put together at random from the tags the overall intensities read
// and write, whole or torn, with values that count and values that do not.
TEST(Gesamtintensitaet, schreibtZufaelligeDatenstringsWieEinzelnBerechnet)
{
    // The fixed seed makes repeated runs of one build draw the same records, so a case number from
    // a failure can be looked at again.
    std::mt19937 zufall(14);
    const auto wahl = [&zufall](int n) { return int(zufall() % unsigned(n)); };
    const QByteArray arten[] = {"Antwort", "Intensitaet", "Bemerkung"};
    const QByteArray werte[] = {"", "0", "1", "2", "3", "4", "5", "nein", "ja", "nicht eingestuft", "x<y"};
    const int fragen[] = {1, 2, 4, 5, 6, 8, 11};
    for (int fall = 0; fall < 400; ++fall) {
        Taetigkeitsprofil p;
        // Section 3 gets records too, although no result is written there; it has to come out
        // unchanged.
        for (int a = 1; a <= 4; ++a) {
            const int tags = wahl(30);
            for (int t = 0; t < tags; ++t) {
                // Number 0 carries the result itself and is drawn more often than the others, in
                // 1/4 + 3/4 * 1/13, about 31 percent of the tags. The arguments of wahl must
                // follow the array lengths, or added elements are never drawn.
                const QByteArray name = arten[wahl(3)] + " Frage " + QByteArray::number(fragen[wahl(7)]) +
                                        " Unterfrage " + QByteArray::number(wahl(4) == 0 ? 0 : wahl(13));
                const QByteArray wert = werte[wahl(11)];
                // Three of the eight outcomes leave a torn tag, the other five a whole one.
                switch (wahl(8)) {
                case 0: p[a] += '<' + name + '>' + wert; break;           // never closed
                case 1: p[a] += "</" + name + '>'; break;                  // closing tag alone
                case 2: p[a] += '<' + name + '>'; break;                   // opening tag alone
                default: p[a] += '<' + name + '>' + wert + "</" + name + '>';
                }
            }
        }
        SCOPED_TRACE(fall);
        wieEinzelnBerechnet(p);
    }
}

TEST(Merkmalstufe, uebersetztNurDieSkalaDerAbsturzsicherungen)
{
    // Arguments are section, question, feature and stored value. The value is translated only when
    // the first three all match; changing the feature or the section leaves "2" as it is. Values
    // that are no level, such as "0" or "ja", give an empty result.
    EXPECT_EQ(Merkmalstufe(1, 2, 8, "2"), "3");
    EXPECT_EQ(Merkmalstufe(1, 2, 8, "0"), "");
    EXPECT_EQ(Merkmalstufe(1, 2, 7, "2"), "2");
    EXPECT_EQ(Merkmalstufe(2, 2, 8, "2"), "2");
    EXPECT_EQ(Merkmalstufe(1, 1, 1, "ja"), "");
}

} // namespace
