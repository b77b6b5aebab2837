// The walk through steps, questions and detail features on the real window,
// checked by the tags it leaves in the activity records.

#include "fixture_fragengang.h"

#include "catalogue/fragenkatalog.h"
#include "data/datendatei.h"
#include "data/wiederherstellung.h"

#include <QFile>

#include <functional>

namespace {

using Fragengang = FragengangFixture;

// The two messages of the load guards, compared word for word: this one when no data file is open,
// the next when a file is open but no activity is selected.
const QString KeineDatei =
    QStringLiteral("Bitte öffnen Sie zunächst eine vorhandene Datei oder erstellen Sie eine neue Datei.");
const QString KeinProfil = QStringLiteral("Bitte wählen Sie zunächst ein gültiges Profil.");

// Walks from question 1 into its ticked features 3 and 7, back out, and through again to question
// 2. Storing a feature must not overwrite what was stored for the main question, although both
// share one record string.
TEST_F(Fragengang, ForwardThroughTickedFeaturesAndBackLeavesTheMainQuestionAlone)
{
    dateiOeffnen();
    schritt(3);  // section 1, question 1: twelve detail features
    // Tag 1 marks the open number in a question bar and 0 the others; the tests read the position
    // in the walk from it.
    ASSERT_EQ(c("frage1").Tag(), 1);
    EXPECT_EQ(c("details_panel").Tag(), 1);
    EXPECT_EQ(c("hinweis_definition0").Caption(), "Definition:");
    EXPECT_EQ(c("hinweis_definition5").Caption(), "Literatur");
    EXPECT_EQ(c("hinweis_definition9").Caption(), " ");

    // For a question with detail features, "ja" opens the check boxes and keeps the intensity
    // scale hidden; the scale appears later, on each feature.
    antworten(1);
    EXPECT_TRUE(c("details_panel").Visible());
    EXPECT_FALSE(c("int_panel").Visible());
    ankreuzen(3);
    ankreuzen(7);
    bemerken("Hauptfrage\r\nzweite Zeile");

    // Moving on stores the page that is left and opens the lowest ticked number, here 3.
    weiter();
    ASSERT_TRUE(c("fragen_panel2").Visible());
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(c(QStringLiteral("frage_2_%1").arg(k)).Visible()) << k;
        // The numbers of the features that were not ticked stay visible but cannot be clicked.
        EXPECT_EQ(c(QStringLiteral("frage_2_%1").arg(k)).Enabled(), k == 3 || k == 7) << k;
        EXPECT_EQ(c(QStringLiteral("frage_2_%1").arg(k)).Tag(), k == 3 ? 1 : 0) << k;
        // Each of the twelve boxes is written, the empty ones as an explicit "nein".
        EXPECT_EQ(auswahl(1, 1, k), k == 3 || k == 7 ? "ja" : "nein") << k;
    }
    EXPECT_EQ(c("frage1").Tag(), 1);
    // A copy taken before any feature is stored, as the reference for the comparison after the way
    // back.
    const QByteArray hauptfrageTags = form->Taetigkeiten[0][1];
    EXPECT_EQ(antwort(1, 1, 0), "ja");
    // The line break of the memo is stored as "; ", which keeps the remark on one line.
    EXPECT_EQ(wert(1, "Bemerkung Frage 1 Unterfrage 0"), "Hauptfrage; zweite Zeile");
    // The scale was not shown for the main question, yet a value is stored for it.
    EXPECT_EQ(intensitaet(1, 1, 0), "1");

    // Feature 3 starts with the main question's "ja" and shows its scale.
    EXPECT_TRUE(form->RB("RadioButton1").Checked());
    EXPECT_TRUE(c("int_panel").Visible());
    EXPECT_FALSE(c("details_panel").Visible());
    einstufen(3);
    bemerken("Merkmal 3");

    weiter();
    EXPECT_EQ(c("frage_2_7").Tag(), 1);
    EXPECT_EQ(antwort(1, 1, 3), "ja");
    EXPECT_EQ(intensitaet(1, 1, 3), "3");
    EXPECT_EQ(wert(1, "Bemerkung Frage 1 Unterfrage 3"), "Merkmal 3");

    zurueck();  // to feature 3, loaded back
    EXPECT_EQ(c("frage_2_3").Tag(), 1);
    EXPECT_TRUE(form->RB("int3").Checked());
    EXPECT_EQ(form->M("antwort_bemerkungen_memo").Text(), "Merkmal 3");

    zurueck();  // out of the bar, the main question again
    EXPECT_FALSE(c("fragen_panel2").Visible());
    EXPECT_EQ(c("frage1").Tag(), 1);
    EXPECT_TRUE(c("details_panel").Visible());
    EXPECT_TRUE(form->RB("RadioButton1").Checked());
    EXPECT_TRUE(form->CB("detail_check3").Checked());
    EXPECT_TRUE(form->CB("detail_check7").Checked());
    EXPECT_FALSE(form->CB("detail_check4").Checked());
    // The replacement of the line break is not undone on loading, so the remark comes back on one
    // line.
    EXPECT_EQ(form->M("antwort_bemerkungen_memo").Text(), "Hauptfrage; zweite Zeile");
    // Compares single tags and not the whole record, because the record has meanwhile gained the
    // tags of feature 3.
    for (const char* tag : {"Antwort Frage 1 Unterfrage 0", "Bemerkung Frage 1 Unterfrage 0",
                            "Intensitaet Frage 1 Unterfrage 0", "Auswahl Frage 1 Punkt 3"})
        EXPECT_EQ(DatenAusString(form->Taetigkeiten[0][1], tag), DatenAusString(hauptfrageTags, tag)) << tag;

