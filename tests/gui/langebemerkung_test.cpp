// The store writes each line break of a remark as "; ", two characters where
// the memo counts one, so the stored remark is longer than what the memo
// took. In the real window, through the data file: whatever the program
// writes comes back whole and without a notice, and saving it again loses
// nothing; only a value longer than the program ever writes is cut, with a
// notice that names its field.

#include "fixture_fenster.h"

#include "ui/textgrenze.h"
#include "zulang_hinweise.h"

#include <QClipboard>

#include <functional>

namespace {

using Art = ui::TestDialoge::Art;

const QString kDatei = QStringLiteral("Werk Nord.ovu");

// `anzahl` numbered lines of `laenge` characters each.
QStringList zeilen(int anzahl, int laenge)
{
    QStringList z;
    for (int i = 1; i <= anzahl; ++i)
        z << QStringLiteral("Zeile %1 ").arg(i, 4, 10, QLatin1Char('0')).leftJustified(laenge, QLatin1Char('x'));
    return z;
}

QString zuLang(const QString& feld, const QString& rest)
{
    return QStringLiteral("Der Text ist zu lang für das Feld ") + feld + QStringLiteral(". ") + rest;
}

QString abgeschnitten(const char* grenze)
{
    return QStringLiteral("Der gespeicherte Wert ist länger als alles, was dieses Programm in das Feld schreibt; "
                          "die Datei ist beschädigt oder stammt aus einem anderen Programm. Gezeigt werden die "
                          "ersten ")
           + QLatin1String(grenze) + QStringLiteral(" Zeichen; wird die Datei gespeichert, geht der Rest verloren.");
}

const QString kNichtUebernommen = QStringLiteral(
    "In ein Feld lassen sich höchstens 100.000 Zeichen eingeben; was darüber hinausging, wurde nicht übernommen.");

struct LangeBemerkung : SichtbaresFenster {
    // Ctrl+V into the control, clicked first as the user does.
    void einfuegen(const char* name, const QString& text)
    {
        klicken(name);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    void taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), taste, mit);
        QApplication::processEvents();
    }

    // "Datei speichern" in the step column.
    void speichernPerKlick()
    {
        klicken("ablauf11");
        ASSERT_NE(dialoge.letzte(Art::Nachricht), nullptr);
        ASSERT_EQ(dialoge.letzte(Art::Nachricht)->text, QStringLiteral("Die Datei wurde gespeichert."));
    }

    // After a restart, the data file opened again with "Datei öffnen".
    void wiederOeffnen()
    {
        neuStarten();
        klicken("ablauf1");
        dialoge.dateinamen.push_back(pfad(kDatei));
        klicken("verzeichnis_datei_auswahl1");
        ASSERT_EQ(form().Datendateiname(), pfad(kDatei));
        dialoge.gezeigt.clear();
    }

    // A value of the first record as it lies in the data file.
    std::optional<QString> imDatei(int abschnitt, const QString& tag) const
    {
        const auto saetze = testovu::lesen(pfad(kDatei));
        if (!saetze || saetze->isEmpty())
            return std::nullopt;
        return testovu::wert(saetze->at(0)[abschnitt], tag);
    }

    Texte hinweise() const { return zuLangHinweise(dialoge); }

    QString text(const char* feld) { return form().C(QString::fromLatin1(feld)).Caption(); }
};

using Seite = std::function<void(LangeBemerkung&)>;

// Question 1 of "Arbeitsumgebung".
void hauptfrage(LangeBemerkung& t) { t.klicken("ablauf3"); }

// Its detail feature 2: answered "ja" with feature 2 ticked, then "Weiter".
void merkmal2(LangeBemerkung& t)
{
    t.klicken("ablauf3");
    if (!t.form().CB(QStringLiteral("detail_check2")).Checked()) {
        t.ankreuzen("RadioButton1");
        t.ankreuzen("detail_check2");
    }
    t.klicken("frage_vor");
    ASSERT_EQ(t.form().MarkiertesDetail(), 2);
}

void beschreibung1(LangeBemerkung& t) { t.klicken("ablauf2"); }

