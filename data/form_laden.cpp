// DatenLaden: the current activity record onto the page, with the flow guards and the autosave.

#include "app/tform1.h"
#include "data/datenstring.h"

#include <utility>

namespace {

const QString KeineDateiMeldung =
    QStringLiteral("Bitte öffnen Sie zunächst eine vorhandene Datei oder erstellen Sie eine neue Datei.");
const QString KeinProfilMeldung = QStringLiteral("Bitte wählen Sie zunächst ein gültiges Profil.");

// Reads tags out of one record string. It holds only a reference, so it must not outlive that
// string, and the record list must not be changed while it is in use.
struct Leser {
    const QByteArray& d;
    QString operator()(const QString& tag) const { return DatenAusStringText(d, tag); }
};

// A stored choice index. An empty value chooses the first entry; a value that
// is no number, or names no entry, shows no choice (the same as "-1") instead
// of ending the load halfway with the previous page's values on screen.
void auswahlSetzen(ui::ComboBox& liste, const QString& wert)
{
    if (wert.isEmpty()) {
        liste.setItemIndex(0);
        return;
    }
    // toInt returns 0 for text that is no number, which alone would pick the first entry, so the
    // flag has to be checked too. With five entries "4" selects the last one, while "5", "-1" and
    // "abc" all give -1.
    bool zahl = false;
    const int index = wert.toInt(&zahl);
    liste.setItemIndex(zahl && index >= 0 && index < liste.ItemCount() ? index : -1);
}

// Counterpart of beschreibung1Speichern: the tag names must match there and here, or a field comes
// back empty. A missing tag reads as empty text, which also clears what the previous activity left
// in the field.
void beschreibung1Laden(TForm1& f, const Leser& r)
{
    f.E(QStringLiteral("taetigkeit_taetigkeit_edit")).setText(r(QStringLiteral("Tätigkeit")));
    f.E(QStringLiteral("taetigkeit_anzahl_edit")).setText(r(QStringLiteral("Anzahl")));
    auswahlSetzen(f.CO(QStringLiteral("taetigkeit_berufsbereich_combo")), r(QStringLiteral("Berufsbereich")));
    f.M(QStringLiteral("taetigkeit_unternehmen_memo")).setText(r(QStringLiteral("Unternehmen")));
    f.E(QStringLiteral("taetigkeit_beschaeftigte_edit")).setText(r(QStringLiteral("Beschäftigte")));
    f.E(QStringLiteral("taetigkeit_betriebsbereich_edit")).setText(r(QStringLiteral("Betriebsbereich")));
    f.E(QStringLiteral("taetigkeit_ansprechpartner_edit")).setText(r(QStringLiteral("Ansprechpartner")));
    auswahlSetzen(f.CO(QStringLiteral("taetigkeit_branche_combo")), r(QStringLiteral("Branche")));
    f.E(QStringLiteral("taetigkeit_unfall_edit")).setText(r(QStringLiteral("Unfall")));
}

// Counterpart of beschreibung2Speichern, with the same tags in the same record string as the first
// description page. Tags go through fromUtf8 because some hold umlauts, such as "Unregelmäßig".
void beschreibung2Laden(TForm1& f, const Leser& r)
{
    auto text = [&f, &r](const char* control, const char* tag) {
        f.C(QString::fromLatin1(control)).setCaption(r(QString::fromUtf8(tag)));
    };
    // Sets the box in both directions: anything but "ja", a missing tag included, unticks it. So
    // these boxes need no reset beforehand.
    auto haken = [&f, &r](const char* control, const char* tag) {
        f.CB(QString::fromLatin1(control)).setChecked(r(QString::fromUtf8(tag)) == QLatin1String("ja"));
    };
    // Each option group shows no choice unless its stored word names one.
    auto gruppe = [&f, &r](const char* tag, const char* wort1, const char* option1, const char* wort2,
                           const char* option2) {
        // Only ever checks an option and never clears one, so it relies on the group having been
        // set to its empty option first.
        const QString wert = r(QString::fromUtf8(tag));
        if (wert == QString::fromUtf8(wort1))
            f.RB(QString::fromLatin1(option1)).setChecked(true);
        if (wert == QString::fromUtf8(wort2))
            f.RB(QString::fromLatin1(option2)).setChecked(true);
    };

    // Must come before the gruppe calls. Otherwise an activity without a stored word would keep
    // showing the previous activity's choice, and the next store would write it into the wrong
    // record.
    f.RB(QStringLiteral("taetigkeit_arbeitszeit_leer_radio")).setChecked(true);
    f.RB(QStringLiteral("taetigkeit_schichtarbeit_leer_radio")).setChecked(true);
    f.RB(QStringLiteral("taetigkeit_einzelarbeitsplatz_leer_radio")).setChecked(true);

    auswahlSetzen(f.CO(QStringLiteral("taetigkeit_qualifikation_combo")), r(QStringLiteral("Qualifikation")));
    text("taetigkeit_qualifikation_sonstige_memo", "Qualifikation-Sonstige");
    text("taetigkeit_kenntnisse_memo", "Kenntnisse");
    text("taetigkeit_arbeitsaufgaben_memo", "Arbeitsaufgaben");
    text("taetigkeit_arbeitsplatz_memo", "Arbeitsplatz");
    text("taetigkeit_arbeitsmittel_memo", "Arbeitsmittel");
    gruppe("Voll-/Teilzeit", "Vollzeit", "taetigkeit_arbeitszeit_vollzeit_radio", "Teilzeit",
           "taetigkeit_arbeitszeit_teilzeit_radio");
    text("taetigkeit_arbeitszeit_vollzeit_edit", "Vollzeit-Zeiten");
    text("taetigkeit_arbeitszeit_teilzeit_edit", "Teilzeit-Zeiten");
    text("taetigkeit_arbeitszeit_stunden_edit", "Stunden/Woche");
    haken("taetigkeit_arbeitszeit_gleitzeit_check", "Gleitzeit");
    text("taetigkeit_arbeitszeit_gleitzeit_edit", "Gleitzeit-Zeiten");
    text("taetigkeit_arbeitszeit_kernzeit_edit", "Kernzeit-Zeiten");
    haken("taetigkeit_arbeitszeit_flexibel_check", "Flexibel");
    haken("taetigkeit_arbeitszeit_unregelmaessig_check", "Unregelmäßig");
    haken("taetigkeit_arbeitszeit_samstag_check", "Samstag");
    haken("taetigkeit_arbeitszeit_sonntag_check", "Sonntag");
    haken("taetigkeit_arbeitszeit_bereitschaft_check", "Bereitschaft");
    text("taetigkeit_arbeitszeit_sonstige_edit", "Arbeitszeit-Sonstige");
    gruppe("Schichtarbeit", "ja", "taetigkeit_schichtarbeit_ja_radio", "nein", "taetigkeit_schichtarbeit_nein_radio");
    auswahlSetzen(f.CO(QStringLiteral("taetigkeit_schichtarbeit_schichtsystem_combo")),
                  r(QStringLiteral("Schichtsystem")));
    text("taetigkeit_schichtarbeit_sonstige_edit", "Schichtarbeit-Sonstige");
    gruppe("Einzel-/Gemeinschaftsarbeitsplatz", "Einzelarbeitsplatz",
           "taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio", "Gemeinschaftsarbeitsplatz",
           "taetigkeit_einzelarbeitsplatz_gemeinschaft_radio");
    text("taetigkeit_einzelarbeitsplatz_anzahl_edit", "Anzahl Personen");
    text("taetigkeit_weiteres_memo", "Weiteres");
    text("taetigkeit_datum_edit", "Datum");
    text("taetigkeit_bearbeiter_edit", "Bearbeiter");
}

// Fills the question page from one section's string. q is the question; s is 0 for the main
// question or the number of a detail feature. Defaults are set first, because the code after them
// only checks buttons and boxes that a stored value names.
void frageLaden(TForm1& f, ui::Control& sender, const Leser& r, int q, int s)
{
    // Must build the same names as the store: "Antwort", 10 and 2 give "Antwort Frage 10
    // Unterfrage 2".
    auto tag = [](const char* art, int q, int s) { return QStringLiteral("%1 Frage %2 Unterfrage %3").arg(QLatin1String(art)).arg(q).arg(s); };

    f.C(QStringLiteral("Button1")).setFocus();
    f.RB(QStringLiteral("RadioButton4")).setChecked(true);
    f.RB(QStringLiteral("int0")).setChecked(true);
    // All twelve are cleared, hidden ones too, since the loop at the end only ticks.
    for (int k = 1; k <= 12; ++k)
        f.CB(QStringLiteral("detail_check%1").arg(k)).setChecked(false);

    if (f.P(QStringLiteral("antwort_panel")).Visible()) {
        const QString antwort = r(tag("Antwort", q, s));
        if (antwort == QLatin1String("ja"))
            f.RB(QStringLiteral("RadioButton1")).setChecked(true);
        if (antwort == QLatin1String("nein"))
            f.RB(QStringLiteral("RadioButton2")).setChecked(true);
        if (antwort == QStringLiteral("möglich"))
            f.RB(QStringLiteral("RadioButton3")).setChecked(true);
        if (antwort == QLatin1String("nicht eingestuft"))
            f.RB(QStringLiteral("RadioButton4")).setChecked(true);
        // A feature not answered yet starts with its main question's "ja" or "möglich".
        if (f.RB(QStringLiteral("RadioButton4")).Checked()) {
            // A "nein" is not taken over. With Unterfrage 3 unanswered and Unterfrage 0 "möglich",
            // the page shows "möglich" for 3; the record gets it only when the page is stored. For
            // s = 0 this reads the same tag again and changes nothing.
            const QString haupt = r(tag("Antwort", q, 0));
            if (haupt == QLatin1String("ja"))
                f.RB(QStringLiteral("RadioButton1")).setChecked(true);
            if (haupt == QStringLiteral("möglich"))
                f.RB(QStringLiteral("RadioButton3")).setChecked(true);
        }
        // Called once the answer buttons show the loaded answer, and before the visibility of the
        // two panels below is read.
        f.details_buttonClick(sender);
        // Line breaks do not return: the store turns "a\r\nb" into "a; b".
        f.M(QStringLiteral("antwort_bemerkungen_memo")).setText(r(tag("Bemerkung", q, s)));
    }

    if (f.P(QStringLiteral("int_panel")).Visible()) {
        // The store writes "1" while the scale is hidden, so a question first stored that way
        // shows int1 once the scale appears. A missing value or one outside 0 to 4 leaves int0
        // checked.
        const QString wert = r(tag("Intensitaet", q, s));
        for (int i = 0; i <= 4; ++i)
            if (wert == QString::number(i))
                f.RB(QStringLiteral("int%1").arg(i)).setChecked(true);
    }

    if (f.P(QStringLiteral("details_panel")).Visible()) {
        for (int k = 1; k <= 12; ++k) {
            ui::CheckBox& box = f.CB(QStringLiteral("detail_check%1").arg(k));
            // A hidden box stays unticked even if "ja" is stored for it; the store's loop over the
            // boxes skips hidden ones as well.
            if (box.Visible() && r(QStringLiteral("Auswahl Frage %1 Punkt %2").arg(q).arg(k)) == QLatin1String("ja"))
                box.setChecked(true);
        }
    }
}

}  // namespace

