// Layout of the frame, the hint column, the scroll range and the question page,
// at the fixed test font (DejaVu Sans 9, 96 DPI) so that pixel figures hold.

#include "app/tform1.h"
#include "pages/layoutregeln.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>

namespace {

using layout::RechterRand;
using layout::Unterkante;

// Builds a numbered control name: nr("ablauf_pfeil", 3) gives "ablauf_pfeil3". The prefix is read
// as Latin-1, so it has to stay free of UTF-8 letters such as umlauts.
QString nr(const char* praefix, int n)
{
    return QLatin1String(praefix) + QString::number(n);
}

// Fixture around a real TForm1. A test puts controls into a state with the helpers, lets the form
// lay itself out through FormResize or a window resize, and compares the positions, mostly with
// edges of neighbouring controls instead of fixed figures. Order matters: hauptfrage hides the
// detail bar and resets the marks, so detailfrage has to come after it, and captions, tags or
// visibility changed after a layout need another FormResize before positions are read.
struct Layout : ::testing::Test {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    // Declared after dialoge and oeffner because members are constructed in declaration order and
    // the form is built from both.
    TForm1 form{{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()}};

    ui::Control& c(const char* name) { return form.C(QLatin1String(name)); }
    ui::Control& hinweis(int n) { return form.C(nr("hinweis_definition", n)); }

    // Gives the window the client width `breite` (the scroll bar is always on).
    void klientbreite(int breite)
    {
        // The window has to be shown and its events handled first, since the difference measured
        // next is taken from its real geometry.
        form.Form().show();
        QApplication::processEvents();
        // Width that the window needs beyond its client area. If the window is 1020 wide and the
        // client area 1000, rand is 20, and a wish for 1200 becomes a resize to 1220.
        const int rand = form.Form().fenster()->width() - form.Form().ClientWidth();
        form.Form().resize(breite + rand, 600);
        QApplication::processEvents();
        // A fatal assertion leaves just this helper; the calling test runs on, and its pixel
        // figures then fail as well.
        ASSERT_EQ(form.Form().ClientWidth(), breite);
    }

    // The step of the flow as the step change leaves it: its arrow alone visible,
    // no menu page open.
    void schritt(int n)
    {
        // With n = 0 no arrow matches, so all ten are hidden and the form stands on no step.
        for (int i = 1; i <= 10; ++i)
            form.C(nr("ablauf_pfeil", i)).setVisible(i == n);
        for (int i = 1; i <= 6; ++i)
            form.C(nr("menu_label", i)).setTag(0);
        // Step 0 has no ablauf label to copy from, so the heading keeps its former caption.
        if (n > 0)
            form.C(QStringLiteral("bereich")).setCaption(form.C(nr("ablauf", n)).Caption());
    }

    // Main question q of the section step s, set up as opening the question
    // does: marked number, question text, check boxes or scale, hint texts.
    void hauptfrage(int s, int q, bool zeigen = true)
    {
        schritt(s);
        const QStringList e = form.Fragenkatalog[KatalogIndex(s, q)];
        for (int i = 1; i <= 12; ++i) {
            form.C(nr("frage", i)).setVisible(i <= FragenAnzahl[s]);
            form.C(nr("frage", i)).setTag(i == q ? 1 : 0);
        }
        // Undoes an earlier detailfrage, so that a test can open several questions one after the
        // other.
        c("fragen_panel2").setVisible(false);
        c("frage_label").setCaption(e[0]);
        const bool detailform = e[2].toInt() > 1;
        // The tag records the detail form independently of visibility: with zeigen = false the
        // panel is hidden but the tag still says 1.
        c("details_panel").setTag(detailform ? 1 : 0);
        for (int k = 1; k <= 12; ++k) {
            const bool da = detailform && 12 * (k - 1) + 4 < e.size();
            form.C(nr("detail_check", k)).setVisible(da);
            if (da)
                form.C(nr("detail_check", k)).setCaption(e[12 * (k - 1) + 4]);
        }
        c("details_panel").setVisible(detailform && zeigen);
        // At most one of the two panels is shown; with zeigen = false neither is.
        c("int_panel").setVisible(!detailform && zeigen);
        if (!detailform)
            skala(e, 5);
        hinweise(e[1], detailform ? QStringLiteral(" ") : e[11], detailform ? QStringLiteral(" ") : e[10],
                 detailform ? QStringLiteral(" ") : e[12], detailform ? QStringLiteral(" ") : e[13]);
    }

