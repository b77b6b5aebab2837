// Exact catalogue lines of sections 1 ("Arbeitsumgebung") and
// 2 ("Physische Belastungen"), as the question page reads them.

#include "catalogue/fragenkatalog.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds the catalogue at the first call and hands out the same const object afterwards, so the
// many table cases pay for it once and none can change what another reads. The unnamed namespace
// keeps the names apart from the equal ones in abschnitt34_test.cpp.
const Fragenkatalog& Katalog()
{
    static const Fragenkatalog katalog = FragenkatalogAufbauen();
    return katalog;
}

struct Zeile {
    // Index into the catalogue: question q of section 1 is entry q + 1 and of section 2 entry q +
    // 12, so 1.11 is entry 12 and 2.1 is entry 13.
    int eintrag;
    int zeile;
    const char* text; // UTF-8
};

std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << "entry " << z.eintrag << " line " << z.zeile;
}

#define L2(beispiel)                                                                      \
    "Ausweichen aus der Gefährdung möglich " beispiel "\r\n\r\nleichte, schnell ausheilende " \
    "Verletzungen möglich, wenn Verhalten nicht sicherheitsgerecht"
#define L4 "Ausweichen aus der Gefährdung nahezu unmöglich\r\n\r\nschwere Verletzung möglich, " \
           "nicht reversibel oder tödlich"
#define BELEUCHTUNG "Tageslicht nicht ausreichend\r\noder Mängel bei der künstlichen Beleuchtung*"

