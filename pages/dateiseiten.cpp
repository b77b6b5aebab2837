// File page, description pages, user-feature page and profile page: each
// block shows its panel, hides the others, sets the bottom bar and the hint
// labels it does not use, and places its controls for the current width.

#include "app/tform1.h"
#include "pages/layoutregeln.h"

#include <algorithm>
#include <initializer_list>

using layout::Anzeigen;
using layout::HinweiseLeeren;
using layout::RechterRand;
using layout::Unterkante;

namespace {

// SeiteDatei hands this text to hint label 1 on each layout, wrapped to the current panel width,
// so it carries line breaks only where a paragraph ends.
const QString kDateiHinweis = QStringLiteral(
    "Sie müssen immer zunächst eine Datei öffnen oder neu erstellen. In dieser werden dann während Ihrer "
    "Arbeit alle Daten automatisch gespeichert. Sie können somit jederzeit das Programm verlassen, ohne "
    "wichtige Daten zu verlieren.\r\n\r\n\r\n"
    "Unter \"Liste der Tätigkeit\" können Sie neue Tätigkeitsbezeichnungen eintragen, vorhandene umbenennen "
    "oder löschen und die Tätigkeit markieren, die Sie bearbeiten möchten.\r\n");

// The three flags are written independently, and a page has to pass all of them. SeiteMerkmale
// passes false, true, true: the bar's own flag is off while both buttons keep theirs on.
void leiste(TForm1& form, bool sichtbar, bool vor, bool zurueck)
{
    form.C(QStringLiteral("steuer_panel")).setVisible(sichtbar);
    form.C(QStringLiteral("frage_vor")).setVisible(vor);
    form.C(QStringLiteral("frage_zurueck")).setVisible(zurueck);
}

// Description page 1: nine label and input pairs in one stack.
void Beschreibung1(TForm1& form)
{
    ui::Control& panel = form.C(QStringLiteral("taetigkeit_panel"));
    // The running top: StapelPaar places a label and its input here and returns the top for the
    // next pair. The 20 matches the margin added below the last input.
    int top = 20;
    // Holds the input found most recently, and the loop dereferences it without a check. Each name
    // in the list therefore needs at least one matching input on the form; without one, the
    // previous field's input would be stacked again, or a null pointer used for the first field.
    ui::Control* letzte = nullptr;
    for (const char* feld : {"taetigkeit", "anzahl", "berufsbereich", "unternehmen", "beschaeftigte",
                             "betriebsbereich", "ansprechpartner", "branche", "unfall"}) {
        const QString stamm = QStringLiteral("taetigkeit_") + QLatin1String(feld);
        ui::Control& label = form.C(stamm + QStringLiteral("_label"));
        // The kind of input is not listed with the field but probed: the form is asked whether the
        // name exists before C() fetches it. If a field had several kinds, the last match in the
        // order edit, combo, memo would win.
        for (const char* art : {"_edit", "_combo", "_memo"})
            if (form.Form().vorhanden(stamm + QLatin1String(art)))
                letzte = &form.C(stamm + QLatin1String(art));
        top = layout::StapelPaar(label, *letzte, top);
    }
    panel.setHeight(Unterkante(*letzte) + 20);
    layout::Unterleiste(form, panel);
}

// Description page 2: qualification, four memos, the working-time and
// shift-work groups with their shared edit column, the workplace group and
// three closing pairs. A caption too long for the room beside its input (a
// language file may hold long ones) wraps or puts its input below it, so that
// every input keeps its room.
void Beschreibung2(TForm1& form)
{
    // The explicit reference return type matters: without it the lambda would return a Control by
    // value, and the setters below would act on a copy.
    auto c = [&form](const char* name) -> ui::Control& { return form.C(QLatin1String(name)); };
    ui::Control& panel = c("taetigkeit_panel2");
    const int w = panel.Width();
    ui::Control& azGruppe = c("taetigkeit_arbeitszeit_panel");
    ui::Control& schichtGruppe = c("taetigkeit_schichtarbeit_panel");
    ui::Control& platzGruppe = c("taetigkeit_einzelarbeitsplatz_panel");
    // The groups get 20 pixels of margin on each side, e.g. 600 in a panel 640 wide. This has to
    // happen before gw is read from one of them.
    for (ui::Control* gruppe : {&azGruppe, &schichtGruppe, &platzGruppe})
        gruppe->setWidth(w - 40);
    // All three groups were just given the same width, so this one value serves for the rows of
    // each group.
    const int gw = azGruppe.Width();

    // Captions first: the rows and the shared edit column depend on them.
    for (const char* name : {"taetigkeit_qualifikation_sonstige_label", "taetigkeit_arbeitszeit_label",
                             "taetigkeit_schichtarbeit_label", "taetigkeit_einzelarbeitsplatz_label"})
        layout::Beschriftung(c(name), w - 40);
    // These controls are placed relative to their group, not to the panel, so the group's width is
    // their limit.
    for (const char* name : {"taetigkeit_arbeitszeit_vollzeit_radio", "taetigkeit_arbeitszeit_teilzeit_radio",
                             "taetigkeit_arbeitszeit_gleitzeit_check", "taetigkeit_arbeitszeit_flexibel_check",
                             "taetigkeit_arbeitszeit_unregelmaessig_check", "taetigkeit_arbeitszeit_samstag_check",
                             "taetigkeit_arbeitszeit_sonntag_check", "taetigkeit_arbeitszeit_bereitschaft_check",
                             "taetigkeit_arbeitszeit_sonstige_label", "taetigkeit_schichtarbeit_ja_radio",
                             "taetigkeit_schichtarbeit_nein_radio", "taetigkeit_schichtarbeit_schichtsystem_label",
                             "taetigkeit_schichtarbeit_sonstige_label",
                             "taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio",
                             "taetigkeit_einzelarbeitsplatz_gemeinschaft_radio"})
        layout::Beschriftung(c(name), gw);

    // Combo first: its left edge, width and lower edge decide where the label and memo below it
    // go.
    ui::Control& qualiCombo = c("taetigkeit_qualifikation_combo");
    layout::StapelPaar(c("taetigkeit_qualifikation_label"), qualiCombo, 20);
    ui::Control& sonstLabel = c("taetigkeit_qualifikation_sonstige_label");
    ui::Control& sonstMemo = c("taetigkeit_qualifikation_sonstige_memo");
    sonstLabel.setLeft(20);
    sonstLabel.setTop(Unterkante(qualiCombo) + 5);
    const int memoLinks = layout::Eingabespalte(RechterRand(sonstLabel), qualiCombo.Left(), qualiCombo.Width());
    sonstMemo.setLeft(memoLinks);
    // Keeps the memo's right edge flush with the combo's, however far the caption pushes its left
    // edge. With a combo from 200 to 600 and memoLinks at 250, the memo becomes 350 wide.
    sonstMemo.setWidth(RechterRand(qualiCombo) - memoLinks);
    // A caption that ends before the memo's column shares its row; otherwise the memo starts
    // directly under the caption.
    sonstMemo.setTop(layout::PasstVor(sonstLabel, memoLinks) ? sonstLabel.Top() : Unterkante(sonstLabel));

    // After the loop below, top is the position for the working-time heading, since each
    // StapelPaar call returns where the next block starts.
    int top = Unterkante(sonstMemo) + 20;
    for (const char* feld : {"kenntnisse", "arbeitsaufgaben", "arbeitsplatz", "arbeitsmittel"}) {
        const QString stamm = QStringLiteral("taetigkeit_") + QLatin1String(feld);
        top = layout::StapelPaar(form.C(stamm + QStringLiteral("_label")), form.C(stamm + QStringLiteral("_memo")),
                                 top);
    }

    // One edit column for both groups, 5 pixels right of the widest caption
    // of their left column, so no caption runs under an edit.
    ui::Control& vollRadio = c("taetigkeit_arbeitszeit_vollzeit_radio");
    ui::Control& teilRadio = c("taetigkeit_arbeitszeit_teilzeit_radio");
    ui::Control& gleitCheck = c("taetigkeit_arbeitszeit_gleitzeit_check");
    ui::Control& azSonstLabel = c("taetigkeit_arbeitszeit_sonstige_label");
    ui::Control& ja = c("taetigkeit_schichtarbeit_ja_radio");
    ui::Control& nein = c("taetigkeit_schichtarbeit_nein_radio");
    ui::Control& systemLabel = c("taetigkeit_schichtarbeit_schichtsystem_label");
    ui::Control& schichtSonstLabel = c("taetigkeit_schichtarbeit_sonstige_label");
    // All left edges are set before any right edge is measured; a leftover position from an
    // earlier layout would otherwise shift the shared edit column.
    ja.setLeft(0);
    nein.setLeft(ja.Left());
    int rechts = 0;
    // Only captions with an input beside them are measured. The shift-work radios and the plain
    // check boxes have none and may run past the column. Right edges of 80, 75, 130, 90, 110 and
    // 95 give rechts = 130.
    for (ui::Control* links : {&vollRadio, &teilRadio, &gleitCheck, &azSonstLabel, &systemLabel, &schichtSonstLabel}) {
        links->setLeft(nein.Left());
        rechts = std::max(rechts, RechterRand(*links));
    }
    const int spalte = layout::Eingabespalte(rechts, 0, gw);

    // Working time.
    ui::Control& azLabel = c("taetigkeit_arbeitszeit_label");
    // Heading positions count from the panel, while the rows inside the group count from the
    // group's own top, which is why the first row below starts at 0.
    azLabel.setLeft(20);
    azLabel.setTop(top);
    azGruppe.setLeft(azLabel.Left());
    azGruppe.setTop(Unterkante(azLabel));
    ui::Control& vollEdit = c("taetigkeit_arbeitszeit_vollzeit_edit");
    ui::Control& teilEdit = c("taetigkeit_arbeitszeit_teilzeit_edit");
    ui::Control& gleitEdit = c("taetigkeit_arbeitszeit_gleitzeit_edit");
    ui::Control& azSonstEdit = c("taetigkeit_arbeitszeit_sonstige_edit");
    // ZeileNeben's result is used as the lower edge of the finished row; adding 5 gives the top of
    // the next one.
    int zeile = layout::ZeileNeben(vollRadio, vollEdit, 0, 0, spalte, gw) + 5;
    zeile = layout::ZeileNeben(teilRadio, teilEdit, zeile, 0, spalte, gw) + 5;
    // The returned edge is dropped on purpose: the next row starts from the check box or from the
    // edit, depending on which case applies.
    layout::ZeileNeben(gleitCheck, gleitEdit, zeile, 0, spalte, gw);
    // The check boxes follow the flexitime box without gaps (below its edit
    // when that stands under it).
    zeile = layout::PasstVor(gleitCheck, spalte) ? Unterkante(gleitCheck) : Unterkante(gleitEdit);
    for (const char* name : {"taetigkeit_arbeitszeit_flexibel_check", "taetigkeit_arbeitszeit_unregelmaessig_check",
                             "taetigkeit_arbeitszeit_samstag_check", "taetigkeit_arbeitszeit_sonntag_check",
                             "taetigkeit_arbeitszeit_bereitschaft_check"}) {
        ui::Control& check = c(name);
        check.setLeft(0);
        check.setTop(zeile);
        zeile = Unterkante(check);
    }
    // The last row's lower edge, counted from the group's top, is also the group's height. It must
    // be set before the shift-work heading is placed, because that reads the lower edge of this
    // group.
    azGruppe.setHeight(layout::ZeileNeben(azSonstLabel, azSonstEdit, zeile + 5, 0, spalte, gw));

    // Shift work.
    ui::Control& schichtLabel = c("taetigkeit_schichtarbeit_label");
    schichtLabel.setLeft(20);
    schichtLabel.setTop(Unterkante(azGruppe) + 20);
    schichtGruppe.setLeft(schichtLabel.Left());
    schichtGruppe.setTop(Unterkante(schichtLabel));
    // The two radios are stacked without a gap and have no edit beside them; the rows that use the
    // shared column start 5 pixels below the second one.
    ja.setTop(0);
    nein.setTop(Unterkante(ja));
    zeile = layout::ZeileNeben(systemLabel, c("taetigkeit_schichtarbeit_schichtsystem_combo"), Unterkante(nein) + 5,
                               nein.Left(), spalte, gw);
    schichtGruppe.setHeight(layout::ZeileNeben(schichtSonstLabel, c("taetigkeit_schichtarbeit_sonstige_edit"),
                                               zeile + 5, systemLabel.Left(), spalte, gw));

    // Single or shared workplace: the person count beside the shared one,
    // centred on it, or below it when its caption leaves no room.
    ui::Control& platzLabel = c("taetigkeit_einzelarbeitsplatz_label");
    platzLabel.setLeft(20);
    platzLabel.setTop(Unterkante(schichtGruppe) + 20);
    platzGruppe.setLeft(platzLabel.Left());
    platzGruppe.setTop(Unterkante(platzLabel));
    ui::Control& einzel = c("taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio");
    ui::Control& gemeinschaft = c("taetigkeit_einzelarbeitsplatz_gemeinschaft_radio");
    ui::Control& personen = c("taetigkeit_einzelarbeitsplatz_anzahl_edit");
    einzel.setLeft(0);
    einzel.setTop(0);
    gemeinschaft.setLeft(einzel.Left());
    gemeinschaft.setTop(Unterkante(einzel));
    // This group does not use the shared column: the edit's left edge depends on the one caption
    // beside it, and its width fills the rest of the group.
    personen.setLeft(layout::Eingabespalte(RechterRand(gemeinschaft), 0, gw));
    personen.setWidth(gw - personen.Left());
    if (layout::PasstVor(gemeinschaft, personen.Left()))
        layout::Zeilenmitte(personen, gemeinschaft.Top(), gemeinschaft);
    else
        personen.setTop(Unterkante(gemeinschaft));
    // Taken from the edit in both cases, so it has to follow the choice above.
    platzGruppe.setHeight(Unterkante(personen));

    top = Unterkante(platzGruppe) + 20;
    // Unlike in the other lists, these names include the kind of input. Cutting at the last
    // underscore yields the label: taetigkeit_weiteres_memo becomes taetigkeit_weiteres_label. The
    // first underscore belongs to the stem and must stay.
    for (const char* feld : {"weiteres_memo", "datum_edit", "bearbeiter_edit"}) {
        const QString eingabe = QStringLiteral("taetigkeit_") + QLatin1String(feld);
        const QString label = eingabe.left(eingabe.lastIndexOf(QLatin1Char('_'))) + QStringLiteral("_label");
        top = layout::StapelPaar(form.C(label), form.C(eingabe), top);
    }
    panel.setHeight(Unterkante(c("taetigkeit_bearbeiter_edit")) + 20);
    layout::Unterleiste(form, panel);
}

}  // namespace

