#include "documents/csv/datenexport.h"

#include "catalogue/fragenkatalog.h"
#include "data/datenstring.h"
#include "documents/csv/exportspalten.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Zeile = QList<QByteArray>;

// Reads the export strictly as it is meant to be: byte order mark, then lines
// of fields each followed by ";", a field either bare (the index) or quoted
// with doubled inner quotes, every line ended by CR LF.
QList<Zeile> lesen(const QByteArray& datei)
{
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. Without the mark
    // the test fails, but reading still goes on at byte 3.
    EXPECT_TRUE(datei.startsWith("\xEF\xBB\xBF"));
    QList<Zeile> zeilen;
    Zeile zeile;
    qsizetype i = 3;
    while (i < datei.size()) {
        QByteArray wert;
        if (datei[i] == '"') {
            // The loop has no end condition: it leaves at the closing quote, or with a failure
            // when the data runs out first. A ";" or a line break inside the quotes is taken as
            // plain content.
            for (++i;; ++i) {
                if (i >= datei.size()) {
                    ADD_FAILURE() << "open quote at the end";
                    return zeilen;
                }
                if (datei[i] == '"') {
                    // The byte after a quote decides: a second quote makes one quote of the value,
                    // anything else closes the field. The bytes "a""b" therefore read as a"b. The
                    // bounds check covers a closing quote that is the last byte of the file.
                    if (i + 1 < datei.size() && datei[i + 1] == '"') {
                        wert += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    wert += datei[i];
                }
            }
        } else {
            // Stopping at a quote and at CR too makes a stray quote in a bare field, or a line end
            // without ";", fail the check below and not slip into the value.
            while (i < datei.size() && datei[i] != ';' && datei[i] != '"' && datei[i] != '\r')
                wert += datei[i++];
        }
        // The last field of a line needs its ";" as well. On failure only the lines completed so
        // far are returned, so the result can hold fewer lines than there are activities.
        if (i >= datei.size() || datei[i] != ';') {
            ADD_FAILURE() << "field not followed by ';' at byte " << i;
            return zeilen;
        }
        ++i;
        zeile << wert;
        // A line can end only straight after a ";". At the end of the data mid() returns a shorter
        // piece, so no bounds check is needed here.
        if (datei.mid(i, 2) == "\r\n") {
            zeilen << zeile;
            zeile.clear();
            i += 2;
        }
    }
    EXPECT_TRUE(zeile.isEmpty()) << "last line without CR LF";
    return zeilen;
}

// The captions of the description form: each names its control, so a test
// sees which caption stands where.
Formtexte formtexte()
{
    Formtexte f;
    // Columns without a caption key get no text here. The header test shows the effect: cell 20
    // carries the prefix, while cell 21 is the bare "Stunden/Woche".
    for (const Beschreibungsspalte& s : Beschreibungsspalten)
        if (s.beschriftung)
            f.beschriftungen.insert(s.beschriftung, QStringLiteral("Ü:") + s.beschriftung);
    f.auswahllisten.insert("taetigkeit_berufsbereich_combo", {"Bau", "Büro", "Handel"});
    f.auswahllisten.insert("taetigkeit_branche_combo", {"Chemie", "Metall"});
    // The last entry is empty so that a stored "2" can be told apart from a choice that names no
    // entry: the first gives an empty field, the second "nicht eingestuft".
    f.auswahllisten.insert("taetigkeit_qualifikation_combo", {"ungelernt", "Facharbeiter/-in", ""});
    f.auswahllisten.insert("taetigkeit_schichtarbeit_schichtsystem_combo", {"2-Schicht", "3-Schicht"});
    return f;
}

// Counts the index column too, so the description takes columns 0 to 36 and the catalogue begins
// at column 37.
constexpr int Beschreibungsfelder = 37;
// Eight group headings with two cells each and 81 rated items with three cells each: 8 * 2 + 81 *
// 3 = 259.
constexpr int Katalogfelder = 259;

// Every export made through this function also passes the strict format check in lesen(), so a
// broken separator or quote fails the calling test even if it looks at only one cell.
QList<Zeile> exportieren(const Taetigkeitsliste& t, const Fragenliste& e41 = BenutzerteilVorlage(),
                         const Formtexte& f = formtexte())
{
    return lesen(DatenexportErstellen(t, e41, f));
}

// The column whose header is `kopf`; -1 when there is none.
int spalte(const Zeile& kopf, const QByteArray& text) { return int(kopf.indexOf(text)); }

QByteArray n(int z) { return QByteArray::number(z); }

// A record with the given answer, intensity and remark of item s.N.M.
void setzen(Taetigkeitsprofil& t, int s, int frage, int merkmal, const QByteArray& antwort,
            const QByteArray& intensitaet, const QByteArray& bemerkung = {})
{
    // Item 0 stands for the question or group heading itself, 1 and up for its numbered items.
    // With s = 1, frage = 2 and merkmal = 5 the answer goes into t[1] under "Antwort Frage 2
    // Unterfrage 5".
    const QByteArray fs = "Frage " + n(frage) + " Unterfrage " + n(merkmal);
    // DatenInString returns the changed text, so each result must be stored back before the next
    // tag is added, or the earlier one would be lost.
    t[s] = DatenInString(t[s], "Antwort " + fs, antwort);
    t[s] = DatenInString(t[s], "Intensitaet " + fs, intensitaet);
    t[s] = DatenInString(t[s], "Bemerkung " + fs, bemerkung);
}

}  // namespace

