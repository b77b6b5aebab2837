// FormResize: the view state in the controls becomes the visible page. Every
// run recomputes the whole layout from the controls as they are and the
// window's client width; nothing is kept between runs.

#include "app/tform1.h"
#include "pages/layoutregeln.h"

#include <algorithm>

using layout::Nummeriert;
using layout::RechterRand;
using layout::Unterkante;

namespace {

bool sichtbar(const TForm1& form, const char* name)
{
    return form.C(QLatin1String(name)).Visible();
}

// Header, top menu, step column and page heading.
void Rahmen(TForm1& form)
{
    const int w = form.Layoutbreite();

    ui::Control& mehr = form.C(QStringLiteral("hinweis_definition10"));
    mehr.setFontStyle(true, false, mehr.Caption() == QStringLiteral("[mehr]"));

    layout::Anzeigen(form, {"home_link5", "home_link6", "rot_panel", "logo_panel", "navi_strich_oben",
                            "navi_strich_mitte", "navi_strich_unten"},
                     false);

    ui::Control& ecke = form.C(QStringLiteral("ecke_oben_rechts"));
    ecke.setTop(0);
    ecke.setLeft(w - ecke.Width() - 1);
    ui::Control& kopfRechts = form.C(QStringLiteral("kopfleiste_rechts"));
    kopfRechts.setLeft(ecke.Left());
    ui::Control& kopfLinks = form.C(QStringLiteral("kopfleiste_links"));
    kopfLinks.setWidth(kopfRechts.Left() - kopfLinks.Left() - 10);

    ui::Control& hinweise = form.C(QStringLiteral("hinweise_panel"));
    hinweise.setLeft(w - hinweise.Width() - 1);
    hinweise.setTop(Unterkante(kopfRechts) + 10);

    // menu_label1, abstand_menu1, menu_label2, ... menu_label6, 10 pixels apart.
    ui::Control* vorher = &form.C(QStringLiteral("menu_label1"));
    vorher->setLeft(48);
    for (int n = 1; n <= 5; ++n) {
        ui::Control& abstand = form.C(Nummeriert("abstand_menu", n));
        abstand.setLeft(RechterRand(*vorher) + 10);
        ui::Control& label = form.C(Nummeriert("menu_label", n + 1));
        label.setLeft(RechterRand(abstand) + 10);
        vorher = &label;
    }
    const int abstandTop = form.C(QStringLiteral("menu_label1")).Top();
    for (int n = 1; n <= 5; ++n)
        form.C(Nummeriert("abstand_menu", n)).setTop(abstandTop);

    ui::Control& ablauf = form.C(QStringLiteral("ablauf"));
    ablauf.setLeft(20);
    ablauf.setTop(Unterkante(form.C(QStringLiteral("menu_label1"))) + 40);

    ui::Label& bereich = form.L(QStringLiteral("bereich"));
    bereich.setTop(ablauf.Top());
    bereich.setLeft(RechterRand(ablauf) + 30);
    bereich.LabelUmbrechen(form.Inhaltsbreite());
}

// The page block of the current step; none while a menu page is open.
void Seite(TForm1& form)
{
    if (sichtbar(form, "ablauf_pfeil1"))
        form.SeiteDatei();
    else if (sichtbar(form, "ablauf_pfeil2"))
        form.SeiteBeschreibung();
    else if (sichtbar(form, "ablauf_pfeil3") || sichtbar(form, "ablauf_pfeil4") || sichtbar(form, "ablauf_pfeil5")
             || sichtbar(form, "ablauf_pfeil6"))
        form.SeiteFrage();
    else if (sichtbar(form, "ablauf_pfeil7"))
        form.SeiteMerkmale();
    else if (sichtbar(form, "ablauf_pfeil9"))
        form.SeiteProfil();
}

// The hint column: definition, delimitation note, more marker, remarks, the
// lexicon links. A blank slot gives its place to the label after it.
void Hinweisspalte(TForm1& form)
{
    ui::Control& panel = form.C(QStringLiteral("hinweise_panel"));
    auto h = [&form](int n) -> ui::Control& { return form.C(Nummeriert("hinweis_definition", n)); };

    // Each label directly, not copied from its neighbour: the non-wrapping
    // hinweis_definition3 keeps the width of its caption.
    for (int n = 0; n <= 10; ++n) {
        h(n).setLeft(10);
        h(n).setWidth(panel.Width() - 20);
    }

    const QString leer = QStringLiteral(" ");
    h(0).setTop(form.C(QStringLiteral("ablauf")).Top() + form.C(QStringLiteral("ablauf1")).Top() - panel.Top());
    h(1).setTop(Unterkante(h(0)));
    h(9).setTop(Unterkante(h(1)));
    h(10).setTop(h(9).Caption() == leer ? h(9).Top() : Unterkante(h(9)));
    h(7).setTop(Unterkante(h(10)) + 10);
    h(8).setTop(Unterkante(h(7)));
    h(2).setTop(h(8).Caption() == leer ? h(7).Top() : Unterkante(h(8)) + 10);
    h(3).setTop(Unterkante(h(2)) + 10);
    h(4).setTop(Unterkante(h(3)) + 10);
    h(6).setTop(Unterkante(h(4)) + 10);
    h(5).setTop(Unterkante(h(6)) + 10);

    // No rating-hint marker: "Literatur" takes its slot and the marker is
    // emptied. The empty label still takes clicks, so it goes below
    // "Literatur" instead of over its lower half.
    ui::Control& marker = h(6);
    if (marker.Caption().toUtf8().size() < 3) {
        h(5).setTop(marker.Top());
        marker.setCaption(QString());
        marker.setTop(Unterkante(h(5)) + 10);
    }

    panel.setHeight(Unterkante(h(5)) + 20);
}

void Ende(TForm1& form)
{
    ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    if (leiste.Visible())
        layout::Leistenknoepfe(form);

    form.Form().setScrollPosition(0);

    ui::Control& hinweise = form.C(QStringLiteral("hinweise_panel"));
    const int bereich = std::max({Unterkante(form.C(QStringLiteral("ablauf"))), Unterkante(hinweise),
                                  Unterkante(leiste)}) + 20;
    form.Form().setScrollRange(bereich);
    hinweise.setHeight(bereich - hinweise.Top());
}

}  // namespace

void TForm1::FormResize()
{
    Rahmen(*this);
    Seite(*this);
    Hinweisspalte(*this);
    if (C(QStringLiteral("menu_label1")).Tag() == 1)
        SeiteAllgemeines();
    if (C(QStringLiteral("menu_label2")).Tag() == 1)
        SeiteVorgehen();
    if (C(QStringLiteral("menu_label4")).Tag() == 1)
        SeiteImpressum();
    Ende(*this);
    // Whatever emptied a link of the hint column (a page block or a view
    // change), an empty link takes no clicks.
    HinweisVerweiseAbgleichen();
}

int TForm1::Layoutbreite() const
{
    return std::min(Form().ClientWidth(), 1200);
}

int TForm1::Inhaltsbreite() const
{
    const ui::Control& ablauf = C(QStringLiteral("ablauf"));
    return C(QStringLiteral("hinweise_panel")).Left() - ablauf.Left() - ablauf.Width() - 60;
}
