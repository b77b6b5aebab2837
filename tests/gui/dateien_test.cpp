// File commands, close question, activity list and user-defined features,
// driven through the handlers with scripted boxes and checked on the files
// they leave on disk.

#include "fixture_dateien.h"

#include "data/datenstring.h"

#include <QFileInfo>

namespace {

using Art = ui::TestDialoge::Art;
using ui::Antwort;
using testovu::Datensatz;
using testovu::tags;
using testovu::wert;

// Shared by the tests for opening, creating and closing, since all of these must show the same
// question word for word.
const QString kAenderungen = QStringLiteral("Möchten Sie die vorgenommenen Änderungen speichern?");

// A record is six tag strings. Slot 0 carries the activity name, slot 4 the answers and slot 5 the
// user-defined features; the others stay empty here because these tests do not look at them.
Datensatz satz(const char* name, QByteArray s4 = {}, QByteArray s5 = {})
{
    return {tags({{"Tätigkeit", name}}), {}, {}, {}, std::move(s4), std::move(s5)};
}

// ---- Neue Datei erstellen ---------------------------------------------------

TEST_F(DateiFenster, NewFileNamesItsFirstActivityAndWritesOnlyTheRecoveryFile)
{
    neueDatei(QStringLiteral("Werk Nord"));  // the dialog appends ".ovu"

    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("Werk Nord.ovu")));
    EXPECT_EQ(taetigkeiten().Items(), QStringList{QStringLiteral("Werk Nord")});
    EXPECT_EQ(taetigkeiten().ItemIndex(), 0);
    // The activity counts in both lists at once although no data file exists yet. What is on disk
    // is the recovery file, named after the data file plus ".tmp", and it must already be readable
    // as a complete file.
    EXPECT_EQ(form().Taetigkeiten.size(), 1);
    EXPECT_EQ(form().GespeicherteTaetigkeiten.size(), 1);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Werk Nord.ovu"))));
    const auto sicherung = testovu::lesen(pfad(QStringLiteral("Werk Nord.ovu.tmp")));
    ASSERT_TRUE(sicherung);
    ASSERT_EQ(sicherung->size(), 1);
    EXPECT_EQ(wert(sicherung->at(0)[0], QStringLiteral("Tätigkeit")), QStringLiteral("Werk Nord"));
    // The value is the number of records that were there before this one, so the first activity
    // gets "0". The add test below expects "3" for the fourth.
    EXPECT_EQ(wert(sicherung->at(0)[5], QStringLiteral("Profilanzahl")), QStringLiteral("0"));
    EXPECT_TRUE(dialoge.gezeigt.size() == 1 && dialoge.gezeigt[0].art == Art::Speichern);
}

TEST_F(DateiFenster, FirstActivityIsTheFileNameWithoutFolderAndExtension)
{
    // The loop compares each file name with the activity name derived from it. An empty expected
    // name stands for both an empty list box and an empty record list, so the two cannot drift
    // apart in the ".ovu" case.
    const struct {
        const char* datei;
        const char* name;  // "" = no first activity
    } faelle[] = {
        {"Übersicht Süd.ovu", "Übersicht Süd"},
        {"Lager.OVU", "Lager"},
        {"Bau\\Halle ä.ovu", "Halle ä"},  // "\" counts as a folder separator too
        {"Werk.Nord", "Werk.Nord"},       // an extension of its own stays
        {".ovu", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        neueDatei(QString::fromUtf8(fall.datei));
        const QString name = QString::fromUtf8(fall.name);
        EXPECT_EQ(taetigkeiten().Items(), name.isEmpty() ? QStringList{} : QStringList{name});
        EXPECT_EQ(form().Taetigkeiten.size(), name.isEmpty() ? 0 : 1);
        // Set after the checks because the first pass has no earlier file to ask about. From the
        // second pass on, the unsaved file of the pass before raises the question, and No lets the
        // next new file replace it.
        dialoge.antworten = {Antwort::Nein};  // drop the previous new file
    }
}

TEST_F(DateiFenster, NewFileOverAnExistingOneAsksAndCancelKeepsEverything)
{
    // The exact bytes are kept so that the last check can prove the file was not rewritten, not
    // merely that it still reads the same.
    const QByteArray alt = testovu::bytes({satz("Alt")});
    testovu::schreiben(pfad(QStringLiteral("alt.ovu")), alt);
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    // Saving first leaves no unsaved changes, so the question caught below can be the one about
    // replacing the existing file and not the one about saving.
    speichern();

    dialoge.antworten = {Antwort::Abbrechen};
    neueDatei(QStringLiteral("alt.ovu"));
    const ui::TestDialoge::Box* frage = dialoge.letzte(Art::Frage);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->text, QStringLiteral("Vorhandene Datei ersetzen?\r\nWenn sie mit >Ok< bestätigen, gehen die "
                                          "darin gespeicherten Daten verloren."));
    EXPECT_EQ(frage->knoepfe, ui::Knoepfe::OkAbbrechen);
    // Unlike the question about unsaved changes, which the close test expects with a question
    // mark, this box is shown without one.
    EXPECT_FALSE(frage->mitFragezeichen);
    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("Werk Nord.ovu")));
    EXPECT_EQ(taetigkeiten().Items(), QStringList{QStringLiteral("Werk Nord")});

    dialoge.antworten = {Antwort::Ok};
    neueDatei(QStringLiteral("alt.ovu"));
    // The record on disk is called "Alt" and the file "alt". The lower-case entry therefore shows
    // that the list was started from the file name and not read from the file being replaced.
    EXPECT_EQ(taetigkeiten().Items(), QStringList{QStringLiteral("alt")});
    EXPECT_EQ(testovu::inhalt(pfad(QStringLiteral("alt.ovu"))), alt) << "untouched until the first save";
}

// ---- Unsaved changes before another file replaces the open one -------------