// Placement runs from top to bottom, and most tops are read from the control above, so moving a
// block up would make it use positions from the previous layout. Only the forward button is shown,
// as no step comes before this one.
void TForm1::SeiteDatei()
{
    Anzeigen(*this, {"verzeichnis_panel", "steuer_panel"}, true);
    Anzeigen(*this, {"home_panel", "profil_panel", "int_panel", "fragen_panel", "weiterefragen_panel", "frage_label",
                     "details_panel", "taetigkeit_panel", "taetigkeit_panel2", "antwort_panel"},
             false);
    leiste(*this, true, true, false);
    // Labels 0 and 1 are left out because they receive this page's heading and text just below.
    HinweiseLeeren(*this, 2, 10);

    ui::Label& kopf = L(QStringLiteral("hinweis_definition0"));
    // The heading's left edge serves as the margin on both sides: a panel 260 wide with the
    // heading at 10 leaves 240 for the text.
    const int hinweisbreite = C(QStringLiteral("hinweise_panel")).Width() - 2 * kopf.Left();
    kopf.LabelUmbrechen(hinweisbreite, QStringLiteral("Hinweise"));
    L(QStringLiteral("hinweis_definition1")).LabelUmbrechen(hinweisbreite, kDateiHinweis);

    ui::Control& panel = C(QStringLiteral("verzeichnis_panel"));
    layout::Inhaltsspalte(*this, panel);
    // Read after Inhaltsspalte has handled the panel, since everything below is placed by this
    // width.
    const int w = panel.Width();

    ui::Control& dateiLabel = C(QStringLiteral("verzeichnis_datei_label"));
    ui::Control& dateiEdit = C(QStringLiteral("verzeichnis_datei_edit"));
    ui::Control& neu = C(QStringLiteral("verzeichnis_datei_auswahl"));
    ui::Control& oeffnen = C(QStringLiteral("verzeichnis_datei_auswahl1"));
    dateiLabel.setLeft(20);
    dateiLabel.setTop(20);
    dateiEdit.setLeft(20);
    dateiEdit.setTop(Unterkante(dateiLabel));
    neu.setLeft(w - 20 - neu.Width());
    neu.setTop(Unterkante(dateiEdit) + 10);
    oeffnen.setLeft(dateiEdit.Left());
    oeffnen.setTop(neu.Top());
    dateiEdit.setWidth(w - 2 * dateiEdit.Left());

    ui::Control& listeLabel = C(QStringLiteral("verzeichnis_auswahl_label"));
    ui::Control& liste = C(QStringLiteral("verzeichnis_auswahl_listbox"));
    listeLabel.setLeft(20);
    listeLabel.setTop(Unterkante(oeffnen) + 20);
    liste.setLeft(20);
    liste.setTop(Unterkante(listeLabel));
    liste.setWidth(w - 40);

    ui::Control& hinzufuegen = C(QStringLiteral("verzeichnis_auswahl_neu"));
    ui::Control& umbenennen = C(QStringLiteral("verzeichnis_auswahl_bearbeiten"));
    ui::Control& loeschen = C(QStringLiteral("verzeichnis_auswahl_loeschen"));
    const int n = hinzufuegen.Width();
    const int knopfTop = Unterkante(liste) + 10;
    hinzufuegen.setLeft(20);
    // Spreads the three buttons evenly, assuming all are as wide as the first. With w = 640 and n
    // = 100 the step is 250, so they start at 20, 270 and 520, and the last ends at 620, leaving
    // the same margin of 20.
    umbenennen.setLeft((w - 40 - n) / 2 + 20);
    loeschen.setLeft(2 * ((w - 40 - n) / 2) + 20);
    for (ui::Control* knopf : {&hinzufuegen, &umbenennen, &loeschen})
        knopf->setTop(knopfTop);

    panel.setHeight(Unterkante(hinzufuegen) + 20);
    layout::Unterleiste(*this, panel);
}

