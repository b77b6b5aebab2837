// The menu pages "Allgemeines", "Vorgehen" and "Impressum": texts, the stack
// of the shared labels, bar and logo rows, hint column and page end.

#include "app/einstellungen.h"
#include "app/tform1.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>

namespace {

// Builds a control name from prefix and number, so that numbered groups such as menu_label1 to
// menu_label6 can be walked in a loop. The prefix is read as Latin-1, so it has to stay free of
// umlauts in this UTF-8 source.
QString nr(const char* praefix, int n)
{
    return QLatin1String(praefix) + QString::number(n);
}

// Bottom edge as the first row below the control: Top 100 and Height 20 give 120. A control
// standing 5 below it therefore has Top 125, which is the form the stack and frame checks use.
int unten(const ui::Control& c)
{
    return c.Top() + c.Height();
}

// Members are initialised in the order of declaration, so the dialogs and the opener have to stay
// above the form, whose initialiser uses them.
struct Menuseiten : ::testing::Test {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    // The draw function returns 0 each time, a value at which activation asks no feedback
    // question. A test may thus call FormActivate and still expect an empty list of dialogs.
    TForm1 form{{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()}};

    ui::Control& c(const char* name) { return form.C(QLatin1String(name)); }

    // Takes the width of the client area but the height of the whole window, so content widths
    // don't depend on how much room the scroll bar takes. The window has to be shown first,
    // because the difference is measured on the live window.
    void fenster(int breite, int hoehe)
    {
        form.Form().show();
        QApplication::processEvents();
        // If the client area is 16 narrower than the window, for instance, a request for 1200
        // resizes the window to 1216.
        const int rand = form.Form().fenster()->width() - form.Form().ClientWidth();
        form.Form().resize(breite + rand, hoehe);
        // Delivers the pending resize before the caller reads any geometry.
        QApplication::processEvents();
    }

    // The menu page of menu_label<n> as its menu entry leaves the view state:
    // its Tag alone 1, no step arrow, the hint texts of the page; then the layout.
    void menuseite(int n)
    {
        // Setting the other five Tags to 0 matters when a test goes from one page to another: two
        // Tags of 1 would leave it open which page is meant.
        for (int i = 1; i <= 6; ++i)
            form.C(nr("menu_label", i)).setTag(i == n ? 1 : 0);
        // A visible step arrow stands for a working step instead of a menu page, so each of them
        // has to go before the layout runs.
        for (int i = 1; i <= 10; ++i)
            form.C(nr("ablauf_pfeil", i)).setVisible(false);
        // Empties all eleven hints first; otherwise the texts of page 1 would still stand there
        // after a change to page 2 or 4.
        for (int i = 0; i <= 10; ++i)
            form.C(nr("hinweis_definition", i)).setCaption(QString());
        if (n == 1) {
            c("hinweis_definition0").setCaption(QStringLiteral("Die Ovunet"));
            c("hinweis_definition1").setCaption(QString::fromUtf8(Einstellungen::HinweisAllgemeines));
            c("hinweis_definition2").setCaption(QString::fromUtf8(Einstellungen::Webadresstext));
        }
        // Has to come last, since the layout works from the Tags, arrows and hint texts set above.
        form.FormResize();
    }

    // Checks that each label stands `abstand` below the one before it, at Left 0.
    void stapel(const char* erstes, std::initializer_list<std::pair<const char*, int>> folge)
    {
        // Walks down the list with `vorher` as the label above, so each gap is measured from the
        // real bottom of its predecessor, whatever height the wrapped text has. A wrong order
        // fails just like a wrong gap.
        const ui::Control* vorher = &c(erstes);
        for (const auto& [name, abstand] : folge) {
            const ui::Control& l = c(name);
            EXPECT_EQ(l.Top(), unten(*vorher) + abstand) << name;
            EXPECT_EQ(l.Left(), 0) << name;
            vorher = &l;
        }
        // The panel ends 20 below the last label of the list. The list must therefore run to the
        // last label that takes room on the page; leaving one out at the end fails here.
        EXPECT_EQ(c("home_panel").Height(), unten(*vorher) + 20);
    }

