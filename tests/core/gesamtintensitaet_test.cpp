#include "data/datenstring.h"
#include "documents/rtf/gesamtintensitaet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Werte = std::vector<std::pair<QByteArray, QByteArray>>;

QByteArray datenstring(const Werte& werte)
{
    QByteArray d;
    for (const auto& [name, wert] : werte)
        d = DatenInString(d, name, wert);
    return d;
}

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
    EXPECT_TRUE(profil[2].startsWith("<Antwort Frage 4 Unterfrage 0>ja</Antwort Frage 4 Unterfrage 0>"
                                     "<Intensitaet Frage 4 Unterfrage 0>3</Intensitaet Frage 4 Unterfrage 0>"));
    const Taetigkeitsprofil einmal = profil;
    GesamtintensitaetBerechnen(profil);
    EXPECT_EQ(profil, einmal);
}

TEST(Merkmalstufe, uebersetztNurDieSkalaDerAbsturzsicherungen)
{
    EXPECT_EQ(Merkmalstufe(1, 2, 8, "2"), "3");
    EXPECT_EQ(Merkmalstufe(1, 2, 8, "0"), "");
    EXPECT_EQ(Merkmalstufe(1, 2, 7, "2"), "2");
    EXPECT_EQ(Merkmalstufe(2, 2, 8, "2"), "2");
    EXPECT_EQ(Merkmalstufe(1, 1, 1, "ja"), "");
}

} // namespace
