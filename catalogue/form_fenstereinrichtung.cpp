// The window set-up: everything done once when the main window is created.

#include "app/einstellungen.h"
#include "app/tform1.h"
#include "catalogue/eingabefelder.h"
#include "data/sprachpaket.h"
#include "ui/uebersetzung.h"

#include <QDir>

namespace {

// The controls whose captions come from lines 0 to 35 of the language file,
// and the four choice lists of lines 36 to 39.
const char* const SprachpaketControls[SprachpaketBeschriftungen] = {
    "taetigkeit_taetigkeit_label", "taetigkeit_anzahl_label", "taetigkeit_berufsbereich_label",
    "taetigkeit_unternehmen_label", "taetigkeit_beschaeftigte_label", "taetigkeit_betriebsbereich_label",
    "taetigkeit_ansprechpartner_label", "taetigkeit_branche_label", "taetigkeit_unfall_label",
    "taetigkeit_qualifikation_label", "taetigkeit_qualifikation_sonstige_label", "taetigkeit_kenntnisse_label",
    "taetigkeit_arbeitsaufgaben_label", "taetigkeit_arbeitsplatz_label", "taetigkeit_arbeitsmittel_label",
    "taetigkeit_arbeitszeit_label", "taetigkeit_arbeitszeit_vollzeit_radio", "taetigkeit_arbeitszeit_teilzeit_radio",
    "taetigkeit_arbeitszeit_gleitzeit_check", "taetigkeit_arbeitszeit_flexibel_check",
    "taetigkeit_arbeitszeit_unregelmaessig_check", "taetigkeit_arbeitszeit_samstag_check",
    "taetigkeit_arbeitszeit_sonntag_check", "taetigkeit_arbeitszeit_bereitschaft_check",
    "taetigkeit_arbeitszeit_sonstige_label", "taetigkeit_schichtarbeit_label", "taetigkeit_schichtarbeit_ja_radio",
    "taetigkeit_schichtarbeit_nein_radio", "taetigkeit_schichtarbeit_schichtsystem_label",
    "taetigkeit_schichtarbeit_sonstige_label", "taetigkeit_einzelarbeitsplatz_label",
    "taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio", "taetigkeit_einzelarbeitsplatz_gemeinschaft_radio",
    "taetigkeit_weiteres_label", "taetigkeit_datum_label", "taetigkeit_bearbeiter_label",
};
// The place in this array is the line number less SprachpaketBeschriftungen, so the order must
// follow the language file. One name too many does not compile, but one too few leaves a null
// pointer at the end.
const char* const SprachpaketListen[SprachpaketZeilen - SprachpaketBeschriftungen] = {
    "taetigkeit_berufsbereich_combo", "taetigkeit_branche_combo", "taetigkeit_qualifikation_combo",
    "taetigkeit_schichtarbeit_schichtsystem_combo",
};

// Pairs a control's name with its caption, so that a row can move without changing which control
// it reaches.
struct Schrittbeschriftung {
    const char* control;
    const char* text;
};
// The array takes its size from the rows and the loop in FormCreate runs over all of them, so a
// further step needs only a further row here.
const Schrittbeschriftung Schritte[] = {
    {"ablauf1", "Datei erstellen oder öffnen"}, {"ablauf2", "Tätigkeitsbeschreibung"},
    {"ablauf3", "Arbeitsumgebung"},             {"ablauf4", "Physische Belastungen"},
    {"ablauf5", "Psychische Belastungen"},      {"ablauf6", "Sonstige Anforderungen"},
    {"ablauf7", "Anwenderspezifischer Teil"},   {"ablauf8", "Auswertung anzeigen"},
    {"ablauf9", "Profile erstellen"},           {"ablauf10", "Programm beenden"},
};

// Pairs an input control with the hint that explains what to enter; encoded like
// Schrittbeschriftung, with the name in ASCII and the text in UTF-8.
struct Eingabehinweis {
    const char* control;
    const char* text;
};
// Long hints are split into adjacent literals, which the compiler joins without a separator, so
// the space between two words has to stand inside the quotes. The yes and no buttons for shift
// work carry the same hint on purpose of the shared question, and each needs its own row because
// hints are set per control.
const Eingabehinweis Hinweise[] = {
    {"taetigkeit_taetigkeit_edit",
     "Die Tätigkeitsbezeichnung wird unter \"Datei erstellen oder öffnen\" in der \"Liste der Tätigkeiten\" definiert."},
    {"taetigkeit_anzahl_edit", "Bitte geben Sie die Anzahl der Beschäftigen an, die der gleichen Tätigkeit nachgehen."},
    {"taetigkeit_berufsbereich_combo", "Bitte wählen Sie aus der Liste die passende Berufsgruppe aus."},
    {"taetigkeit_unternehmen_memo", "Bitte geben Sie alle relevanten Informationen zum Unternehmen an."},
    {"taetigkeit_beschaeftigte_edit", "Bitte geben Sie die Anzahl der Beschäftigen an, die im Unternehmen tätig sind."},
    {"taetigkeit_betriebsbereich_edit",
     "Bitte geben Sie den Betriebsbereich an, in welchem die untersuchte Tätigkeit ausgeübt wird."},
    {"taetigkeit_ansprechpartner_edit",
     "Bitte geben Sie die Ansprechpartnerin bzw. den Ansprechpartner an, die bzw. der für Arbeitssicherheit und "
     "Gesundheitsschutz verantwortlich ist."},
    {"taetigkeit_branche_combo", "Bitte wählen Sie aus der Liste die passende Branche aus."},
    {"taetigkeit_unfall_edit", "Bitte geben Sie den zuständigen Unfallversicherungsträger an."},
    {"taetigkeit_qualifikation_combo", "Bitte wählen Sie die Qualifikationsanforderungen der zu betrachtenden Stelle aus."},
    {"taetigkeit_qualifikation_sonstige_memo",
     "Bitte geben Sie weitere Qualifikationsanforderung der zu betrachtenden Stelle an."},
    {"taetigkeit_kenntnisse_memo",
     "Bitte geben Sie Anforderungen an besondere Kenntnisse, Fähigkeiten und Erfahrungen der zu betrachtenden Stelle an."},
    {"taetigkeit_arbeitsaufgaben_memo", "Bitte beschreiben Sie die Arbeitsaufgaben der zu betrachtenden Stelle."},
    {"taetigkeit_arbeitsplatz_memo", "Bitte beschreiben Sie den Arbeitsplatz/ Arbeitsort(e) der zu betrachtenden Stelle."},
    {"taetigkeit_arbeitsmittel_memo", "Bitte beschreiben Sie die Arbeitsmittel für die zu betrachtende Tätigkeit."},
    {"taetigkeit_arbeitszeit_vollzeit_radio", "Bitte geben Sie an, ob die Stelle in Vollzeit ausgeübt wird."},
    {"taetigkeit_arbeitszeit_teilzeit_radio", "Bitte geben Sie an, ob die Stelle in Teilzeit ausgeübt wird."},
    {"taetigkeit_arbeitszeit_vollzeit_edit", "Bitte geben Sie die Arbeitszeiten für Vollzeit an."},
    {"taetigkeit_arbeitszeit_teilzeit_edit", "Bitte geben Sie die Arbeitszeiten für Teilzeit an."},
    {"taetigkeit_arbeitszeit_gleitzeit_check", "Bitte geben Sie an, ob eine Gleitzeitregelung existiert."},
    {"taetigkeit_arbeitszeit_gleitzeit_edit", "Bitte geben Sie weitere Informationen zur Gleitzeitregelung an."},
    {"taetigkeit_arbeitszeit_flexibel_check", "Bitte geben Sie an, ob die Arbeitszeiten flexibel sind."},
    {"taetigkeit_arbeitszeit_unregelmaessig_check", "Bitte geben Sie an, ob die Arbeitszeiten unregelmäßig sind."},
    {"taetigkeit_arbeitszeit_samstag_check", "Bitte geben Sie an, ob auch samstags gearbeitet wird."},
    {"taetigkeit_arbeitszeit_sonntag_check", "Bitte geben Sie an, ob auch an Sonn- und Feiertagen gearbeitet wird."},
    {"taetigkeit_arbeitszeit_bereitschaft_check", "Bitte geben Sie an, ob auch Bereitschaftsdienst geleistet wird."},
    {"taetigkeit_arbeitszeit_sonstige_edit", "Bitte geben Sie weitere Anmerkungen zu den Arbeitszeiten hier an."},
    {"taetigkeit_schichtarbeit_ja_radio", "Bitte geben Sie an, ob in Schichten gearbeitet wird."},
    {"taetigkeit_schichtarbeit_nein_radio", "Bitte geben Sie an, ob in Schichten gearbeitet wird."},
    {"taetigkeit_schichtarbeit_schichtsystem_combo",
     "Bitte wählen Sie das Schichtsystem der zu betrachtenden Stelle aus."},
    {"taetigkeit_schichtarbeit_sonstige_edit", "Bitte geben Sie weitere Anmerkungen zur Schichtarbeit hier an."},
    {"taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio",
     "Bitte geben Sie an, ob es sich um einen Einzelarbeitsplatz handelt."},
    {"taetigkeit_einzelarbeitsplatz_gemeinschaft_radio",
     "Bitte geben Sie an, ob es sich um eine räumliche Gemeinschaft handelt."},
    {"taetigkeit_einzelarbeitsplatz_anzahl_edit",
     "Bitte geben Sie an, wie viele Personen zu der räumlichen Gemeinschaft zählen."},
    {"taetigkeit_weiteres_memo", "Bitte geben Sie bei Bedarf noch weitere Informationen zur Tätigkeitsbeschreibung an."},
    {"taetigkeit_datum_edit", "Bitte geben Sie das Datum für den aktuellen Stand an."},
    {"taetigkeit_bearbeiter_edit",
     "Bitte geben Sie die Bearbeiterin bzw. den Bearbeiter (im Allgemeinen Sie selbst) an."},
};

}  // namespace

