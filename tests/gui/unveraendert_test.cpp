// Looking is not changing: opening a data file and walking through its pages
// without touching a control asks nothing on closing and leaves no recovery
// file, while every real change still asks and still has its recovery file.

#include "fixture_fenster.h"

#include <QFile>

#include <functional>

namespace {

using Art = ui::TestDialoge::Art;
using ui::Antwort;
using testovu::Datensatz;
using testovu::tags;

// Compared word for word with the text of the last question box, so rewording the question in the
// program fails every case of the last test.
const QString kAenderungen = QStringLiteral("Möchten Sie die vorgenommenen Änderungen speichern?");

// Three activities as a file of some age holds them: the first with a few
// answers and pages it never had stored, "Profilanzahl" behind in the second
// one, the third without a name.
QList<Datensatz> betrieb()
{
    // Six groups of tags, two of them empty. The tick "Auswahl Frage 1 Punkt 2" has no answer
    // stored beside it; LookingAtEveryPageIsNoChange depends on that gap.
    const Datensatz lager = {
        tags({{"Tätigkeit", "Lager"}, {"Anzahl", "4"}, {"Unternehmen", "Werk Nord\nHafen"}}),
        tags({{"Antwort Frage 1 Unterfrage 0", "ja"}, {"Auswahl Frage 1 Punkt 2", "ja"}}),
        tags({{"Antwort Frage 1 Unterfrage 0", "möglich"}, {"Intensitaet Frage 1 Unterfrage 0", "3"}}),
        {},
        {},
        tags({{"Zusatzfragenanzahl", "0"}, {"Zusatzfrage 0", "Lärm"}})};
    const Datensatz buero = {tags({{"Tätigkeit", "Büro"}, {"Berufsbereich", "07"}}), {}, {}, {}, {},
                             tags({{"Profilanzahl", "5"}})};
    // The list is built anew on each call, so a test can compare the file with a fresh copy. The
    // order matters: rows 0, 1 and 2 of the selection list are clicked by number.
    return {lager, buero, Datensatz{}};
}

struct Unveraendert : SichtbaresFenster {
    QString datei() const { return pfad(QStringLiteral("betrieb.ovu")); }
    // The recovery file lies beside the data file under its full name plus the suffix: betrieb.ovu
    // gives betrieb.ovu.tmp.
    QString sicherung() const { return datei() + QStringLiteral(".tmp"); }

    using SichtbaresFenster::oeffnenPerKlick;
    // Without the using declaration above, this overload would hide the base's two-argument one,
    // which the "open another file" case calls directly.
    void oeffnenPerKlick() { oeffnenPerKlick(QStringLiteral("betrieb.ovu"), testovu::bytes(betrieb())); }

    // Runs after each test of this fixture, so an error box still counted at the end fails even a
    // test that never looks for one.
    void TearDown() override { EXPECT_EQ(boxen(Art::Fehler), 0); }
};

TEST_F(Unveraendert, OpeningAndThenClosingOrOpeningAnotherFileAsksNothing)
{
    // The functions capture nothing and get the running fixture as an argument, so the table can
    // be built before the window is restarted for a case.
    const struct {
        const char* fall;
        std::function<void(Unveraendert&)> danach;
    } faelle[] = {
        {"close", [](Unveraendert& t) { EXPECT_TRUE(t.beenden()); }},
        {"select another activity, close",
         [](Unveraendert& t) {
             t.zeileKlicken("verzeichnis_auswahl_listbox", 1);
             t.zeileKlicken("verzeichnis_auswahl_listbox", 2);
             EXPECT_TRUE(t.beenden());
         }},
        {"open another file",
         [](Unveraendert& t) { t.oeffnenPerKlick(QStringLiteral("anders.ovu"), testovu::bytes({betrieb()[1]})); }},
    };
    // Every case must end with no question, no recovery file and a data file that is byte for byte
    // the one opened. In the last case datei() still names the first file, not the one opened
    // after it.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        neuStarten();
        oeffnenPerKlick();
        fall.danach(*this);
        EXPECT_EQ(boxen(Art::Frage), 0);
        EXPECT_FALSE(QFile::exists(sicherung()));
        EXPECT_EQ(testovu::inhalt(datei()), testovu::bytes(betrieb()));
    }
}