TEST(Datenexport, FileBeginsWithByteOrderMarkAndIndexAndHoldsOnlyTheHeaderWithoutActivities)
{
    const QByteArray datei = DatenexportErstellen({}, BenutzerteilVorlage(), formtexte());
    EXPECT_TRUE(datei.startsWith("\xEF\xBB\xBF\"Index\";"));
    EXPECT_TRUE(datei.endsWith("\"4.9.0 Mimik und Gestik - Bemerkung\";\r\n"));
    // One line end means one line, since no caption in this header contains a line break.
    EXPECT_EQ(datei.count("\r\n"), 1);
    const QList<Zeile> z = lesen(datei);
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].size(), Beschreibungsfelder + Katalogfelder);
}

TEST(Datenexport, HeaderWidthFollowsTheLayoutOfEntry41)
{
    QStringList elf;
    for (int k = 1; k <= 11; ++k)
        elf << QStringLiteral("Merkmal %1").arg(k);
    // merkmalfelder is the number of cells after the fixed 296. A single feature, or none, takes
    // three cells under 4.10.0. From two features on there is a heading with two cells plus three
    // per feature: 2 + 3 * 2 = 8 for two, 2 + 3 * 11 = 35 for eleven.
    const struct {
        const char* fall;
        Fragenliste eintrag;
        int merkmalfelder;
        QList<QByteArray> letzteFelder;
    } faelle[] = {
        {"start-up entry", BenutzerteilVorlage(), 0, {"4.9.0 Mimik und Gestik - Bemerkung"}},
        {"no feature", BenutzerteilNachAuswahl({}), 3,
         {"4.10.0 Weitere Fragen - Kurzbewertung", "4.10.0 Weitere Fragen - Detailbewertung",
          "4.10.0 Weitere Fragen - Bemerkung"}},
        {"no feature after a change", BenutzerteilNachAenderung({}), 3, {"4.10.0 Weitere Fragen - Bemerkung"}},
        {"one feature", BenutzerteilNachAuswahl({"Zugluft am Tor"}), 3,
         {"4.10.0 Zugluft am Tor - Kurzbewertung", "4.10.0 Zugluft am Tor - Detailbewertung",
          "4.10.0 Zugluft am Tor - Bemerkung"}},
        {"two features", BenutzerteilNachAuswahl({"Zugluft", "Kundenkontakt"}), 8,
         {"4.10.0 Weitere Merkmale - Kurzbewertung", "4.10.0 Weitere Merkmale - Bemerkung",
          "4.10.1 Zugluft - Kurzbewertung", "4.10.1 Zugluft - Detailbewertung", "4.10.1 Zugluft - Bemerkung",
          "4.10.2 Kundenkontakt - Kurzbewertung", "4.10.2 Kundenkontakt - Detailbewertung",
          "4.10.2 Kundenkontakt - Bemerkung"}},
        {"eleven features after a change", BenutzerteilNachAenderung(elf), 2 + 33,
         {"4.10.10 Merkmal 10 - Bemerkung", "4.10.11 Merkmal 11 - Kurzbewertung",
          "4.10.11 Merkmal 11 - Detailbewertung", "4.10.11 Merkmal 11 - Bemerkung"}},
        // Only line 3 decides the layout none, even when it is a feature's text.
        {"first feature named like the template", BenutzerteilNachAuswahl({"1. Unterfrage", "Lärm"}), 0,
         {"4.9.0 Mimik und Gestik - Bemerkung"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Two empty records, so that the width is checked on activity lines as well as on the
        // header; a difference would shift the values under wrong captions.
        Taetigkeitsliste t(2);
        const QList<Zeile> z = exportieren(t, f.eintrag);
        ASSERT_EQ(z.size(), 3);
        for (const Zeile& zeile : z)
            EXPECT_EQ(zeile.size(), Beschreibungsfelder + Katalogfelder + f.merkmalfelder);
        // Compares only as many cells from the right as the case lists, so a case may name just
        // the last one.
        EXPECT_EQ(z[0].mid(z[0].size() - f.letzteFelder.size()), f.letzteFelder);
    }
}

TEST(Datenexport, HeaderCellsAtTheSectionBoundaries)
{
    const Zeile kopf = exportieren({})[0];
    ASSERT_EQ(kopf.size(), 296);
    // The cells sit where one section meets the next: section 1 fills 37 to 156, section 2 157 to
    // 218, section 3 219 to 251 and section 4 252 to 295. A column added or dropped in one section
    // moves every later one. Tests that use fixed column numbers depend on these positions.
    const std::pair<int, QByteArray> zellen[] = {
        {0, "Index"},
        {1, "Ü:taetigkeit_bearbeiter_label"},
        {2, "Ü:taetigkeit_datum_label"},
        {3, "Ü:taetigkeit_taetigkeit_label"},
        {20, "Ü:taetigkeit_arbeitszeit_teilzeit_radio"},
        {21, "Stunden/Woche"},
        {22, "Ü:taetigkeit_arbeitszeit_gleitzeit_check"},
        {23, "Zeiten (Gleitzeit)"},
        {24, "Zeiten (Kernzeit)"},
        {25, "Ü:taetigkeit_arbeitszeit_flexibel_check"},
        {32, "Ü:taetigkeit_schichtarbeit_schichtsystem_label"},
        {35, "Ü:taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio"},
        {36, "Ü:taetigkeit_weiteres_label"},
        {37, "1.1.0 Unfallgefährdungen - Kurzbewertung"},
        {38, "1.1.0 Unfallgefährdungen - Bemerkung"},
        {39, "1.1.1 Ungeschützte bewegte Maschinenteile - Kurzbewertung"},
        {40, "1.1.1 Ungeschützte bewegte Maschinenteile - Detailbewertung"},
        {41, "1.1.1 Ungeschützte bewegte Maschinenteile - Bemerkung"},
        {156, "1.11.8 Geruchsbelästigung - Bemerkung"},
        {157, "2.1.0 Sitzen - Kurzbewertung"},
        {218, "2.8.5 Hals - Bemerkung"},
        {219, "3.1.0 Arbeitsplatzunsicherheit - Kurzbewertung"},
        {251, "3.11.0 Ungünstige Arbeitszeiten - Bemerkung"},
        {252, "4.1.0 Sehen - Kurzbewertung"},
        {253, "4.1.0 Sehen - Bemerkung"},
        {254, "4.1.1 Sehen im Nahbereich - Kurzbewertung"},
        {295, "4.9.0 Mimik und Gestik - Bemerkung"},
    };
    for (const auto& [i, text] : zellen)
        EXPECT_EQ(kopf[i], text) << "cell " << i;

    // The eight group headings have no Detailbewertung, every other item has one.
    int detail = 0;
    // Each comparison adds 0 or 1. The total alone would not show which items lack the column, so
    // the loop below names the headings.
    for (const QByteArray& k : kopf)
        detail += k.endsWith(" - Detailbewertung");
    EXPECT_EQ(detail, 81);
    for (const char* gruppe : {"1.1.0 ", "1.2.0 ", "1.11.0 ", "2.4.0 ", "2.5.0 ", "2.6.0 ", "2.8.0 ", "4.1.0 "})
        for (const QByteArray& k : kopf)
            EXPECT_FALSE(k.startsWith(gruppe) && k.endsWith(" - Detailbewertung")) << k.constData();
}

TEST(Datenexport, EmptyRecordGivesAFullRowOfNotRatedAndEmptyFields)
{
    // Two features are used so that the feature cells of an unrated activity are covered too,
    // including the heading 4.10.0 with its two cells.
    const QList<Zeile> z = exportieren(Taetigkeitsliste(1), BenutzerteilNachAuswahl({"A", "B"}));
    ASSERT_EQ(z.size(), 2);
    const Zeile& kopf = z[0];
    const Zeile& zeile = z[1];
    ASSERT_EQ(zeile.size(), kopf.size());
    EXPECT_EQ(zeile[0], "1");
    for (int i = 1; i < zeile.size(); ++i) {
        // These four columns are the choice lists for occupation, branch, qualification and shift
        // system. An unset choice is written out as not rated, while an unset text field stays
        // empty.
        const bool auswahl = i == 5 || i == 10 || i == 12 || i == 32;
        const bool bewertung = i >= Beschreibungsfelder && !kopf[i].endsWith(" - Bemerkung");
        EXPECT_EQ(zeile[i], auswahl || bewertung ? "nicht eingestuft" : "") << kopf[i].constData();
    }
    // Only the index field stands without quotes.
    EXPECT_TRUE(DatenexportErstellen(Taetigkeitsliste(1), BenutzerteilVorlage(), formtexte())
                    .contains("\r\n1;\"\";\"\";\"\";\"\";\"nicht eingestuft\";"));
}

TEST(Datenexport, DescriptionColumnsReadTheirTagsAndChoiceEntries)
{
    Taetigkeitsprofil t;
    // Choices are stored as positions counted from 0: "0" gives "Bau", "1" gives
    // "Facharbeiter/-in", and "-1" stands for no choice. The value with a line break and brackets
    // must come back byte for byte.
    const std::pair<const char*, QByteArray> werte[] = {
        {"Bearbeiter", "M. Muster"}, {"Tätigkeit", "Stanzer/-in"}, {"Berufsbereich", "0"},
        {"Ansprechpartner", "Frau Beispiel"}, {"Branche", "-1"}, {"Qualifikation", "1"},
        {"Schichtsystem", "1"}, {"Stunden/Woche", "38,5"}, {"Anzahl Personen", "4"},
        {"Weiteres", "Zeile 1\r\nZeile [2]"}, {"Unregelmäßig", "ja"},
    };
    for (const auto& [tag, wert] : werte)
        t[0] = DatenInString(t[0], tag, wert);
    Taetigkeitsliste liste(10);
    liste[9] = t;
    const QList<Zeile> z = exportieren(liste);
    ASSERT_EQ(z.size(), 11);
    EXPECT_EQ(z[1][0], "1");
    const Zeile& r = z[10];
    EXPECT_EQ(r[0], "10");
    EXPECT_EQ(r[1], "M. Muster");
    EXPECT_EQ(r[3], "Stanzer/-in");
    EXPECT_EQ(r[5], "Bau");
    EXPECT_EQ(r[9], "Frau Beispiel");
    EXPECT_EQ(r[10], "nicht eingestuft");
    EXPECT_EQ(r[12], "Facharbeiter/-in");
    EXPECT_EQ(r[21], "38,5");
    EXPECT_EQ(r[26], "ja");
    EXPECT_EQ(r[32], " 3-Schicht");  // the shift system alone has a blank before its entry
    EXPECT_EQ(r[35], "4");
    EXPECT_EQ(r[36], "Zeile 1\r\nZeile [2]");
}

TEST(Datenexport, ChoiceThatNamesNoEntryIsNotRatedAndTheRowKeepsItsWidth)
{
    // The stored text is read as a number and then checked against the list of that column, so one
    // value can be valid in one column and not in the other. "01" counts as 1. A number too large
    // for an int must end as not rated and not wrap round to some entry.
    const struct {
        QByteArray wert;
        QByteArray berufsbereich, schichtsystem;
    } faelle[] = {
        {"", "nicht eingestuft", "nicht eingestuft"},
        {"-1", "nicht eingestuft", "nicht eingestuft"},
        {"0", "Bau", " 2-Schicht"},
        {"2", "Handel", "nicht eingestuft"},  // the shift list has two entries only
        {"01", "Büro", " 3-Schicht"},
        {"3", "nicht eingestuft", "nicht eingestuft"},
        {"-2", "nicht eingestuft", "nicht eingestuft"},
        {"zwei", "nicht eingestuft", "nicht eingestuft"},
        {"99999999999", "nicht eingestuft", "nicht eingestuft"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert.constData());
        Taetigkeitsprofil t;
        t[0] = DatenInString(t[0], "Berufsbereich", f.wert);
        t[0] = DatenInString(t[0], "Schichtsystem", f.wert);
        const QList<Zeile> z = exportieren({t});
        ASSERT_EQ(z.size(), 2);
        ASSERT_EQ(z[1].size(), z[0].size());
        EXPECT_EQ(z[1][5], f.berufsbereich);
        EXPECT_EQ(z[1][32], f.schichtsystem);
    }
    // An entry that is itself empty is still that entry.
    Taetigkeitsprofil t;
    t[0] = DatenInString(t[0], "Qualifikation", "2");
    EXPECT_EQ(exportieren({t})[1][12], "");
}

TEST(Datenexport, DetailbewertungFollowsTheScaleOfEachItem)
{
    // The stored step is matched as exact text, so "01" is not rated here although a choice list
    // takes it as 1. The same digit means different words on different scales: "2" is "geringe" on
    // the four-step scale, "mittlere" for 1.2.8 and "hohe" for 1.11.6. A step beyond the end of a
    // scale is not rated.
    const struct {
        const char* kopf;
        int s, frage, merkmal;
        QByteArray gespeichert, wort;
    } faelle[] = {
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "", "nicht eingestuft"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "0", "nicht eingestuft"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "1", "keine"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "2", "geringe"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "3", "mittlere"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "4", "hohe"},
        // Values the program never stores still give exactly one field.
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "5", "nicht eingestuft"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "01", "nicht eingestuft"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile", 1, 1, 1, "a;b\"c", "nicht eingestuft"},
        {"1.2.5 Fuß- und Knieschutz", 1, 2, 5, "2", "geringe"},
        {"1.2.6 Kopfschutz", 1, 2, 6, "3", "mittlere"},
        {"1.2.8 Absturzsicherungen", 1, 2, 8, "1", "keine"},
        {"1.2.8 Absturzsicherungen", 1, 2, 8, "2", "mittlere"},
        {"1.2.8 Absturzsicherungen", 1, 2, 8, "3", "hohe"},
        {"1.2.8 Absturzsicherungen", 1, 2, 8, "4", "nicht eingestuft"},
        {"1.11.5 Elektromagnetische Felder", 1, 11, 5, "2", "geringe"},
        {"1.11.6 Überdruck", 1, 11, 6, "1", "keine"},
        {"1.11.6 Überdruck", 1, 11, 6, "2", "hohe"},
        {"1.11.6 Überdruck", 1, 11, 6, "3", "nicht eingestuft"},
        {"2.8.5 Hals", 2, 8, 5, "4", "hohe"},
        {"3.4.0 Aufmerksamkeit", 3, 4, 0, "3", "mittlere"},
        {"4.1.2 Sehen im Fernbereich", 4, 1, 2, "2", "geringe"},
        {"4.1.3 Farbensehen", 4, 1, 3, "2", "hohe"},
        {"4.1.6 Dämmerungssehen", 4, 1, 6, "2", "hohe"},
        {"4.10.2 Kundenkontakt", 4, 10, 2, "3", "mittlere"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.kopf) + " " + f.gespeichert.toStdString());
        Taetigkeitsprofil t;
        // The word does not look at the answer.
        setzen(t, f.s, f.frage, f.merkmal, "nein", f.gespeichert);
        // The entry with two features is used in every case because only this layout has the
        // column 4.10.2 that the last case looks up.
        const QList<Zeile> z = exportieren({t}, BenutzerteilNachAuswahl({"Zugluft", "Kundenkontakt"}));
        ASSERT_EQ(z[1].size(), z[0].size());
        // The column is found by its full header text. The cell before it is the short rating of
        // the same item, which the check on i - 1 relies on.
        const int i = spalte(z[0], QByteArray(f.kopf) + " - Detailbewertung");
        ASSERT_GE(i, 0);
        EXPECT_EQ(z[1][i - 1], "nein");
        EXPECT_EQ(z[1][i], f.wort);
    }
}