const Zeile kZeilen[] = {
    // question 1.1: the first entry of section 1, twelve features
    {2, 0, "Liegen Unfallgefährdungen vor?"},
    {2, 1, "Unter einem Arbeitsunfall versteht man ein \"zeitlich begrenztes, von außen auf den "
           "Körper einwirkendes Ereignis, das zu einem Gesundheitsschaden oder zum Tod führt\" "
           "[Sozialgesetzbuch VII, §8, Abs. 1]."},
    {2, 2, "12"},
    {2, 3, "Liegen Gefährdungen durch ungeschützte bewegte Maschinenteile vor?"},
    {2, 4, "Ungeschützte bewegte Maschinenteile"},
    {2, 5, "Variante 1"},
    {2, 7, L2("(z. B. langsamer Verlauf, viel Platz zum Ausweichen)")},
    {2, 8, "leichte bis schwere Verletzungen möglich"},
    {2, 9, L4},
    {2, 11, ""},
    {2, 12, " "},
    {2, 13, " "},
    {2, 14, "Hinweise zur Einstufung"},
    {2, 18, "kein Kontakt zu gefährlichen Oberflächen"},
    {2, 19, L2("(z.B. großer Abstand, viel Platz zum Ausweichen)")},
    {2, 31, L2("(z. B. großer Abstand, viel Platz zum Ausweichen)")},
    {2, 63, "Bestehen Absturzgefahren?"},
    {2, 66, "keine Absturzgefahren"},
    {2, 100, "Brand und/oder Explosionsgefährdungen"},
    {2, 124, "Gefahr, zu ertrinken oder zu ersticken"},
    {2, 127, L2("(z. B. großer Abstand, viel Platz zum Ausweichen)")},
    {2, 135, "Liegen sonstige Unfallgefährdungen vor?"},
    {2, 136, "Sonstige Unfallgefährdungen"},
    {2, 139, L2("(z. B. langsamer Verlauf, viel Platz zum Ausweichen)")},
    {2, 140, "leichte bis schwere Verletzungen möglich"},
    {2, 141, L4},
    {2, 146, "Hinweise zur Einstufung"},

    // question 1.2: four scales, "und" in the definition's list where the titles say "oder"
    {3, 0, "Liegen Belastungen durch persönliche Schutzausrüstungen vor?"},
    {3, 2, "10"},
    {3, 11, "[mehr]"},
    {3, 14, " "},
    {3, 27, "Liegen Belastungen durch Tragen von Augen- und Gesichtsschutz vor?"},
    {3, 28, "Augen- oder Gesichtsschutz"},
    {3, 51, "Liegen Belastungen durch Tragen von Fuß- oder Knieschutz vor?"},
    {3, 53, "Variante 5"},
    {3, 56, " "},
    {3, 57, " "},
    {3, 59, "[mehr]"},
    {3, 65, "Variante 6"},
    {3, 69, " "},
    {3, 89, "Variante 7"},
    {3, 111, "Liegen Belastungen durch Tragen von kombinierten persönlichen Schutzausrüstungen "
             "(PSA) vor?"},
    {3, 112, "Kombinierte PSA"},
    {3, 113, "Variante 1"},

    // single-form questions of section 1
    {4, 0, "Liegen klimatische Belastungen vor?"},
    {4, 2, "1"},
    {4, 3, " "},
    {4, 4, " "},
    {4, 5, "Variante 1"},
    {4, 10, "[mehr]"},
    {4, 11, " "},
    {4, 12, " "},
    {4, 9, "extreme Hitze (Beurteilungsbereich gelb bis rot), Richtwerte überschritten "
           "[DIN EN ISO 7243], oder extreme Kälte, Lufttemperatur unter −25 °C"},
    {4, 13, "Hinweise zur Einstufung"},
    {8, 0, "Wirken Gefahrstoffe ein?"},
    {8, 12, "Unter Bemerkungen können Sie erfassen: Relevante Gefahrstoffe und deren gefährliche "
            "Eigenschaften."},
    {10, 0, "Liegt Hautbelastung vor?"},
    {10, 3, "Liegen Hautbelastungen durch gekennzeichnete Stoffe nach TRGS 401 vor?"},
    {10, 4, " "},
    {10, 6, "siehe \"Hinweise zur Einstufung\""},
    {10, 9, "siehe \"Hinweise zur Einstufung\""},
    {10, 10, "[mehr]"},
    {11, 0, "Liegen Belastungen durch ungünstige Beleuchtung vor?"},
    {11, 6, "alle Anforderungen der ASR A3.4 eingehalten"},
    {11, 7, BELEUCHTUNG},
    {11, 8, BELEUCHTUNG},
    {11, 9, BELEUCHTUNG},
    {11, 10, ""},

    // question 1.11: the last entry of section 1
    {12, 0, "Liegen weitere Einwirkungen vor?"},
    {12, 2, "8"},
    {12, 3, "Wirkt ultraviolette Strahlung ein?"},
    {12, 10, "Ultraviolette Strahlung (UV) ist Teil der optischen Strahlung (ohne "
             "Kohärenzeigenschaft) und liegt im Wellenlängenbereich von 100 nm bis 400 nm."},
    {12, 11, " "},
    {12, 63, "Liegen Gefährdungen durch Überdruck vor?"},
    {12, 64, "Überdruck"},
    {12, 65, "Variante 8"},
    {12, 66, "Arbeiten in Überdruck kommen nicht vor."},
    {12, 67, "Arbeiten in Überdruck kommen vor."},
    {12, 68, " "},
    {12, 69, " "},
    {12, 87, "Liegt Geruchsbelästigung vor?"},
    {12, 88, "Geruchsbelästigung"},
    {12, 90, "keine Geruchsbelästigung"},
    {12, 91, "geringe Geruchsbelästigung"},
    {12, 92, "mittlere Geruchsbelästigung"},
    {12, 93, "hohe Geruchsbelästigung"},
    {12, 98, "Hinweise zur Einstufung"},

    // section 2: first entry, walking with its delimitation note
    {13, 0, "Bestehen Belastungen durch Sitzen?"},
    {13, 2, "1"},
    {13, 3, " "},
    {13, 5, "Variante 1"},
    {13, 10, " "},
    {15, 0, "Bestehen Belastungen durch Gehen?"},
    {15, 13, " "},

    // questions 2.4 to 2.6
    {16, 2, "5"},
    {16, 3, "Bestehen Belastungen durch Rumpfbeugen, neigen oder verdrehen?"},
    {16, 4, "Rumpf gebeugt"},
    {16, 40, "Überkopfarbeit"},
    {16, 51, "Bestehen Belastungen durch Arbeit im Liegen?"},
    {16, 60, " "},
    {17, 2, "2"},
    {17, 16, "Kriechen oder Rutschen"},
    {18, 3, "Bestehen Belastungen durch Heben und Tragen?"},
    {18, 16, "Ziehen und Schieben"},
    {19, 0, "Bestehen Belastungen durch dynamische Ganzkörperarbeit?"},

    // question 2.8: the last entry of section 2, the longest question text
    {20, 0, "Bestehen Belastungen durch Körperteilbewegungen, z. B. Finger und Hände, Arme, Rumpf, "
            "Füße und Beine oder Kopf und Hals?"},
    {20, 2, "5"},
    {20, 4, "Finger und Hände"},
    {20, 15, "Bestehen Belastungen durch Armbewegungen?"},
    {20, 26, " "},
    {20, 52, "Kopf und Hals"},
    {20, 60, "\"Überkopfarbeit\" wird unter Frage 4 (Zwangshaltungen) erfasst."},
    {20, 62, "Hinweise zur Einstufung"},
};