    // Detail feature d of the open main question, reached through the detail bar
    // with the features 1 .. anzahl shown.
    void detailfrage(int d, int anzahl)
    {
        // Needs a preceding hauptfrage, which marks the main number. The scale texts are not
        // filled in here; a test that reads them calls skala itself.
        c("fragen_panel2").setVisible(true);
        // Up to 13 numbers here, one more than the main bar and the check boxes have.
        for (int i = 1; i <= 13; ++i) {
            form.C(nr("frage_2_", i)).setVisible(i <= anzahl);
            form.C(nr("frage_2_", i)).setTag(i == d ? 1 : 0);
        }
        // Takes back the mark that hauptfrage set for the detail form, since an open feature is
        // answered on the scale.
        c("details_panel").setTag(0);
        c("details_panel").setVisible(false);
        c("int_panel").setVisible(true);
    }

    // The scale named in line `zeile` and its level texts after it.
    void skala(const QStringList& e, int zeile)
    {
        const QStringList wahl = SkalaBeschriftungen(e[zeile]);
        for (int i = 1; i <= 4; ++i) {
            const bool da = i <= wahl.size();
            form.C(nr("int", i)).setVisible(da);
            form.C(nr("int", i)).setCaption(da ? wahl[i - 1] : QString());
            form.C(nr("int_label", i)).setVisible(da);
            if (da)
                form.C(nr("int_label", i)).setCaption(e[zeile + i]);
        }
    }

    void hinweise(const QString& definition, const QString& abgrenzung, const QString& mehr,
                  const QString& bemerkung, const QString& einstufung)
    {
        // The index is the number in the label's name, not its place on the page. From top to
        // bottom the column runs 0, 1, 9, 10, 7, 8, 2, 3, 4, 6, 5. Heading 7 turns blank together
        // with the remark in 8, so that no heading stands over an empty remark.
        const QString texte[11] = {QStringLiteral("Definition:"), definition, QStringLiteral("Auswirkungen"),
                                   QStringLiteral("Vorschriften und Regeln"), QStringLiteral("Prävention"),
                                   QStringLiteral("Literatur"), einstufung,
                                   bemerkung == QStringLiteral(" ") ? bemerkung : QStringLiteral("Bemerkungen:"),
                                   bemerkung, abgrenzung, mehr};
        for (int n = 0; n <= 10; ++n)
            hinweis(n).setCaption(texte[n]);
    }
};

// ---- Frame -----------------------------------------------------------------

TEST_F(Layout, FrameFollowsTheClientWidthUpTo1200)
{
    struct Fall {
        int klient, layoutbreite, hinweiseLeft, kopfLinksWidth, inhaltsbreite;
    };
    // The layout width follows the client width and stops at 1200. The other figures hang on it by
    // fixed distances: hint column at minus 201, left header at minus 211, content at minus 497.
    // For 1000 that gives 799, 789 and 503; a client width of 1500 gives the same figures as 1200.
    const Fall faelle[] = {
        {1000, 1000, 799, 789, 503},
        {1199, 1199, 998, 988, 702},
        {1200, 1200, 999, 989, 703},
        {1500, 1200, 999, 989, 703},
    };
    hauptfrage(3, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klient);
        klientbreite(f.klient);
        form.FormResize();
        EXPECT_EQ(form.Layoutbreite(), f.layoutbreite);
        EXPECT_EQ(form.Inhaltsbreite(), f.inhaltsbreite);
        EXPECT_EQ(c("hinweise_panel").Left(), f.hinweiseLeft);
        EXPECT_EQ(c("hinweise_panel").Top(), 121);
        EXPECT_EQ(c("ecke_oben_rechts").Left(), f.hinweiseLeft);
        EXPECT_EQ(c("ecke_oben_rechts").Top(), 0);
        EXPECT_EQ(c("kopfleiste_rechts").Left(), f.hinweiseLeft);
        EXPECT_EQ(c("kopfleiste_links").Width(), f.kopfLinksWidth);

        // Left of the content column: nothing moves.
        EXPECT_EQ(c("ablauf").Left(), 20);
        // Checked against the menu label's lower edge because that edge depends on the font
        // height.
        EXPECT_EQ(c("ablauf").Top(), Unterkante(c("menu_label1")) + 40);
        EXPECT_EQ(c("menu_label1").Left(), 48);
        EXPECT_EQ(c("abstand_menu1").Left(), RechterRand(c("menu_label1")) + 10);
        EXPECT_EQ(c("menu_label6").Left(), RechterRand(c("abstand_menu5")) + 10);
        EXPECT_EQ(c("abstand_menu5").Top(), c("menu_label1").Top());

        EXPECT_EQ(c("bereich").Left(), 266);
        EXPECT_EQ(c("bereich").Top(), c("ablauf").Top());
        EXPECT_EQ(c("bereich").Width(), f.inhaltsbreite);
        // Content column.
        EXPECT_EQ(c("fragen_panel").Left(), 266);
        EXPECT_EQ(c("fragen_panel").Top(), Unterkante(c("bereich")) + 20);
        EXPECT_EQ(c("fragen_panel").Width(), f.inhaltsbreite);
        // Closes the sum across the page: 266 + 703 + 30 = 999 at full width, so content and hint
        // column cannot drift apart unnoticed.
        EXPECT_EQ(RechterRand(c("fragen_panel")) + 30, f.hinweiseLeft);
    }
}