TEST(Datenexport, ScalesOfTheItemsAgreeWithTheCatalogue)
{
    Fragenkatalog katalog;
    // An incomplete catalogue makes FragenkatalogAufbauen throw; the test is then skipped, as
    // there is nothing to compare the tables with.
    try {
        katalog = FragenkatalogAufbauen();
    } catch (const std::exception& e) {
        GTEST_SKIP() << "catalogue not complete: " << e.what();
    }
    for (const Skalenwoerter& s : Detailbewertungen) {
        QStringList woerter;
        // Null places in the word table are left out, so shorter scales compare equal to the
        // catalogue's list of captions; the order of the remaining words still counts.
        for (const char* w : s.woerter)
            if (w)
                woerter << QString::fromUtf8(w);
        EXPECT_EQ(woerter, SkalaBeschriftungen(QString::fromUtf8(s.skala))) << s.skala;
    }
    for (const Katalogposten& p : Katalogspalten) {
        // Number 0 is the question or heading itself and has no block of its own in the entry, so
        // only numbered items are compared.
        if (p.merkmal == 0)
            continue;
        // The catalogue counts sections with an offset of 2: section 1 of the export is looked up
        // as 3, section 4 as 6.
        const Fragenliste& e = katalog[KatalogIndex(p.abschnitt + 2, p.frage)];
        EXPECT_EQ(e.value(12 * (p.merkmal - 1) + 5), QString::fromUtf8(p.skala))
            << p.abschnitt << "." << p.frage << "." << p.merkmal;
    }
}