// Which description page is open is not decided here: ablauf1Click and frage_vorClick set the
// visibility of the two panels, and this layout reads it. That is why neither panel is in the list
// of hidden ones.
void TForm1::SeiteBeschreibung()
{
    Anzeigen(*this, {"home_panel", "profil_panel", "int_panel", "fragen_panel", "weiterefragen_panel", "frage_label",
                     "verzeichnis_panel", "details_panel", "antwort_panel"},
             false);
    leiste(*this, true, true, true);
    HinweiseLeeren(*this, 3, 10);

    ui::Control& seite1 = C(QStringLiteral("taetigkeit_panel"));
    ui::Control& seite2 = C(QStringLiteral("taetigkeit_panel2"));
    // Page 1 wins if both flags are set, so a single page is laid out.
    if (seite1.Visible())
        seite2.setVisible(false);
    ui::Control* seite = seite1.Visible() ? &seite1 : seite2.Visible() ? &seite2 : nullptr;
    // With neither page open there is nothing to place; the other panels are already hidden and
    // the bar is set.
    if (!seite)
        return;

    // Works on a copy, so the step label keeps its own line breaks while the heading gets spaces
    // in their place, as in ablauf1Click.
    QString ueberschrift = C(QStringLiteral("ablauf2")).Caption();
    ueberschrift.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    ueberschrift += seite == &seite1 ? QStringLiteral(" (Seite 1 von 2)") : QStringLiteral(" (Seite 2 von 2)");
    L(QStringLiteral("bereich")).LabelUmbrechen(Inhaltsbreite(), ueberschrift);
    layout::Inhaltsspalte(*this, *seite);

    if (seite == &seite1)
        Beschreibung1(*this);
    else
        Beschreibung2(*this);
}

