#include "pages/layoutregeln.h"

#include "app/tform1.h"

namespace layout {

void Inhaltsspalte(const TForm1& form, ui::Control& seite)
{
    const ui::Control& bereich = form.C(QStringLiteral("bereich"));
    seite.setTop(Unterkante(bereich) + 20);
    seite.setLeft(bereich.Left());
    seite.setWidth(form.Inhaltsbreite());
}

int StapelPaar(ui::Control& label, ui::Control& eingabe, int top)
{
    label.setLeft(20);
    label.setTop(top);
    eingabe.setLeft(label.Left());
    eingabe.setTop(Unterkante(label));
    const int panelbreite = label.Parent() ? label.Parent()->Width() : eingabe.Width() + 40;
    eingabe.setWidth(panelbreite - 40);
    return Unterkante(eingabe) + 20;
}

void Zeilenmitte(ui::Control& c, int zeilenTop, const ui::Control& partner)
{
    c.setTop(zeilenTop + (partner.Height() - c.Height()) / 2);
}

void Unterleiste(const TForm1& form, const ui::Control& seite)
{
    ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    leiste.setTop(Unterkante(seite) + 20);
    leiste.setLeft(seite.Left());
    leiste.setWidth(seite.Width());
}

}  // namespace layout