TEST(Datenexport, CatalogueAnswersAndRemarks)
{
    Taetigkeitsprofil t;
    setzen(t, 1, 1, 0, "ja", "3", "Gruppe");  // group heading: no intensity field
    setzen(t, 1, 1, 1, "möglich", "2", "Zeile 1; Zeile 2");
    // An answer of "nicht eingestuft" does not suppress the stored intensity: step 4 is still
    // exported as "hohe".
    setzen(t, 2, 5, 2, "nicht eingestuft", "4", "\"");
    setzen(t, 3, 11, 0, "ja", "1", "Nachtschicht \"ab 22 Uhr\"");
    const QList<Zeile> z = exportieren({t});
    const Zeile& kopf = z[0];
    const Zeile& r = z[1];
    ASSERT_EQ(r.size(), kopf.size());
    const std::pair<QByteArray, QByteArray> erwartet[] = {
        {"1.1.0 Unfallgefährdungen - Kurzbewertung", "ja"},
        {"1.1.0 Unfallgefährdungen - Bemerkung", "Gruppe"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile - Kurzbewertung", "möglich"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile - Detailbewertung", "geringe"},
        {"1.1.1 Ungeschützte bewegte Maschinenteile - Bemerkung", "Zeile 1; Zeile 2"},
        {"2.5.2 Kriechen oder Rutschen - Kurzbewertung", "nicht eingestuft"},
        {"2.5.2 Kriechen oder Rutschen - Detailbewertung", "hohe"},
        {"2.5.2 Kriechen oder Rutschen - Bemerkung", "\""},
        {"3.11.0 Ungünstige Arbeitszeiten - Bemerkung", "Nachtschicht \"ab 22 Uhr\""},
    };
    // Looking columns up by header ties each value to its caption, so a value written one column
    // off fails even when the width is right.
    for (const auto& [k, w] : erwartet) {
        const int i = spalte(kopf, k);
        ASSERT_GE(i, 0) << k.constData();
        EXPECT_EQ(r[i], w) << k.constData();
    }
    // A remark of one double quote is a field of four double quotes.
    EXPECT_TRUE(DatenexportErstellen({t}, BenutzerteilVorlage(), formtexte()).contains(";\"\"\"\";"));
}