    // Through both features again and on to question 2.
    weiter();
    weiter();
    EXPECT_EQ(c("frage_2_7").Tag(), 1);
    // Feature 7 is the last ticked one, so the next step leaves the bar for question 2.
    weiter();
    EXPECT_FALSE(c("fragen_panel2").Visible());
    EXPECT_EQ(c("frage2").Tag(), 1);
    EXPECT_EQ(c("frage1").Tag(), 0);
    EXPECT_TRUE(form->SpeichernFreigabe);
    EXPECT_EQ(antwort(1, 1, 7), "ja");
    EXPECT_EQ(antwort(1, 1, 0), "ja");
    // The whole walk has to pass without a single dialog.
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

// Answering "nein" after features were rated resets the stored values of exactly those features.
// The reset happens when the page is left, not on the click.
TEST_F(Fragengang, NeinWithdrawsTheTickedFeaturesOnly)
{
    dateiOeffnen();
    schritt(3);
    antworten(1);
    ankreuzen(2);
    ankreuzen(5);
    weiter();  // into feature 2
    einstufen(4);
    bemerken("wird verworfen");
    weiter();  // feature 5; feature 2 stored
    ASSERT_EQ(intensitaet(1, 1, 2), "4");
    // Feature 1 was never ticked. Its present value is kept to show at the end that the reset did
    // not touch it.
    const QString merkmal1 = antwort(1, 1, 1);

    frage(1);
    EXPECT_TRUE(form->CB("detail_check2").Checked());
    antworten(2);
    EXPECT_FALSE(c("details_panel").Visible());
    antworten(3);  // the boxes come back with the ticks they still hold
    EXPECT_TRUE(c("details_panel").Visible());
    EXPECT_TRUE(form->CB("detail_check5").Checked());
    // The change to "möglich" in between must leave no trace; what counts is the answer that
    // stands when the page is left.
    antworten(2);
    weiter();  // "nein" does not enter the bar
    EXPECT_FALSE(c("fragen_panel2").Visible());
    EXPECT_EQ(c("frage2").Tag(), 1);

    EXPECT_EQ(antwort(1, 1, 0), "nein");
    // The reset writes defaults instead of removing the tags: the rating 4 and the remark of
    // feature 2 become "0" and an empty text.
    for (int k : {2, 5}) {
        EXPECT_EQ(auswahl(1, 1, k), "nein") << k;
        EXPECT_EQ(antwort(1, 1, k), "nicht eingestuft") << k;
        EXPECT_EQ(wert(1, QStringLiteral("Bemerkung Frage 1 Unterfrage %1").arg(k)), "") << k;
        EXPECT_EQ(intensitaet(1, 1, k), "0") << k;
    }
    EXPECT_EQ(antwort(1, 1, 1), merkmal1);
}

// The connector between the bars is drawn only while both bars have an open number.
TEST_F(Fragengang, NothingTickedGoesOnWithoutEnteringTheDetailBar)
{
    // Covers question 1 with "ja" but no tick, which goes straight on to question 2, and then
    // question 2 with a tick, which enters the bar.
    dateiOeffnen();
    schritt(3);
    antworten(1);
    weiter();
    EXPECT_FALSE(c("fragen_panel2").Visible());
    EXPECT_EQ(c("frage2").Tag(), 1);
    for (const char* strich : {"navi_strich_oben", "navi_strich_mitte", "navi_strich_unten"})
        EXPECT_FALSE(c(strich).Visible()) << strich;
    EXPECT_EQ(antwort(1, 1, 0), "ja");
    EXPECT_EQ(auswahl(1, 1, 1), "nein");

    // The window is on question 2 now, so the answer and the tick belong to that question.
    antworten(3);
    ankreuzen(4);
    weiter();
    // Feature 4 is entered directly, since no lower number is ticked.
    EXPECT_EQ(c("frage_2_4").Tag(), 1);
    EXPECT_TRUE(form->RB("RadioButton3").Checked());  // the main question's "möglich"
    for (const char* strich : {"navi_strich_oben", "navi_strich_mitte", "navi_strich_unten"})
        EXPECT_TRUE(c(strich).Visible()) << strich;
}

// Crosses section borders forwards and backwards and then searches the records for question
// numbers that the section does not have. Steps 3 to 6 are sections 1 to 4, stored in the strings
// of the same number.
TEST_F(Fragengang, SectionBoundariesInBothDirectionsWriteNoStrayTags)
{
    dateiOeffnen();
    schritt(3);
    frage(11);
    antworten(2);
    weiter();  // past the last question of section 1
    EXPECT_TRUE(c("ablauf_pfeil4").Visible());
    EXPECT_EQ(c("frage1").Tag(), 1);
    // Section 2 has eight questions, so the bar must end at 8 even though section 1 has just shown
    // eleven.
    EXPECT_FALSE(c("frage9").Visible());
    EXPECT_TRUE(c("frage8").Visible());

    zurueck();  // back to section 1, question 11
    EXPECT_TRUE(c("ablauf_pfeil3").Visible());
    EXPECT_EQ(c("frage11").Tag(), 1);
    EXPECT_TRUE(form->RB("RadioButton2").Checked());

    schritt(5);
    // Going back from a first question lands on the last question of the section before, whose
    // number differs from section to section.
    zurueck();  // section 3, question 1 -> section 2, question 8
    EXPECT_TRUE(c("ablauf_pfeil4").Visible());
    EXPECT_EQ(c("frage8").Tag(), 1);
    EXPECT_EQ(c("frage1").Tag(), 0);

    // Question 10 is the last of section 4. From there the walk jumps from step 6 to step 9.
    schritt(6);
    frage(10);
    weiter();  // after the last section: the profiles, never the user-specific part
    EXPECT_EQ(sichtbarePfeile(), 1);
    EXPECT_TRUE(c("ablauf_pfeil9").Visible());
    // Black marks the current step and grey the others.
    EXPECT_EQ(c("ablauf9").FontColor(), 0u);
    EXPECT_EQ(c("ablauf8").FontColor(), 0x00666666u);
    EXPECT_EQ(c("bereich").Caption(), "Profile erstellen");

    // The profile page and the step passed through on the way store nothing.
    const Taetigkeitsprofil vorher = form->Taetigkeiten[0];
    form->DatenSpeichern();
    zurueck();  // step 9 -> step 8 -> step 9 again
    EXPECT_TRUE(c("ablauf_pfeil9").Visible());
    weiter();
    EXPECT_TRUE(nachrichtGezeigt("Ende erreicht"));
    EXPECT_TRUE(c("ablauf_pfeil9").Visible());
    EXPECT_EQ(form->Taetigkeiten[0], vorher);

    // Element 0 is a filler so that the section number can be the index. A tag for question 9 in
    // section 2 would fail, because 9 is greater than 8.
    const int anzahl[] = {0, 11, 8, 11, 10};
    for (int abschnitt = 1; abschnitt <= 4; ++abschnitt)
        for (int q : fragenImString(form->Taetigkeiten[0][abschnitt])) {
            EXPECT_GE(q, 1) << abschnitt;
            EXPECT_LE(q, anzahl[abschnitt]) << abschnitt;
        }
    // The strings before and after the four sections hold the description and further data, and
    // must contain no question tags.
    EXPECT_TRUE(fragenImString(form->Taetigkeiten[0][0]).isEmpty());
    EXPECT_TRUE(fragenImString(form->Taetigkeiten[0][5]).isEmpty());
    EXPECT_TRUE(form->SpeichernFreigabe);
}

// Walks back to the very start. Where "Zurück" leads from question 1 depends on the check boxes:
// with them shown it goes to description page 2, without them to page 1.
TEST_F(Fragengang, BackFromTheFirstQuestionAndTheStartOfTheFlow)
{
    dateiOeffnen();
    schritt(3);
    antworten(1);  // check boxes shown: back to description page 2
    zurueck();
    EXPECT_TRUE(c("ablauf_pfeil2").Visible());
    EXPECT_TRUE(c("taetigkeit_panel2").Visible());
    EXPECT_FALSE(c("taetigkeit_panel").Visible());

    zurueck();  // page 2 -> page 1
    EXPECT_TRUE(c("taetigkeit_panel").Visible());
    EXPECT_FALSE(c("taetigkeit_panel2").Visible());
    weiter();   // page 1 -> page 2
    weiter();   // page 2 -> section 1, question 1
    EXPECT_TRUE(c("ablauf_pfeil3").Visible());
    antworten(2);  // no check boxes: back to page 1
    zurueck();
    EXPECT_TRUE(c("taetigkeit_panel").Visible());

    zurueck();  // page 1 -> step 1
    EXPECT_TRUE(c("ablauf_pfeil1").Visible());
    EXPECT_FALSE(c("taetigkeit_panel").Visible());
    zurueck();
    EXPECT_TRUE(nachrichtGezeigt("Anfang erreicht"));
    EXPECT_TRUE(c("ablauf_pfeil1").Visible());
    EXPECT_EQ(wert(5, "Profilanzahl"), "1");
    // The second activity was never opened, yet its name is in its record; leaving the file page
    // writes the names of all activities.
    EXPECT_EQ(wert(0, "Tätigkeit", 1), "Tätigkeit 2");
}

// Each entry point runs into a guard of the load: exactly one message, then
// the file page.
TEST_F(Fragengang, GuardsShowOneMessageAndTurnToTheFilePage)
{
    // One row per entry point: `datei` tells whether a file is open before the action runs, and
    // `meldung` is the one message expected.
    struct Fall {
        const char* name;
        bool datei;
        std::function<void(FragengangFixture&)> aktion;
        QString meldung;
    };
    const Fall faelle[] = {
        {"section label without a file", false, [](FragengangFixture& t) { t.schritt(4); }, KeineDatei},
        {"step 8 without a file", false, [](FragengangFixture& t) { t.schritt(8); }, KeineDatei},
        {"Weiter on the file page without a file", false, [](FragengangFixture& t) { t.weiter(); }, KeineDatei},
        {"Datei speichern without a file", false,
         [](FragengangFixture& t) { t.form->ablauf11Click(t.c("ablauf11")); }, KeineDatei},
        {"section label without a selection", true, [](FragengangFixture& t) { t.schritt(6); }, KeinProfil},
        {"description without a selection", true, [](FragengangFixture& t) { t.schritt(2); }, KeinProfil},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new window for each row, so that no file, selection or gate carries over. It needs the
        // question bar shown again, as SetUp does for the first window.
        form = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()});
        form->P(QStringLiteral("fragen_panel")).setVisible(true);
        if (fall.datei) {
            dateiOeffnen();
            // With index -1 no entry of the list is selected, while the file and its activities
            // stay loaded.
            form->LB("verzeichnis_auswahl_listbox").setItemIndex(-1);
        } else {
            schritt(1);
        }
        // Drops what the preparation showed, so that the count below covers the action alone.
        dialoge.gezeigt.clear();
        fall.aktion(*this);
        // Must end the test on a wrong count, because the next line reads the first box.
        ASSERT_EQ(dialoge.gezeigt.size(), 1u);
        EXPECT_EQ(dialoge.gezeigt[0].text, fall.meldung);
        EXPECT_EQ(sichtbarePfeile(), 1);
        EXPECT_TRUE(c("ablauf_pfeil1").Visible());
        // A guard that stopped the load must leave the gate open, or the next store would be
        // skipped without notice.
        EXPECT_TRUE(form->SpeichernFreigabe);
    }
}

