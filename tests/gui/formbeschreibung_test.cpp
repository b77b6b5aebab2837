// Checks of the main window's form description as data: no window is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>

#include "app/formbeschreibung.h"
#include "ui/formbeschreibung.h"

namespace {

using ui::Art;

// Wraps the table pointer and its row count in a span, so the tests below can loop over the rows
// without copying them. The end comes from FormbeschreibungAnzahl, not from a marker row.
std::span<const ui::Steuerelement> zeilen()
{
    return {Formbeschreibung, FormbeschreibungAnzahl};
}

// Takes its argument by value, so lowering the letters leaves the caller's string alone. Both
// sides of a name comparison go through it.
std::string klein(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can have for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Scans the table from the top, ignoring case, and returns a pointer into the table itself, or
// nullptr when no row has the name. With duplicate names the first row would win, which is why the
// uniqueness test below matters to the other tests.
const ui::Steuerelement* finde(const std::string& name)
{
    for (const auto& z : zeilen())
        if (klein(z.name) == klein(name))
            return &z;
    return nullptr;
}

// Decides which kinds count as windowed controls for the wheel test. A kind that is not listed
// falls to the default and is expected to have no wheel handler, so a new windowed kind has to be
// added here.
bool istFensterelement(Art art)
{
    switch (art) {
    case Art::Panel: case Art::Knopf: case Art::Edit: case Art::Memo: case Art::CheckBox:
    case Art::RadioButton: case Art::ComboBox: case Art::ListBox:
        return true;
    default:
        return false;
    }
}

TEST(Formbeschreibung, NamesAreUniqueIgnoringCase)
{
    std::set<std::string> gesehen;
    for (const auto& z : zeilen()) {
        // These two checks leave the test before klein() builds a std::string from the pointer,
        // which is not allowed for null.
        ASSERT_NE(z.name, nullptr);
        ASSERT_STRNE(z.name, "");
        // insert() reports false in `second` when the lowered name is already in the set, so
        // "Logo1" and "logo1" would collide here.
        EXPECT_TRUE(gesehen.insert(klein(z.name)).second) << z.name;
    }
}

// A parent has to stand above its children in the table. The map holds just the rows already
// passed, so a row naming itself or a later row as its parent fails.
TEST(Formbeschreibung, EveryParentIsAnEarlierPanel)
{
    std::map<std::string, Art> frueher;
    for (const auto& z : zeilen()) {
        // An empty parent name means that the control sits directly in the window; there is
        // nothing to look up then.
        if (*z.eltern) {
            const auto it = frueher.find(klein(z.eltern));
            // Has to stop the test on failure, because the next line reads through the iterator.
            ASSERT_NE(it, frueher.end()) << z.name << " in " << z.eltern;
            EXPECT_EQ(it->second, Art::Panel) << z.name << " in " << z.eltern;
        }
        // File dialogs are no part of the visible layout, so they must not name a panel.
        if (z.art == Art::SaveDialog || z.art == Art::OpenDialog)
            EXPECT_STREQ(z.eltern, "") << z.name;
        // Entered last, after the row's own check; entered earlier, a panel could pass as its own
        // parent.
        frueher.emplace(klein(z.name), z.art);
    }
}

// Program and tests build control names from a prefix and a number. A gap in a series would show
// up only when that number is asked for, so each series is checked here from end to end.
TEST(Formbeschreibung, ComposedSeriesAreComplete)
{
    // Both bounds are included: {"frage_2_", 0, 13} stands for the fourteen names frage_2_0 to
    // frage_2_13.
    struct Reihe {
        const char* praefix;
        int von, bis;
        Art art;
        const char* eltern;
    };
    const Reihe reihen[] = {
        {"frage", 0, 12, Art::Label, "fragen_panel"},
        {"trenner", 0, 12, Art::Label, "fragen_panel"},
        {"frage_2_", 0, 13, Art::Label, "fragen_panel2"},
        {"trenner_2_", 0, 13, Art::Label, "fragen_panel2"},
        {"detail_check", 1, 12, Art::CheckBox, "details_panel"},
        {"int", 0, 4, Art::RadioButton, "int_panel"},
        {"int_label", 1, 4, Art::Label, "int_panel"},
        {"int_linie_quer", 1, 3, Art::Panel, "int_panel"},
        {"hinweis_definition", 0, 10, Art::Label, "hinweise_panel"},
        {"ablauf", 1, 12, Art::Label, "ablauf"},
        {"ablauf_pfeil", 1, 10, Art::Bild, "ablauf"},
        {"menu_label", 1, 6, Art::Label, ""},
        {"abstand_menu", 1, 5, Art::Panel, ""},
        {"home_link", 1, 7, Art::Label, "home_panel"},
        {"home_zusatz", 1, 4, Art::Label, "home_panel"},
        {"logo", 1, 4, Art::Bild, "logo_panel"},
        {"RadioButton", 1, 4, Art::RadioButton, "antwort_panel"},
    };
    for (const auto& r : reihen)
        for (int i = r.von; i <= r.bis; ++i) {
            const std::string name = r.praefix + std::to_string(i);
            const auto* z = finde(name);
            // Stops at the first missing name, since the following lines read the row.
            ASSERT_NE(z, nullptr) << name;
            EXPECT_EQ(z->art, r.art) << name;
            EXPECT_STREQ(z->eltern, r.eltern) << name;
        }
    // The text labels carry their number in the middle of the name, so they do not fit the prefix
    // scheme above; just their existence is checked.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(finde("home_zusatz" + std::to_string(i) + "_text"), nullptr);
}

// Compares the handler list with the table in both directions: a bound name must be declared, and
// a declared name must be bound somewhere.
TEST(Formbeschreibung, EveryBoundHandlerIsDeclaredAndEveryDeclaredOneIsBound)
{
    const std::span<const char* const> namen{HandlerNamen, HandlerNamenAnzahl};
    // A strict "less than" between neighbours proves the byte order and rules out repeats in one
    // pass. The loop starts at 1 because each name is compared with the one before it.
    for (std::size_t i = 1; i < namen.size(); ++i)
        EXPECT_LT(std::strcmp(namen[i - 1], namen[i]), 0) << "sorted, without repeats: " << namen[i];

    std::set<std::string> deklariert(namen.begin(), namen.end());
    // The window's own four events are not rows of the table, so they are put in beforehand;
    // otherwise their handlers would look unbound in the last comparison.
    std::set<std::string> gebunden = {FensterOnCreate, FensterOnActivate, FensterOnResize, FensterOnCloseQuery};
    for (const auto& z : zeilen())
        for (const char* h : {z.onClick, z.onMouseWheel})
            if (*h) {
                EXPECT_TRUE(deklariert.count(h)) << z.name << ": " << h;
                gebunden.insert(h);
            }
    // The loop has shown that the rows bind declared names; equality adds the other half, that no
    // declared handler is left over.
    EXPECT_EQ(gebunden, deklariert);
}

TEST(Formbeschreibung, ClickBindingsOfTheSeries)
{
    // Samples from the series, mostly their ends and exceptions. An empty handler means that a
    // click must do nothing, as for RadioButton4, while RadioButton1 and RadioButton3 share one
    // handler.
    const std::map<std::string, std::string> erwartet = {
        {"ablauf1", "ablauf1Click"}, {"ablauf8", "ablauf1Click"}, {"ablauf9", "ablauf1Click"},
        {"ablauf10", "ablauf10Click"}, {"ablauf11", "ablauf11Click"},
        {"ablauf12", "verzeichnis_datei_auswahl2Click"},
        {"frage0", "frage1Click"}, {"frage12", "frage1Click"},
        {"frage_2_0", "frage2Click"}, {"frage_2_13", "frage2Click"},
        {"RadioButton1", "details_buttonClick"}, {"RadioButton3", "details_buttonClick"}, {"RadioButton4", ""},
        {"frage_vor", "frage_vorClick"}, {"frage_zurueck", "frage_vorClick"},
        {"hinweis_definition2", "hinweis_definition2Click"}, {"hinweis_definition6", "hinweis_definition2Click"},
        {"hinweis_definition10", "hinweis_definition2Click"}, {"hinweis_definition1", ""},
        {"hinweis_definition7", ""},
        {"menu_label4", "menu_label4Click"}, {"home_link7", "home_link7Click"},
        {"verzeichnis_auswahl_listbox", "verzeichnis_auswahl_listboxClick"},
        {"profil_detailversion_button", "profil_detailversion_buttonClick"},
        {"profil_massnahmen_link", "profil_massnahmen_linkClick"},
        {"weiterefragen_weiter", "weiterefragen_weiterClick"},
        {"int1", ""}, {"trenner1", ""},
    };
    for (const auto& [name, handler] : erwartet) {
        const auto* z = finde(name);
        ASSERT_NE(z, nullptr) << name;
        // The map holds std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(z->onClick, handler) << name;
    }
}

// The wheel scrolls the whole window over every windowed control; labels,
// images, dialogs and the zero-size focus sink have no wheel handler.
TEST(Formbeschreibung, WheelHandlerOnEveryWindowedControlButButton1)
{
    // Counts the expected rows, not the rows found with a handler. Adding or removing a windowed
    // control therefore changes the total below even if its own row is right.
    int mitRad = 0;
    for (const auto& z : zeilen()) {
        const bool soll = istFensterelement(z.art) && std::strcmp(z.name, "Button1") != 0;
        // Tests both cases in one line: the handler where it is expected, and an empty string
        // elsewhere.
        EXPECT_STREQ(z.onMouseWheel, soll ? "ablaufMouseWheel" : "") << z.name;
        mitRad += soll;
    }
    // The table holds the controls of every page the window shows; the
    // never-shown evaluation page of step 8 has no controls here.
    EXPECT_EQ(mitRad, 114);
}

TEST(Formbeschreibung, PropertiesTheWindowReliesOn)
{
    // A negative top places the option above the upper edge of its panel. The option still exists
    // for the code, which can check it to mean "no choice made".
    const auto* rb4 = finde("RadioButton4");
    EXPECT_EQ(rb4->top, -50);
    EXPECT_STREQ(rb4->beschriftung, "nicht bewertet");
    EXPECT_EQ(finde("int0")->top, -50);
    EXPECT_EQ(finde("antwort_panel")->height, 207);

    const auto* b1 = finde("Button1");
    EXPECT_STREQ(b1->eltern, "");
    EXPECT_EQ(b1->width, 0);
    EXPECT_EQ(b1->height, 0);

    EXPECT_STREQ(finde("ablauf11")->beschriftung, "Datei speichern");
    EXPECT_STREQ(finde("ablauf12")->beschriftung, "Datei speichern unter");
    EXPECT_FALSE(finde("ablauf8")->sichtbar);
    EXPECT_EQ(finde("ablauf")->width, 216);
    EXPECT_EQ(finde("ablauf")->height, 400);
    EXPECT_EQ(finde("ablauf1")->top, 0);
    // The grey of a step that is not the current one; the walk tests expect the same value on a
    // step label that has been left.
    EXPECT_EQ(finde("ablauf3")->schrift.farbe, 0x00666666u);
    // The window starts on step 1, so the first arrow alone may be visible in the description.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(finde("ablauf_pfeil" + std::to_string(i))->sichtbar, i == 1) << i;

    // Controls that start hidden. Besides the second question bar, these are the options that
    // clear a group and some fields of the description pages.
    for (const char* n : {"frage0", "trenner0", "trenner12", "frage_2_0", "trenner_2_0", "frage_2_13",
                          "trenner_2_13", "fragen_panel2", "ecke_oben_rechts", "verzeichnis_datei_auswahl2",
                          "taetigkeit_arbeitszeit_leer_radio", "taetigkeit_schichtarbeit_leer_radio",
                          "taetigkeit_einzelarbeitsplatz_leer_radio", "taetigkeit_arbeitszeit_stunden_edit",
                          "taetigkeit_arbeitszeit_kernzeit_edit", "taetigkeit_einzelarbeitsplatz_anzahl_label"})
        EXPECT_FALSE(finde(n)->sichtbar) << n;
    EXPECT_STREQ(finde("trenner12")->beschriftung, "...");
    EXPECT_STREQ(finde("trenner_2_13")->beschriftung, "...");
    EXPECT_STREQ(finde("trenner_2_0")->beschriftung, "|");
    EXPECT_STREQ(finde("frage0")->beschriftung, "0");
    EXPECT_STREQ(finde("frage_2_13")->beschriftung, "13");
    EXPECT_STREQ(finde("frage_2")->beschriftung, "Detailfragen:");
    EXPECT_STREQ(finde("taetigkeit_arbeitszeit_kernzeit_label")->beschriftung, "Std./ Woche:");
    EXPECT_STREQ(finde("taetigkeit_einzelarbeitsplatz_anzahl_label")->beschriftung, "Anzahl Personen:");
    EXPECT_TRUE(finde("verzeichnis_datei_edit")->nurLesen);
    EXPECT_TRUE(finde("taetigkeit_taetigkeit_edit")->nurLesen);

    EXPECT_EQ(finde("navi_strich_mitte")->hintergrund, 7829367u);
    EXPECT_EQ(finde("home_aufbau")->schrift.farbe, 1841332u);
    EXPECT_TRUE(finde("home_aufbau")->schrift.fett);
    EXPECT_EQ(finde("home_ueberschrift")->schrift.groesse, 16);
    EXPECT_TRUE(finde("home_link1")->schrift.unterstrichen);
    EXPECT_EQ(finde("frage_label")->schrift.groesse, 14);
    EXPECT_EQ(finde("frage_vor")->schrift.groesse, 9);
    EXPECT_FALSE(finde("hinweis_definition3")->wordWrap);
    EXPECT_TRUE(finde("hinweis_definition8")->wordWrap);
    EXPECT_EQ(finde("verzeichnis_auswahl_listbox")->height, 250);
    EXPECT_EQ(finde("weiterefragen_neu")->width, 130);
    EXPECT_STREQ(finde("weiterefragen_loeschen")->beschriftung, "Merkmal löschen");
    EXPECT_STREQ(finde("verzeichnis_auswahl_neu")->beschriftung, "Tätigkeit hinzufügen");
    EXPECT_STREQ(finde("profil_massnahmen_link")->beschriftung, "MAßNAHMEN");
    // Neighbouring literals join into one string, so the whole text is compared, including its
    // line break.
    EXPECT_STREQ(finde("profil_massnahmen_text")->beschriftung,
                 "Hier steht ein Formular zur Verfügung, in dem Sie die festgelegten Maßnahmen dokumentieren "
                 "können.\r\nBitte beachten Sie, dass Ihre Eintragungen nicht automatisch gespeichert werden! "
                 "Speichern Sie die Daten z.B. in Ihrem Ordner \"Quendra-Ergebnisse\"!");

    // For a dialog row the caption field carries the file filter, a label and a pattern separated
    // by "|".
    EXPECT_STREQ(finde("SaveDialog1")->beschriftung, "Quendra-Dateien|*.ovu");
    EXPECT_STREQ(finde("OpenDialog1")->beschriftung, "Quendra-Dateien|*.ovu");
    EXPECT_STREQ(finde("SaveDialog2")->beschriftung, "RTF-Datei|*.rtf");
    EXPECT_STREQ(finde("SaveDialog3")->beschriftung, "CSV-Datei|*.csv");
    EXPECT_STREQ(FensterTitel, "Quendra 2018");
}

// Every control of the two description pages is set in 10 points, except the
// hidden options that clear a group's choice; those stay in their group.
TEST(Formbeschreibung, DescriptionPagesFontAndOptionGroups)
{
    // The two pages and the three option groups, each of which is a panel of its own. Controls
    // inside a group have the group as their parent, so the group panels must be listed too.
    const std::set<std::string> seiten = {"taetigkeit_panel", "taetigkeit_panel2", "taetigkeit_arbeitszeit_panel",
                                          "taetigkeit_schichtarbeit_panel", "taetigkeit_einzelarbeitsplatz_panel"};
    int anzahl = 0;
    for (const auto& z : zeilen()) {
        // Panels are skipped because they are containers; the font rule concerns the controls
        // inside them.
        if (!seiten.count(z.eltern) || z.art == Art::Panel)
            continue;
        ++anzahl;
        const bool leer = std::string(z.name).ends_with("_leer_radio");
        EXPECT_EQ(z.schrift.groesse, leer ? 0 : 10) << z.name;
        if (leer)
            EXPECT_FALSE(z.sichtbar) << z.name;
    }
    // 18 + 18 + 33 = 69 rows. The count guards against a control that slips out of the check
    // through a different parent.
    EXPECT_EQ(anzahl, 9 * 2 + 18 + 33);  // page 1: nine pairs; page 2: 18 labels, 33 inputs

    // A hidden option can take over the choice only from options with the same parent, so each one
    // must sit in the panel of its group.
    for (const char* gruppe : {"arbeitszeit", "schichtarbeit", "einzelarbeitsplatz"}) {
        const std::string panel = std::string("taetigkeit_") + gruppe + "_panel";
        EXPECT_EQ(finde(std::string("taetigkeit_") + gruppe + "_leer_radio")->eltern, panel);
    }
    EXPECT_STREQ(finde("taetigkeit_arbeitszeit_vollzeit_radio")->eltern, "taetigkeit_arbeitszeit_panel");
    EXPECT_STREQ(finde("taetigkeit_schichtarbeit_nein_radio")->eltern, "taetigkeit_schichtarbeit_panel");
    EXPECT_STREQ(finde("taetigkeit_einzelarbeitsplatz_gemeinschaft_radio")->eltern,
                 "taetigkeit_einzelarbeitsplatz_panel");
}

// Fixes the look of the eleven hint labels. Numbers 2 to 6 are bold and underlined like links;
// number 10 is bold without a line although it has the same click handler.
TEST(Formbeschreibung, HintColumnStyles)
{
    struct Stil {
        int nummer;
        bool fett, unterstrichen;
    };
    const Stil stile[] = {{0, true, false}, {1, false, false}, {2, true, true},  {3, true, true},
                          {4, true, true},  {5, true, true},   {6, true, true},  {7, true, false},
                          {8, false, false}, {9, false, false}, {10, true, false}};
    for (const auto& s : stile) {
        const auto* z = finde("hinweis_definition" + std::to_string(s.nummer));
        EXPECT_EQ(z->schrift.fett, s.fett) << s.nummer;
        EXPECT_EQ(z->schrift.unterstrichen, s.unterstrichen) << s.nummer;
        EXPECT_EQ(z->schrift.groesse, 10) << s.nummer;
        EXPECT_TRUE(z->autoSize) << s.nummer;
    }
}

// The picture field is used by images alone: an image must name one of the seven known files, and
// another control must leave the field empty.
TEST(Formbeschreibung, PicturesBelongToImagesOnly)
{
    const std::set<std::string> bilder = {"kopf1.png", "kopf2.png", "pfeil.png",
                                          "logo1.png", "logo2.png", "logo3.png", "logo4.png"};
    for (const auto& z : zeilen()) {
        if (z.art == Art::Bild)
            EXPECT_TRUE(bilder.count(z.bild)) << z.name << ": " << z.bild;
        else
            EXPECT_STREQ(z.bild, "") << z.name;
    }
    // Widths in the order of the logo numbers, so logo 1 reads element 0. The height is the same
    // for the four.
    const int logobreiten[] = {131, 146, 116, 168};
    for (int i = 1; i <= 4; ++i) {
        const auto* logo = finde("logo" + std::to_string(i));
        EXPECT_EQ(logo->width, logobreiten[i - 1]);
        EXPECT_EQ(logo->height, 60);
    }
    EXPECT_EQ(finde("kopfleiste_rechts")->width, 200);
    EXPECT_EQ(finde("kopfleiste_links")->height, 111);
}

}  // namespace