TEST(Datenexport, FeatureColumnsReadEachLinesOwnActivityByNumber)
{
    // The two records keep their ratings under different numbers, 0 here and 1 to 3 below. Each
    // layout reads only the numbers it has columns for, whatever the record holds.
    Taetigkeitsprofil eins;  // an activity with one feature, rated as question 10 itself
    setzen(eins, 4, 10, 0, "ja", "4", "nur eines");
    Taetigkeitsprofil drei;  // three features
    setzen(drei, 4, 10, 1, "ja", "1", "erstes");
    setzen(drei, 4, 10, 2, "möglich", "2", "zweites");
    setzen(drei, 4, 10, 3, "nein", "3", "drittes");

    // Selected: the activity with three features; the columns end at feature 2
    // of a two-feature entry, so feature 3 is not exported.
    const QList<Zeile> z = exportieren({eins, drei}, BenutzerteilNachAuswahl({"F1", "F2"}));
    ASSERT_EQ(z.size(), 3);
    // Cuts off the fixed 296 cells, which leaves only those that depend on the entry.
    const auto ende = [&](int zeile) { return z[zeile].mid(Beschreibungsfelder + Katalogfelder); };
    // The rating at number 0 lands under the heading 4.10.0, which has no column for the
    // intensity, so the stored "4" does not appear. Features 1 and 2 have no data and give unrated
    // cells.
    EXPECT_EQ(ende(1), (Zeile{"ja", "nur eines", "nicht eingestuft", "nicht eingestuft", "", "nicht eingestuft",
                              "nicht eingestuft", ""}));
    EXPECT_EQ(ende(2), (Zeile{"nicht eingestuft", "", "ja", "keine", "erstes", "möglich", "geringe", "zweites"}));

    // The single layout reads question 10 itself from every line.
    const QList<Zeile> e = exportieren({eins, drei}, BenutzerteilNachAuswahl({"F1"}));
    // With a single feature, number 0 has all three columns, so the same stored "4" now shows as
    // "hohe".
    EXPECT_EQ(e[1].mid(Beschreibungsfelder + Katalogfelder), (Zeile{"ja", "hohe", "nur eines"}));
    EXPECT_EQ(e[2].mid(Beschreibungsfelder + Katalogfelder), (Zeile{"nicht eingestuft", "nicht eingestuft", ""}));
}