struct Aenderungen : DateiFenster {
    // Werk Nord.ovu saved with one activity, then a second one added.
    void SetUp() override
    {
        // An overriding SetUp replaces the inherited one, so the base version has to be called by
        // hand, and before anything here uses the window or the folder.
        DateiFenster::SetUp();
        neueDatei(QStringLiteral("Werk Nord.ovu"));
        speichern();
        dialoge.eingaben = {QStringLiteral("Lager")};
        // From here on the disk holds one record and memory two, "Werk Nord" and "Lager". The
        // tests tell the outcomes apart by this difference: 1 means not saved, 2 means saved.
        form().verzeichnis_auswahl_neuClick(form().C(QStringLiteral("verzeichnis_auswahl_neu")));
        testovu::schreiben(pfad(QStringLiteral("B.ovu")), testovu::bytes({satz("B")}));
        // Forgets the boxes shown while setting up, so that a test finds its own question and not
        // one left over from here.
        dialoge.gezeigt.clear();
    }
    QString werk() const { return pfad(QStringLiteral("Werk Nord.ovu")); }
    // A file that cannot be read counts as 0 records. That matches neither expected value, 1 or 2,
    // so the comparison fails cleanly instead of reading from an empty result.
    int gespeicherteAnzahl() const { return int(testovu::lesen(werk()).value_or(QList<Datensatz>{}).size()); }
};

TEST_F(Aenderungen, OpenAndNewAskFirstAndCancelLeavesEverythingAsItWas)
{
    // Both commands run in the same window. The second pass meets the same starting state only
    // because Cancel in the first one left name, list, records and files alone.
    for (bool oeffnenStattNeu : {true, false}) {
        SCOPED_TRACE(oeffnenStattNeu ? "open" : "new");
        dialoge.antworten = {Antwort::Abbrechen};
        oeffnenStattNeu ? oeffnen(QStringLiteral("B.ovu")) : neueDatei(QStringLiteral("C.ovu"));
        ASSERT_EQ(dialoge.letzte(Art::Frage)->text, kAenderungen);
        EXPECT_EQ(dialoge.letzte(Art::Frage)->knoepfe, ui::Knoepfe::JaNeinAbbrechen);
        EXPECT_EQ(form().Datendateiname(), werk());
        EXPECT_EQ(taetigkeiten().ItemCount(), 2);
        EXPECT_EQ(form().Taetigkeiten.size(), 2);
        EXPECT_EQ(gespeicherteAnzahl(), 1);
        // The changes are still unsaved after Cancel, so their recovery file has to survive as
        // well.
        EXPECT_TRUE(QFile::exists(werk() + QStringLiteral(".tmp")));
    }
}

TEST_F(Aenderungen, YesSavesTheOpenFileBeforeTheOtherOneOpens)
{
    dialoge.antworten = {Antwort::Ja};
    oeffnen(QStringLiteral("B.ovu"));
    // Both records must have reached the old file although another one is open by now: the save
    // has to run before the name and the records are replaced.
    EXPECT_EQ(gespeicherteAnzahl(), 2);
    EXPECT_FALSE(QFile::exists(werk() + QStringLiteral(".tmp")));
    EXPECT_EQ(taetigkeiten().Items(), QStringList{QStringLiteral("B")});
}

TEST_F(Aenderungen, NoDropsTheChangesAndTheirRecoveryFile)
{
    dialoge.antworten = {Antwort::Nein};
    neueDatei(QStringLiteral("C.ovu"));
    EXPECT_EQ(gespeicherteAnzahl(), 1);
    EXPECT_FALSE(QFile::exists(werk() + QStringLiteral(".tmp")));
    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("C.ovu")));
}

// ---- Datei öffnen -----------------------------------------------------------

TEST_F(DateiFenster, OpenFillsTheListAndSelectsTheFirstWithItsFeatures)
{
    // "Zusatzfragenanzahl" holds the number of the last feature, counted from 0, not how many
    // there are. With "1" the entries 0 and 1 are read, giving "Lärm" and "Hitze", and entry 2 is
    // left over and must be ignored.
    testovu::schreiben(pfad(QStringLiteral("abc.ovu")),
                       testovu::bytes({satz("A", {}, tags({{"Zusatzfragenanzahl", "1"},
                                                           {"Zusatzfrage 0", "Lärm"},
                                                           {"Zusatzfrage 1", "Hitze"},
                                                           {"Zusatzfrage 2", "alt"}})),
                                       satz("B"), {}}));
    oeffnen(QStringLiteral("abc.ovu"));
    EXPECT_EQ(taetigkeiten().Items(), (QStringList{"A", "B", ""})) << "no name tag: an empty entry";
    EXPECT_EQ(taetigkeiten().ItemIndex(), 0);
    EXPECT_EQ(merkmale().Items(), (QStringList{QStringLiteral("Lärm"), QStringLiteral("Hitze")}));
    // Catalogue entry 41 has 3 leading strings and 12 for each feature: 3 + 12 * 2 = 27. Feature
    // k, counted from 0, has its name at 3 + 12 * k, so the second one is at 15.
    EXPECT_EQ(form().Fragenkatalog[41].size(), 27);
    EXPECT_EQ(form().Fragenkatalog[41][15], QStringLiteral("Hitze"));
    // Right after loading, the working records and the saved ones must be equal, or a file nobody
    // has touched would look changed.
    EXPECT_EQ(form().Taetigkeiten, form().GespeicherteTaetigkeiten);
    EXPECT_TRUE(dialoge.gezeigt.size() == 1 && dialoge.gezeigt[0].art == Art::Oeffnen);
}

TEST_F(DateiFenster, AFileThatCannotBeReadChangesNothingAndLaterSavesGoToTheOpenFile)
{
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    speichern();
    // A copy taken before the failed attempts, so that whole records are compared and not just
    // their number.
    const Taetigkeitsliste vorher = form().Taetigkeiten;
    // This file differs from a readable one in the number passed to bytes(); its record is
    // complete. The next one has a good start but lacks its last three bytes, so it can be refused
    // only after reading has begun.
    testovu::schreiben(pfad(QStringLiteral("fremd.ovu")), testovu::bytes({satz("X")}, 0x12345678u));
    QByteArray kurz = testovu::bytes({satz("Y")});
    kurz.chop(3);
    testovu::schreiben(pfad(QStringLiteral("kurz.ovu")), kurz);

    // A file whose content is refused gives a message, while one that does not exist gives an
    // error box. Either way nothing of the open file may have been replaced by then.
    const struct {
        const char* datei;
        Art art;
    } faelle[] = {{"fremd.ovu", Art::Nachricht}, {"kurz.ovu", Art::Nachricht}, {"fehlt.ovu", Art::Fehler}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // Emptied for each case, because the two counts below refer to this one attempt: the open
        // dialog and a single box about the failure.
        dialoge.gezeigt.clear();
        oeffnen(QLatin1String(fall.datei));
        EXPECT_EQ(boxen(fall.art), 1);
        EXPECT_EQ(dialoge.gezeigt.size(), 2u) << "the dialog and one message";
        EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("Werk Nord.ovu")));
        EXPECT_EQ(form().Taetigkeiten, vorher);
        EXPECT_EQ(taetigkeiten().Items(), QStringList{QStringLiteral("Werk Nord")});
    }
    // Read before the save, to show that the save goes to the file that is still open and leaves
    // the rejected one as it was.
    const QByteArray fremd = testovu::inhalt(pfad(QStringLiteral("fremd.ovu")));
    speichern();
    EXPECT_EQ(testovu::inhalt(pfad(QStringLiteral("fremd.ovu"))), fremd);
    EXPECT_TRUE(testovu::lesen(pfad(QStringLiteral("Werk Nord.ovu"))));
}