// On the shorter scales the stored number is the position of the chosen caption.
TEST_F(Fragengang, IntensityOnShortScalesIsStoredByPosition)
{
    // `beschriftungen` lists the visible choices in order, and `wahl` is the position to choose,
    // starting at 1.
    struct Fall {
        int frage, merkmal;
        QStringList beschriftungen;
        int wahl;
    };
    // In the second row "hohe" is the third choice and is stored as "3"; on the full scale of the
    // last row the same word is the fourth and is stored as "4".
    const Fall faelle[] = {
        {2, 5, {"keine", "geringe"}, 2},            // Variante 5
        {2, 8, {"keine", "mittlere", "hohe"}, 3},   // Variante 7
        {2, 6, {"keine", "geringe", "mittlere"}, 1},  // Variante 6
        {11, 6, {"keine", "hohe"}, 2},              // Variante 8
        {11, 1, {"keine", "geringe", "mittlere", "hohe"}, 4},  // Variante 1
    };
    dateiOeffnen();
    schritt(3);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(QStringLiteral("question %1, feature %2").arg(fall.frage).arg(fall.merkmal).toStdString());
        frage(fall.frage);
        antworten(1);
        // Clears the ticks of earlier rows. In the second row feature 5 would still be ticked from
        // the first one, and the walk would enter it before feature 8.
        for (int k = 1; k <= 12; ++k)
            form->CB(QStringLiteral("detail_check%1").arg(k)).setChecked(false);
        ankreuzen(fall.merkmal);
        weiter();
        ASSERT_EQ(c(QStringLiteral("frage_2_%1").arg(fall.merkmal)).Tag(), 1);
        for (int i = 1; i <= 4; ++i) {
            // Also protects the access to the list: beyond its end the caption is expected to be
            // empty and the button hidden.
            const bool gezeigt = i <= fall.beschriftungen.size();
            EXPECT_EQ(c(QStringLiteral("int%1").arg(i)).Visible(), gezeigt) << i;
            EXPECT_EQ(c(QStringLiteral("int_label%1").arg(i)).Visible(), gezeigt) << i;
            EXPECT_EQ(c(QStringLiteral("int%1").arg(i)).Caption(), gezeigt ? fall.beschriftungen[i - 1] : QString()) << i;
        }
        einstufen(fall.wahl);
        // Clicking the main question again is the shortest way to leave the feature, and leaving
        // it is what triggers the store.
        frage(fall.frage);  // leaving the feature stores it
        EXPECT_EQ(intensitaet(1, fall.frage, fall.merkmal), QString::number(fall.wahl));
    }
}