void TForm1::FormCreate()
{
    // 1-3: version text and link list (the random generator is the one the
    // environment brings, seeded by it).
    Versionstext = QStringLiteral("2018");
    C(QStringLiteral("menu_label6")).setCaption(QStringLiteral("Version: ") + Versionstext);
    Verweisliste = {Versionstext, QString::fromUtf8(Einstellungen::VersionLink),
                    QString::fromUtf8(Einstellungen::FeedbackLink)};

    // 4: Qt's own texts in German, when the catalogue lies in "languages".
    ui::qtKatalogLaden(QDir(m_umgebung.programmordner).filePath(QStringLiteral("languages")));

    // 5-6: captions and choice lists of the description form. A missing or
    // incomplete language file is reported; what it does hold is still used.
    const QString sprachpaketFehler = SprachpaketPruefen();
    if (!sprachpaketFehler.isEmpty())
        Dialoge().nachricht(sprachpaketFehler);
    for (int i = 0; i < SprachpaketBeschriftungen; ++i)
        C(QString::fromLatin1(SprachpaketControls[i])).setCaption(SprachpaketLabels(i));
    for (int i = SprachpaketBeschriftungen; i < SprachpaketZeilen; ++i)
        CO(QString::fromLatin1(SprachpaketListen[i - SprachpaketBeschriftungen])).setItems(SprachpaketOptionen(i));
    // The notices of the edits and memos name them by these captions.
    EingabefelderEinrichten(*this);

    // 7
    SpeichernFreigabe = true;
    Taetigkeiten.resize(LB(QStringLiteral("verzeichnis_auswahl_listbox")).ItemCount());

    // 8: the answer choice "nicht bewertet" lies outside its panel.
    C(QStringLiteral("RadioButton4")).setTop(-50);

    // 9
    for (const Schrittbeschriftung& s : Schritte)
        C(QString::fromLatin1(s.control)).setCaption(QString::fromUtf8(s.text));

    // 10
    for (const Eingabehinweis& h : Hinweise) {
        ui::Control& c = C(QString::fromLatin1(h.control));
        c.setHint(QString::fromUtf8(h.text));
        c.setShowHint(true);
    }

    // 11: font sizes the form description already carries; the positions of
    // the intensity scale follow from them.
    // 12
    C(QStringLiteral("int0")).setTop(-50);
    for (int i = 1; i <= 4; ++i) {
        C(QStringLiteral("int%1").arg(i)).setLeft(10);
        C(QStringLiteral("int_label%1").arg(i))
            .setLeft(C(QStringLiteral("int1")).Left() + C(QStringLiteral("int2")).Width() + 20);
    }
    ui::Control& anweisung = C(QStringLiteral("int_anweisung"));
    anweisung.setTop(20);
    ui::Control& linie = C(QStringLiteral("int_linie_laengs1"));
    linie.setTop(anweisung.Top() + anweisung.Height() + 10);
    linie.setLeft(C(QStringLiteral("int1")).Left() + C(QStringLiteral("int2")).Width() + 10);

    // 13: the catalogue (its texts are compiled in; damaged texts stop here).
    Fragenkatalog = FragenkatalogAufbauen();

    // 14
    SpeichernFreigabe = false;
    m_form->setWindowState(ui::Fensterzustand::Maximiert);
    menu_label1Click(C(QStringLiteral("menu_label1")));
}