// ---- Datei speichern unter --------------------------------------------------

TEST_F(DateiFenster, SaveAsWritesTheRecordsInMemoryAndThenContinuesUnderTheNewName)
{
    neueDatei(QStringLiteral("nie gespeichert.ovu"));  // never saved: no data file on disk
    dialoge.eingaben = {QStringLiteral("Lager")};
    form().verzeichnis_auswahl_neuClick(form().C(QStringLiteral("verzeichnis_auswahl_neu")));

    dialoge.dateinamen = {pfad(QStringLiteral("neu.ovu"))};
    form().verzeichnis_datei_auswahl2Click(form().C(QStringLiteral("ablauf12")));
    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("neu.ovu")));
    // There is no data file to copy from, so both records can only have come from memory,
    // including "Lager", which was added after the file was created.
    const auto neu = testovu::lesen(pfad(QStringLiteral("neu.ovu")));
    ASSERT_TRUE(neu);
    ASSERT_EQ(neu->size(), 2);
    EXPECT_EQ(wert(neu->at(1)[0], QStringLiteral("Tätigkeit")), QStringLiteral("Lager"));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("neu.ovu.tmp"))));

    // The handler takes the flag by reference and sets it to false to keep the window open. It
    // starts as true, so a handler that does nothing lets the window close.
    bool schliessen = true;
    form().FormCloseQuery(schliessen);
    EXPECT_TRUE(schliessen);
    EXPECT_EQ(boxen(Art::Frage), 0) << "everything is in the new file";
}

TEST_F(DateiFenster, SaveAsThatFailsKeepsTheOldNameAndAsksBeforeReplacing)
{
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    speichern();
    testovu::schreiben(pfad(QStringLiteral("da.ovu")), "alt");

    // The folder "fehlt" does not exist, so the file cannot be created. The name may change only
    // after a successful write; otherwise later saves would aim at a file that is not there.
    dialoge.dateinamen = {pfad(QStringLiteral("fehlt/neu.ovu"))};
    form().verzeichnis_datei_auswahl2Click(form().C(QStringLiteral("ablauf12")));
    EXPECT_EQ(boxen(Art::Fehler), 1);
    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("Werk Nord.ovu")));

    dialoge.dateinamen = {pfad(QStringLiteral("da.ovu"))};
    // "da.ovu" exists and is not the open file, so saving over it asks first. Cancel must leave
    // both its content and the current name alone.
    dialoge.antworten = {Antwort::Abbrechen};
    form().verzeichnis_datei_auswahl2Click(form().C(QStringLiteral("ablauf12")));
    EXPECT_EQ(testovu::inhalt(pfad(QStringLiteral("da.ovu"))), "alt");
    EXPECT_EQ(form().Datendateiname(), pfad(QStringLiteral("Werk Nord.ovu")));

    // The open file itself: a plain save, no question.
    dialoge.eingaben = {QStringLiteral("Lager")};
    form().verzeichnis_auswahl_neuClick(form().C(QStringLiteral("verzeichnis_auswahl_neu")));
    dialoge.gezeigt.clear();
    // Choosing the name that is already open must not ask about replacing it. The added activity
    // makes the save visible: the file goes from one record to two.
    dialoge.dateinamen = {pfad(QStringLiteral("Werk Nord.ovu"))};
    form().verzeichnis_datei_auswahl2Click(form().C(QStringLiteral("ablauf12")));
    EXPECT_EQ(boxen(Art::Frage), 0);
    EXPECT_EQ(testovu::lesen(pfad(QStringLiteral("Werk Nord.ovu")))->size(), 2);
}

// ---- Close question ---------------------------------------------------------

TEST_F(DateiFenster, CloseAsksOnlyAboutUnsavedChanges)
{
    // With no file opened yet there is nothing to lose, so the first close must pass without a
    // box. The second one follows a save and must pass as well.
    bool schliessen = true;
    form().FormCloseQuery(schliessen);
    EXPECT_TRUE(schliessen);
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    speichern();
    form().FormCloseQuery(schliessen);
    EXPECT_TRUE(schliessen);
    EXPECT_EQ(boxen(Art::Frage), 0);

    // Each case after a change of its own: one more activity.
    const QString werk = pfad(QStringLiteral("Werk Nord.ovu"));
    // The cases build on one another, since the window object lives on after each close query. T1
    // makes 2 records in memory, and Cancel leaves 1 on disk; T2 makes 3, and No still leaves 1
    // and removes the recovery file; T3 makes 4, and Yes writes all 4. Reordering the rows changes
    // the expected counts.
    const struct {
        Antwort antwort;
        bool schliesst;
        qsizetype datensaetze;
        bool sicherung;
    } faelle[] = {
        {Antwort::Abbrechen, false, 1, true},
        {Antwort::Nein, true, 1, false},
        {Antwort::Ja, true, 4, false},
    };
    for (const auto& fall : faelle) {
        dialoge.eingaben = {QStringLiteral("T%1").arg(form().Taetigkeiten.size())};
        form().verzeichnis_auswahl_neuClick(form().C(QStringLiteral("verzeichnis_auswahl_neu")));
        dialoge.antworten = {fall.antwort};
        // Reset for each case, because Cancel in the first one leaves the flag false.
        schliessen = true;
        form().FormCloseQuery(schliessen);
        EXPECT_EQ(dialoge.letzte(Art::Frage)->text, kAenderungen);
        EXPECT_TRUE(dialoge.letzte(Art::Frage)->mitFragezeichen);
        EXPECT_EQ(schliessen, fall.schliesst);
        EXPECT_EQ(testovu::lesen(werk)->size(), fall.datensaetze);
        EXPECT_EQ(QFile::exists(werk + QStringLiteral(".tmp")), fall.sicherung);
        // An empty script shows that the question was really put and took its answer, so the last
        // box found above belongs to this case.
        EXPECT_TRUE(dialoge.antworten.empty());
    }
}