// SpeichernFreigabe set to false makes DatenSpeichern write nothing once and open the gate again.
// Menu pages rely on this, as they show no question that could be stored.
TEST_F(Fragengang, GateSkipsExactlyOneStore)
{
    dateiOeffnen();
    schritt(3);
    frage(3);
    antworten(1);

    form->SpeichernFreigabe = false;
    form->DatenSpeichern();
    EXPECT_TRUE(form->SpeichernFreigabe);
    // The first call was swallowed, so the answer has no value yet; the same call a second time
    // writes it.
    EXPECT_EQ(antwort(1, 3, 0), "");
    form->DatenSpeichern();
    EXPECT_EQ(antwort(1, 3, 0), "ja");

    // A menu page stores what was typed and closes the gate for the next change.
    bemerken("vor dem Menü");
    form->menu_label1Click(c("menu_label1"));
    EXPECT_EQ(wert(1, "Bemerkung Frage 3 Unterfrage 0"), "vor dem Menü");
    EXPECT_FALSE(form->SpeichernFreigabe);
    EXPECT_EQ(sichtbarePfeile(), 0);
    EXPECT_EQ(c("menu_label1").Tag(), 1);
    EXPECT_EQ(c("hinweis_definition0").Caption(), "Die Ovunet");
    EXPECT_TRUE(c("hinweis_definition1").Caption().contains("\r\n\r\n"));
    EXPECT_TRUE(c("hinweis_definition2").Enabled());
    // Taken while the menu page is open. The following step change meets the closed gate, so
    // string 1 stays as the menu click left it, and the gate is open again afterwards.
    const Taetigkeitsprofil vorher = form->Taetigkeiten[0];
    schritt(4);
    EXPECT_EQ(form->Taetigkeiten[0][1], vorher[1]);
    EXPECT_EQ(c("menu_label1").Tag(), 0);
    EXPECT_TRUE(form->SpeichernFreigabe);

    // "Impressum" empties the hint column; its emptied links take no clicks.
    form->menu_label4Click(c("menu_label4"));
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(c(QStringLiteral("hinweis_definition%1").arg(i)).Caption(), "") << i;
    // These are the labels with a click handler; the other hint labels are plain text.
    for (int i : {2, 3, 4, 5, 6, 10})
        EXPECT_FALSE(c(QStringLiteral("hinweis_definition%1").arg(i)).Enabled()) << i;
    schritt(3);
    EXPECT_TRUE(c("hinweis_definition5").Enabled());
    EXPECT_TRUE(c("hinweis_definition10").Enabled());  // " ": a blank link still opens its page
}