// Many activities are written by several threads in pieces. Every line must
// still be its own activity's, in order, whatever the records held before it:
// each activity alone gives the same fields under its own index.
TEST(Datenexport, ManyActivitiesEachGiveTheLineTheyGiveAlone)
{
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 zufall(1957);
    const auto wahl = [&](std::initializer_list<const char*> werte) {
        return QByteArray(*(werte.begin() + zufall() % werte.size()));
    };
    Taetigkeitsliste liste;
    for (int i = 0; i < 300; ++i) {
        Taetigkeitsprofil t;
        t[0] = DatenInString(t[0], "Tätigkeit", "Tätigkeit " + n(i));
        // Gives -1 to 2, that is no choice or one of the three entries. The cast comes before the
        // subtraction because the generator's values are unsigned and 0 - 1 would wrap round.
        t[0] = DatenInString(t[0], "Berufsbereich", n(int(zufall() % 4) - 1));
        // The items of each record in an order of their own, some missing,
        // some given twice, with a tag no column reads in between.
        std::vector<const Katalogposten*> posten;
        for (const Katalogposten& p : Katalogspalten)
            if (zufall() % 3)
                posten.push_back(&p);
        std::shuffle(posten.begin(), posten.end(), zufall);
        for (const Katalogposten* p : posten) {
            // The order in which the random arguments are evaluated is not fixed by the language.
            // This does no harm, because both exports below read the same finished records.
            setzen(t, p->abschnitt, p->frage, p->merkmal, wahl({"ja", "nein", "möglich", ""}),
                   wahl({"1", "2", "3", "4", "0", ""}), zufall() % 5 ? QByteArray() : "Zeile " + n(i) + "\r\n\"x\"");
            if (zufall() % 4 == 0)
                t[p->abschnitt] += "<Auswahl Frage " + n(p->frage) + " Punkt " + n(i % 7) + ">ja</Auswahl Frage " +
                                   n(p->frage) + " Punkt " + n(i % 7) + ">";
            // Adds a second opening tag without a closing one. The test does not say which answer
            // wins, only that the record gives the same line alone as among the others.
            if (zufall() % 50 == 0)
                t[p->abschnitt] += "<Antwort Frage " + n(p->frage) + " Unterfrage " + n(p->merkmal) + ">zweimal";
        }
        // Odd and even activities rate different features, so the last six cells differ between
        // neighbouring lines.
        setzen(t, 4, 10, 1 + i % 2, "ja", n(1 + i % 4), "Merkmal " + n(i));
        liste.append(t);
    }
    const Fragenliste e41 = BenutzerteilNachAuswahl({"F1", "F2"});
    const QList<Zeile> alle = exportieren(liste, e41);
    ASSERT_EQ(alle.size(), liste.size() + 1);
    for (int i = 0; i < liste.size(); ++i) {
        QList<Zeile> allein = exportieren({liste[i]}, e41);
        ASSERT_EQ(allein.size(), 2);
        // Exported alone, each activity has index 1. Its real position is put in first, so that
        // the whole lines can be compared.
        allein[1][0] = n(i + 1);
        ASSERT_EQ(alle[i + 1], allein[1]) << "activity " << i + 1;
    }
}

