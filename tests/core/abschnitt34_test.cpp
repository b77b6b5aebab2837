// Exact catalogue lines of sections 3 ("Psychische Belastungen") and
// 4 ("Sonstige Anforderungen", questions 1 to 9), as the question page reads them.

#include "catalogue/fragenkatalog.h"

#include <gtest/gtest.h>

namespace {

// Built at the first call and then shared by the table cases and the shape test below.
const Fragenkatalog& Katalog()
{
    static const Fragenkatalog katalog = FragenkatalogAufbauen();
    return katalog;
}

// Question q of section 3 is entry q + 20, of section 4 entry q + 31.
int Eintrag(int abschnitt, int frage)
{
    // Any section other than 3 is taken as 4. The two ranges adjoin: 3.11 is entry 31 and 4.1 is
    // entry 32.
    return abschnitt == 3 ? frage + 20 : frage + 31;
}

struct Zeile {
    int abschnitt;
    int frage;
    int zeile;
    const char* text; // UTF-8
};

std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << z.abschnitt << "." << z.frage << " line " << z.zeile;
}

const Zeile kZeilen[] = {
    // section 3: first and last question, the single-form frame and its blanks
    {3, 1, 0, "Bestehen Belastungen aufgrund von Arbeitsplatzunsicherheit?"},
    {3, 1, 2, "1"},
    {3, 1, 3, " "},
    {3, 1, 4, " "},
    {3, 1, 5, "Variante 1"},
    {3, 1, 10, " "},
    {3, 1, 11, " "},
    {3, 1, 12, " "},
    {3, 1, 13, " "},
    {3, 3, 10, "[mehr]"},
    {3, 4, 10, "[mehr]"},
    {3, 5, 10, "[mehr]"},
    {3, 6, 10, " "},
    {3, 7, 6, "Die Arbeitstätigkeit erfordert in keiner Weise Emotionsarbeit. "
              "Es gibt keinen Kontakt mit anderen Menschen."},
    {3, 7, 7, "Es müssen sehr selten gezielt positive oder negative Gefühle gegenüber anderen "
              "Menschen gezeigt werden.\r\n\r\nDauer: bis zu 2 Stunden täglich"},
    {3, 9, 0, "Bestehen Belastungen durch wenig Kooperations- und Kommunikationserfordernisse?"},
    {3, 9, 9, "Die Tätigkeit ist als isolierte Einzelarbeit ohne Kooperation und Kommunikation "
              "definiert. Sie erfordert zu keinem Zeitpunkt Kooperation und Kommunikation."},
    {3, 11, 0, "Bestehen Belastungen aufgrund von ungünstigen Arbeitszeiten?"},
    {3, 11, 13, " "},

    // section 4, question 1: detail form with six features
    {4, 1, 0, "Bestehen Anforderungen an das Sehen?"},
    {4, 1, 2, "6"},
    {4, 1, 3, "Bestehen Anforderungen an das Sehen im Nahbereich?"},
    {4, 1, 4, "Sehen im Nahbereich"},
    {4, 1, 5, "Variante 1"},
    {4, 1, 11, " "},
    {4, 1, 14, "Hinweise zur Einstufung"},
    {4, 1, 17, "Variante 1"},
    {4, 1, 27, "Bestehen Anforderungen an das Farbensehen?"},
    {4, 1, 28, "Farbensehen"},
    {4, 1, 29, "Variante 8"},
    {4, 1, 30, "keine Anforderungen an das Farbensehen"},
    {4, 1, 31, "Farbensehen erforderlich"},
    {4, 1, 32, " "},
    {4, 1, 33, " "},
    {4, 1, 35, " "},
    {4, 1, 36, " "},
    {4, 1, 37, " "},
    {4, 1, 38, "Hinweise zur Einstufung"},
    {4, 1, 40, "Räumliches Sehen"},
    {4, 1, 52, "Gesichtsfeld"},
    {4, 1, 63, "Bestehen Anforderungen an das Dämmerungssehen?"},
    {4, 1, 64, "Dämmerungssehen"},
    {4, 1, 65, "Variante 8"},
    {4, 1, 68, " "},
    {4, 1, 69, " "},
    {4, 1, 74, "Hinweise zur Einstufung"},

    // section 4, questions 2 to 9: single form with rating hints only
    {4, 2, 0, "Bestehen Anforderungen an das Hörvermögen?"},
    {4, 2, 3, " "},
    {4, 2, 6, "Hören ist nicht erforderlich."},
    {4, 2, 10, " "},
    {4, 2, 12, " "},
    {4, 2, 13, "Hinweise zur Einstufung"},
    {4, 4, 0, "Bestehen Anforderungen an den Geruchs- und Geschmackssinn?"},
    {4, 5, 1, "Der Körperschwerpunkt muss ausbalanciert werden."},
    {4, 6, 0, "Bestehen Anforderungen an die Lese- und Schreibfähigkeit?"},
    {4, 8, 6, "keine Anforderungen an die Rechenfähigkeit"},
    {4, 9, 0, "Bestehen Anforderungen an die mimischen oder gestischen Fähigkeiten?"},
    {4, 9, 5, "Variante 1"},
    {4, 9, 13, "Hinweise zur Einstufung"},
};