TEST_F(Layout, ContentColumnAndBottomBarRules)
{
    klientbreite(1200);
    form.FormResize();
    ui::Control& panel = c("verzeichnis_panel");
    layout::Inhaltsspalte(form, panel);
    EXPECT_EQ(panel.Left(), c("bereich").Left());
    EXPECT_EQ(panel.Top(), Unterkante(c("bereich")) + 20);
    EXPECT_EQ(panel.Width(), 703);
    // Inhaltsspalte is checked for left, top and width; the height is given by hand, because the
    // bar is placed from the panel's lower edge.
    panel.setHeight(300);
    layout::Unterleiste(form, panel);
    EXPECT_EQ(c("steuer_panel").Top(), Unterkante(panel) + 20);
    EXPECT_EQ(c("steuer_panel").Left(), panel.Left());
    EXPECT_EQ(c("steuer_panel").Width(), 703);

    ui::Control& label = c("verzeichnis_datei_label");
    ui::Control& edit = c("verzeichnis_datei_edit");
    // The return value is the y for whatever is stacked next, already including the gap of 20
    // below the edit.
    EXPECT_EQ(layout::StapelPaar(label, edit, 20), Unterkante(edit) + 20);
    EXPECT_EQ(label.Left(), 20);
    EXPECT_EQ(edit.Top(), Unterkante(label));
    // 703 less a margin of 20 on either side.
    EXPECT_EQ(edit.Width(), 663);

    ui::Control& knopf = c("verzeichnis_datei_auswahl");  // 25 high
    // Centres the button on a row that starts at y = 100 and is as high as the edit. With an edit
    // 31 high, the top would be 100 + (31 - 25) / 2 = 103.
    layout::Zeilenmitte(knopf, 100, edit);
    EXPECT_EQ(knopf.Top(), 100 + (edit.Height() - 25) / 2);
}

// ---- Hint column -----------------------------------------------------------

TEST_F(Layout, HintColumnClosesUpOverBlankSlots)
{
    // The three flags say which slots stay open: a blank abgrenzung lets label 10 move up to label
    // 9's place, a blank bemerkung lets label 2 move up to label 7's, and a short einstufung
    // removes label 6 from the column.
    struct Fall {
        const char* abgrenzung;
        const char* bemerkung;
        const char* einstufung;
        bool mehrImEigenenPlatz, linksImEigenenPlatz, markerBleibt;
    };
    // The marker's limit counts UTF-8 bytes, not letters: it goes at up to two bytes and stays
    // from three on. That is why "ä" behaves like "ab", while "abc" keeps its place.
    const Fall faelle[] = {
        {"Nicht gemeint sind Arbeiten im Freien.", "Zum Beispiel Dauer und Häufigkeit.", "Hinweise zur Einstufung", true, true, true},
        {" ", "Zum Beispiel Dauer und Häufigkeit.", "Hinweise zur Einstufung", false, true, true},
        {"Nicht gemeint sind Arbeiten im Freien.", " ", "Hinweise zur Einstufung", true, false, true},
        {" ", " ", " ", false, false, false},
        {" ", " ", "", false, false, false},
        {" ", " ", "ab", false, false, false},  // two bytes: still no marker
        {" ", " ", "ä", false, false, false},   // one letter, two bytes
        {" ", " ", "abc", false, false, true},
    };
    klientbreite(1200);
    // Once is enough: each case below replaces the hint captions, including a marker that the case
    // before has emptied.
    hauptfrage(3, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.abgrenzung) + " | " + f.bemerkung + " | " + f.einstufung);
        hinweise(QStringLiteral("Eine Definition, lang genug, dass sie in der Spalte über mehrere Zeilen umbricht."),
                 QString::fromUtf8(f.abgrenzung), QStringLiteral("[mehr]"), QString::fromUtf8(f.bemerkung),
                 QString::fromUtf8(f.einstufung));
        // Called directly because the window keeps its size between cases and new captions alone
        // are not relied on to lay out the column.
        form.FormResize();

        for (int n = 0; n <= 10; ++n) {
            EXPECT_EQ(hinweis(n).Left(), 10) << n;
            if (n != 3)  // the one label that does not wrap keeps its caption's width
                EXPECT_EQ(hinweis(n).Width(), 180) << n;
        }
        // Label positions are relative to their panel. Adding the step column's offset and
        // subtracting the hint panel's puts the first hint level with the first step on the page.
        EXPECT_EQ(hinweis(0).Top(), c("ablauf").Top() + c("ablauf1").Top() - c("hinweise_panel").Top());
        EXPECT_EQ(hinweis(1).Top(), Unterkante(hinweis(0)));
        EXPECT_EQ(hinweis(9).Top(), Unterkante(hinweis(1)));
        // A blank label 9 still has a height, so closing up means giving label 10 the same top
        // instead of the lower edge of label 9.
        EXPECT_EQ(hinweis(10).Top(), f.mehrImEigenenPlatz ? Unterkante(hinweis(9)) : hinweis(9).Top());
        EXPECT_EQ(hinweis(7).Top(), Unterkante(hinweis(10)) + 10);
        EXPECT_EQ(hinweis(8).Top(), Unterkante(hinweis(7)));
        // Here two labels, 7 and 8, are skipped at once: label 2 takes the top of 7, without a
        // further gap of 10.
        EXPECT_EQ(hinweis(2).Top(), f.linksImEigenenPlatz ? Unterkante(hinweis(8)) + 10 : hinweis(7).Top());
        EXPECT_EQ(hinweis(3).Top(), Unterkante(hinweis(2)) + 10);
        EXPECT_EQ(hinweis(4).Top(), Unterkante(hinweis(3)) + 10);
        if (f.markerBleibt) {
            // Label 6 comes before label 5, so label 5 is measured from the marker if it stays and
            // from label 4 if it goes.
            EXPECT_EQ(hinweis(6).Top(), Unterkante(hinweis(4)) + 10);
            EXPECT_EQ(hinweis(5).Top(), Unterkante(hinweis(6)) + 10);
        } else {
            EXPECT_EQ(hinweis(5).Top(), Unterkante(hinweis(4)) + 10);
            EXPECT_EQ(hinweis(6).Caption(), QString());
            EXPECT_GE(hinweis(6).Top(), Unterkante(hinweis(5))) << "the empty marker must not lie over \"Literatur\"";
        }
        // The column reaches down to the end of the scrollable area.
        EXPECT_EQ(Unterkante(c("hinweise_panel")), form.Form().ScrollRange());
    }
}