    // Common frame of every menu page: panel in the content column, bar,
    // logos, and the hidden bottom bar marking the page end.
    void rahmen()
    {
        // Positions are compared with neighbouring controls, not with fixed numbers, so the same
        // checks hold for each window size and page the tests use.
        const ui::Control& home = c("home_panel");
        const ui::Control& ablauf = c("ablauf");
        EXPECT_TRUE(home.Visible());
        EXPECT_EQ(home.Top(), ablauf.Top());
        // 30 pixels separate the step column from the content. Another 30 lie between the content
        // and the hint column, which together make the 60 used in the logo test.
        EXPECT_EQ(home.Left(), ablauf.Left() + ablauf.Width() + 30);
        EXPECT_EQ(home.Width(), form.Inhaltsbreite());
        EXPECT_EQ(c("home_ueberschrift").Top(), c("ablauf1").Top());
        EXPECT_EQ(c("home_ueberschrift").Width(), home.Width());

        const ui::Control& bar = c("rot_panel");
        EXPECT_TRUE(bar.Visible());
        EXPECT_EQ(bar.Top(), unten(home) + 20);
        EXPECT_EQ(bar.Height(), 20);
        EXPECT_EQ(bar.Width(), home.Width());
        const ui::Control& logos = c("logo_panel");
        EXPECT_TRUE(logos.Visible());
        EXPECT_EQ(logos.Top(), unten(bar) + 10);
        EXPECT_EQ(logos.Left(), home.Left());

        // The bar is hidden but still has to be placed: its bottom must coincide with that of the
        // logos, and its width must follow the panel.
        const ui::Control& leiste = c("steuer_panel");
        EXPECT_FALSE(leiste.Visible());
        EXPECT_EQ(unten(leiste), unten(logos));
        EXPECT_EQ(leiste.Width(), home.Width());
        // Panels of the working steps; one left visible after a change of view would show up here.
        for (const char* name : {"bereich", "verzeichnis_panel", "taetigkeit_panel", "fragen_panel", "fragen_panel2",
                                 "antwort_panel", "details_panel", "int_panel", "profil_panel"})
            EXPECT_FALSE(c(name).Visible()) << name;
    }
};

TEST_F(Menuseiten, TheProgramStartsOnTheFinishedHomePage)
{
    // No menuseite() call here: the page has to come from construction and activation alone, which
    // is why Tag 1 is checked before the frame.
    form.Form().show();
    QApplication::processEvents();
    form.FormActivate();
    EXPECT_EQ(c("menu_label1").Tag(), 1);
    rahmen();
    EXPECT_EQ(c("home_aufbau").Caption(), QStringLiteral("Allgemeines"));
    EXPECT_TRUE(c("home_link7").Visible());
    EXPECT_EQ(c("hinweis_definition2").Caption(), QString::fromUtf8(Einstellungen::Webadresstext));
    // At least, not exactly, 10 below the link: in a high window the column goes on down to the
    // window's bottom.
    EXPECT_GE(c("hinweise_panel").Height(), unten(c("hinweis_definition2")) + 10);

    // From here the pages change through the click handlers of the menu entries, not through the
    // fixture's own setting of Tags. The frame is checked again after two changes, so leftovers of
    // the imprint would be noticed.
    c("menu_label4").klickMelden();
    EXPECT_EQ(c("home_ueberschrift").Caption(), QStringLiteral("IMPRESSUM"));
    c("menu_label2").klickMelden();
    EXPECT_EQ(c("home_ueberschrift").Caption(), QStringLiteral("Vorgehen"));
    rahmen();
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(Menuseiten, HomePageShowsItsTextsLinksAndStack)
{
    fenster(1200, 600);
    menuseite(1);
    rahmen();

    EXPECT_EQ(c("home_ueberschrift").Caption(),
              QStringLiteral("Quendra 2018\r\nSoftware zur Erfassung beruflicher Anforderungen, Belastungen und "
                             "Gefährdungen"));
    EXPECT_EQ(c("home_aufbau").Caption(), QStringLiteral("Allgemeines"));
    EXPECT_EQ(c("home_zusatz2").Caption(), QStringLiteral("Ansprechpartner"));
    const QStringList links = {QStringLiteral("TÄTIGKEITSBESCHREIBUNG"), QStringLiteral("KURZPROFIL"),
                               QStringLiteral("DETAILPROFIL"), QStringLiteral("Beispiel"),
                               QStringLiteral("ovu.Report 19")};
    // The list holds the captions of the first five links, so the index n - 1 stays within 0 to 4.
    // Links 6 and 7 carry addresses from Einstellungen and are compared separately below.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(form.C(nr("home_link", n)).Visible()) << n;
        if (n <= 5)
            EXPECT_EQ(form.C(nr("home_link", n)).Caption(), links[n - 1]);
    }
    EXPECT_TRUE(c("home_link6").Caption().contains(QString::fromUtf8(Einstellungen::Kontaktadresse)));
    EXPECT_EQ(c("home_link7").Caption(), QString::fromUtf8(Einstellungen::Teamadresse));

    const QString text = c("home_aufbau_text").Caption();
    // Splitting at the empty lines gives one part more than there are separators: six paragraphs
    // mean five separators. A separator left at the end would count as a seventh, empty part.
    EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), 6);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    EXPECT_FALSE(c("home_zusatz2_text").Caption().isEmpty());
    // These labels are shared with the other pages, so on this page their texts have to be empty.
    for (const char* leer : {"home_ueberschrift_text", "home_kurzversion", "home_kurzversion_text",
                             "home_detailversion", "home_detailversion_text", "home_zusatz1", "home_zusatz1_text"})
        EXPECT_TRUE(c(leer).Caption().isEmpty()) << leer;
    for (const char* weg : {"home_zusatz3", "home_zusatz3_text", "home_zusatz4", "home_zusatz4_text"})
        EXPECT_FALSE(c(weg).Visible()) << weg;

    // The emptied labels take no room: home_zusatz2 follows home_link5 directly, 20 below it. In
    // this list headings stand 20 below their predecessor, texts and further links 5, and the
    // first link 15.
    stapel("home_ueberschrift", {{"home_aufbau", 20},
                                 {"home_aufbau_text", 5},
                                 {"home_link1", 15},
                                 {"home_link2", 5},
                                 {"home_link3", 5},
                                 {"home_link4", 5},
                                 {"home_link5", 5},
                                 {"home_zusatz2", 20},
                                 {"home_zusatz2_text", 5},
                                 {"home_link6", 5},
                                 {"home_link7", 5}});
    EXPECT_EQ(c("home_aufbau_text").Width(), c("home_panel").Width());
}

