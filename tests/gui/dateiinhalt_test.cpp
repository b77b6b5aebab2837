// What a data file holds comes back as it was after open, a walk through the
// window and save: damaged tags do not take later ones with them, stored bytes
// that are not UTF-8 stay as they are, and a damaged feature count means no
// features of its own, not those of another activity.

#include "fixture_fenster.h"

#include "data/datenstring.h"

namespace {

using Art = ui::TestDialoge::Art;
using testovu::Datensatz;
using testovu::tags;
using testovu::wert;

struct Dateiinhalt : SichtbaresFenster {
    QString datei() const { return pfad(QStringLiteral("alt.ovu")); }

    void oeffnenPerKlick(const QList<Datensatz>& saetze)
    {
        SichtbaresFenster::oeffnenPerKlick(QStringLiteral("alt.ovu"), testovu::bytes(saetze));
    }

    QList<Datensatz> gespeichert()
    {
        klicken("ablauf11");
        EXPECT_EQ(dialoge.letzte(Art::Nachricht)->text, QStringLiteral("Die Datei wurde gespeichert."));
        const auto saetze = testovu::lesen(datei());
        EXPECT_TRUE(saetze);
        return saetze.value_or(QList<Datensatz>{});
    }

    void TearDown() override { EXPECT_EQ(boxen(Art::Fehler), 0); }
};

// "Branche" lost its closing tag in a damaged file. The description page
// shows no choice for it and stores the first one; the tags behind it keep
// their values, and walking and saving once more changes nothing.
TEST_F(Dateiinhalt, ADamagedTagOnTheDescriptionPageKeepsTheTagsBehindIt)
{
    const QByteArray string0 = tags({{"Tätigkeit", "Lager"}, {"Anzahl", "4"}}) + "<Branche>3"
                               + tags({{"Unfall", "keiner"}, {"Weiteres", "Gabelstapler"}, {"Datum", "1.2.2018"}});
    oeffnenPerKlick({{string0, {}, {}, {}, {}, {}}});
    klicken("ablauf2");
    EXPECT_EQ(form().E(QStringLiteral("taetigkeit_unfall_edit")).Text(), QStringLiteral("keiner"));
    klicken("ablauf3");
    const QList<Datensatz> einmal = gespeichert();
    ASSERT_EQ(einmal.size(), 1);
    for (const auto& [tag, inhalt] : {std::pair{"Anzahl", "4"}, {"Branche", "0"}, {"Unfall", "keiner"},
                                      {"Weiteres", "Gabelstapler"}, {"Datum", "1.2.2018"}}) {
        EXPECT_EQ(wert(einmal[0][0], QString::fromUtf8(tag)), QString::fromUtf8(inhalt)) << tag;
        EXPECT_EQ(einmal[0][0].count(QByteArray("<") + tag + ">"), 1) << tag;
    }

    klicken("ablauf2");
    klicken("ablauf3");
    EXPECT_EQ(gespeichert(), einmal);
}

// An older file wrote its texts in Latin-1. Those bytes are no UTF-8; the
// window shows them with a replacement character, and as long as the user
// does not change a value, saving writes its bytes back as they were.
TEST_F(Dateiinhalt, BytesThatAreNoUtf8ComeBackAsTheyWereUntilTheUserChangesTheValue)
{
    const QByteArray name = "M\xFC" "ller", anzahl = "3 Stra\xDF" "en", firma = "B\xE4" "ckerei\r\nHauptstra\xDF" "e",
                     bemerkung = "T\xFC" "ren", merkmal = "L\xE4" "rm";
    auto tag = [](const QByteArray& n, const QByteArray& w) { return "<" + n + ">" + w + "</" + n + ">"; };
    const QByteArray remark = "Bemerkung Frage 1 Unterfrage 0";
    const Datensatz satz = {tag("T\xC3\xA4tigkeit", name) + tag("Anzahl", anzahl) + tag("Unternehmen", firma),
                            {},
                            tags({{"Antwort Frage 1 Unterfrage 0", "ja"}}) + tag(remark, bemerkung),
                            {},
                            {},
                            tags({{"Zusatzfragenanzahl", "0"}}) + tag("Zusatzfrage 0", merkmal)
                                + tags({{"Profilanzahl", "0"}})};
    oeffnenPerKlick({satz});
    EXPECT_EQ(taetigkeiten().Item(0), QStringLiteral("M\uFFFDller"));
    EXPECT_EQ(gespeichert(), QList<Datensatz>{satz}) << "open and save at once: the same bytes";

    // Every page that shows one of the values, stored on the way.
    klicken("ablauf2");
    EXPECT_EQ(form().E(QStringLiteral("taetigkeit_anzahl_edit")).Text(), QStringLiteral("3 Stra\uFFFDen"));
    klicken("ablauf4");
    EXPECT_EQ(form().M(QStringLiteral("antwort_bemerkungen_memo")).Text(), QStringLiteral("T\uFFFDren"));
    klicken("ablauf7");
    klicken("ablauf1");
    const struct {
        int abschnitt;
        QByteArray tag;
        QByteArray bytes;
    } werte[] = {{0, "T\xC3\xA4tigkeit", name}, {0, "Anzahl", anzahl}, {0, "Unternehmen", firma},
                 {2, remark, bemerkung},         {5, "Zusatzfrage 0", merkmal}};
    QList<Datensatz> saetze = gespeichert();
    ASSERT_EQ(saetze.size(), 1);
    for (const auto& w : werte)
        EXPECT_EQ(DatenAusString(saetze[0][w.abschnitt], w.tag), w.bytes) << w.tag.constData();

    // A value the user changes is written anew, in UTF-8; the others stay.
    klicken("ablauf2");
    tippen("taetigkeit_anzahl_edit", QStringLiteral("0"));
    klicken("ablauf1");
    saetze = gespeichert();
    ASSERT_EQ(saetze.size(), 1);
    for (const auto& w : werte)
        EXPECT_EQ(DatenAusString(saetze[0][w.abschnitt], w.tag),
                  w.tag == "Anzahl" ? QByteArray("3 Stra\xEF\xBF\xBD" "en0") : w.bytes)
            << w.tag.constData();
}

// A feature count that is no whole number, or a negative one, means no
// features of its own: opening the file or selecting the activity shows no
// box, also after another activity was selected, and its question 10
// of section 4 is the one without features, not the features of the activity
// selected before, and its answer goes to that question alone.
TEST_F(Dateiinhalt, ADamagedFeatureCountMeansNoFeaturesOfItsOwn)
{
    for (const char* anzahl : {"zwei", "-3", "1x", "99999999999", " "}) {
        SCOPED_TRACE(anzahl);
        neuStarten();
        const Datensatz a = {tags({{"Tätigkeit", "A"}}), {}, {}, {},
                             tags({{"Auswahl Frage 10 Punkt 1", "ja"}, {"Antwort Frage 10 Unterfrage 1", "ja"}}),
                             tags({{"Zusatzfragenanzahl", "1"}, {"Zusatzfrage 0", "Lärm"}, {"Zusatzfrage 1", "Hitze"}})};
        const Datensatz b = {tags({{"Tätigkeit", "B"}}), {}, {}, {}, {},
                             tags({{"Zusatzfragenanzahl", anzahl}, {"Zusatzfrage 0", "alt"}})};
        oeffnenPerKlick({b, a});  // opening selects B
        EXPECT_EQ(boxen(Art::Fehler), 0);
        EXPECT_TRUE(merkmale().Items().isEmpty());
        EXPECT_EQ(form().Fragenkatalog[41].size(), 14);
        zeileKlicken("verzeichnis_auswahl_listbox", 1);
        ASSERT_EQ(merkmale().ItemCount(), 2);
        zeileKlicken("verzeichnis_auswahl_listbox", 0);
        ASSERT_EQ(taetigkeiten().ItemIndex(), 0);
        EXPECT_EQ(boxen(Art::Fehler), 0);
        EXPECT_TRUE(merkmale().Items().isEmpty());

        klicken("ablauf6");
        klicken("frage10");
        EXPECT_EQ(form().C(QStringLiteral("frage_label")).Caption(), form().Fragenkatalog[41].value(0));
        EXPECT_TRUE(form().C(QStringLiteral("frage_label")).Caption().startsWith(QStringLiteral("Wenn Sie weitere")));
        ankreuzen("RadioButton1");
        for (int k = 1; k <= 12; ++k)
            EXPECT_FALSE(form().C(QStringLiteral("detail_check%1").arg(k)).Visible()) << k;
        klicken("ablauf7");
        EXPECT_TRUE(merkmale().Items().isEmpty());

        const QByteArray& s4 = form().Taetigkeiten[0][4];
        EXPECT_EQ(DatenAusString(s4, "Antwort Frage 10 Unterfrage 0"), QByteArray("ja"));
        EXPECT_FALSE(s4.contains("Punkt")) << s4.constData();
        EXPECT_FALSE(s4.contains("Unterfrage 1")) << s4.constData();
        EXPECT_EQ(form().Taetigkeiten[1][4], a[4]);
        EXPECT_EQ(boxen(Art::Fehler), 0);
    }
}

}  // namespace
