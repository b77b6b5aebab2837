// The question catalogue as a whole: its shape, the step entries, the three
// forms of the user-defined part, the scale captions and the checks of the
// text files.

#include "catalogue/fragenkatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The catalogue is built on the first call and then shared for the rest of the run. If building
// throws, the static stays uninitialised and the next test that calls this tries again.
const Fragenkatalog& Katalog()
{
    static const Fragenkatalog katalog = FragenkatalogAufbauen();
    return katalog;
}

// Looks the four section files up in the Qt resources, not on disk. FullCatalogueHasItsShape
// asserts this before it touches Katalog(), so resources that were not linked in show up as a
// plain failure there.
bool AlleAbschnitteDa()
{
    for (int a = 1; a <= 4; ++a)
        if (!QFile::exists(QStringLiteral(":/catalogue/texte/abschnitt%1.json").arg(a)))
            return false;
    return true;
}

QStringList Zeilen(std::initializer_list<const char*> texte)
{
    QStringList liste;
    for (const char* t : texte)
        liste << QString::fromUtf8(t);
    return liste;
}

// The scale of each detail feature that is not rated on "Variante 1".
QString ErwarteteSkala(int eintrag, int merkmal)
{
    // The first number is a catalogue index, the second a feature counted from 1. By the index
    // rule entry 3 is KatalogIndex(3, 2), entry 12 is KatalogIndex(3, 11) and entry 32 is
    // KatalogIndex(6, 1). Features without a case, such as 4 in entry 3, leave the switch and end
    // at "Variante 1".
    if (eintrag == 3) {
        switch (merkmal) {
        case 5: return "Variante 5";
        case 6: case 7: case 9: return "Variante 6";
        case 8: return "Variante 7";
        }
    }
    if (eintrag == 12 && merkmal == 6)
        return "Variante 8";
    if (eintrag == 32 && merkmal >= 3)
        return "Variante 8";
    return "Variante 1";
}

const char* const kAnleitung =
    "Wenn Sie weitere Merkmale nach eigenem Ermessen definieren möchten, nutzen Sie bitte den "
    "\"Anwenderspezifischen Teil\" auf der linken Seite.";

} // namespace