TEST_F(Menuseiten, ProcedurePageHidesTheLinksAndHomeBringsThemBack)
{
    fenster(1200, 600);
    // Page 1 comes first so that the links are visible and filled when page 2 has to hide them.
    menuseite(1);
    menuseite(2);
    rahmen();

    // The numbers in the headings give the reading order, which differs from the order of the
    // label names: home_zusatz1 and home_zusatz2 stand above home_kurzversion here.
    const std::pair<const char*, const char*> koepfe[] = {
        {"home_ueberschrift", "Vorgehen"},
        {"home_aufbau", "1. Datei erstellen oder öffnen"},
        {"home_zusatz1", "2. Tätigkeitsbeschreibung"},
        {"home_zusatz2", "3. Anforderungen, Belastungen, Gefährdungen"},
        {"home_kurzversion", "4. Profile erstellen"},
        {"home_detailversion", "5. Maßnahmen ableiten"},
        {"home_zusatz3", "6. Wirksamkeitskontrolle"},
        {"home_zusatz4", "Allgemeiner Hinweis:"},
    };
    for (const auto& [label, kopf] : koepfe)
        EXPECT_EQ(c(label).Caption(), QString::fromUtf8(kopf)) << label;
    // Paragraphs per section text, joined by an empty line.
    const std::pair<const char*, int> absaetze[] = {
        {"home_aufbau_text", 4}, {"home_zusatz1_text", 2},      {"home_zusatz2_text", 3}, {"home_kurzversion_text", 2},
        {"home_detailversion_text", 1}, {"home_zusatz3_text", 1}, {"home_zusatz4_text", 2},
    };
    // A text of one paragraph contains no empty line and splits into one part, hence the 1 for
    // sections 5 and 6.
    for (const auto& [label, anzahl] : absaetze) {
        EXPECT_EQ(c(label).Caption().split(QStringLiteral("\r\n\r\n")).size(), anzahl) << label;
        EXPECT_TRUE(c(label).Visible()) << label;
    }
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(form.C(nr("home_link", n)).Visible()) << n;
    // Hidden here, so the first heading stands 20 below the title. On the imprint the same label
    // is visible though empty and pushes the heading further down.
    EXPECT_FALSE(c("home_ueberschrift_text").Visible());
    stapel("home_ueberschrift", {{"home_aufbau", 20},        {"home_aufbau_text", 5},        {"home_zusatz1", 20},
                                 {"home_zusatz1_text", 5},   {"home_zusatz2", 20},           {"home_zusatz2_text", 5},
                                 {"home_kurzversion", 20},   {"home_kurzversion_text", 5},   {"home_detailversion", 20},
                                 {"home_detailversion_text", 5}, {"home_zusatz3", 20},       {"home_zusatz3_text", 5},
                                 {"home_zusatz4", 20},       {"home_zusatz4_text", 5}});

    // Going back must undo the hiding and restore the texts, since page 2 wrote its own captions
    // into the same labels.
    menuseite(1);
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(form.C(nr("home_link", n)).Visible()) << n;
    EXPECT_EQ(c("home_link4").Caption(), QStringLiteral("Beispiel"));
    EXPECT_EQ(c("home_aufbau").Caption(), QStringLiteral("Allgemeines"));
}