class Abschnitt34Zeilen : public ::testing::TestWithParam<Zeile> {};

TEST_P(Abschnitt34Zeilen, LineHoldsExactText)
{
    const Zeile& z = GetParam();
    const Fragenliste& liste = Katalog()[Eintrag(z.abschnitt, z.frage)];
    // Guards the index below; if the entry is too short, only the case of this row ends.
    ASSERT_LT(z.zeile, liste.size());
    EXPECT_EQ(liste[z.zeile], QString::fromUtf8(z.text));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Abschnitt34Zeilen, ::testing::ValuesIn(kZeilen));

} // namespace

// The shape every reader relies on: line counts, line 2 and the level lines
// that the scale leaves blank (or fills).
TEST(Abschnitt34, EntriesHaveTheirFormAndScaleFilling)
{
    const Fragenkatalog& k = Katalog();
    for (int q = 1; q <= 11; ++q) {
        const Fragenliste& e = k[Eintrag(3, q)];
        // The single form has 14 lines, the last being the rating-hint marker at 13. ASSERT ends
        // the test here, because the reads below need that length.
        ASSERT_EQ(e.size(), 14) << "3." << q;
        EXPECT_EQ(e[2], "1") << "3." << q;
        // trimmed turns a blank of one space into an empty string, so a level counts as filled
        // only if it has visible text.
        for (int stufe = 6; stufe <= 9; ++stufe)
            EXPECT_NE(e[stufe].trimmed(), "") << "3." << q << " level line " << stufe;
    }
    for (int q = 2; q <= 9; ++q) {
        const Fragenliste& e = k[Eintrag(4, q)];
        ASSERT_EQ(e.size(), 14) << "4." << q;
        EXPECT_EQ(e[2], "1") << "4." << q;
        EXPECT_EQ(e[11], " ") << "4." << q;
        for (int stufe = 6; stufe <= 9; ++stufe)
            EXPECT_NE(e[stufe].trimmed(), "") << "4." << q << " level line " << stufe;
    }

    const Fragenliste& sehen = k[Eintrag(4, 1)];
    // Three head lines plus 6 * 12 lines of features.
    ASSERT_EQ(sehen.size(), 75);
    for (int d = 1; d <= 6; ++d) {
        const int b = 12 * (d - 1) + 3;
        // Features 1 and 2 are graded in four levels, features 3 to 6 in two. The unused level
        // lines stay in place as one space, so the block keeps its twelve lines and the offsets
        // after them hold.
        const int stufen = d <= 2 ? 4 : 2;
        EXPECT_EQ(sehen[b + 2], d <= 2 ? "Variante 1" : "Variante 8") << "feature " << d;
        for (int i = 0; i < 4; ++i) {
            if (i < stufen)
                EXPECT_NE(sehen[b + 3 + i].trimmed(), "") << "feature " << d << " level " << i + 1;
            else
                EXPECT_EQ(sehen[b + 3 + i], " ") << "feature " << d << " level " << i + 1;
        }
        EXPECT_NE(sehen[b + 7].trimmed(), "") << "feature " << d << " definition";
    }
}