// Every step of two activities, both description pages, questions, a detail
// feature, the user-specific part, the profiles and a menu page.
TEST_F(Unveraendert, LookingAtEveryPageIsNoChange)
{
    oeffnenPerKlick();
    for (int taetigkeit : {0, 1}) {
        SCOPED_TRACE(taetigkeit);
        // The previous pass ends on another page, so each pass goes back to the first step before
        // it clicks a row of the selection list.
        klicken("ablauf1");
        zeileKlicken("verzeichnis_auswahl_listbox", taetigkeit);
        klicken("ablauf2");
        klicken("frage_vor");
        // Proves that "frage_vor" really turned to the second description page; otherwise the walk
        // could miss that page and still pass.
        ASSERT_TRUE(form().P(QStringLiteral("taetigkeit_panel2")).Visible());
        klicken("ablauf3");
        // Only the first activity has a ticked feature. The "ja" shown for it is not in the file,
        // so the byte comparison at the end also proves that a displayed default is not stored.
        if (taetigkeit == 0) {
            // The ticked feature 2 of question 1, not answered yet, opens with
            // its main question's "ja".
            klicken("frage_vor");
            ASSERT_TRUE(form().P(QStringLiteral("fragen_panel2")).Visible());
            EXPECT_EQ(form().C(QStringLiteral("frage_2_2")).Tag(), 1);
            EXPECT_TRUE(form().RB(QStringLiteral("RadioButton1")).Checked());
        }
        klicken("frage2");
        klicken("frage_vor");
        klicken("ablauf4");
        klicken("ablauf5");
        klicken("ablauf6");
        klicken("frage10");
        klicken("ablauf7");
        klicken("ablauf9");
        klicken("menu_label1");
        klicken("ablauf2");
    }
    // Checked before closing as well as after it, because a recovery file written during the walk
    // could be gone again once the program has closed.
    EXPECT_FALSE(QFile::exists(sicherung()));
    EXPECT_TRUE(beenden());
    EXPECT_EQ(boxen(Art::Frage), 0);
    EXPECT_FALSE(QFile::exists(sicherung()));
    EXPECT_EQ(testovu::inhalt(datei()), testovu::bytes(betrieb()));
}

// Each change on a fresh start with the file just opened: closing asks, and
// the recovery file written before the question holds the change.
TEST_F(Unveraendert, EveryRealChangeStillAsksAndHasItsRecoveryFile)
{
    const struct {
        const char* fall;
        std::function<void(Unveraendert&)> aendern;
    } faelle[] = {
        {"a letter typed into an edit",
         [](Unveraendert& t) {
             t.klicken("ablauf2");
             t.tippen("taetigkeit_anzahl_edit", QStringLiteral("0"));
         }},
        {"a letter typed into a remark",
         [](Unveraendert& t) {
             t.klicken("ablauf4");
             t.tippen("antwort_bemerkungen_memo", QStringLiteral("x"));
         }},
        {"a detail feature ticked",
         [](Unveraendert& t) {
             t.klicken("ablauf3");
             t.ankreuzen("detail_check3");
         }},
        {"a check box ticked",
         [](Unveraendert& t) {
             t.klicken("ablauf2");
             t.klicken("frage_vor");
             t.ankreuzen("taetigkeit_arbeitszeit_samstag_check");
         }},
        {"an answer chosen",
         [](Unveraendert& t) {
             t.klicken("ablauf5");
             t.ankreuzen("RadioButton2");
         }},
        {"an entry chosen in a choice list",
         [](Unveraendert& t) {
             t.klicken("ablauf2");
             QWidget* liste = t.form().C(QStringLiteral("taetigkeit_branche_combo")).widget();
             // The entry is chosen by a key sent to the focused widget, not through the control's
             // setter, so the change takes the path of user input.
             liste->setFocus(Qt::TabFocusReason);
             QTest::keyClick(liste, Qt::Key_Down);
         }},
        {"an activity added",
         [](Unveraendert& t) {
             // The reply has to be queued before the click, because the click itself runs the
             // dialog that asks for the name.
             t.dialoge.eingaben = {QStringLiteral("Versand")};
             t.klicken("verzeichnis_auswahl_neu");
         }},
        {"an activity renamed",
         [](Unveraendert& t) {
             t.dialoge.eingaben = {QStringLiteral("Lager Süd")};
             t.klicken("verzeichnis_auswahl_bearbeiten");
         }},
        {"an activity deleted",
         [](Unveraendert& t) {
             t.dialoge.antworten = {Antwort::Ja};
             t.klicken("verzeichnis_auswahl_loeschen");
         }},
        {"a feature added",
         [](Unveraendert& t) {
             t.klicken("ablauf7");
             t.dialoge.eingaben = {QStringLiteral("Hitze")};
             t.klicken("weiterefragen_neu");
         }},
        {"a feature deleted",
         [](Unveraendert& t) {
             t.klicken("ablauf7");
             // The row is selected first, so that the deletion has an entry to act on; the queued
             // "Ja" then confirms it.
             t.zeileKlicken("weiterefragen_listbox", 0);
             t.dialoge.antworten = {Antwort::Ja};
             t.klicken("weiterefragen_loeschen");
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        neuStarten();
        oeffnenPerKlick();
        fall.aendern(*this);
        // An empty queue shows that the confirmation of a deletion was really asked for. A
        // leftover "Ja" would otherwise stand in the queue when the closing question is prepared.
        ASSERT_TRUE(dialoge.antworten.empty());
        // Cancelling makes beenden() return false and keeps the program running, so the recovery
        // file can still be read while the data file must be unchanged.
        dialoge.antworten = {Antwort::Abbrechen};
        EXPECT_FALSE(beenden());
        ASSERT_NE(dialoge.letzte(Art::Frage), nullptr);
        EXPECT_EQ(dialoge.letzte(Art::Frage)->text, kAenderungen);
        const auto gesichert = testovu::lesen(sicherung());
        ASSERT_TRUE(gesichert);
        // Shows only that the recovery file differs from the opened data, not which value changed;
        // a new case is not checked for its particular value here.
        EXPECT_NE(*gesichert, betrieb());
        EXPECT_EQ(testovu::inhalt(datei()), testovu::bytes(betrieb()));
        // All cases use the same paths, so the file is removed before the next one starts;
        // otherwise a case could find its predecessor's recovery file.
        QFile::remove(sicherung());
    }
}

}  // namespace