TEST_F(Menuseiten, ImprintKeepsTheEmptySubheadingInTheStack)
{
    fenster(1200, 600);
    menuseite(4);
    rahmen();

    EXPECT_EQ(c("home_ueberschrift").Caption(), QStringLiteral("IMPRESSUM"));
    EXPECT_EQ(c("home_aufbau").Caption(), QStringLiteral("HERAUSGEGEBEN VON"));
    EXPECT_EQ(c("home_zusatz1").Caption(), QStringLiteral("AUTORINNEN UND AUTOREN"));
    EXPECT_EQ(c("home_kurzversion").Caption(), QStringLiteral("OVUNET"));
    // Empty but, as checked further down, visible: an empty caption alone doesn't take a label out
    // of the stack on this page. home_zusatz2 is empty too and likewise keeps its place.
    EXPECT_TRUE(c("home_ueberschrift_text").Caption().isEmpty());
    EXPECT_TRUE(c("home_zusatz2").Caption().isEmpty());
    // The line breaks on both sides make sure that the address fills the rest of its own line and
    // that more text follows.
    EXPECT_TRUE(c("home_aufbau_text").Caption().contains(QStringLiteral("\r\nInternet: ")
                                                         + QString::fromUtf8(Einstellungen::Webadresstext) + "\r\n"));
    EXPECT_TRUE(c("home_zusatz1_text").Caption().startsWith(QStringLiteral("ovu.Report 19\r\n")));
    for (const char* label : {"home_aufbau_text", "home_zusatz1_text", "home_zusatz2_text", "home_kurzversion_text"})
        EXPECT_FALSE(c(label).Caption().endsWith(QStringLiteral("\n"))) << label;
    for (const char* weg : {"home_link1", "home_link7", "home_zusatz3", "home_zusatz3_text", "home_zusatz4",
                            "home_zusatz4_text"})
        EXPECT_FALSE(c(weg).Visible()) << weg;
    EXPECT_TRUE(c("home_ueberschrift_text").Visible());

    // With the empty label in between, home_aufbau lies 20 + its height + 20 below the title, not
    // 20 as on the other two pages.
    stapel("home_ueberschrift", {{"home_ueberschrift_text", 20},
                                 {"home_aufbau", 20},
                                 {"home_aufbau_text", 5},
                                 {"home_zusatz1", 20},
                                 {"home_zusatz1_text", 5},
                                 {"home_zusatz2", 20},
                                 {"home_zusatz2_text", 5},
                                 {"home_kurzversion", 20},
                                 {"home_kurzversion_text", 5}});
}