void TForm1::SeiteMerkmale()
{
    C(QStringLiteral("weiterefragen_panel")).setVisible(true);
    Anzeigen(*this, {"home_panel", "profil_panel", "fragen_panel", "frage_label", "details_panel", "taetigkeit_panel",
                     "taetigkeit_panel2", "verzeichnis_panel", "int_panel", "antwort_panel"},
             false);
    leiste(*this, false, true, true);
    // Label 1 is skipped: ablauf1Click puts the explanation of the user-defined features there
    // when step 7 opens, and clearing it would lose that text.
    HinweiseLeeren(*this, 0, 0);
    HinweiseLeeren(*this, 2, 10);

    ui::Control& panel = C(QStringLiteral("weiterefragen_panel"));
    layout::Inhaltsspalte(*this, panel);
    const int w = panel.Width();

    ui::Control& neu = C(QStringLiteral("weiterefragen_neu"));
    ui::Control& bearbeiten = C(QStringLiteral("weiterefragen_bearbeiten"));
    ui::Control& loeschen = C(QStringLiteral("weiterefragen_loeschen"));
    for (ui::Control* knopf : {&neu, &bearbeiten, &loeschen})
        knopf->setTop(20);
    neu.setLeft(20);
    loeschen.setLeft(w - loeschen.Width() - 20);
    // Centres the middle button if it is as wide as the delete button: with w = 640 and a width of
    // 100 it starts at 500 / 2 + 20 = 270, so its middle lies at 320.
    bearbeiten.setLeft((w - loeschen.Width() - 40) / 2 + 20);

    ui::Control& liste = C(QStringLiteral("weiterefragen_listbox"));
    liste.setLeft(neu.Left());
    liste.setTop(Unterkante(neu) + 20);
    liste.setWidth(w - 40);
    ui::Control& weiter = C(QStringLiteral("weiterefragen_weiter"));
    weiter.setLeft(neu.Left());
    weiter.setTop(Unterkante(liste) + 20);
    weiter.setWidth(w - 40);
    panel.setHeight(Unterkante(weiter));

    // The hidden bar marks the end of this page, as on the menu pages, so the
    // scroll range does not depend on the page shown before.
    ui::Control& leisteP = C(QStringLiteral("steuer_panel"));
    leisteP.setLeft(panel.Left());
    leisteP.setWidth(panel.Width());
    // Aligns the lower edges of bar and panel instead of putting the bar underneath. With the
    // panel ending at 500 and a bar 40 high, the bar's top is 460 and it adds no height.
    leisteP.setTop(Unterkante(panel) - leisteP.Height());
}

