/*
 * Places controls by integer pixel arithmetic and writes the results straight into them, keeping
 * nothing between calls. Every position is derived from controls that already have theirs, so
 * callers work from top to bottom: heading, page panel, rows, then the bottom bar. StapelPaar and
 * ZeileNeben return a vertical position from which the caller can continue. Leistenknoepfe reads
 * the bar's width, so it must run after that width is set.
 */
#include "pages/layoutregeln.h"

#include "app/tform1.h"
#include "ui/steuerelemente.h"

#include <algorithm>

namespace layout {

void Anzeigen(const TForm1& form, std::initializer_list<const char*> namen, bool sichtbar)
{
    for (const char* name : namen)
        form.C(QLatin1String(name)).setVisible(sichtbar);
}

void HinweiseLeeren(const TForm1& form, int von, int bis)
{
    for (int n = von; n <= bis; ++n)
        form.C(Nummeriert("hinweis_definition", n)).setCaption(QString());
}

void Inhaltsspalte(const TForm1& form, ui::Control& seite)
{
    const ui::Control& bereich = form.C(QStringLiteral("bereich"));
    seite.setTop(Unterkante(bereich) + 20);
    seite.setLeft(bereich.Left());
    seite.setWidth(form.Inhaltsbreite());
}

int StapelPaar(ui::Control& label, ui::Control& eingabe, int top)
{
    // Without a parent the 40 added here cancels the 40 subtracted below, so the input keeps its
    // width.
    const int panelbreite = label.Parent() ? label.Parent()->Width() : eingabe.Width() + 40;
    // Wrapping can change the label's height, so it precedes the Unterkante call that places the
    // input.
    Beschriftung(label, panelbreite - 40);
    label.setLeft(20);
    label.setTop(top);
    eingabe.setLeft(label.Left());
    eingabe.setTop(Unterkante(label));
    eingabe.setWidth(panelbreite - 40);
    return Unterkante(eingabe) + 20;
}

void Zeilenmitte(ui::Control& c, int zeilenTop, const ui::Control& partner)
{
    c.setTop(zeilenTop + (partner.Height() - c.Height()) / 2);
}

void Beschriftung(ui::Control& c, int breite)
{
    // A very narrow panel can give zero or less.
    breite = std::max(breite, 1);
    if (auto* label = dynamic_cast<ui::Label*>(&c); label && label->AutoSize()) {
        label->setWordWrap(false);  // back to one line, as wide as the text
        if (label->Width() > breite)
            label->LabelUmbrechen(breite);
    } else if (dynamic_cast<ui::RadioButton*>(&c) || dynamic_cast<ui::CheckBox*>(&c)) {
        c.setWidth(std::min(c.widget()->sizeHint().width(), breite));
    }
}

int Eingabespalte(int rechts, int links, int breite)
{
    // For 600 the third decides: min(400, 500) = 400. For 240 the 100 pixels do: min(160, 140) =
    // 140.
    const int grenze = links + std::min(breite - breite / 3, breite - 100);
    return std::min(rechts + 5, grenze);
}

bool PasstVor(const ui::Control& beschriftung, int spalte)
{
    return RechterRand(beschriftung) + 5 <= spalte;
}

int ZeileNeben(ui::Control& beschriftung, ui::Control& eingabe, int top, int links, int spalte, int breite)
{
    beschriftung.setLeft(links);
    eingabe.setLeft(spalte);
    eingabe.setWidth(links + breite - spalte);
    if (PasstVor(beschriftung, spalte)) {
        eingabe.setTop(top);
        Zeilenmitte(beschriftung, top, eingabe);
    } else {
        beschriftung.setTop(top);
        eingabe.setTop(Unterkante(beschriftung));
    }
    // A centred caption taller than its input hangs out below it: heights 30 and 20 at top 100
    // give 125, not 120.
    return std::max(Unterkante(eingabe), Unterkante(beschriftung));
}

void Unterleiste(const TForm1& form, const ui::Control& seite)
{
    ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    leiste.setTop(Unterkante(seite) + 20);
    leiste.setLeft(seite.Left());
    leiste.setWidth(seite.Width());
}

void Leistenknoepfe(const TForm1& form)
{
    const ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    ui::Control& vor = form.C(QStringLiteral("frage_vor"));
    ui::Control& zurueck = form.C(QStringLiteral("frage_zurueck"));
    // frage_vor goes first because frage_zurueck is measured from its left edge.
    vor.setLeft(leiste.Width() - vor.Width() - 20);
    vor.setTop(0);
    zurueck.setLeft(vor.Left() - zurueck.Width() - 20);
    zurueck.setTop(0);
}

}  // namespace layout