void TForm1::DatenLaden(ui::Control& Sender)
{
    // Without an open data file, or without a valid activity, only the file
    // page may be shown. The second check finds the file page current when the
    // first one has turned to it, so only one message is ever shown.
    if (Datendateiname().isEmpty() && !C(QStringLiteral("ablauf_pfeil1")).Visible()) {
        Dialoge().nachricht(KeineDateiMeldung);
        SpeichernFreigabe = false;
        ablauf1Click(C(QStringLiteral("ablauf1")));
    } else if (!Datendateiname().isEmpty()) {
        DateiSpeichern(Sender);
    }

    const ui::ListBox& liste = LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    const int index = liste.ItemIndex();
    if ((index < 0 || index > liste.ItemCount() - 1) && !C(QStringLiteral("ablauf_pfeil1")).Visible()) {
        Dialoge().nachricht(KeinProfilMeldung);
        SpeichernFreigabe = false;
        ablauf1Click(C(QStringLiteral("ablauf1")));
    }

    const Ansicht a = AnsichtLesen();
    const int aktuell = AktuelleTaetigkeit();
    if (aktuell < 0) {
        SeiteGeladen();
        return;
    }

    // A value of a damaged or foreign file may be cut in several fields: one
    // box names them all.
    const ui::Hinweissammlung hinweise(Form().fehlerbox());
    const Leser beschreibung{std::as_const(Taetigkeiten)[aktuell][0]};
    if (P(QStringLiteral("taetigkeit_panel")).Visible())
        beschreibung1Laden(*this, beschreibung);
    if (P(QStringLiteral("taetigkeit_panel2")).Visible())
        beschreibung2Laden(*this, beschreibung);

    // Only the four sections are loaded here; the user-specific part's feature
    // list is filled when an activity is selected.
    if (a.abschnitt >= 1 && a.abschnitt <= 4)
        frageLaden(*this, Sender, Leser{std::as_const(Taetigkeiten)[aktuell][a.abschnitt]}, a.frage, a.detail);
    SeiteGeladen();
}