TEST_F(Layout, EveryHintLabelGetsTheColumnWidthEvenAfterTheNarrowLink)
{
    klientbreite(1000);
    hauptfrage(3, 2);
    // Two labels are made far too narrow beforehand, so the test fails if the layout just leaves
    // widths as it finds them.
    hinweis(4).setWidth(30);
    hinweis(5).setWidth(30);
    form.FormResize();
    EXPECT_LT(hinweis(3).Width(), 180);  // "Vorschriften und Regeln" at its own width
    // Number 3 is left out, as it is the label that keeps its own width.
    for (int n : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(hinweis(n).Width(), 180) << n;
}

TEST_F(Layout, MoreMarkerIsUnderlinedOnlyAsMehr)
{
    klientbreite(1200);
    // The underlined text comes first, so the following ones also prove that the underline is
    // taken away again. The match is exact, including brackets and lower case.
    for (const char* text : {"[mehr]", " ", "mehr", "[Mehr]", ""}) {
        hinweis(10).setCaption(QString::fromUtf8(text));
        form.FormResize();
        EXPECT_TRUE(hinweis(10).FontBold()) << text;
        // QByteArray makes this a comparison of contents; comparing the two char pointers would
        // not be.
        EXPECT_EQ(hinweis(10).FontUnderline(), QByteArray(text) == "[mehr]") << text;
    }
}

// ---- End step: scroll range ------------------------------------------------

TEST_F(Layout, ScrollRangeIsTheLowestOfStepColumnHintColumnAndBarPlus20)
{
    klientbreite(1200);
    schritt(0);  // no step, no menu page: frame, hint column and end only
    hinweise(QStringLiteral("kurz"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "));
    ui::Control& leiste = c("steuer_panel");
    leiste.setVisible(false);  // counts all the same
    // Moves the bar to the top, so that the first layout measures the step and hint columns
    // without it.
    leiste.setTop(0);
    form.FormResize();
    const int a = Unterkante(c("ablauf"));
    // The range ends 20 below the lowest part, so taking 20 off gives the lower edge of the longer
    // column, which the cases are built around.
    const int hoehe = form.Form().ScrollRange() - 20;
    ASSERT_GE(hoehe, a);  // step column or hint column

    struct Fall {
        int leisteUnten, bereich;
    };
    const Fall faelle[] = {
        {100, hoehe + 20},     // the bar ends above both
        {hoehe, hoehe + 20},   // all three (or two) end together
        {1500, 1520},          // the bar ends lowest
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.leisteUnten);
        // The case names the lower edge, the control is placed by its top, hence the height is
        // subtracted.
        leiste.setTop(f.leisteUnten - leiste.Height());
        // Scrolls away from the start first; otherwise the check for position 0 below would hold
        // without any reset by the layout.
        form.Form().setScrollPosition(300);
        form.FormResize();
        EXPECT_EQ(form.Form().ScrollRange(), f.bereich);
        EXPECT_EQ(form.Form().ScrollPosition(), 0);
        // The hint panel grows with the range. With its top at 121 and a range of 1520 it is 1399
        // high.
        EXPECT_EQ(c("hinweise_panel").Height(), f.bereich - c("hinweise_panel").Top());
    }
}

TEST_F(Layout, ShortHintColumnGivesTheStepColumnsBottom)
{
    klientbreite(1200);
    schritt(0);
    // With empty captions the hint column ends above the step column, and with the bar at 0 the
    // step column alone decides the range.
    for (int n = 0; n <= 10; ++n)
        hinweis(n).setCaption(QString());
    c("steuer_panel").setTop(0);
    form.FormResize();
    EXPECT_EQ(form.Form().ScrollRange(), Unterkante(c("ablauf")) + 20);
}

// ---- Question page -----------------------------------------------------------

TEST_F(Layout, QuestionPageWithDetailCheckBoxes)
{
    // A question of section 2 (8 questions) in the detail form.
    int q = 1;
    while (form.Fragenkatalog[KatalogIndex(4, q)][2].toInt() < 2)
        ASSERT_LE(++q, 8);
    klientbreite(1200);
    hauptfrage(4, q);
    form.FormResize();

    for (const char* name : {"fragen_panel", "frage_label", "antwort_panel", "steuer_panel", "frage_vor", "frage_zurueck"})
        EXPECT_TRUE(c(name).Visible()) << name;
    // Apart from int_panel and fragen_panel2 the helper does not touch these, so hiding them is up
    // to the form itself.
    for (const char* name : {"verzeichnis_panel", "home_panel", "int_panel", "navi_strich_oben", "fragen_panel2"})
        EXPECT_FALSE(c(name).Visible()) << name;

    // Question bar: the first number after the detail bar's title.
    EXPECT_EQ(c("frage0").Left(), c("frage_2").Width() - c("frage0").Width());
    EXPECT_EQ(c("trenner0").Left(), c("frage0").Left() + 10);
    EXPECT_EQ(c("frage1").Left(), RechterRand(c("trenner0")) + 10);
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(form.C(nr("frage", i)).Left(), RechterRand(form.C(nr("trenner", i - 1))) + 10) << i;
    // Separator i stands between numbers i and i + 1, so eight questions need seven.
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(form.C(nr("trenner", i)).Visible()) << i;
    for (int i = 8; i <= 12; ++i)
        EXPECT_FALSE(form.C(nr("trenner", i)).Visible()) << i;
    EXPECT_EQ(c("fragen_panel").Height(), Unterkante(c("frage1")));

    EXPECT_EQ(c("frage_label").Top(), Unterkante(c("fragen_panel")) + 20);
    EXPECT_EQ(c("frage_label").Width(), 703);
    ui::Control& antwort = c("antwort_panel");
    EXPECT_EQ(antwort.Top(), Unterkante(c("frage_label")) + 20);
    EXPECT_EQ(antwort.Left(), 266);
    EXPECT_EQ(antwort.Width(), 703);
    EXPECT_EQ(antwort.Height(), 207);
    // The buttons share the 663 pixels inside the margins in thirds: 20, 20 + 221 = 241 and 20 +
    // 442 = 462.
    EXPECT_EQ(c("RadioButton1").Left(), 20);
    EXPECT_EQ(c("RadioButton2").Left(), 241);
    EXPECT_EQ(c("RadioButton3").Left(), 462);
    EXPECT_EQ(c("antwort_bemerkungen_memo").Width(), 663);
    EXPECT_EQ(Unterkante(c("antwort_bemerkungen_memo")), 207 - 20);

    ui::Control& details = c("details_panel");
    EXPECT_EQ(details.Top(), Unterkante(antwort) + 20);
    EXPECT_EQ(c("detail_check1").Top(), Unterkante(c("details_label")) + 5);
    int letzte = 1;
    // Stops at the first hidden box, relying on the visible ones being consecutive from 1, as
    // hauptfrage leaves them.
    for (int k = 2; k <= 12 && form.C(nr("detail_check", k)).Visible(); ++k) {
        EXPECT_EQ(form.C(nr("detail_check", k)).Top(), Unterkante(form.C(nr("detail_check", k - 1)))) << k;
        letzte = k;
    }
    EXPECT_GE(letzte, 2);
    // The panel's height is taken from the top of the last visible box, not from its lower edge.
    EXPECT_EQ(details.Height(), form.C(nr("detail_check", letzte)).Top() + 30);
    // The tooltip repeats the caption, so a text too long for the box can still be read.
    EXPECT_EQ(c("detail_check1").Hint(), c("detail_check1").Caption());

    ui::Control& leiste = c("steuer_panel");
    EXPECT_EQ(leiste.Top(), Unterkante(details) + 20);
    EXPECT_EQ(leiste.Height(), 30);
    // Laid out from the right edge: 703 - 75 - 20 = 608 for the forward button, and another 95 to
    // the left, 513, for the back button.
    EXPECT_EQ(c("frage_vor").Left(), 703 - 75 - 20);
    EXPECT_EQ(c("frage_zurueck").Left(), 703 - 75 - 20 - 75 - 20);
    // Not an equality, because the hint column may reach further down than the bar.
    EXPECT_GE(form.Form().ScrollRange(), Unterkante(leiste) + 20);
    EXPECT_EQ(Unterkante(c("hinweise_panel")), form.Form().ScrollRange());
}

TEST_F(Layout, NeitherCheckBoxesNorScaleKeepsTheButtonsUnderTheAnswers)
{
    klientbreite(986);  // Inhaltsbreite 489
    hauptfrage(3, 1, false);
    form.FormResize();
    EXPECT_EQ(c("antwort_panel").Width(), 489);
    EXPECT_EQ(c("RadioButton1").Left(), 20);
    EXPECT_EQ(c("RadioButton2").Left(), 169);
    // At 489 the inner width is 449, which does not divide by three. The offset is 2 * 449 / 3 =
    // 299, giving 319; doubling the rounded third, 2 * 149, would give 318.
    EXPECT_EQ(c("RadioButton3").Left(), 319);
    EXPECT_EQ(c("steuer_panel").Top(), Unterkante(c("antwort_panel")) + 20);
}

TEST_F(Layout, ASingleCheckBoxStillGetsItsRoom)
{
    klientbreite(1200);
    hauptfrage(3, 1);
    for (int k = 2; k <= 12; ++k)
        form.C(nr("detail_check", k)).setVisible(false);
    // A wrong height is set on purpose, so the expected one can only come from the layout.
    c("details_panel").setHeight(5);
    form.FormResize();
    EXPECT_EQ(c("details_panel").Height(), c("detail_check1").Top() + 30);
    EXPECT_EQ(c("steuer_panel").Top(), Unterkante(c("details_panel")) + 20);
}

TEST_F(Layout, CheckBoxesWinOverTheScale)
{
    klientbreite(1200);
    hauptfrage(3, 1);
    // Puts the form into a state that hauptfrage does not produce, with both panels visible, to
    // see which one the layout keeps.
    c("int_panel").setVisible(true);
    form.FormResize();
    EXPECT_TRUE(c("details_panel").Visible());
    EXPECT_FALSE(c("int_panel").Visible());
}

// The scale of a detail feature: level texts wrap, choices are centred on the
// texts as wrapped at this width, lines lie in the middle of the gaps.
TEST_F(Layout, IntensityScaleCentresChoicesOnTheWrappedLevelTexts)
{
    const QString lang = QStringLiteral("Ein Stufentext, der so lang ist, dass er bei jeder der geprüften Breiten auf "
                                        "mehrere Zeilen umbricht, und noch ein wenig länger, damit es sicher ist.");
    hauptfrage(3, 1);
    detailfrage(1, 5);
    const QStringList e = form.Fragenkatalog[KatalogIndex(3, 1)];
    // Needed because hauptfrage fills no scale for a question in the detail form.
    skala(e, 5);  // feature 1: scale in line B + 2 = 5
    int sichtbar = 0;
    for (int i = 1; i <= 4; ++i)
        if (form.C(nr("int_label", i)).Visible()) {
            // Just the second text is long, so the rows differ in height and a choice placed by a
            // fixed row distance would miss its centre.
            form.C(nr("int_label", i)).setCaption(i == 2 ? lang : QStringLiteral("kurz"));
            sichtbar = i;
        }
    ASSERT_GE(sichtbar, 2);
    // The resize of the window alone lays the page out again.
    for (int breite : {1200, 900, 1200}) {
        SCOPED_TRACE(breite);
        // No FormResize follows, in contrast to the other tests. Returning from 900 to 1200 also
        // shows that label heights shrink again after the narrow width.
        klientbreite(breite);

        ui::Control& panel = c("int_panel");
        EXPECT_TRUE(panel.Visible());
        EXPECT_EQ(panel.Top(), Unterkante(c("antwort_panel")) + 20);
        EXPECT_EQ(c("steuer_panel").Top(), Unterkante(panel) + 20);
        EXPECT_EQ(c("int_label1").Top(), Unterkante(c("int_anweisung")) + 20);
        for (int i = 1; i <= sichtbar; ++i) {
            ui::Control& text = form.C(nr("int_label", i));
            ui::Control& wahl = form.C(nr("int", i));
            EXPECT_EQ(text.Width(), panel.Width() - c("int_label1").Left() - 20);
            if (i > 1)
                EXPECT_EQ(text.Top(), Unterkante(form.C(nr("int_label", i - 1))) + 20);
            // Centred on the wrapped height: for a text 50 high and a choice 20 high, the choice
            // starts 15 below the text's top. Label heights must therefore be final before the
            // choices are placed.
            EXPECT_EQ(wahl.Top(), text.Top() + (text.Height() - wahl.Height()) / 2) << i;
            EXPECT_EQ(wahl.Left(), 20);
        }
        EXPECT_GE(c("int_label2").Height(), 2 * c("int_label1").Height());
        EXPECT_EQ(panel.Height(), Unterkante(form.C(nr("int_label", sichtbar))) + 20);

        for (int k = 1; k <= 3; ++k) {
            ui::Control& quer = form.C(nr("int_linie_quer", k));
            // Horizontal lines lie between levels, so four levels have three lines and the last
            // level has none below it.
            EXPECT_EQ(quer.Visible(), k < sichtbar) << k;
            if (k < sichtbar) {
                const ui::Control& oben = form.C(nr("int_label", k));
                // With the gap of 20 between two texts, the line lies 10 below the upper one.
                EXPECT_EQ(quer.Top(), Unterkante(oben) + (form.C(nr("int_label", k + 1)).Top() - Unterkante(oben)) / 2);
                EXPECT_EQ(quer.Width(), panel.Width() - 20);
            }
        }
        EXPECT_TRUE(c("int_linie_laengs1").Visible());
        // Ends 10 below the last text and so 10 short of the panel's lower edge, which is 20 below
        // that text.
        EXPECT_EQ(Unterkante(c("int_linie_laengs1")), Unterkante(form.C(nr("int_label", sichtbar))) + 10);
    }
}

TEST_F(Layout, DetailBarAndConnectorJoinTheTwoSelectedNumbers)
{
    struct Fall {
        int frage, detail;
    };
    // The three directions of the connector: both numbers at the start of their bars, the feature
    // to the right of the question, and the feature to the left of it.
    const Fall faelle[] = {{1, 1}, {1, 5}, {9, 2}};
    klientbreite(1200);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.frage << "/" << f.detail);
        hauptfrage(3, f.frage);
        detailfrage(f.detail, 6);
        form.FormResize();

        ui::Control& leiste1 = c("fragen_panel");
        ui::Control& leiste2 = c("fragen_panel2");
        EXPECT_EQ(leiste2.Top(), Unterkante(leiste1) + 20);
        EXPECT_EQ(leiste2.Width(), 703);
        EXPECT_EQ(c("frage_2_1").Left(), c("frage1").Left()) << "both bars start at the same x";
        EXPECT_EQ(c("frage_label").Top(), Unterkante(leiste2) + 20);
        EXPECT_FALSE(c("details_panel").Visible());
        EXPECT_TRUE(c("antwort_panel").Visible());
        EXPECT_TRUE(c("trenner_2_5").Visible());
        // No separator follows the last of the six visible numbers.
        EXPECT_FALSE(c("trenner_2_6").Visible());

        ui::Control& o = c("navi_strich_oben");
        ui::Control& m = c("navi_strich_mitte");
        ui::Control& u = c("navi_strich_unten");
        ASSERT_TRUE(o.Visible() && m.Visible() && u.Visible());
        const ui::Control& zahl1 = form.C(nr("frage", f.frage));
        const ui::Control& zahl2 = form.C(nr("frage_2_", f.detail));
        // The numbers' positions are relative to their bar, so the bar's top is added; 3 pixels
        // stay free below the upper number and above the lower one.
        const int obenTop = leiste1.Top() + Unterkante(zahl1) + 3;
        const int untenEnde = leiste2.Top() + zahl2.Top() - 3;
        EXPECT_EQ(o.Left(), leiste1.Left() + zahl1.Left() + zahl1.Width() / 2);
        EXPECT_EQ(u.Left(), leiste2.Left() + zahl2.Left() + zahl2.Width() / 2);
        EXPECT_EQ(o.Top(), obenTop);
        // The bend lies halfway, rounded down: from 200 to 241 it is at 220, leaving the upper
        // piece 20 and the lower one 21 high.
        EXPECT_EQ(m.Top(), (obenTop + untenEnde) / 2);
        EXPECT_EQ(Unterkante(o), m.Top());
        EXPECT_EQ(u.Top(), m.Top());
        EXPECT_EQ(Unterkante(u), untenEnde);
        EXPECT_EQ(m.Left(), std::min(o.Left(), u.Left()));
        // The cross piece runs from the left-hand upright to 2 pixels past the left edge of the
        // right-hand one. With uprights at 400 and 300 it covers 300 to 402, whichever of them is
        // the upper one.
        EXPECT_EQ(RechterRand(m), std::max(o.Left(), u.Left()) + 2);
    }
}