TEST(Datenexport, DamagedEntry41GivesTheFeaturesItHolds)
{
    Fragenliste kaputt = BenutzerteilNachAuswahl({"F1", "F2"});
    kaputt[2] = "5";  // claims more features than it holds
    EXPECT_EQ(exportieren({}, kaputt)[0].size(), Beschreibungsfelder + Katalogfelder + 8);
    // A count that is not a number gives no features, and only the two cells of the heading 4.10.0
    // remain.
    kaputt[2] = "viele";
    EXPECT_EQ(exportieren({}, kaputt)[0].size(), Beschreibungsfelder + Katalogfelder + 2);
}

TEST(Datenexport, DoubleQuotesAreDoubledInEveryQuotedField)
{
    Formtexte f = formtexte();
    f.beschriftungen["taetigkeit_unternehmen_label"] = "Unternehmen \"Name\"";
    f.auswahllisten["taetigkeit_branche_combo"] = QStringList{"Metall \"Eisen\""};
    Taetigkeitsprofil t;
    t[0] = DatenInString(t[0], "Branche", "0");
    t[0] = DatenInString(t[0], "Unternehmen", "\"Nord\" GmbH");
    // Answers are written as stored and not checked against the known words, so they need their
    // quotes doubled too.
    setzen(t, 1, 3, 0, "j\"a", "1", "x");
    const QByteArray datei = DatenexportErstellen({t}, BenutzerteilNachAuswahl({"Feature \"A\""}), f);
    // These are raw bytes with the separator. A value that begins with a quote starts with three:
    // one opens the field and two stand for the quote itself.
    for (const char* feld : {"\"Unternehmen \"\"Name\"\"\";", "\"Metall \"\"Eisen\"\"\";", "\"\"\"Nord\"\" GmbH\";",
                             "\"j\"\"a\";", "\"4.10.0 Feature \"\"A\"\" - Bemerkung\";"})
        EXPECT_TRUE(datei.contains(feld)) << feld;
    const QList<Zeile> z = lesen(datei);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1].size(), z[0].size());
}

// Quotes, ";" and line breaks in values, read back by Python's csv module.
TEST(Datenexport, RealCsvReaderSplitsEveryLineIntoTheSameFields)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";

    Taetigkeitsprofil t;
    t[0] = DatenInString(t[0], "Unternehmen", "Muster \"Nord\" GmbH\r\nHalle 3; Tor 2");
    // A hard case for a reader: the value begins and ends with a quote and has a separator alone
    // on its middle line. Wrong doubling would split it into further lines or fields.
    t[0] = DatenInString(t[0], "Weiteres", "\"\r\n;\r\n\"");
    setzen(t, 1, 1, 1, "ja", "2", "Sagt \"laut\"; sehr laut");
    setzen(t, 4, 10, 1, "ja", "4", "Zug\"luft\"");
    // The empty record in the middle shows that a reader finds its way back to the right line
    // after the difficult values before it.
    Taetigkeitsliste liste{t, Taetigkeitsprofil(), t};
    Formtexte f = formtexte();
    f.beschriftungen["taetigkeit_datum_label"] = "Datum; \"Tag\"";

    QTemporaryDir dir;
    const QString pfad = dir.filePath("export.csv");
    ASSERT_TRUE(DatenexportSchreiben(pfad, liste, BenutzerteilNachAuswahl({"Zug\"luft\"", "B;C"}), f).ok);

    QProcess p;
    // newline='' keeps CR LF inside fields unchanged, and utf-8-sig removes the byte order mark,
    // which would otherwise become part of the first header cell. The fields come back as JSON, so
    // their line breaks and quotes survive the way through standard output.
    p.start(python, {"-c", R"(import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    json.dump(list(csv.reader(f, delimiter=';')), sys.stdout))",
                     pfad});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QJsonArray zeilen = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(zeilen.size(), 4);
    // 37 + 259 + 8 = 304 columns, the last eight being the heading and the two features.
    const int breite = Beschreibungsfelder + Katalogfelder + 8;
    for (const QJsonValue& z : zeilen) {
        const QJsonArray felder = z.toArray();
        ASSERT_EQ(felder.size(), breite + 1);  // the ";" after the last field opens an empty one
        EXPECT_EQ(felder.last().toString(), "");
    }
    const QJsonArray kopf = zeilen[0].toArray();
    const QJsonArray erste = zeilen[1].toArray();
    EXPECT_EQ(kopf[2].toString(), "Datum; \"Tag\"");
    EXPECT_EQ(erste[6].toString(), "Muster \"Nord\" GmbH\r\nHalle 3; Tor 2");
    EXPECT_EQ(erste[36].toString(), "\"\r\n;\r\n\"");
    EXPECT_EQ(erste[41].toString(), "Sagt \"laut\"; sehr laut");
    // Counted from the right, each feature takes three cells: breite - 6 to breite - 4 belong to
    // the first and breite - 3 to breite - 1 to the second.
    EXPECT_EQ(kopf[breite - 6].toString(), "4.10.1 Zug\"luft\" - Kurzbewertung");
    EXPECT_EQ(kopf[breite - 3].toString(), "4.10.2 B;C - Kurzbewertung");
    EXPECT_EQ(erste[breite - 4].toString(), "Zug\"luft\"");
    EXPECT_EQ(zeilen[3].toArray()[0].toString(), "3");
}