// The recovery file is written when a store changes a record, and not on each store. Deleting it
// between the clicks shows which of them wrote it.
TEST_F(Fragengang, RecoveryFileFollowsChangesOnly)
{
    dateiOeffnen();
    schritt(3);  // leaving the file page wrote the activity names
    EXPECT_TRUE(SicherungsdateiVorhanden(datei()));
    // The first click opens question 2 and the second stores it with its initial values. Without
    // the second, the store after the deletion would add new tags and count as a change.
    frage(2);
    frage(2);
    SicherungsdateiLoeschen(datei());
    frage(2);  // the same values again: nothing changed
    EXPECT_FALSE(SicherungsdateiVorhanden(datei()));
    antworten(3);
    // Choosing the answer is not enough; leaving the question stores it, and that brings the file
    // back.
    frage(3);
    EXPECT_TRUE(SicherungsdateiVorhanden(datei()));
    // The recovery file has the format of a data file, so the same reader opens it.
    const Leseergebnis sicherung = DatendateiLesen(SicherungsdateiName(datei()));
    ASSERT_TRUE(sicherung.ok());
    EXPECT_EQ(DatenAusStringText(sicherung.taetigkeiten[0][1], "Antwort Frage 2 Unterfrage 0"), "möglich");
}

// Saving first stores the page on screen, so an answer and a remark reach the file without leaving
// the question. Step 4 is section 2, hence string 2 below.
TEST_F(Fragengang, SavingWritesThePageOnScreen)
{
    dateiOeffnen();
    schritt(4);
    antworten(1);
    bemerken("gerade getippt");
    form->ablauf11Click(c("ablauf11"));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].text, "Die Datei wurde gespeichert.");
    const Leseergebnis gelesen = DatendateiLesen(datei());
    ASSERT_TRUE(gelesen.ok());
    EXPECT_EQ(DatenAusStringText(gelesen.taetigkeiten[0][2], "Bemerkung Frage 1 Unterfrage 0"), "gerade getippt");
    // A successful save removes the recovery file, since the data file now holds everything.
    EXPECT_FALSE(SicherungsdateiVorhanden(datei()));
    EXPECT_TRUE(form->SpeichernFreigabe);

    // A write that fails shows its error and never the confirmation.
    form->E("verzeichnis_datei_edit").setText(ordner.filePath("fehlt/betrieb.ovu"));
    dialoge.gezeigt.clear();
    form->ablauf11Click(c("ablauf11"));
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, ui::TestDialoge::Art::Fehler);
    // TearDown expects that no error box was shown; the intended one has to be removed before it
    // counts.
    dialoge.gezeigt.clear();
}

// Puts damaged values into a record and loads it. One bad index must neither choose some entry nor
// stop the fields that come after it.
TEST_F(Fragengang, ABrokenChoiceIndexShowsNoChoiceAndTheLoadGoesOn)
{
    dateiOeffnen();
    // A reference into the window's own data, so the assignments below change the record that the
    // next step loads.
    QByteArray& d = form->Taetigkeiten[0][0];
    // "12x" is not a number, while "999" in the next line is a number beyond the end of the list;
    // both must end as "no choice".
    d = DatenInString(d, "Berufsbereich", "12x");
    d = DatenInString(d, "Branche", "999");
    d = DatenInString(d, "Unfall", "Musterkasse");
    // Old text in the field, so that the check at the end proves the field was really loaded and
    // did not merely stay empty.
    form->E("taetigkeit_unfall_edit").setText("vom letzten Profil");
    schritt(2);
    EXPECT_EQ(form->CO("taetigkeit_berufsbereich_combo").ItemIndex(), -1);
    EXPECT_EQ(form->CO("taetigkeit_branche_combo").ItemIndex(), -1);
    EXPECT_EQ(form->E("taetigkeit_unfall_edit").Text(), "Musterkasse");
}

// The window has twelve check boxes and twelve detail numbers for a question. With 14 own features
// the last two are neither offered nor stored.
TEST_F(Fragengang, MoreThanTwelveOwnFeaturesOfferTheFirstTwelve)
{
    dateiOeffnen();
    QStringList merkmale;
    for (int i = 1; i <= 14; ++i)
        merkmale << QStringLiteral("Eigenes Merkmal %1").arg(i);
    // Entry 41 supplies the features of question 10 in section 4; it is replaced directly instead
    // of going through the page for own features.
    form->Fragenkatalog[41] = BenutzerteilNachAuswahl(merkmale);
    schritt(6);
    frage(10);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(c(QStringLiteral("detail_check%1").arg(k)).Caption(), merkmale[k - 1]);
    antworten(1);
    // Ticks the highest box, where a step beyond the limit would show first.
    ankreuzen(12);
    weiter();
    EXPECT_EQ(c("frage_2_12").Tag(), 1);
    weiter();  // past the last one: the profiles
    EXPECT_TRUE(c("ablauf_pfeil9").Visible());
    EXPECT_EQ(auswahl(4, 10, 12), "ja");
    EXPECT_EQ(antwort(4, 10, 12), "ja");
    // Neither kind of tag may appear for a thirteenth feature: "Punkt" belongs to the ticks,
    // "Unterfrage" to the answers.
    EXPECT_FALSE(form->Taetigkeiten[0][4].contains("Punkt 13"));
    EXPECT_FALSE(form->Taetigkeiten[0][4].contains("Unterfrage 13"));
}

}  // namespace