TEST_F(DateiFenster, YesWithASaveThatFailsKeepsTheWindowOpen)
{
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    // The data file's name is taken by a folder: the save cannot succeed.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Werk Nord.ovu")));
    // A new file that was never saved already counts as unsaved, so closing asks without any
    // further change.
    dialoge.antworten = {Antwort::Ja};
    bool schliessen = true;
    form().FormCloseQuery(schliessen);
    // A failed save has to stop the close, or the records would be lost with the window. The
    // recovery file checked below must stay too, as it is the only copy on disk.
    EXPECT_FALSE(schliessen);
    EXPECT_EQ(boxen(Art::Fehler), 1);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("Werk Nord.ovu.tmp"))));
}

// ---- Activity list ----------------------------------------------------------

TEST_F(DateiFenster, AddRenameAndDeleteKeepListAndRecordsTogether)
{
    testovu::schreiben(pfad(QStringLiteral("abc.ovu")), testovu::bytes({satz("A"), satz("B"), satz("C")}));
    oeffnen(QStringLiteral("abc.ovu"));
    // Clicks through the control found by its name, so the link from button to handler is tested
    // too, not just the handler as in the tests that call it directly.
    auto klick = [this](const char* name) { form().C(QLatin1String(name)).klickMelden(); };

    dialoge.eingaben = {QString()};  // Cancel: nothing added
    klick("verzeichnis_auswahl_neu");
    EXPECT_EQ(form().Taetigkeiten.size(), 3);

    dialoge.eingaben = {QStringLiteral("Lager <2>")};
    klick("verzeichnis_auswahl_neu");
    EXPECT_EQ(taetigkeiten().ItemIndex(), 3);
    ASSERT_EQ(form().Taetigkeiten.size(), 4);
    // Angle brackets delimit the tags of a record, so a name holding them would break the string
    // it is stored in. The record gets square brackets instead, while the list box goes on showing
    // "Lager <2>", as the check after the deletion shows.
    EXPECT_EQ(wert(form().Taetigkeiten[3][0], QStringLiteral("Tätigkeit")), QStringLiteral("Lager [2]"));
    EXPECT_EQ(wert(form().Taetigkeiten[3][5], QStringLiteral("Profilanzahl")), QStringLiteral("3"));
    EXPECT_TRUE(merkmale().Items().isEmpty());

    taetigkeiten().setItemIndex(1);
    // One scripted text for each of the two clicks. The first returns the name unchanged, which is
    // what Cancel looks like to the handler; the second does the renaming.
    dialoge.eingaben = {QStringLiteral("B"), QStringLiteral("Büro")};  // Cancel returns the old text
    klick("verzeichnis_auswahl_bearbeiten");
    klick("verzeichnis_auswahl_bearbeiten");
    EXPECT_EQ(taetigkeiten().Item(1), QStringLiteral("Büro"));
    EXPECT_EQ(wert(form().Taetigkeiten[1][0], QStringLiteral("Tätigkeit")), QStringLiteral("Büro"));

    // No comes first, and the count of 4 after it shows that the record is removed only once the
    // question has been answered with Yes.
    dialoge.antworten = {Antwort::Nein, Antwort::Ja};
    klick("verzeichnis_auswahl_loeschen");
    EXPECT_EQ(form().Taetigkeiten.size(), 4);
    klick("verzeichnis_auswahl_loeschen");
    EXPECT_EQ(dialoge.letzte(Art::Frage)->text,
              QStringLiteral("Wollen Sie das Tätigkeitsprofil wirklich löschen?\r\n(Büro)"));
    EXPECT_EQ(taetigkeiten().Items(), (QStringList{"A", "C", "Lager <2>"}));
    // Nothing is selected after a deletion. The entries behind the deleted one move up in list box
    // and records alike, so "C" is now at index 1 in both; an activity is found by its position.
    EXPECT_EQ(taetigkeiten().ItemIndex(), -1);
    ASSERT_EQ(form().Taetigkeiten.size(), 3);
    EXPECT_EQ(wert(form().Taetigkeiten[1][0], QStringLiteral("Tätigkeit")), QStringLiteral("C"));
    EXPECT_EQ(boxen(Art::Fehler), 0);
}

// Selecting fills the feature list from the record; an empty list, no
// selection and a damaged count each have their own outcome.
TEST_F(DateiFenster, SelectingWithoutSelectionTakesTheLastAndADamagedCountMeansNoFeatures)
{
    ui::ListBox& liste = taetigkeiten();
    liste.clear();
    // A marker entry that belongs to no record: if the click refilled or emptied the feature list,
    // it would be gone.
    merkmale().setItems({QStringLiteral("bleibt")});
    const Fragenliste vorher = form().Fragenkatalog[41];
    liste.klickMelden();
    EXPECT_EQ(merkmale().Items(), QStringList{QStringLiteral("bleibt")}) << "an empty list changes nothing";
    EXPECT_EQ(form().Fragenkatalog[41], vorher);

    testovu::schreiben(pfad(QStringLiteral("x.ovu")),
                       testovu::bytes({satz("A", {}, tags({{"Zusatzfragenanzahl", "2"}, {"Zusatzfrage 0", "a0"},
                                                           {"Zusatzfrage 1", "a1"}, {"Zusatzfrage 2", "a2"}})),
                                       satz("B", {}, tags({{"Zusatzfragenanzahl", "zwei"}})),
                                       satz("C", {}, tags({{"Zusatzfragenanzahl", "-1"}, {"Zusatzfrage 0", "alt"}}))}));
    oeffnen(QStringLiteral("x.ovu"));
    EXPECT_EQ(merkmale().Items(), (QStringList{"a0", "a1", "a2"}));

    // A click without a selection selects the last entry, here index 2, which is "C". Its "-1" is
    // the stored form of no features, so the leftover entry "alt" must not show up.
    liste.setItemIndex(-1);
    liste.klickMelden();
    EXPECT_EQ(liste.ItemIndex(), 2);
    EXPECT_TRUE(merkmale().Items().isEmpty()) << "\"-1\" adds nothing";
    EXPECT_EQ(form().Fragenkatalog[41][1], QStringLiteral(" "));

    // "A" is selected first to fill entry 41 with 3 + 12 * 3 = 39 strings. Only then does the
    // shorter entry after selecting "B" prove a rebuild; coming from "C" it would have been short
    // already.
    liste.setItemIndex(0);
    liste.klickMelden();
    ASSERT_EQ(form().Fragenkatalog[41].size(), 3 + 12 * 3) << "the features of A";
    liste.setItemIndex(1);
    liste.klickMelden();
    // "zwei" is not a number. It must be taken as no features, without an error box and without
    // keeping those of the activity selected before.
    EXPECT_EQ(boxen(Art::Fehler), 0);
    EXPECT_TRUE(merkmale().Items().isEmpty());
    EXPECT_EQ(form().Fragenkatalog[41].size(), 14) << "entry 41 is rebuilt without features";
    EXPECT_EQ(form().Fragenkatalog[41][1], QStringLiteral(" "));
}