class Abschnitt12Zeilen : public ::testing::TestWithParam<Zeile> {};

TEST_P(Abschnitt12Zeilen, LineHoldsExactText)
{
    const Zeile& z = GetParam();
    const Fragenliste& liste = Katalog()[z.eintrag];
    // Stops this one case before the index would run past the end; the other rows are cases of
    // their own and still run.
    ASSERT_LT(z.zeile, liste.size());
    // Compares the whole string, so one space and an empty string are different results, and line
    // ends within a text count too.
    EXPECT_EQ(liste[z.zeile], QString::fromUtf8(z.text));
}

// Makes a case of each row, numbered by position, so a row inserted in the middle shifts the
// numbers of the later cases.
INSTANTIATE_TEST_SUITE_P(Tabelle, Abschnitt12Zeilen, ::testing::ValuesIn(kZeilen));

// The hint lines of every question and detail feature: the more marker
// exactly, and whether the delimitation note, the remark hint and the
// rating-hint marker are filled (feature 0 is a single-form entry).
struct Hinweise {
    int eintrag;
    int merkmal;
    // Takes three values in the table: "[mehr]", an empty string and one space. The last two are
    // not interchangeable: entry 11 has the empty string, entry 12 the space.
    const char* mehr;
    // Filled means anything other than one space, so the test checks presence and not wording; an
    // empty string would count as filled.
    bool abgrenzung;
    bool bemerkung;
    // Stricter than the two flags above: true demands the exact marker text and false exactly one
    // space.
    bool einstufung;
};

// The test walks these rows and not the catalogue, so a new feature goes unchecked here until it
// gets a row.
const Hinweise kHinweise[] = {
    {2, 1, "", false, false, true},
    {2, 2, "", false, false, true},
    {2, 3, "", false, false, true},
    {2, 4, "", false, false, true},
    {2, 5, "", false, false, true},
    {2, 6, "", false, false, true},
    {2, 7, "", false, false, true},
    {2, 8, "", false, false, true},
    {2, 9, "", false, false, true},
    {2, 10, "", false, false, true},
    {2, 11, "", false, false, true},
    {2, 12, "", false, false, true},
    {3, 1, "[mehr]", false, false, false},
    {3, 2, "", false, false, true},
    {3, 3, "", false, false, false},
    {3, 4, "[mehr]", false, false, false},
    {3, 5, "[mehr]", false, false, false},
    {3, 6, "", false, false, false},
    {3, 7, "[mehr]", false, false, false},
    {3, 8, "", false, false, false},
    {3, 9, "", false, false, false},
    {3, 10, "", false, false, false},
    {4, 0, "[mehr]", false, false, true},
    {5, 0, " ", false, false, true},
    {6, 0, " ", false, false, true},
    {7, 0, " ", false, false, true},
    {8, 0, " ", false, true, true},
    {9, 0, " ", false, true, true},
    {10, 0, "[mehr]", false, false, true},
    {11, 0, "", false, false, true},
    {12, 1, " ", false, false, true},
    {12, 2, " ", false, false, false},
    {12, 3, " ", false, false, false},
    {12, 4, " ", false, false, true},
    {12, 5, " ", false, false, false},
    {12, 6, " ", false, false, false},
    {12, 7, " ", false, false, false},
    {12, 8, " ", false, false, true},
    {13, 0, " ", false, true, true},
    {14, 0, " ", false, true, true},
    {15, 0, " ", true, true, false},
    {16, 1, " ", true, true, true},
    {16, 2, " ", true, true, true},
    {16, 3, " ", true, true, true},
    {16, 4, " ", true, true, true},
    {16, 5, " ", false, true, true},
    {17, 1, " ", false, true, true},
    {17, 2, " ", false, true, true},
    {18, 1, " ", false, true, true},
    {18, 2, " ", false, true, true},
    {19, 0, " ", false, true, true},
    {20, 1, " ", false, true, true},
    {20, 2, " ", false, true, false},
    {20, 3, " ", true, true, true},
    {20, 4, " ", true, true, true},
    {20, 5, " ", true, true, true},
};

} // namespace