namespace {

using Fragengang = FragengangFixture;

// The pages whose layout empties hint labels: a link label emptied there is
// disabled (takes no clicks), whatever the question page before had made of it.
TEST_F(Fragengang, EmptiedHintLinksTakeNoClicks)
{
    dateiOeffnen();
    // Gives question 10 two own features, so that the last case has a number 2 to enter.
    form->Fragenkatalog[41] = BenutzerteilNachAuswahl({QStringLiteral("Eigenes A"), QStringLiteral("Eigenes B")});
    const std::pair<const char*, std::function<void(FragengangFixture&)>> faelle[] = {
        {"file page", [](FragengangFixture& t) { t.schritt(1); }},
        {"user-specific part", [](FragengangFixture& t) { t.schritt(7); }},
        {"profiles", [](FragengangFixture& t) { t.schritt(9); }},
        {"own feature in the detail bar",
         [](FragengangFixture& t) {
             t.schritt(6);
             t.frage(10);
             t.antworten(1);
             t.ankreuzen(2);
             t.weiter();
             // A failed ASSERT leaves just this lambda; the loop below goes on with its own
             // checks.
             ASSERT_EQ(t.c("frage_2_2").Tag(), 1);
         }},
    };
    for (const auto& [name, aktion] : faelle) {
        SCOPED_TRACE(name);
        // Each case starts from the same question with filled links, so a label found disabled was
        // disabled by the page under test.
        schritt(3);
        frage(3);  // every link of the hint column is set and enabled
        aktion(*this);
        int geleert = 0;
        for (int i : {2, 3, 4, 5, 6, 10}) {
            const ui::Control& link = c(QStringLiteral("hinweis_definition%1").arg(i));
            // A caption of one blank is not empty and keeps its link enabled, so such a label is
            // passed over here.
            if (link.Caption().isEmpty()) {
                ++geleert;
                EXPECT_FALSE(link.Enabled()) << i;
            }
        }
        // At least five of the six links must have been emptied. Without this the loop could pass
        // by finding nothing to check.
        EXPECT_GE(geleert, 5);
    }
}

// "Variante 3" and "Variante 4" occur in no catalogue entry but are known to the
// question display; an unknown scale name keeps what the question before left.
TEST_F(Fragengang, ScaleNamesOutsideTheCatalogue)
{
    dateiOeffnen();
    // Field 5 of a catalogue entry is the name of its scale. KatalogIndex is called with the step
    // number, so 3 means section 1 here.
    form->Fragenkatalog[KatalogIndex(3, 3)][5] = QStringLiteral("Variante 4");
    form->Fragenkatalog[KatalogIndex(3, 4)][5] = QStringLiteral("Variante 3");
    form->Fragenkatalog[KatalogIndex(3, 5)][5] = QStringLiteral("Variante 2");
    struct Fall {
        int frage;
        QStringList beschriftungen;
        int stufenVon;  // question whose level texts are shown
    };
    // The order matters: question 5 has the unknown scale name and must still show the captions
    // and level texts of question 4, hence the 4 in its last column.
    const Fall faelle[] = {
        {3, {"geringe", "mittlere", "hohe"}, 3},
        {4, {"keine", "vorhanden"}, 4},
        {5, {"keine", "vorhanden"}, 4},
    };
    schritt(3);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.frage);
        frage(fall.frage);
        antworten(1);
        // The level texts follow the scale name in the entry: level 1 is field 6, level 4 is field
        // 9.
        const Fragenliste& e = form->Fragenkatalog[KatalogIndex(3, fall.stufenVon)];
        for (int i = 1; i <= 4; ++i) {
            const bool gezeigt = i <= fall.beschriftungen.size();
            EXPECT_EQ(c(QStringLiteral("int%1").arg(i)).Visible(), gezeigt) << i;
            EXPECT_EQ(c(QStringLiteral("int_label%1").arg(i)).Visible(), gezeigt) << i;
            EXPECT_EQ(c(QStringLiteral("int%1").arg(i)).Caption(), gezeigt ? fall.beschriftungen[i - 1] : QString()) << i;
            if (gezeigt)
                EXPECT_EQ(c(QStringLiteral("int_label%1").arg(i)).Caption(), e[5 + i]) << i;
        }
    }
}

}  // namespace