// ---- User-defined features --------------------------------------------------

// One activity whose features and question-10 answers the test sets up.
struct Merkmale : DateiFenster {
    // Looked up again on each call, so it shows what the last handler wrote. A reference kept
    // across a handler could point to a record that has since been replaced.
    QByteArray& s4() { return form().Taetigkeiten[0][4]; }

    void mitMerkmalen(const QStringList& namen, const QByteArray& antworten)
    {
        // Stored as the highest number, not the count: three names give "2". A list without names
        // would give "-1".
        QByteArray s5 = DatenInStringText({}, QStringLiteral("Zusatzfragenanzahl"), QString::number(namen.size() - 1));
        for (int k = 0; k < namen.size(); ++k)
            s5 = DatenInStringText(s5, QStringLiteral("Zusatzfrage %1").arg(k), namen[k]);
        // The record goes through a real file and the open command, so the list, the catalogue
        // entry and the saved records are built as they are in use, not patched in by the test.
        testovu::schreiben(pfad(QStringLiteral("m.ovu")), testovu::bytes({{tags({{"Tätigkeit", "A"}}), {}, {}, {},
                                                                            antworten, s5}}));
        oeffnen(QStringLiteral("m.ovu"));
        aufSchritt(7);
    }

    // Answer, remark, intensity and tick of question 10 under number s.
    QString antwort(int s) { return DatenAusStringText(s4(), QStringLiteral("Antwort Frage 10 Unterfrage %1").arg(s)); }
    // Number 0 is the main question, which a single feature uses for its answers. With two or more
    // features the first has number 1, the second 2 and so on, one more than its index in the list
    // box.
    QString bemerkung(int s)
    {
        return DatenAusStringText(s4(), QStringLiteral("Bemerkung Frage 10 Unterfrage %1").arg(s));
    }
    QString auswahl(int s) { return DatenAusStringText(s4(), QStringLiteral("Auswahl Frage 10 Punkt %1").arg(s)); }

    // Takes the index in the list box, counted from 0, and selects it first, because the handler
    // deletes the selected feature after a question that is answered here with Yes.
    void loeschen(int i)
    {
        merkmale().setItemIndex(i);
        dialoge.antworten = {Antwort::Ja};
        form().weiterefragen_loeschenClick(form().C(QStringLiteral("weiterefragen_loeschen")));
    }
    void neu(const QString& name)
    {
        dialoge.eingaben = {name};
        form().weiterefragen_neuClick(form().C(QStringLiteral("weiterefragen_neu")));
    }
};

// Gives each number from 1 to n a tick, an answer and a remark. The remark names its original
// number, as in "zu 2", so a test can see where a set of answers ended up after features were
// deleted or added.
QByteArray detailantworten(int n)
{
    QByteArray s;
    for (int k = 1; k <= n; ++k) {
        const QByteArray z = QByteArray::number(k);
        s += tags({{"Auswahl Frage 10 Punkt " + z, "ja"}}) + "<Antwort Frage 10 Unterfrage " + z + ">ja</Antwort Frage 10 Unterfrage " + z
             + "><Bemerkung Frage 10 Unterfrage " + z + ">zu " + z + "</Bemerkung Frage 10 Unterfrage " + z + ">";
    }
    return s;
}

TEST_F(Merkmale, DeletingAFeatureMovesTheAnswersOfTheLaterOnesDown)
{
    mitMerkmalen({"A", "B", "C"}, detailantworten(3));
    // Removes the feature with number 1. Remark "zu 2" moves to number 1 and "zu 3" to number 2,
    // following "B" and "C" to their new places.
    loeschen(0);
    EXPECT_EQ(merkmale().Items(), (QStringList{"B", "C"}));
    EXPECT_EQ(bemerkung(1), QStringLiteral("zu 2"));
    EXPECT_EQ(bemerkung(2), QStringLiteral("zu 3"));
    // The number that became free must go back to its defaults. If the old values stayed, the next
    // feature added would inherit the answers of "C".
    EXPECT_EQ(auswahl(3), QStringLiteral("nein"));
    EXPECT_EQ(antwort(3), QStringLiteral("nicht eingestuft"));
    EXPECT_EQ(bemerkung(3), QString());
    // "1" is again the highest number, so two features are left.
    EXPECT_EQ(DatenAusStringText(form().Taetigkeiten[0][5], QStringLiteral("Zusatzfragenanzahl")), QStringLiteral("1"));
    EXPECT_EQ(form().Fragenkatalog[41][3], QStringLiteral("B"));
    EXPECT_EQ(form().Fragenkatalog[41][1], QStringLiteral("Anwenderspezifische Anforderung, Belastung oder Gefährdung"));

    // One left: it is answered as the main question, with its own answers.
    loeschen(1);
    EXPECT_EQ(merkmale().Items(), QStringList{"B"});
    // The answers of "B" have now moved twice, from number 2 to 1 and then to 0, because a single
    // feature is answered as the main question. Numbers 1 and 2 must be empty afterwards.
    EXPECT_EQ(bemerkung(0), QStringLiteral("zu 2"));
    EXPECT_EQ(antwort(0), QStringLiteral("ja"));
    EXPECT_EQ(bemerkung(1), QString());
    EXPECT_EQ(bemerkung(2), QString());
}

