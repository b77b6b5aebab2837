// The first session of a new user, click by click: create "Werk Nord.ovu",
// describe two activities, answer a question, add two features of their own,
// save, close, start again, open the file and find everything as they left it.

#include "fixture_dateien.h"

namespace {

using Art = ui::TestDialoge::Art;
using testovu::wert;

// Control names pass through QLatin1String, so they must stay plain ASCII; a UTF-8 umlaut in a
// name would be split into two characters and match nothing. Each helper asks form() anew on every
// call, so the same calls reach the new window after the restart.
struct Geschichte : DateiFenster {
    void klick(const char* name) { form().C(QLatin1String(name)).klickMelden(); }
    ui::Edit& edit(const char* name) { return form().E(QLatin1String(name)); }
    ui::Memo& memo(const char* name) { return form().M(QLatin1String(name)); }
    // Sets the row first and then reports the click, so the click handler finds the new index
    // already in place. Rows count from zero: 0 is "Werk Nord", 1 is "Lager".
    void waehle(int taetigkeit)
    {
        taetigkeiten().setItemIndex(taetigkeit);
        klick("verzeichnis_auswahl_listbox");
    }
};

TEST_F(Geschichte, WhatTheUserEnteredIsThereAgainAfterSaveCloseAndOpen)
{
    // The line break and the "ß" are deliberate: the same string is compared with the file's
    // content and with the reopened memo, so a lost CR or a wrong encoding fails the test.
    const QString unternehmen = QStringLiteral("Werk Nord GmbH\r\nHafenstraße 1");

    klick("ablauf1");
    // Dialog answers have to be queued before the click that opens the dialog. The name is given
    // without an extension, yet the file is later expected as "Werk Nord.ovu".
    dialoge.dateinamen = {pfad(QStringLiteral("Werk Nord"))};
    klick("verzeichnis_datei_auswahl");
    dialoge.eingaben = {QStringLiteral("Lager")};
    klick("verzeichnis_auswahl_neu");
    // Selects the first activity explicitly, so that the entries below belong to record 0 and not
    // to the newly added "Lager".
    waehle(0);

    // The first activity: both description pages ...
    klick("ablauf2");
    edit("taetigkeit_anzahl_edit").setText(QStringLiteral("12"));
    memo("taetigkeit_unternehmen_memo").setText(unternehmen);
    form().CO(QStringLiteral("taetigkeit_branche_combo")).setItemIndex(3);
    klick("frage_vor");
    ASSERT_TRUE(form().C(QStringLiteral("taetigkeit_panel2")).Visible());
    memo("taetigkeit_kenntnisse_memo").setText(QStringLiteral("Staplerschein"));
    form().RB(QStringLiteral("taetigkeit_arbeitszeit_vollzeit_radio")).setChecked(true);

    // ... the first question of "Physische Belastungen", rated and with a remark ...
    klick("ablauf4");
    // Checking the button only sets its state; the reported click is what should bring up
    // int_panel, which must be visible before a rating is chosen in it.
    form().RB(QStringLiteral("RadioButton1")).setChecked(true);
    klick("RadioButton1");
    ASSERT_TRUE(form().C(QStringLiteral("int_panel")).Visible());
    form().RB(QStringLiteral("int3")).setChecked(true);
    memo("antwort_bemerkungen_memo").setText(QStringLiteral("Heben von Kisten"));
    klick("frage_vor");

    // ... and two features of its own, which "Weiter" offers for rating.
    klick("ablauf7");
    // One answer is used per click, in order: "Lärm" becomes the first feature and "Hitze" the
    // second, which is why the file holds "Hitze" under "Zusatzfrage 1".
    dialoge.eingaben = {QStringLiteral("Lärm"), QStringLiteral("Hitze")};
    klick("weiterefragen_neu");
    klick("weiterefragen_neu");
    klick("weiterefragen_weiter");
    EXPECT_TRUE(form().C(QStringLiteral("ablauf_pfeil6")).Visible());
    EXPECT_EQ(form().C(QStringLiteral("frage10")).Tag(), 1);
    EXPECT_EQ(form().Fragenkatalog[41][3], QStringLiteral("Lärm"));

    // The second activity.
    klick("ablauf1");
    waehle(1);
    klick("ablauf2");
    edit("taetigkeit_anzahl_edit").setText(QStringLiteral("3"));
    klick("ablauf1");

    klick("ablauf11");
    EXPECT_EQ(dialoge.letzte(Art::Nachricht)->text, QStringLiteral("Die Datei wurde gespeichert."));
    // Starts as true, so the close query has to leave it alone; with no question counted either,
    // the save must have cleared the changed state.
    bool schliessen = true;
    form().FormCloseQuery(schliessen);
    EXPECT_TRUE(schliessen);
    EXPECT_EQ(dialoge.anzahl(Art::Frage), 0);
    EXPECT_EQ(dialoge.anzahl(Art::Fehler), 0);

    // On disk, read without the program's reader.
    const QString datei = pfad(QStringLiteral("Werk Nord.ovu"));
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".tmp")));
    const auto saetze = testovu::lesen(datei);
    // These two checks abort the test, because the lines below dereference the result and index
    // records 0 and 1.
    ASSERT_TRUE(saetze);
    ASSERT_EQ(saetze->size(), 2);
    EXPECT_EQ(wert(saetze->at(0)[0], QStringLiteral("Tätigkeit")), QStringLiteral("Werk Nord"));
    EXPECT_EQ(wert(saetze->at(1)[0], QStringLiteral("Tätigkeit")), QStringLiteral("Lager"));
    EXPECT_EQ(wert(saetze->at(0)[0], QStringLiteral("Unternehmen")), unternehmen);
    // The rating chosen with int3 is stored as the text "3".
    EXPECT_EQ(wert(saetze->at(0)[2], QStringLiteral("Intensitaet Frage 1 Unterfrage 0")), QStringLiteral("3"));
    EXPECT_EQ(wert(saetze->at(0)[5], QStringLiteral("Zusatzfrage 1")), QStringLiteral("Hitze"));

    // Start again and open the file.
    neuesFenster();
    klick("ablauf1");
    dialoge.dateinamen = {datei};
    klick("verzeichnis_datei_auswahl1");
    EXPECT_EQ(form().Datendateiname(), datei);
    EXPECT_EQ(taetigkeiten().Items(), (QStringList{QStringLiteral("Werk Nord"), QStringLiteral("Lager")}));
    EXPECT_EQ(taetigkeiten().ItemIndex(), 0);
    EXPECT_EQ(merkmale().Items(), (QStringList{QStringLiteral("Lärm"), QStringLiteral("Hitze")}));

    klick("ablauf2");
    EXPECT_EQ(edit("taetigkeit_taetigkeit_edit").Text(), QStringLiteral("Werk Nord"));
    EXPECT_EQ(edit("taetigkeit_anzahl_edit").Text(), QStringLiteral("12"));
    EXPECT_EQ(memo("taetigkeit_unternehmen_memo").Text(), unternehmen);
    EXPECT_EQ(form().CO(QStringLiteral("taetigkeit_branche_combo")).ItemIndex(), 3);
    klick("frage_vor");
    EXPECT_EQ(memo("taetigkeit_kenntnisse_memo").Text(), QStringLiteral("Staplerschein"));
    EXPECT_TRUE(form().RB(QStringLiteral("taetigkeit_arbeitszeit_vollzeit_radio")).Checked());

    // No answer is clicked this time, so the checked buttons and the remark can only come from the
    // opened file.
    klick("ablauf4");
    EXPECT_TRUE(form().RB(QStringLiteral("RadioButton1")).Checked());
    EXPECT_TRUE(form().RB(QStringLiteral("int3")).Checked());
    EXPECT_EQ(memo("antwort_bemerkungen_memo").Text(), QStringLiteral("Heben von Kisten"));

    klick("ablauf7");
    EXPECT_TRUE(form().C(QStringLiteral("weiterefragen_panel")).Visible());
    EXPECT_EQ(merkmale().ItemCount(), 2);

    klick("ablauf1");
    waehle(1);
    // Features belong to one activity: "Lager" was given none, so the two of "Werk Nord" must
    // vanish from the list on switching.
    EXPECT_TRUE(merkmale().Items().isEmpty());
    klick("ablauf2");
    EXPECT_EQ(edit("taetigkeit_anzahl_edit").Text(), QStringLiteral("3"));

    // Looking is not changing: closing asks nothing.
    schliessen = true;
    form().FormCloseQuery(schliessen);
    EXPECT_TRUE(schliessen);
    EXPECT_EQ(dialoge.anzahl(Art::Frage), 0);
    EXPECT_EQ(dialoge.anzahl(Art::Fehler), 0);
    // Repeats the error check box by box so that a failure prints the message text, not just a
    // count.
    for (const auto& box : dialoge.gezeigt)
        EXPECT_NE(box.art, Art::Fehler) << box.text.toStdString();
}

}  // namespace