namespace {

using Fragengang = FragengangFixture;

// Both description pages go into string 0 under their tags and come back; an
// empty record shows empty fields, first entries and no option chosen.
TEST_F(Fragengang, DescriptionPagesStoreAndLoadEveryField)
{
    dateiOeffnen();
    // Angle brackets delimit the tags of a record, so a name containing them is a good test: it
    // has to arrive with square brackets instead.
    form->LB("verzeichnis_auswahl_listbox").setItems({"Tätigkeit <1>", "Tätigkeit 2"});
    form->LB("verzeichnis_auswahl_listbox").setItemIndex(0);
    schritt(2);
    EXPECT_EQ(form->E("taetigkeit_taetigkeit_edit").Text(), "Tätigkeit [1]");
    EXPECT_EQ(form->CO("taetigkeit_branche_combo").ItemIndex(), 0);

    // One row per field: how it is filled in, and what must stand under its tag afterwards. The
    // last two columns differ where the value is converted.
    struct Feld {
        const char* control;
        const char* tag;
        const char* eingabe;  // typed text, or "x" to check a box or option
        const char* gespeichert;
    };
    // Line breaks survive here, unlike in the remarks of the questions, while "Frau <A>" becomes
    // "Frau [A]".
    const Feld seite1[] = {
        {"taetigkeit_anzahl_edit", "Anzahl", "3", "3"},
        {"taetigkeit_unternehmen_memo", "Unternehmen", "Firma\r\nStraße 1", "Firma\r\nStraße 1"},
        {"taetigkeit_beschaeftigte_edit", "Beschäftigte", "40", "40"},
        {"taetigkeit_betriebsbereich_edit", "Betriebsbereich", "Lager", "Lager"},
        {"taetigkeit_ansprechpartner_edit", "Ansprechpartner", "Frau <A>", "Frau [A]"},
        {"taetigkeit_unfall_edit", "Unfall", "Kasse", "Kasse"},
    };
    // An option group has one tag for all its options, whose value is a word for the chosen one; a
    // check box has its own tag with "ja" or "nein".
    const Feld seite2[] = {
        {"taetigkeit_qualifikation_sonstige_memo", "Qualifikation-Sonstige", "Q", "Q"},
        {"taetigkeit_kenntnisse_memo", "Kenntnisse", "K1\r\nK2", "K1\r\nK2"},
        {"taetigkeit_arbeitsaufgaben_memo", "Arbeitsaufgaben", "A", "A"},
        {"taetigkeit_arbeitsplatz_memo", "Arbeitsplatz", "P", "P"},
        {"taetigkeit_arbeitsmittel_memo", "Arbeitsmittel", "M", "M"},
        {"taetigkeit_arbeitszeit_teilzeit_radio", "Voll-/Teilzeit", "x", "Teilzeit"},
        {"taetigkeit_arbeitszeit_vollzeit_edit", "Vollzeit-Zeiten", "8-16", "8-16"},
        {"taetigkeit_arbeitszeit_teilzeit_edit", "Teilzeit-Zeiten", "8-12", "8-12"},
        {"taetigkeit_arbeitszeit_stunden_edit", "Stunden/Woche", "20", "20"},
        {"taetigkeit_arbeitszeit_gleitzeit_check", "Gleitzeit", "x", "ja"},
        {"taetigkeit_arbeitszeit_gleitzeit_edit", "Gleitzeit-Zeiten", "7-19", "7-19"},
        {"taetigkeit_arbeitszeit_kernzeit_edit", "Kernzeit-Zeiten", "9-15", "9-15"},
        {"taetigkeit_arbeitszeit_unregelmaessig_check", "Unregelmäßig", "x", "ja"},
        {"taetigkeit_arbeitszeit_sonntag_check", "Sonntag", "x", "ja"},
        {"taetigkeit_arbeitszeit_sonstige_edit", "Arbeitszeit-Sonstige", "S", "S"},
        {"taetigkeit_schichtarbeit_nein_radio", "Schichtarbeit", "x", "nein"},
        {"taetigkeit_schichtarbeit_sonstige_edit", "Schichtarbeit-Sonstige", "T", "T"},
        {"taetigkeit_einzelarbeitsplatz_gemeinschaft_radio", "Einzel-/Gemeinschaftsarbeitsplatz", "x",
         "Gemeinschaftsarbeitsplatz"},
        {"taetigkeit_einzelarbeitsplatz_anzahl_edit", "Anzahl Personen", "4", "4"},
        {"taetigkeit_weiteres_memo", "Weiteres", "W", "W"},
        {"taetigkeit_datum_edit", "Datum", "1.2.2018", "1.2.2018"},
        {"taetigkeit_bearbeiter_edit", "Bearbeiter", "B", "B"},
    };
    // Fills one field. For "x" it tries the radio button first and takes the control for a check
    // box otherwise; edits and memos both take their text through setCaption.
    auto eingeben = [this](const Feld& f) {
        ui::Control& c = form->C(QString::fromLatin1(f.control));
        if (QLatin1String(f.eingabe) == QLatin1String("x")) {
            if (auto* rb = dynamic_cast<ui::RadioButton*>(&c))
                rb->setChecked(true);
            else
                form->CB(QString::fromLatin1(f.control)).setChecked(true);
        } else {
            c.setCaption(QString::fromUtf8(f.eingabe));
        }
    };
    // The counterpart of eingeben: tells whether the control shows what was entered. It compares
    // with the typed text, so it suits page 2, where no typed text is changed by storing.
    auto gezeigt = [this](const Feld& f) {
        ui::Control& c = form->C(QString::fromLatin1(f.control));
        if (QLatin1String(f.eingabe) != QLatin1String("x"))
            return c.Caption() == QString::fromUtf8(f.eingabe);
        if (auto* rb = dynamic_cast<ui::RadioButton*>(&c))
            return rb->Checked();
        return form->CB(QString::fromLatin1(f.control)).Checked();
    };

    for (const Feld& f : seite1)
        eingeben(f);
    // A combo box is stored as the index of its entry, so the record gets "2" and not the words of
    // the list.
    form->CO("taetigkeit_branche_combo").setItemIndex(2);
    weiter();
    for (const Feld& f : seite1)
        EXPECT_EQ(wert(0, QString::fromUtf8(f.tag)), QString::fromUtf8(f.gespeichert)) << f.tag;
    EXPECT_EQ(wert(0, "Branche"), "2");
    EXPECT_EQ(wert(0, "Tätigkeit"), "Tätigkeit [1]");

    // A new record shows no option chosen; stored so, the groups write nothing.
    for (const char* leer : {"taetigkeit_arbeitszeit_leer_radio", "taetigkeit_schichtarbeit_leer_radio",
                             "taetigkeit_einzelarbeitsplatz_leer_radio"})
        EXPECT_TRUE(form->RB(leer).Checked()) << leer;
    // Going back stores page 2 in its untouched state, with the hidden option of each group
    // chosen.
    zurueck();
    for (const char* tag : {"Voll-/Teilzeit", "Schichtarbeit", "Einzel-/Gemeinschaftsarbeitsplatz"})
        EXPECT_FALSE(form->Taetigkeiten[0][0].contains("<" + QByteArray(tag) + ">")) << tag;
    // Unlike an option group without a choice, an unticked check box does write its tag.
    EXPECT_EQ(wert(0, "Flexibel"), "nein");
    weiter();

    for (const Feld& f : seite2)
        eingeben(f);
    // The way back stores the page that has just been filled in.
    zurueck();
    for (const Feld& f : seite2)
        EXPECT_EQ(wert(0, QString::fromUtf8(f.tag)), QString::fromUtf8(f.gespeichert)) << f.tag;
    // Fields left alone on page 2: the unticked box gives "nein", and the combo box its first
    // entry, "0".
    EXPECT_EQ(wert(0, "Samstag"), "nein");
    EXPECT_EQ(wert(0, "Qualifikation"), "0");

    // The other activity is empty; then the first one comes back as stored.
    schritt(1);
    // The selection is changed on the file page, after the step there has stored the first
    // activity; the next step then loads the second one.
    form->LB("verzeichnis_auswahl_listbox").setItemIndex(1);
    schritt(2);
    // An empty record must clear the fields, or the values of the first activity would remain and
    // be stored under the second.
    EXPECT_EQ(form->E("taetigkeit_anzahl_edit").Text(), "");
    EXPECT_EQ(form->M("taetigkeit_unternehmen_memo").Text(), "");
    weiter();
    EXPECT_TRUE(form->RB("taetigkeit_schichtarbeit_leer_radio").Checked());
    EXPECT_FALSE(form->CB("taetigkeit_arbeitszeit_gleitzeit_check").Checked());
    EXPECT_EQ(form->M("taetigkeit_kenntnisse_memo").Text(), "");

    schritt(1);
    form->LB("verzeichnis_auswahl_listbox").setItemIndex(0);
    schritt(2);
    // Page 1 is compared with the stored form, because the changed brackets of the contact come
    // back as stored.
    for (const Feld& f : seite1)
        EXPECT_EQ(form->C(QString::fromLatin1(f.control)).Caption(), QString::fromUtf8(f.gespeichert)) << f.control;
    EXPECT_EQ(form->CO("taetigkeit_branche_combo").ItemIndex(), 2);
    weiter();
    for (const Feld& f : seite2)
        EXPECT_TRUE(gezeigt(f)) << f.control;
    EXPECT_FALSE(form->CB("taetigkeit_arbeitszeit_samstag_check").Checked());
    // The chosen "Teilzeit" must have taken the choice away from the hidden option of its group.
    EXPECT_FALSE(form->RB("taetigkeit_arbeitszeit_leer_radio").Checked());
}

}  // namespace