TEST_F(Merkmale, ANewFeatureStartsWithoutAnswersAndASingleOneMovesToFeatureOne)
{
    // The single feature has its answers under number 0, while numbers 1 to 3 hold leftovers. The
    // new feature must neither show them nor let them win over the answers that are moved.
    mitMerkmalen({"Lärm"}, "<Antwort Frage 10 Unterfrage 0>möglich</Antwort Frage 10 Unterfrage 0>"
                           "<Bemerkung Frage 10 Unterfrage 0>laut</Bemerkung Frage 10 Unterfrage 0>"
                           + detailantworten(3).mid(0));  // stale answers of features deleted long ago
    neu(QStringLiteral("Hitze"));
    EXPECT_EQ(merkmale().Items(), (QStringList{QStringLiteral("Lärm"), QStringLiteral("Hitze")}));
    // With a second feature the first moves from number 0 to 1, where "möglich" and "laut" have to
    // replace the leftover "ja" and "zu 1".
    EXPECT_EQ(antwort(1), QStringLiteral("möglich"));
    EXPECT_EQ(bemerkung(1), QStringLiteral("laut"));
    EXPECT_EQ(auswahl(1), QStringLiteral("ja"));
    EXPECT_EQ(bemerkung(0), QString()) << "the main question does not repeat the feature's remark";
    // Number 2 held "ja" and a tick from the leftovers; both must be reset when "Hitze" takes that
    // number.
    EXPECT_EQ(antwort(2), QStringLiteral("nicht eingestuft"));
    EXPECT_EQ(auswahl(2), QStringLiteral("nein"));
    EXPECT_EQ(form().Fragenkatalog[41].size(), 27);

    // The only feature deleted, then a new one: the old answers do not pass to it.
    loeschen(1);
    // Deleting "Hitze" has made "Lärm" a single feature again, with its answers back under number
    // 0. Deleting it too leaves them there, so the reset has to happen when the next feature is
    // added.
    loeschen(0);
    EXPECT_EQ(antwort(0), QStringLiteral("möglich")) << "the last feature's answers stay where they are";
    EXPECT_EQ(form().Fragenkatalog[41][1], QStringLiteral("Definition"));
    neu(QStringLiteral("Staub"));
    EXPECT_EQ(antwort(0), QStringLiteral("nicht eingestuft"));
    EXPECT_EQ(bemerkung(0), QString());
}

TEST_F(Merkmale, RenameKeepsTheAnswersAndCancelKeepsTheName)
{
    mitMerkmalen({"A", "B"}, detailantworten(2));
    // The whole answer string is compared before and after, since a rename may change the name in
    // slot 5 and in the catalogue but not one byte of the answers.
    const QByteArray vorher = s4();
    merkmale().setItemIndex(1);
    dialoge.eingaben = {QStringLiteral("B"), QStringLiteral("Bx")};
    form().weiterefragen_bearbeitenClick(form().C(QStringLiteral("weiterefragen_bearbeiten")));
    form().weiterefragen_bearbeitenClick(form().C(QStringLiteral("weiterefragen_bearbeiten")));
    EXPECT_EQ(merkmale().Items(), (QStringList{"A", "Bx"}));
    EXPECT_EQ(s4(), vorher);
    EXPECT_EQ(form().Fragenkatalog[41][15], QStringLiteral("Bx"));
}

TEST_F(Merkmale, AThirteenthFeatureIsRefusedButAFileWithMoreKeepsThemAll)
{
    QStringList zwoelf;
    for (int k = 1; k <= 12; ++k)
        zwoelf << QStringLiteral("M%1").arg(k);
    mitMerkmalen(zwoelf, {});
    // The limit has to be checked before the name is asked for, so the scripted "M13" stays unused
    // and no input box appears.
    neu(QStringLiteral("M13"));  // no name is asked for
    EXPECT_EQ(merkmale().ItemCount(), 12);
    EXPECT_EQ(boxen(Art::Eingabe), 0);
    ASSERT_EQ(boxen(Art::Nachricht), 1);
    EXPECT_TRUE(dialoge.letzte(Art::Nachricht)->text.contains(QStringLiteral("höchstens 12")));
    // Takes back the name that was not used, so it cannot answer a later input box.
    dialoge.eingaben.clear();

    // The limit of 12 applies to adding, not to reading: a file with 14 features must load in
    // full, or the next save would drop two of them.
    mitMerkmalen(zwoelf + QStringList{QStringLiteral("M13"), QStringLiteral("M14")}, {});
    EXPECT_EQ(merkmale().ItemCount(), 14);
    EXPECT_EQ(form().Fragenkatalog[41].size(), 3 + 12 * 14);
    // The name of the last of 14 features is at 3 + 12 * 13 = 159, in an entry of 3 + 12 * 14 =
    // 171 strings.
    EXPECT_EQ(form().Fragenkatalog[41][3 + 12 * 13], QStringLiteral("M14"));
}

}  // namespace

// ---- Layout of the pages ----------------------------------------------------

namespace {

// Top plus height is the first row below the control, so a gap of 20 is simply this value plus 20.
// The same goes for the right edge in the next function.
int unterkante(const ui::Control& c) { return c.Top() + c.Height(); }
int rechts(const ui::Control& c) { return c.Left() + c.Width(); }

TEST_F(DateiFenster, FilePageSpreadsTheListButtonsOverTheListAtEveryWidth)
{
    // The panel is 497 narrower than the client area in both rows. The three list buttons start at
    // equal steps from the left margin of 20: 254 for the wide window, giving 274 and 528, and 154
    // for the narrow one, giving 174 and 328.
    const struct {
        int klient, w, mitte, rechtsKnopf, neuDatei;
    } faelle[] = {{1200, 703, 274, 528, 483}, {1001, 504, 174, 328, 284}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.klient);
        klientbreite(fall.klient);
        aufSchritt(1);
        const ui::Control& panel = form().C(QStringLiteral("verzeichnis_panel"));
        EXPECT_EQ(panel.Width(), fall.w);
        EXPECT_EQ(panel.Top(), unterkante(form().C(QStringLiteral("bereich"))) + 20);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_datei_auswahl")).Left(), fall.neuDatei);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_datei_edit")).Width(), fall.w - 40);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_auswahl_listbox")).Width(), fall.w - 40);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_auswahl_neu")).Left(), 20);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_auswahl_bearbeiten")).Left(), fall.mitte);
        EXPECT_EQ(form().C(QStringLiteral("verzeichnis_auswahl_loeschen")).Left(), fall.rechtsKnopf);
        const ui::Control& knopf = form().C(QStringLiteral("verzeichnis_auswahl_neu"));
        EXPECT_EQ(knopf.Top(), unterkante(form().C(QStringLiteral("verzeichnis_auswahl_listbox"))) + 10);
        // The heights hang together from top to bottom: list, button row 10 below it, panel edge
        // 20 below that, and the button bar 20 below the panel. A list of another height must move
        // everything under it.
        EXPECT_EQ(panel.Height(), unterkante(knopf) + 20);
        EXPECT_EQ(form().C(QStringLiteral("steuer_panel")).Top(), unterkante(panel) + 20);
        EXPECT_EQ(form().C(QStringLiteral("hinweis_definition0")).Caption(), QStringLiteral("Hinweise"));
    }
}