// Logo rows: each logo continues its row while it fits, otherwise starts a
// new one below; no two logos ever overlap.
TEST_F(Menuseiten, LogosFormRowsWithoutOverlap)
{
    // The points are Left and Top inside logo_panel. logo1 has no entry because it is expected at
    // 0, 0 in each case.
    struct Fall {
        int seite;   // menu label
        int breite;  // of logo_panel
        QPoint logo2, logo3, logo4;
        int hoehe;
    };
    // On page 1 logo4 starts at 483 and fits into 651 but not into 650, so it is 168 wide. Page 2
    // sets the logos 10 closer, which puts logo4 at 453 and its limit at 453 + 168 = 621; page 4
    // wraps at 620. Rows are 90 apart on page 1 and 80 on the others, and the last row adds 60:
    // two rows on page 1 give 90 + 60 = 150.
    const Fall faelle[] = {
        {1, 651, {161, 0}, {337, 0}, {483, 0}, 60},
        {1, 650, {161, 0}, {337, 0}, {0, 90}, 150},
        {1, 640, {161, 0}, {337, 0}, {0, 90}, 150},
        {2, 640, {151, 0}, {317, 0}, {453, 0}, 60},
        {2, 621, {151, 0}, {317, 0}, {453, 0}, 60},
        {4, 620, {151, 0}, {317, 0}, {0, 80}, 140},
        {1, 300, {0, 90}, {176, 90}, {0, 180}, 240},
        {2, 150, {0, 80}, {0, 160}, {0, 240}, 300},
    };
    fenster(1200, 600);
    for (const Fall& f : faelle) {
        menuseite(f.seite);
        // The content column is hinweise_panel.Left - ablauf's right edge - 60 wide.
        const ui::Control& ablauf = c("ablauf");
        // Forces the content width: for 650 the hint column is put 710 right of the step column's
        // edge, and the layout takes 60 off again. The page's own function then lays out against
        // this position.
        c("hinweise_panel").setLeft(ablauf.Left() + ablauf.Width() + 60 + f.breite);
        if (f.seite == 1)
            form.SeiteAllgemeines();
        else if (f.seite == 2)
            form.SeiteVorgehen();
        else
            form.SeiteImpressum();

        const QString fall = QStringLiteral("Seite %1, Breite %2").arg(f.seite).arg(f.breite);
        // Stops the test if the forced width didn't arrive, because the expected positions hold
        // for exactly that width.
        ASSERT_EQ(c("logo_panel").Width(), f.breite) << fall.toStdString();
        EXPECT_EQ(QPoint(c("logo1").Left(), c("logo1").Top()), QPoint(0, 0)) << fall.toStdString();
        EXPECT_EQ(QPoint(c("logo2").Left(), c("logo2").Top()), f.logo2) << fall.toStdString();
        EXPECT_EQ(QPoint(c("logo3").Left(), c("logo3").Top()), f.logo3) << fall.toStdString();
        EXPECT_EQ(QPoint(c("logo4").Left(), c("logo4").Top()), f.logo4) << fall.toStdString();
        EXPECT_EQ(c("logo_panel").Height(), f.hoehe) << fall.toStdString();
    }
}

TEST_F(Menuseiten, HintColumnReachesItsLastTextAndTheWindowBottom)
{
    // A low window: the column ends 10 below the web address link, the last
    // label with text, not below the paragraphs above it.
    fenster(1200, 200);
    menuseite(1);
    form.SeiteAllgemeines();
    const ui::Control& link = c("hinweis_definition2");
    // Makes sure that the link really is the lowest text; otherwise the height check below would
    // say nothing about which label ends the column.
    ASSERT_GT(link.Top(), unten(c("hinweis_definition1")));
    EXPECT_EQ(c("hinweise_panel").Height(), unten(link) + 10);
}

TEST_F(Menuseiten, APageThatFitsTheWindowHasNothingToScroll)
{
    fenster(1200, 1600);
    menuseite(2);
    // Precondition of the next two checks: with a page longer than the window, the scroll range
    // would follow the page end instead.
    ASSERT_LT(unten(c("logo_panel")) + 20, form.Form().ClientHeight()) << "the page fits";
    // A range equal to the visible height leaves a largest scroll position of 0.
    EXPECT_EQ(form.Form().ScrollRange(), form.Form().ClientHeight());
    EXPECT_EQ(unten(c("hinweise_panel")), form.Form().ClientHeight());

    // The same form made low again: the range must now grow to 20 below the logos, and the hint
    // column with it, so nothing of the high window may stick.
    fenster(1200, 600);
    menuseite(2);
    EXPECT_EQ(form.Form().ScrollRange(), unten(c("logo_panel")) + 20);
    EXPECT_EQ(unten(c("hinweise_panel")), form.Form().ScrollRange());
}

}  // namespace