void TForm1::SeiteProfil()
{
    Anzeigen(*this, {"profil_panel", "steuer_panel"}, true);
    Anzeigen(*this, {"home_panel", "fragen_panel", "weiterefragen_panel", "frage_label", "details_panel",
                     "taetigkeit_panel", "taetigkeit_panel2", "verzeichnis_panel", "int_panel", "antwort_panel"},
             false);
    leiste(*this, true, false, false);
    HinweiseLeeren(*this, 0, 10);

    ui::Control& panel = C(QStringLiteral("profil_panel"));
    layout::Inhaltsspalte(*this, panel);
    const int w = panel.Width();

    // Only the first heading gets a fixed position; the loop derives all later positions from it.
    ui::Control* kopf = &C(QStringLiteral("profil_kurzversion"));
    kopf->setLeft(20);
    kopf->setTop(20);
    // One row per block: heading, text, action control. The middle name is fetched through L() and
    // so must be a label, because its text is wrapped.
    const char* gruppen[][3] = {
        {"profil_kurzversion", "profil_kurzversion_text", "profil_kurzversion_button"},
        {"profil_detailversion", "profil_detailversion_text", "profil_detailversion_button"},
        {"profil_datenexport", "profil_datenexport_text", "profil_datenexport_button"},
        {"profil_massnahmen", "profil_massnahmen_text", "profil_massnahmen_link"},
    };
    ui::Control* aktion = nullptr;
    for (const auto& gruppe : gruppen) {
        ui::Control& ueberschrift = C(QLatin1String(gruppe[0]));
        // Null in the first pass, where the heading is already placed. Later headings go 30 pixels
        // below the previous block's button.
        if (aktion) {
            ueberschrift.setLeft(aktion->Left());
            ueberschrift.setTop(Unterkante(*aktion) + 30);
        }
        ui::Label& text = L(QLatin1String(gruppe[1]));
        text.setLeft(ueberschrift.Left());
        text.setTop(Unterkante(ueberschrift) + 10);
        // Left edge before wrapping, because the width is computed from it; wrapping before the
        // action control is placed, because the number of lines determines the text's lower edge.
        text.LabelUmbrechen(w - 2 * text.Left());
        aktion = &C(QLatin1String(gruppe[2]));
        aktion->setLeft(ueberschrift.Left());
        aktion->setTop(Unterkante(text) + 10);
    }
    // The table is not empty, so aktion points to the last block's link here, and the panel ends
    // 20 pixels below it.
    panel.setHeight(Unterkante(*aktion) + 20);
    layout::Unterleiste(*this, panel);
}