TEST_F(DateiFenster, NoCaptionOfTheLeftColumnRunsUnderTheSharedEditColumn)
{
    klientbreite(1200);
    // Longer captions than the shift-system label, as a language file may hold them.
    form().C(QStringLiteral("taetigkeit_arbeitszeit_sonstige_label"))
        .setCaption(QStringLiteral("Sonstiges zur Arbeitszeit und zu den Pausen:"));
    form().C(QStringLiteral("taetigkeit_arbeitszeit_gleitzeit_check"))
        .setCaption(QStringLiteral("Gleitzeit mit Kernarbeitszeit und Ausgleich"));
    // Which of the two panels is visible decides which page of step 2 is laid out, so this has to
    // be set before the step is entered.
    form().C(QStringLiteral("taetigkeit_panel")).setVisible(false);
    form().C(QStringLiteral("taetigkeit_panel2")).setVisible(true);
    aufSchritt(2);

    EXPECT_TRUE(form().C(QStringLiteral("bereich")).Caption().endsWith(QStringLiteral(" (Seite 2 von 2)")));
    const char* paare[][2] = {
        {"taetigkeit_arbeitszeit_vollzeit_radio", "taetigkeit_arbeitszeit_vollzeit_edit"},
        {"taetigkeit_arbeitszeit_teilzeit_radio", "taetigkeit_arbeitszeit_teilzeit_edit"},
        {"taetigkeit_arbeitszeit_gleitzeit_check", "taetigkeit_arbeitszeit_gleitzeit_edit"},
        {"taetigkeit_arbeitszeit_sonstige_label", "taetigkeit_arbeitszeit_sonstige_edit"},
        {"taetigkeit_schichtarbeit_schichtsystem_label", "taetigkeit_schichtarbeit_schichtsystem_combo"},
        {"taetigkeit_schichtarbeit_sonstige_label", "taetigkeit_schichtarbeit_sonstige_edit"},
    };
    const ui::Control& gruppe = form().C(QStringLiteral("taetigkeit_arbeitszeit_panel"));
    // The first row gives the column that all rows are measured against, including those of the
    // shift-work group.
    const int spalte = form().C(QLatin1String(paare[0][1])).Left();
    for (const auto& paar : paare) {
        SCOPED_TRACE(paar[0]);
        const ui::Control& links = form().C(QLatin1String(paar[0]));
        const ui::Control& edit = form().C(QLatin1String(paar[1]));
        // At least 5 must stay free between each caption and its field. The edits start at one
        // common column and reach the right edge of the group, so only their left edge depends on
        // the captions.
        EXPECT_LE(rechts(links) + 5, edit.Left());
        EXPECT_EQ(edit.Left(), spalte);
        EXPECT_EQ(rechts(edit), gruppe.Width());
        EXPECT_EQ(links.Top(), edit.Top() + (edit.Height() - links.Height()) / 2);
    }
    // The column is set by the widest control on the left, here the check box with its long
    // caption, plus the gap of 5.
    EXPECT_EQ(spalte, rechts(form().C(QStringLiteral("taetigkeit_arbeitszeit_gleitzeit_check"))) + 5);
    EXPECT_EQ(gruppe.Width(), 703 - 40);
    EXPECT_EQ(form().C(QStringLiteral("taetigkeit_arbeitszeit_vollzeit_radio")).Top(), 2);
    const ui::Control& panel2 = form().C(QStringLiteral("taetigkeit_panel2"));
    EXPECT_EQ(panel2.Height(), unterkante(form().C(QStringLiteral("taetigkeit_bearbeiter_edit"))) + 20);
}

TEST_F(DateiFenster, UserFeaturePageEndsTheScrollRangeWhateverPageCameBefore)
{
    klientbreite(1200);
    neueDatei(QStringLiteral("Werk Nord.ovu"));
    int bereich[2] = {};
    // The same page is entered once from the profile page and once from the file page. Anything
    // those pages leave behind in the positions would show up as a different scroll range.
    for (const char* vorher : {"ablauf9", "ablauf1"}) {
        form().C(QLatin1String(vorher)).klickMelden();
        form().C(QStringLiteral("ablauf7")).klickMelden();
        // The comparison is used as an index: false puts the range after "ablauf9" into 0, true
        // the one after "ablauf1" into 1. The string_view makes it compare the text and not the
        // pointers.
        bereich[vorher == std::string_view("ablauf1")] = form().Form().ScrollRange();
    }
    EXPECT_EQ(bereich[0], bereich[1]);
    const ui::Control& panel = form().C(QStringLiteral("weiterefragen_panel"));
    // The button bar is hidden on this page, yet its lower edge must match the panel's, so that a
    // position left from a longer page does not stretch the scroll range.
    EXPECT_EQ(unterkante(form().C(QStringLiteral("steuer_panel"))), unterkante(panel));
    EXPECT_EQ(panel.Height(), unterkante(form().C(QStringLiteral("weiterefragen_weiter"))));
    EXPECT_EQ(form().C(QStringLiteral("weiterefragen_loeschen")).Left(), 703 - 130 - 20);
    // Halfway between the left button at 20 and the right one at 553: 533 / 2 gives 266 in whole
    // numbers, plus 20 is 286.
    EXPECT_EQ(form().C(QStringLiteral("weiterefragen_bearbeiten")).Left(), (703 - 130 - 40) / 2 + 20);
    EXPECT_FALSE(form().C(QStringLiteral("steuer_panel")).Visible());
}