TEST_F(Layout, ConnectorOnlyWhileBothBarsHaveASelectedNumber)
{
    klientbreite(1200);
    hauptfrage(3, 3);
    detailfrage(2, 4);
    form.FormResize();
    // The lines have to be visible first, or their absence below would prove nothing.
    ASSERT_TRUE(c("navi_strich_mitte").Visible());

    // First the detail bar loses its mark while question 3 keeps its own; afterwards it is the
    // other way round, so each bar is tested as the missing end.
    for (int i = 1; i <= 13; ++i)
        form.C(nr("frage_2_", i)).setTag(0);
    form.FormResize();
    for (const char* name : {"navi_strich_oben", "navi_strich_mitte", "navi_strich_unten"})
        EXPECT_FALSE(c(name).Visible()) << name;

    form.C(QStringLiteral("frage_2_2")).setTag(1);
    form.C(QStringLiteral("frage3")).setTag(0);
    form.FormResize();
    for (const char* name : {"navi_strich_oben", "navi_strich_mitte", "navi_strich_unten"})
        EXPECT_FALSE(c(name).Visible()) << name;
}

TEST_F(Layout, NarrowColumnWrapsTheBarUnderTheFirstNumber)
{
    klientbreite(500);  // Inhaltsbreite 3: every number on a row of its own
    hauptfrage(3, 1);
    form.FormResize();
    // All numbers wrap to the x of the first one, not to the left edge of the bar. Even number 1
    // no longer fits beside the title and starts 10 below it.
    const int x = RechterRand(c("trenner0")) + 10;
    EXPECT_EQ(c("frage1").Left(), x);
    EXPECT_EQ(c("frage1").Top(), Unterkante(c("frage0")) + 10);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_EQ(form.C(nr("frage", i)).Left(), x) << i;
        EXPECT_EQ(form.C(nr("frage", i)).Top(), Unterkante(form.C(nr("frage", i - 1))) + 10) << i;
    }
    // The panel grows with its rows, which pushes the question text down instead of letting the
    // numbers cover it.
    EXPECT_EQ(c("fragen_panel").Height(), Unterkante(c("frage11")));
    EXPECT_EQ(c("frage_label").Top(), Unterkante(c("fragen_panel")) + 20);
}