TEST(Fragenkatalog, FullCatalogueHasItsShape)
{
    ASSERT_TRUE(AlleAbschnitteDa());
    const Fragenkatalog& k = Katalog();

    // The three totals confirm each other: 34 single entries of 14 lines give 476, eight detail
    // entries with 50 features give 8 * 3 + 50 * 12 = 624, together 1100 lines in 42 entries. One
    // feature more or less changes both the total and the list.
    int zeilen = 0;
    int einzel = 0;
    QList<int> detail;
    for (const Fragenliste& e : k) {
        zeilen += e.size();
        // Entries 0, 1 and 41 also have 14 lines and a "1", so they count here: 31 questions in
        // the single form plus these three make 34.
        if (e.size() == 14 && e[2] == "1")
            ++einzel;
        else
            detail << e[2].toInt();
    }
    EXPECT_EQ(zeilen, 1100);
    EXPECT_EQ(einzel, 34);
    EXPECT_EQ(detail, (QList<int>{12, 10, 8, 5, 2, 2, 5, 6}));

    for (int i = 2; i <= 40; ++i) {
        const Fragenliste& e = k[i];
        ASSERT_GE(e.size(), 14) << "entry " << i;
        bool ok = false;
        const int n = e[2].toInt(&ok);
        ASSERT_TRUE(ok) << "entry " << i << " line 2 " << e[2].toStdString();
        EXPECT_EQ(e[2], QString::number(n)) << "entry " << i << ": line 2 has no blanks";
        const bool einzelform = n == 1;
        // A detail entry has three head lines and twelve lines per feature, so two features give
        // 27. The single form lacks the feature definition and has 14 lines instead of 15. This
        // must be an ASSERT, because the offsets below would run past the end of a shorter list.
        ASSERT_EQ(e.size(), einzelform ? 14 : 3 + 12 * n) << "entry " << i;
        EXPECT_NE(e[0].trimmed(), "") << "entry " << i << " question";
        EXPECT_NE(e[1].trimmed(), "") << "entry " << i << " definition";

        for (int d = 1; d <= n; ++d) {
            const int b = 12 * (d - 1) + 3;
            // the single form has no feature definition: its markers move up one line
            const int marker = einzelform ? b + 7 : b + 8;
            const QString wo = QStringLiteral("entry %1 feature %2").arg(i).arg(d);
            const QString skala = e[b + 2];
            EXPECT_EQ(skala, einzelform ? "Variante 1" : ErwarteteSkala(i, d)) << wo.toStdString();
            // A block has four level lines however few levels its scale has. On "Variante 5" two
            // of them carry text and the other two must be exactly one blank.
            const int stufen = SkalaBeschriftungen(skala).size();
            for (int s = 0; s < 4; ++s) {
                if (s < stufen)
                    EXPECT_NE(e[b + 3 + s].trimmed(), "") << wo.toStdString() << " level " << s + 1;
                else
                    EXPECT_EQ(e[b + 3 + s], " ") << wo.toStdString() << " level " << s + 1;
            }
            if (einzelform) {
                // question 1.9 (entry 10) alone names its substances in line 3
                if (i != 10)
                    EXPECT_EQ(e[b], " ") << wo.toStdString();
                EXPECT_EQ(e[b + 1], " ") << wo.toStdString();
            } else {
                EXPECT_NE(e[b].trimmed(), "") << wo.toStdString();
                EXPECT_NE(e[b + 1].trimmed(), "") << wo.toStdString();
                EXPECT_NE(e[b + 7].trimmed(), "") << wo.toStdString() << " definition";
            }
            const QString mehr = e[marker];
            EXPECT_TRUE(mehr == "[mehr]" || mehr == " " || mehr.isEmpty()) << wo.toStdString();
            const QString abgrenzung = e[marker + 1];
            EXPECT_TRUE(abgrenzung == " " || abgrenzung.trimmed().size() > 10) << wo.toStdString();
            const QString bemerkung = e[marker + 2];
            EXPECT_TRUE(bemerkung == " "
                        || bemerkung.startsWith("Unter Bemerkungen können Sie erfassen: "))
                << wo.toStdString();
            const QString einstufung = e[marker + 3];
            EXPECT_TRUE(einstufung == "Hinweise zur Einstufung" || einstufung == " ")
                << wo.toStdString();
        }
    }
}

TEST(Fragenkatalog, EveryLineIsNfcWithCrLfPairsOnly)
{
    const Fragenkatalog& k = Katalog();
    for (int i = 0; i < 42; ++i) {
        for (qsizetype z = 0; z < k[i].size(); ++z) {
            const QString& zeile = k[i][z];
            // An umlaut stored as a letter plus a combining mark looks the same but compares
            // unequal to the composed form, so comparisons with literals would miss it.
            EXPECT_EQ(zeile, zeile.normalized(QString::NormalizationForm_C))
                << "entry " << i << " line " << z;
            // Once the pairs are gone from the copy, a carriage return or line feed that is left
            // stood alone: "a\r\nb\n" becomes "ab\n" and fails.
            QString ohnePaare = zeile;
            ohnePaare.remove(QStringLiteral("\r\n"));
            EXPECT_FALSE(ohnePaare.contains('\r') || ohnePaare.contains('\n'))
                << "entry " << i << " line " << z;
        }
    }
}

TEST(Fragenkatalog, StepEntriesAndTemplateLineByLine)
{
    const Fragenkatalog& k = Katalog();
    QStringList leer(9, QString());
    EXPECT_EQ(k[0], QStringList({"", "Verzeichnis der Tätigkeiten", "1", "", "Variante 1"}) + leer);
    EXPECT_EQ(k[1], QStringList({"Tätigkeitsbeschreibung", "Tätigkeitsbeschreibung", "1", "",
                                 "Variante 1"}) + leer);

    const QStringList vorlage = QStringList{QString::fromUtf8(kAnleitung), " ", "1",
                                            "1. Unterfrage", "1. Unterfrage", "Variante 1"}
                                + QStringList(8, " ");
    EXPECT_EQ(k[41], vorlage);
    EXPECT_EQ(BenutzerteilVorlage(), vorlage);
    EXPECT_EQ(k[41].size(), 14);
}