TEST(Abschnitt12, HintLinesOfEveryFeature)
{
    for (const Hinweise& h : kHinweise) {
        const Fragenliste& e = Katalog()[h.eintrag];
        // Index of the more marker, which the other three hints follow in fixed order. With
        // features it is the ninth line of the block: feature 12 gives 12 * 11 + 11 = 143, and its
        // rating-hint marker is then 146, the line that kZeilen checks for entry 2.
        const int marker = h.merkmal == 0 ? 10 : 12 * (h.merkmal - 1) + 11;
        // Covers all four reads below. A failure here leaves the whole test, so later rows are not
        // checked, whereas a failed EXPECT lets the loop go on.
        ASSERT_LT(marker + 3, e.size()) << h.eintrag << "." << h.merkmal;
        const std::string wo = "entry " + std::to_string(h.eintrag) + " feature "
                               + std::to_string(h.merkmal);
        EXPECT_EQ(e[marker], QString::fromUtf8(h.mehr)) << wo;
        EXPECT_EQ(e[marker + 1] != " ", h.abgrenzung) << wo;
        EXPECT_EQ(e[marker + 2] != " ", h.bemerkung) << wo;
        EXPECT_EQ(e[marker + 3], h.einstufung ? "Hinweise zur Einstufung" : " ") << wo;
    }
}

// Delimitation notes name a question of section 2 by number and title.
TEST(Abschnitt12, DelimitationNotesNameTheirQuestion)
{
    // These are the lines whose abgrenzung is true in kHinweise, so both lists change together.
    // Entry 15 is single-form and has the note at 11; elsewhere it is block start + 9, such as 27
    // + 9 = 36 for feature 3 of entry 20.
    const std::pair<int, int> mitHinweis[] = {{15, 11}, {16, 12}, {16, 24}, {16, 36}, {16, 48},
                                              {20, 36}, {20, 48}, {20, 60}};
    for (const auto& [eintrag, zeile] : mitHinweis) {
        const QString text = Katalog()[eintrag][zeile];
        // Accepts "Frage 4 (Zwangshaltungen)" as well as a number with a section in front, like
        // 2.4, anywhere in the text. One digit is enough for a section of eight questions; the
        // brackets must not be empty.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Frage \\d(\\.\\d)? \\(.+\\)"))))
            << eintrag << " line " << zeile << ": " << text.toStdString();
    }
    // in the postures of question 2.4 a second sentence after a line break
    for (int zeile : {12, 24, 36, 48}) {
        const QString text = Katalog()[16][zeile];
        EXPECT_TRUE(text.contains("5 Sekunden")) << zeile;
        // Exactly one, so the second sentence starts on the next line; an empty line between them
        // would count as two.
        EXPECT_EQ(text.count("\r\n"), 1) << zeile;
    }
}

// The definition of question 1.2 ends with its ten features, one line each.
TEST(Abschnitt12, ProtectiveEquipmentDefinitionListsItsFeatures)
{
    // A line end after the last item would add an empty element here and push the first item out
    // of the ten compared below.
    const QStringList zeilen = Katalog()[3][1].split("\r\n");
    ASSERT_GE(zeilen.size(), 10);
    // Only the tail is taken, so the wording in front of the list may change; the check above
    // keeps the start index from going below zero.
    const QStringList liste = zeilen.mid(zeilen.size() - 10);
    EXPECT_EQ(liste, QStringList({"- Gehörschutz", "- Atemschutz", "- Augen- und Gesichtsschutz",
                                  "- Schutzkleidung", "- Fuß- und Knieschutz", "- Kopfschutz",
                                  "- Schutzhandschuhe", "- Absturzsicherungen",
                                  "- Sicherungen gegen Ertrinken", "- Kombinierte PSA"}));
}

// A level text that refers to the rating hints does so in one form, and only
// where the lexicon holds them (the rating-hint marker is set).
TEST(Abschnitt12, LevelTextsReferToExistingRatingHints)
{
    const QString verweis = QStringLiteral("siehe \"Hinweise zur Einstufung\"");
    for (int i = 2; i <= 20; ++i) {
        const Fragenliste& e = Katalog()[i];
        const int n = e[2].toInt();
        for (int d = 1; d <= n; ++d) {
            // Start of feature d, 135 for d = 12. For a single-form entry it is 3, which puts the
            // levels at 6 to 9 just the same.
            const int b = 12 * (d - 1) + 3;
            // The single form lacks the definition line, so its rating-hint marker is at 13 and
            // not at 3 + 11 = 14.
            const int einstufung = n == 1 ? 13 : b + 11;
            for (int s = 0; s < 4; ++s) {
                const QString& stufe = e[b + 3 + s];
                if (!stufe.contains(verweis))
                    continue;
                const std::string wo = "entry " + std::to_string(i) + " feature "
                                       + std::to_string(d) + " level " + std::to_string(s + 1);
                EXPECT_TRUE(stufe == verweis || stufe.endsWith("(" + verweis + ")")
                            || stufe.endsWith("(" + verweis + ")."))
                    << wo;
                EXPECT_EQ(e[einstufung], "Hinweise zur Einstufung") << wo;
            }
        }
    }
}