void beschreibung2(LangeBemerkung& t)
{
    t.klicken("ablauf2");
    t.klicken("frage_vor");
    ASSERT_TRUE(t.form().C(QStringLiteral("taetigkeit_panel2")).Visible());
}

}  // namespace

// Pasted within the limit, stored, written, read and shown again: the page
// shows the value as stored (a remark with "; " for each line break), whole
// and without a notice; a second save and opening again change nothing.
TEST_F(LangeBemerkung, WhatTheProgramWritesComesBackWholeAndStaysSo)
{
    const QStringList lang = zeilen(1900, 51);  // 98,799 characters in the memo, 100,698 stored as a remark
    const QStringList leer(100001, QString());   // 100,000 line breaks: 200,000 characters stored
    const QString strich = QStringLiteral("; ");
    const struct {
        const char* was;
        Seite seite;
        const char* feld;
        int abschnitt;
        QString tag;
        QStringList zeilen;
        QString zwischen;  // what the store writes between two lines
    } faelle[] = {
        {"remark of a main question", hauptfrage, "antwort_bemerkungen_memo", 1,
         QStringLiteral("Bemerkung Frage 1 Unterfrage 0"), lang, strich},
        {"remark of a detail feature", merkmal2, "antwort_bemerkungen_memo", 1,
         QStringLiteral("Bemerkung Frage 1 Unterfrage 2"), lang, strich},
        {"remark of line breaks only, as many as the memo takes", hauptfrage, "antwort_bemerkungen_memo", 1,
         QStringLiteral("Bemerkung Frage 1 Unterfrage 0"), leer, strich},
        // The description memos keep CR LF, which the memo shows as one break.
        {"memo of the description", beschreibung1, "taetigkeit_unternehmen_memo", 0, QStringLiteral("Unternehmen"),
         lang, QStringLiteral("\r\n")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        neuStarten();
        ASSERT_TRUE(!QFile::exists(pfad(kDatei)) || QFile::remove(pfad(kDatei)));
        dialoge.gezeigt.clear();
        klicken("ablauf1");
        dialoge.dateinamen.push_back(pfad(kDatei));
        klicken("verzeichnis_datei_auswahl");
        ASSERT_EQ(form().Datendateiname(), pfad(kDatei));

        f.seite(*this);
        const QString eingabe = f.zeilen.join(QLatin1Char('\n'));
        ASSERT_LE(eingabe.size(), ui::MaximaleTextlaenge);
        einfuegen(f.feld, eingabe);
        EXPECT_EQ(text(f.feld), f.zeilen.join(QStringLiteral("\r\n")));
        speichernPerKlick();
        const QString gespeichert = f.zeilen.join(f.zwischen);
        EXPECT_EQ(imDatei(f.abschnitt, f.tag), gespeichert);

        wiederOeffnen();
        f.seite(*this);
        EXPECT_EQ(text(f.feld).size(), gespeichert.size());
        EXPECT_EQ(text(f.feld), gespeichert);
        EXPECT_EQ(hinweise(), Texte{});

        // The page stored again and the file saved again.
        klicken("ablauf1");
        speichernPerKlick();
        EXPECT_EQ(imDatei(f.abschnitt, f.tag), gespeichert);
        wiederOeffnen();
        f.seite(*this);
        EXPECT_EQ(text(f.feld), gespeichert);
        EXPECT_EQ(hinweise(), Texte{});
        EXPECT_EQ(boxen(Art::Fehler), 0);
    }
}

// A file that holds a value one character longer than the program ever writes
// into that field: the page shows the value cut there, in one box that names
// the field, as the window shows it, since it is often out of sight.
TEST_F(LangeBemerkung, AValueLongerThanTheProgramWritesIsCutWithANoticeNamingItsField)
{
    const QByteArray ja = testovu::tags({{"Antwort Frage 1 Unterfrage 0", "ja"}, {"Auswahl Frage 1 Punkt 2", "ja"}});
    const struct {
        const char* was;
        Seite seite;
        const char* feld;
        int abschnitt;
        const char* tag;
        int grenze;
        QString name;
    } faelle[] = {
        {"remark of a main question", hauptfrage, "antwort_bemerkungen_memo", 1, "Bemerkung Frage 1 Unterfrage 0",
         200000, QStringLiteral("„Bemerkungen“ zu Frage 1 im Abschnitt „Arbeitsumgebung“")},
        {"remark of a detail feature", merkmal2, "antwort_bemerkungen_memo", 1, "Bemerkung Frage 1 Unterfrage 2",
         200000, QStringLiteral("„Bemerkungen“ zu Frage 1, Detailfrage 2, im Abschnitt „Arbeitsumgebung“")},
        {"memo of the first description page", beschreibung1, "taetigkeit_unternehmen_memo", 0, "Unternehmen",
         100000, QStringLiteral("„Unternehmen (Name und Anschrift)“")},
        {"edit within a group", beschreibung2, "taetigkeit_arbeitszeit_vollzeit_edit", 0, "Vollzeit-Zeiten", 100000,
         QStringLiteral("„Vollzeit“ unter „Arbeitszeit“")},
        {"edit beside an option", beschreibung2, "taetigkeit_einzelarbeitsplatz_anzahl_edit", 0, "Anzahl Personen",
         100000, QStringLiteral("„Gemeinschaftsarbeitsplatz“ unter „Art des Arbeitsplatzes“")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        neuStarten();
        const QByteArray wert = QByteArray(f.grenze, 'a') + "Z";
        testovu::Datensatz satz{testovu::tags({{"Tätigkeit", "Lager"}}), ja};
        satz[f.abschnitt] += QByteArray("<") + f.tag + ">" + wert + "</" + f.tag + ">";
        oeffnenPerKlick(QStringLiteral("fremd.ovu"), testovu::bytes({satz}));
        dialoge.gezeigt.clear();

        f.seite(*this);
        EXPECT_EQ(text(f.feld), QString(f.grenze, QLatin1Char('a')));
        EXPECT_EQ(hinweise(), texte({zuLang(f.name, abgeschnitten(f.grenze == 200000 ? "200.000" : "100.000"))}));
        EXPECT_EQ(boxen(Art::Fehler), 0);
    }
}

// A remark the program wrote longer than the memo takes from the keyboard: a
// typed letter and a paste are refused with the notice, deleting works, and
// what is left is saved and read back whole.
TEST_F(LangeBemerkung, ALongStoredRemarkTakesNoMoreTypingButDeletingAndStaysWhole)
{
    const QString bemerkung = zeilen(1900, 51).join(QStringLiteral("; "));
    ASSERT_GT(bemerkung.size(), ui::MaximaleTextlaenge);
    const QByteArray s1 = testovu::tags({{"Antwort Frage 1 Unterfrage 0", "nein"}}) + "<Bemerkung Frage 1 Unterfrage 0>"
                          + bemerkung.toUtf8() + "</Bemerkung Frage 1 Unterfrage 0>";
    oeffnenPerKlick(kDatei, testovu::bytes({{testovu::tags({{"Tätigkeit", "Lager"}}), s1}}));
    dialoge.gezeigt.clear();
    const char* memo = "antwort_bemerkungen_memo";
    const QString eingabe =
        zuLang(QStringLiteral("„Bemerkungen“ zu Frage 1 im Abschnitt „Arbeitsumgebung“"), kNichtUebernommen);

    hauptfrage(*this);
    EXPECT_EQ(text(memo), bemerkung);
    EXPECT_EQ(hinweise(), Texte{});

    klicken(memo);
    taste(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QApplication::processEvents();
    EXPECT_EQ(text(memo), bemerkung);
    einfuegen(memo, QStringLiteral("abc"));
    EXPECT_EQ(text(memo), bemerkung);
    EXPECT_EQ(hinweise(), texte({eingabe, eingabe}));

    taste(Qt::Key_End, Qt::ControlModifier);
    taste(Qt::Key_Backspace);
    taste(Qt::Key_Backspace);
    const QString rest = bemerkung.chopped(2);
    EXPECT_EQ(text(memo), rest);

    speichernPerKlick();
    EXPECT_EQ(imDatei(1, QStringLiteral("Bemerkung Frage 1 Unterfrage 0")), rest);
    wiederOeffnen();
    hauptfrage(*this);
    EXPECT_EQ(text(memo), rest);
    EXPECT_EQ(hinweise(), Texte{});
    EXPECT_EQ(boxen(Art::Fehler), 0);
}