TEST(Fragenkatalog, UserPartWithoutFeatures)
{
    const QString anleitung = QString::fromUtf8(kAnleitung);
    EXPECT_EQ(BenutzerteilNachAuswahl({}),
              QStringList({anleitung, " ", "1", "Weitere Fragen", " ", "Variante 1", "  ", "  ",
                           "  ", "  ", " ", " ", " ", " "}));
    EXPECT_EQ(BenutzerteilNachAenderung({}),
              QStringList({anleitung, "Definition", "1", "Weitere Fragen", "", "Variante 1", "  ",
                           "  ", "  ", "  ", "Definition", " ", " ", " "}));
}

TEST(Fragenkatalog, UserPartWithOneFeatureIsTheQuestion)
{
    const QString def = QString::fromUtf8("Anwenderspezifische Anforderung, Belastung oder Gefährdung");
    EXPECT_EQ(BenutzerteilNachAuswahl({"Lärm"}),
              QStringList({"Lärm", def, "1", "Lärm", " ", "Variante 1", " ", " ", " ", " ", " ",
                           " ", " ", " "}));
    EXPECT_EQ(BenutzerteilNachAenderung({"Lärm"}),
              QStringList({"Lärm", def, "1", "Lärm", "", "Variante 1", "", "", "", "", "", " ",
                           " ", " "}));
}

TEST(Fragenkatalog, UserPartWithThreeFeaturesIsTheDetailForm)
{
    const QStringList merkmale{"Lärm", "Kälte", "Nachtarbeit <22 Uhr>"};
    const QString frage =
        QString::fromUtf8("Liegen weitere Anforderungen, Belastungen und Gefährdungen vor?");
    const QString def = QString::fromUtf8("Anwenderspezifische Anforderung, Belastung oder Gefährdung");
    for (const bool auswahl : {true, false}) {
        const QString fueller = auswahl ? " " : "";
        QStringList erwartet{frage, def, "3"};
        // Each name serves as question and short title. The five fillers are the four level lines
        // and the definition, and they depend on the builder; the four marker lines do not. That
        // makes 3 + 3 * 12 = 39 lines.
        for (const QString& m : merkmale)
            erwartet << m << m << "Variante 1" << QStringList(5, fueller) << QStringList(4, " ");
        EXPECT_EQ(auswahl ? BenutzerteilNachAuswahl(merkmale) : BenutzerteilNachAenderung(merkmale),
                  erwartet)
            << (auswahl ? "selection" : "change");
        EXPECT_EQ(erwartet.size(), 39);
    }
}