namespace {

using Fragengang = FragengangFixture;

// Rows of the walk that the scenarios above do not pass through.
TEST_F(Fragengang, WalkFromEveryKindOfPage)
{
    // `weiter` gives the direction, true for "Weiter" and false for "Zurück"; the other fields
    // describe where the walk must end.
    struct Fall {
        const char* name;
        std::function<void(FragengangFixture&)> start;
        bool weiter;
        int pfeil;  // 0: no step arrow
        int frage;  // question with Tag 1, 0: not checked
        const char* meldung;
    };
    // Two rows show the skipped step: from step 7 the way forward leads to step 9, and back to
    // question 10 of step 6. From a menu page the walk ends at once with a message: forwards on
    // the profiles, backwards with no arrow.
    const Fall faelle[] = {
        {"file page, Weiter", [](FragengangFixture& t) { t.schritt(1); }, true, 2, 0, nullptr},
        {"description page 2, Weiter", [](FragengangFixture& t) { t.schritt(2); t.weiter(); }, true, 3, 1, nullptr},
        {"section 2, last question", [](FragengangFixture& t) { t.schritt(4); t.frage(8); }, true, 5, 1, nullptr},
        {"section 4, first question", [](FragengangFixture& t) { t.schritt(6); }, false, 5, 11, nullptr},
        {"user-specific part, Weiter", [](FragengangFixture& t) { t.schritt(7); }, true, 9, 0, nullptr},
        {"user-specific part, Zurück", [](FragengangFixture& t) { t.schritt(7); }, false, 6, 10, nullptr},
        {"menu page, Weiter", [](FragengangFixture& t) { t.form->menu_label2Click(t.c("menu_label2")); }, true, 9, 0,
         "Ende erreicht"},
        {"menu page, Zurück", [](FragengangFixture& t) { t.form->menu_label4Click(t.c("menu_label4")); }, false, 0, 0,
         "Anfang erreicht"},
    };
    // One window serves all the rows, so each start action also has to work from wherever the row
    // before ended.
    dateiOeffnen();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.start(*this);
        // Cleared after the start action, so that just the boxes of the one step under test are
        // counted.
        dialoge.gezeigt.clear();
        // The member `weiter` is the direction of the row; the call weiter() is the click of the
        // fixture.
        fall.weiter ? weiter() : zurueck();
        EXPECT_EQ(dialoge.gezeigt.size(), fall.meldung ? 1u : 0u);
        if (fall.meldung && !dialoge.gezeigt.empty())
            EXPECT_EQ(dialoge.gezeigt[0].text, fall.meldung);
        EXPECT_EQ(sichtbarePfeile(), fall.pfeil ? 1 : 0);
        if (fall.pfeil)
            EXPECT_TRUE(c(QStringLiteral("ablauf_pfeil%1").arg(fall.pfeil)).Visible());
        if (fall.frage)
            EXPECT_EQ(c(QStringLiteral("frage%1").arg(fall.frage)).Tag(), 1);
        // Step 2 has two pages under one arrow; coming from the file page it must open the first.
        if (fall.pfeil == 2)
            EXPECT_TRUE(c("taetigkeit_panel").Visible());
        // Also after a menu page the gate must be open again, so that the next page is stored.
        EXPECT_TRUE(form->SpeichernFreigabe);
    }
}

}  // namespace