TEST_F(DateiFenster, DescriptionHeadingIsRebuiltFromTheStepCaptionAndPageOneIsOneStack)
{
    klientbreite(1001);
    // The step button breaks its caption over three lines. In the heading each line break becomes
    // a space, and the hyphen stays.
    form().C(QStringLiteral("ablauf2")).setCaption(QStringLiteral("Tätigkeits-\r\nbeschrei\r\nbung"));
    form().C(QStringLiteral("taetigkeit_panel")).setVisible(true);
    // Both panels are made visible on purpose: the layout has to settle on page one and hide the
    // second panel.
    form().C(QStringLiteral("taetigkeit_panel2")).setVisible(true);
    aufSchritt(2);
    form().FormResize();  // a second run adds no second suffix
    EXPECT_EQ(form().C(QStringLiteral("bereich")).Caption(),
              QStringLiteral("Tätigkeits- beschrei bung (Seite 1 von 2)"));
    EXPECT_FALSE(form().C(QStringLiteral("taetigkeit_panel2")).Visible());

    const ui::Control& panel = form().C(QStringLiteral("taetigkeit_panel"));
    EXPECT_EQ(panel.Top(), unterkante(form().C(QStringLiteral("bereich"))) + 20);
    EXPECT_EQ(panel.Width(), 504);
    // Follows the stack downwards: each label must start here, its input directly below it, and
    // the next label 20 under that input.
    int top = 20;
    const ui::Control* eingabe = nullptr;
    for (const char* paar : {"taetigkeit_edit", "anzahl_edit", "berufsbereich_combo", "unternehmen_memo",
                             "beschaeftigte_edit", "betriebsbereich_edit", "ansprechpartner_edit", "branche_combo",
                             "unfall_edit"}) {
        SCOPED_TRACE(paar);
        const QString name = QStringLiteral("taetigkeit_") + QLatin1String(paar);
        // The label's name is the input's name with the part after the last underscore replaced,
        // so "taetigkeit_berufsbereich_combo" belongs to "taetigkeit_berufsbereich_label".
        const ui::Control& label = form().C(name.left(name.lastIndexOf(QLatin1Char('_'))) + QStringLiteral("_label"));
        eingabe = &form().C(name);
        EXPECT_EQ(label.Left(), 20);
        EXPECT_EQ(label.Top(), top);
        EXPECT_EQ(eingabe->Left(), 20);
        EXPECT_EQ(eingabe->Top(), unterkante(label));
        EXPECT_EQ(eingabe->Width(), 504 - 40);
        top = unterkante(*eingabe) + 20;
    }
    // The pointer still refers to the last input of the loop, whose lower edge fixes the height of
    // the panel.
    EXPECT_EQ(panel.Height(), unterkante(*eingabe) + 20);
    EXPECT_EQ(form().C(QStringLiteral("steuer_panel")).Top(), unterkante(panel) + 20);
    EXPECT_TRUE(form().C(QStringLiteral("frage_zurueck")).Visible());

    // Neither page shown: nothing is laid out, the bar and both buttons are shown where they were.
    form().C(QStringLiteral("taetigkeit_panel")).setVisible(false);
    // The second panel was already hidden by the layout above, so with the first one gone neither
    // is shown. The position is noted here to prove that the next resize does not move the bar.
    const int leisteTop = form().C(QStringLiteral("steuer_panel")).Top();
    form().FormResize();
    EXPECT_EQ(form().C(QStringLiteral("steuer_panel")).Top(), leisteTop);
    EXPECT_TRUE(form().C(QStringLiteral("steuer_panel")).Visible());
    EXPECT_TRUE(form().C(QStringLiteral("frage_vor")).Visible());
    EXPECT_TRUE(form().C(QStringLiteral("frage_zurueck")).Visible());
}

TEST_F(DateiFenster, ProfilePageWrapsItsTextsAndKeepsTheGroups30Apart)
{
    // A narrow window, so that the descriptions have to wrap: the panel is 403 wide and leaves 363
    // for the text.
    klientbreite(900);
    aufSchritt(9);
    const ui::Control& panel = form().C(QStringLiteral("profil_panel"));
    const int w = panel.Width();
    EXPECT_EQ(w, 403);
    const char* gruppen[][3] = {
        {"profil_kurzversion", "profil_kurzversion_text", "profil_kurzversion_button"},
        {"profil_detailversion", "profil_detailversion_text", "profil_detailversion_button"},
        {"profil_datenexport", "profil_datenexport_text", "profil_datenexport_button"},
        {"profil_massnahmen", "profil_massnahmen_text", "profil_massnahmen_link"},
    };
    // Expected top of the next heading. Within a group the gaps are 10, and the next group starts
    // 30 below the button or link of the one before; below the last group the panel ends after 20
    // instead.
    int kopfTop = 20;
    const ui::Control* aktion = nullptr;
    for (const auto& g : gruppen) {
        SCOPED_TRACE(g[0]);
        const ui::Control& kopf = form().C(QLatin1String(g[0]));
        const ui::Control& text = form().C(QLatin1String(g[1]));
        aktion = &form().C(QLatin1String(g[2]));
        EXPECT_EQ(kopf.Left(), 20);
        EXPECT_EQ(kopf.Top(), kopfTop);
        EXPECT_EQ(text.Top(), unterkante(kopf) + 10);
        EXPECT_EQ(text.Width(), w - 40);
        EXPECT_GT(text.Height(), 2 * kopf.Height());  // wrapped over several lines
        EXPECT_EQ(aktion->Left(), 20);
        EXPECT_EQ(aktion->Top(), unterkante(text) + 10);
        kopfTop = unterkante(*aktion) + 30;
    }
    EXPECT_EQ(panel.Height(), unterkante(*aktion) + 20);
    EXPECT_TRUE(form().C(QStringLiteral("steuer_panel")).Visible());
    EXPECT_EQ(form().C(QStringLiteral("steuer_panel")).Top(), unterkante(panel) + 20);
    // The bar itself is shown on this page, but without its back and forward buttons.
    EXPECT_FALSE(form().C(QStringLiteral("frage_vor")).Visible());
    EXPECT_FALSE(form().C(QStringLiteral("frage_zurueck")).Visible());
    // All eleven hint labels, numbers 0 to 10, must be empty here, including the first one, which
    // carries "Hinweise" on the file page.
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(form().C(QStringLiteral("hinweis_definition%1").arg(n)).Caption(), QString()) << n;
}

}  // namespace