TEST(Fragenkatalog, ScaleCaptions)
{
    // The position of a caption is its level on that scale, so the same word can stand for
    // different numbers: "hohe" is level 4 on "Variante 1", 3 on "Variante 7" and 2 on "Variante
    // 8".
    EXPECT_EQ(SkalaBeschriftungen("Variante 1"), Zeilen({"keine", "geringe", "mittlere", "hohe"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 3"), Zeilen({"keine", "vorhanden"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 4"), Zeilen({"geringe", "mittlere", "hohe"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 5"), Zeilen({"keine", "geringe"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 6"), Zeilen({"keine", "geringe", "mittlere"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 7"), Zeilen({"keine", "mittlere", "hohe"}));
    EXPECT_EQ(SkalaBeschriftungen("Variante 8"), Zeilen({"keine", "hohe"}));
    // Names are matched exactly, including case and trailing blanks, and an unknown one gives an
    // empty list rather than a default scale.
    for (const char* unbekannt : {"Variante 2", "Variante 9", "variante 1", "Variante 1 ", ""})
        EXPECT_TRUE(SkalaBeschriftungen(unbekannt).isEmpty()) << unbekannt;
}

// Trunk and leg movements (features 3 and 4 of question 2.8) grade extent,
// frequency and duration, and additional force alike, each item on its own.
TEST(Fragenkatalog, MovementLevelsJoinTheirThreeItemsByOder)
{
    const QStringList stufen = Zeilen(
        {"geringer Bewegungsumfang oder geringe Häufigkeit und Dauer oder geringer zusätzlicher "
         "Kraftaufwand",
         "mittlerer Bewegungsumfang oder mittlere Häufigkeit und Dauer oder mittlerer zusätzlicher "
         "Kraftaufwand",
         "großer Bewegungsumfang oder hohe Häufigkeit und lange Dauer oder hoher zusätzlicher "
         "Kraftaufwand"});
    const Fragenliste& e = Katalog()[KatalogIndex(4, 8)];
    for (int d : {3, 4}) {
        const int b = 12 * (d - 1) + 3;
        EXPECT_EQ(e.mid(b + 4, 3), stufen) << "feature " << d;
    }
}

// The levels of electromagnetic fields (feature 5 of question 1.11) use the
// terms of the ordinance on fields at work; no line of the catalogue cites the
// accident-prevention regulation or its exposure areas any more.
TEST(Fragenkatalog, FieldLevelsFollowTheOrdinance)
{
    const Fragenliste& e = Katalog()[KatalogIndex(3, 11)];
    const int b = 12 * 4 + 3;
    ASSERT_EQ(e[b + 1], "Elektromagnetische Felder");
    EXPECT_EQ(e.mid(b + 4, 3),
              Zeilen({"Exposition unter den Auslöseschwellen [EMFV]",
                      "Exposition über den Auslöseschwellen, Expositionsgrenzwerte eingehalten",
                      "Exposition über den Expositionsgrenzwerten"}));

    const Fragenkatalog& k = Katalog();
    for (int i = 0; i < 42; ++i) {
        for (qsizetype z = 0; z < k[i].size(); ++z) {
            EXPECT_FALSE(k[i][z].contains(QString::fromUtf8("Unfallverhütungsvorschrift")))
                << "entry " << i << " line " << z;
            EXPECT_FALSE(k[i][z].contains("Expositionsbereich")) << "entry " << i << " line " << z;
        }
    }
}

// The climate question names the colours of the risk graph on its three heat
// levels (2 to 4), not on the comfortable level 1.
TEST(Fragenkatalog, ClimateColoursStandOnTheHeatLevels)
{
    const Fragenliste& e = Katalog()[KatalogIndex(3, 3)];
    EXPECT_FALSE(e[6].contains("Beurteilungsbereich")) << e[6].toStdString();
    const char* const farben[] = {"grün", "grün bis gelb", "gelb bis rot"};
    for (int s = 0; s < 3; ++s) {
        // The closing bracket belongs to the search text: without it "grün" would also be found in
        // a line that says "grün bis gelb". The count below rules out a second colour on the same
        // level.
        const QString bereich = QStringLiteral("(Beurteilungsbereich %1)").arg(QString::fromUtf8(farben[s]));
        EXPECT_TRUE(e[7 + s].contains(bereich)) << "level " << s + 2 << ": " << e[7 + s].toStdString();
        EXPECT_EQ(e[7 + s].count("Beurteilungsbereich"), 1) << "level " << s + 2;
    }
}

TEST(Fragenkatalog, IndexRuleAndQuestionCounts)
{
    // Numbering runs on across the first argument, which contributes 1, 1, 11, 8, 11 and 10
    // entries in turn. Value 4 therefore starts at 13, and its question 8 lands at 13 + 7 = 20.
    // Numbers outside these ranges give -1, which has to be tested before it is used as an index.
    EXPECT_EQ(KatalogIndex(1, 1), 0);
    EXPECT_EQ(KatalogIndex(2, 1), 1);
    EXPECT_EQ(KatalogIndex(3, 1), 2);
    EXPECT_EQ(KatalogIndex(3, 11), 12);
    EXPECT_EQ(KatalogIndex(4, 1), 13);
    EXPECT_EQ(KatalogIndex(4, 8), 20);
    EXPECT_EQ(KatalogIndex(5, 11), 31);
    EXPECT_EQ(KatalogIndex(6, 10), 41);
    EXPECT_EQ(KatalogIndex(3, 12), -1);
    EXPECT_EQ(KatalogIndex(6, 0), -1);
    EXPECT_EQ(KatalogIndex(7, 1), -1);
    EXPECT_EQ(FragenAnzahl, (std::array<int, 8>{0, 1, 1, 11, 8, 11, 10, 1}));
}

// ---- checks of the text files, on a small section-2 file ----

namespace {

// Complete, valid detail feature for the tests to damage. The caller has to pass as many level
// texts as the scale has captions, otherwise the file is rejected.
QJsonObject Merkmal(const char* skala, QJsonArray stufen)
{
    return QJsonObject{{"frage", "Frage?"},         {"kurztitel", "Titel"},
                       {"skala", skala},           {"stufen", stufen},
                       {"definition", "Definition"}, {"mehr", ""},
                       {"abgrenzung", " "},        {"bemerkungshinweis", " "},
                       {"einstufungshinweis", " "}};
}

// Eight single-form questions, the first one in the detail form with two features.
QJsonObject Abschnitt2()
{
    QJsonArray fragen;
    for (int q = 1; q <= 8; ++q) {
        QJsonObject f{{"nummer", q}, {"frage", QStringLiteral("Frage %1?").arg(q)},
                      {"definition", "Def"}};
        if (q == 1) {
            f["merkmale"] = QJsonArray{Merkmal("Variante 1", {"a", "b", "c", "d"}),
                                       Merkmal("Variante 5", {"e", "f"})};
        } else {
            // The single form has no feature definition, so that key goes, and question and short
            // title become one blank. Three markers get real texts here, while the detail features
            // leave theirs blank or empty.
            QJsonObject einzel = Merkmal("Variante 1", {"a", "b", "c", "d"});
            einzel.remove("definition");
            einzel["frage"] = " ";
            einzel["kurztitel"] = " ";
            einzel["mehr"] = "[mehr]";
            einzel["bemerkungshinweis"] = QString::fromUtf8("Unter Bemerkungen können Sie erfassen: X.");
            einzel["einstufungshinweis"] = "Hinweise zur Einstufung";
            f["einzel"] = einzel;
        }
        fragen.append(f);
    }
    return QJsonObject{{"abschnitt", 2}, {"fragen", fragen}};
}

QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

QJsonObject MitErsterFrage(QJsonObject wurzel, const std::function<void(QJsonObject&)>& aendern)
{
    // toArray and toObject return copies, so the changed question has to go back into the array
    // and the array back into the root. Without both assignments the change would be lost.
    QJsonArray fragen = wurzel["fragen"].toArray();
    QJsonObject erste = fragen[0].toObject();
    aendern(erste);
    fragen[0] = erste;
    wurzel["fragen"] = fragen;
    return wurzel;
}

QJsonObject MitZweitemMerkmal(const std::function<void(QJsonObject&)>& aendern)
{
    return MitErsterFrage(Abschnitt2(), [&](QJsonObject& f) {
        QJsonArray m = f["merkmale"].toArray();
        QJsonObject zweites = m[1].toObject();
        aendern(zweites);
        m[1] = zweites;
        f["merkmale"] = m;
    });
}

} // namespace

TEST(Fragenkatalog, SectionFileBuildsItsLines)
{
    const QList<Fragenliste> e = AbschnittAufbauen(Json(Abschnitt2()), 2, "test");
    ASSERT_EQ(e.size(), 8);
    ASSERT_EQ(e[0].size(), 27);
    EXPECT_EQ(e[0][2], "2");
    EXPECT_EQ(e[0].mid(15, 12),
              QStringList({"Frage?", "Titel", "Variante 5", "e", "f", " ", " ", "Definition", "",
                           " ", " ", " "}));
    EXPECT_EQ(e[1], QStringList({"Frage 2?", "Def", "1", " ", " ", "Variante 1", "a", "b", "c",
                                 "d", "[mehr]", " ",
                                 QString::fromUtf8("Unter Bemerkungen können Sie erfassen: X."),
                                 "Hinweise zur Einstufung"}));
}

TEST(Fragenkatalog, DamagedSectionFileIsRejected)
{
    // Both helpers start from a fresh valid file and alter one key of the second feature, so a
    // rejection can be traced to that key. SectionFileBuildsItsLines shows that the unaltered file
    // is accepted.
    const auto ohne = [](const char* schluessel) {
        return MitZweitemMerkmal([=](QJsonObject& m) { m.remove(schluessel); });
    };
    const auto mit = [](const char* schluessel, QJsonValue wert) {
        return MitZweitemMerkmal([=](QJsonObject& m) { m[schluessel] = wert; });
    };
    QJsonObject wenigerFragen = Abschnitt2();
    QJsonArray fragen = wenigerFragen["fragen"].toArray();
    fragen.removeLast();
    wenigerFragen["fragen"] = fragen;
    QJsonObject falscherAbschnitt = Abschnitt2();
    falscherAbschnitt["abschnitt"] = 3;

    // The second feature has two level texts on "Variante 5". "Variante 2" has no captions at all,
    // "Variante 4" exists but needs three texts, and three texts on "Variante 5" are one too many.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"not JSON", "{\"abschnitt\": 2, "},
        {"unknown scale", Json(mit("skala", "Variante 2"))},
        {"scale used by the display only, wrong count", Json(mit("skala", "Variante 4"))},
        {"too many level texts", Json(mit("stufen", QJsonArray{"e", "f", "g"}))},
        {"level text not a string", Json(mit("stufen", QJsonArray{"e", 1}))},
        {"missing definition", Json(ohne("definition"))},
        {"missing remark hint", Json(ohne("bemerkungshinweis"))},
        {"key of wrong type", Json(mit("frage", 3))},
        {"wrong more marker", Json(mit("mehr", "[Mehr]"))},
        {"wrong rating-hint marker", Json(mit("einstufungshinweis", "Hinweise"))},
        {"remark hint without its opening", Json(mit("bemerkungshinweis", "Bemerkungen: X"))},
        {"seven questions", Json(wenigerFragen)},
        {"wrong section number", Json(falscherAbschnitt)},
        {"wrong question number",
         Json(MitErsterFrage(Abschnitt2(), [](QJsonObject& f) { f["nummer"] = 2; }))},
        {"both forms",
         Json(MitErsterFrage(Abschnitt2(), [](QJsonObject& f) { f["einzel"] = QJsonObject{}; }))},
        {"neither form",
         Json(MitErsterFrage(Abschnitt2(), [](QJsonObject& f) { f.remove("merkmale"); }))},
        {"one detail feature",
         Json(MitErsterFrage(Abschnitt2(), [](QJsonObject& f) {
             f["merkmale"] = QJsonArray{f["merkmale"].toArray()[0]};
         }))},
    };
    for (const auto& [fall, json] : faelle)
        EXPECT_THROW(AbschnittAufbauen(json, 2, "abschnitt2.json"), std::runtime_error) << fall;

    try {
        // The message has to lead to the spot in the text file: the file name as passed in,
        // question and feature counted from 1, and the rejected value.
        AbschnittAufbauen(Json(mit("skala", "Variante 2")), 2, "abschnitt2.json");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const QString meldung = QString::fromUtf8(e.what());
        EXPECT_TRUE(meldung.contains("abschnitt2.json, Frage 1, Merkmal 2")) << e.what();
        EXPECT_TRUE(meldung.contains("Variante 2")) << e.what();
    }
}