// An export of many activities is built in pieces on several threads: a
// real reader must still find every line whole, in order, with its own values.
TEST(Datenexport, RealCsvReaderFindsEveryLineOfAnExportBuiltInPieces)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";

    Taetigkeitsliste liste;
    for (int i = 0; i < 60; ++i) {
        Taetigkeitsprofil t;
        t[0] = DatenInString(t[0], "Tätigkeit", "Tätigkeit " + n(i + 1));
        t[0] = DatenInString(t[0], "Weiteres", "Zeile \"" + n(i + 1) + "\";\r\nzweite");
        // Every third activity, starting with the first, gets no remark, so a line mixed up with
        // its neighbour shows in the remark too.
        if (i % 3)
            setzen(t, 1, 1, 1, "ja", n(1 + i % 4), "Bemerkung " + n(i + 1));
        liste.append(t);
    }
    QTemporaryDir dir;
    const QString pfad = dir.filePath("export.csv");
    ASSERT_TRUE(DatenexportSchreiben(pfad, liste, BenutzerteilVorlage(), formtexte()).ok);

    QProcess p;
    p.start(python, {"-c", R"(import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    json.dump(list(csv.reader(f, delimiter=';')), sys.stdout))",
                     pfad});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QJsonArray zeilen = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(zeilen.size(), liste.size() + 1);
    const QJsonArray kopf = zeilen[0].toArray();
    // Taken from the header as Python read it, so it includes the empty cell after the last ";",
    // which every activity line must have as well.
    const qsizetype breite = kopf.size();
    const qsizetype bemerkung = kopf.toVariantList().indexOf("1.1.1 Ungeschützte bewegte Maschinenteile - Bemerkung");
    ASSERT_GE(bemerkung, 0);
    for (int i = 1; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonArray felder = zeilen[i].toArray();
        ASSERT_EQ(felder.size(), breite);
        EXPECT_EQ(felder[0].toString(), QString::number(i));
        EXPECT_EQ(felder[3].toString(), QStringLiteral("Tätigkeit %1").arg(i));
        EXPECT_EQ(felder[36].toString(), QStringLiteral("Zeile \"%1\";\r\nzweite").arg(i));
        EXPECT_EQ(felder[bemerkung].toString(), (i - 1) % 3 ? QStringLiteral("Bemerkung %1").arg(i) : QString());
    }
}

TEST(Datenexport, WritesWholeOrReportsTheFileInGerman)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("export.csv");
    {
        // The block closes the old file before the export replaces it. Its 100000 bytes are there
        // so that any part of the old content left behind would break the comparison below.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(100000, 'x'));
    }
    const Taetigkeitsliste liste(3);
    ASSERT_TRUE(DatenexportSchreiben(pfad, liste, BenutzerteilVorlage(), formtexte()).ok);
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    // Both sides are raw bytes, as the file is opened without text mode; this also covers the byte
    // order mark and the CR LF line ends.
    EXPECT_EQ(neu.readAll(), DatenexportErstellen(liste, BenutzerteilVorlage(), formtexte()));

    // A folder that does not exist: nothing is created, the error names the file.
    const QString fehlt = dir.filePath("fehlt/export.csv");
    const Schreibergebnis r = DatenexportSchreiben(fehlt, liste, BenutzerteilVorlage(), formtexte());
    EXPECT_FALSE(r.ok);
    // The message shows the path with the separators of the platform, so the expected path must be
    // converted in the same way.
    EXPECT_TRUE(r.fehler.contains(QDir::toNativeSeparators(fehlt))) << r.fehler.toStdString();
    EXPECT_TRUE(r.fehler.contains("nicht geschrieben")) << r.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(fehlt));
    // The target is a folder: it stays as it is and no temporary file is left.
    const Schreibergebnis o = DatenexportSchreiben(dir.path(), liste, BenutzerteilVorlage(), formtexte());
    EXPECT_FALSE(o.ok);
    // The earlier export must still be the only file in the folder, which also shows that neither
    // failed attempt left anything beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.csv"});
}