TEST_F(Layout, ThirteenthDetailNumberKeepsItsEllipsis)
{
    klientbreite(1200);
    hauptfrage(6, 10);
    detailfrage(13, 13);
    // Shown by hand, so that the test does not depend on how many features the catalogue entry
    // has.
    for (int k = 1; k <= 12; ++k)
        form.C(nr("detail_check", k)).setVisible(true);
    form.FormResize();
    EXPECT_TRUE(c("trenner_2_12").Visible());
    // An exception to the usual rule that the last visible number has no separator after it.
    EXPECT_TRUE(c("trenner_2_13").Visible());
    EXPECT_EQ(c("trenner_2_13").Caption(), QStringLiteral("..."));
}

// Section 4, question 10 holds the user's own features: no scale lines, and
// while one of them is open no hints either.
TEST_F(Layout, UserDefinedPartShowsNoLinesAndNoHintsForAFeature)
{
    klientbreite(1200);
    // Steps count two ahead of sections, so section 4 is step 6 here.
    hauptfrage(6, 10);
    // Swaps the panels by hand so that the scale is laid out whatever form the entry has.
    c("details_panel").setVisible(false);
    c("int_panel").setVisible(true);
    form.FormResize();
    EXPECT_FALSE(c("int_linie_laengs1").Visible());
    EXPECT_FALSE(c("int_linie_quer1").Visible());
    // The hints are still there while the main question itself is open; they vanish only once a
    // feature is opened below.
    EXPECT_EQ(hinweis(0).Caption(), QStringLiteral("Definition:"));

    detailfrage(1, 2);
    form.FormResize();
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(hinweis(n).Caption(), QString()) << n;

    // Any other question shows its vertical line again.
    hauptfrage(6, 9);
    // The same state as before with another question, so the difference in the lines comes from
    // the question alone and the earlier hiding is seen to be undone.
    c("details_panel").setVisible(false);
    c("int_panel").setVisible(true);
    form.FormResize();
    EXPECT_TRUE(c("int_linie_laengs1").Visible());
}

}  // namespace
