// The menu pages "Allgemeines", "Vorgehen" and "Impressum". They share the
// labels of home_panel: each run writes the page's texts, stacks its labels
// from the top, puts the red bar and the logos under the panel, stretches
// the hint column and marks the page end for the scroll range.

#include "app/tform1.h"
#include "pages/layoutregeln.h"
#include "pages/menutexte.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

using layout::Anzeigen;
using layout::Nummeriert;
using layout::RechterRand;
using layout::Unterkante;

namespace {

// Gaps of the stack: before a section head, between a head and its text.
constexpr int VorKopf = 20;
constexpr int VorText = 5;

struct Stapelplatz {
    const char* label;
    int abstand;  // to the bottom of the label before
};

void LinksAnzeigen(TForm1& form, bool sichtbar)
{
    for (int n = 1; n <= 7; ++n)
        form.C(Nummeriert("home_link", n)).setVisible(sichtbar);
}

// Common step 1: home_panel instead of every step page, and no heading.
void PanelsWechseln(TForm1& form)
{
    form.C(QStringLiteral("home_panel")).setVisible(true);
    Anzeigen(form,
             {"profil_panel", "taetigkeit_panel", "taetigkeit_panel2", "weiterefragen_panel", "fragen_panel",
              "fragen_panel2", "verzeichnis_panel", "frage_label", "steuer_panel", "antwort_panel", "bereich",
              "details_panel", "int_panel"},
             false);
}

void TexteSetzen(TForm1& form, const QList<Seitentext>& texte)
{
    for (const Seitentext& t : texte)
        form.C(QLatin1String(t.label)).setCaption(t.text);
}

// Common steps 2 to 5: the panel in the content column, the heading level
// with the first step label, then the page's labels one under the other.
// Word-wrapping labels (heading and section texts) are wrapped again at the
// panel's width; heads and links keep the width of their caption.
void Stapeln(TForm1& form, std::initializer_list<Stapelplatz> plaetze)
{
    const ui::Control& ablauf = form.C(QStringLiteral("ablauf"));
    ui::Control& panel = form.C(QStringLiteral("home_panel"));
    panel.setTop(ablauf.Top());
    panel.setLeft(RechterRand(ablauf) + 30);
    panel.setWidth(form.Inhaltsbreite());

    ui::Label& ueberschrift = form.L(QStringLiteral("home_ueberschrift"));
    ueberschrift.setTop(form.C(QStringLiteral("ablauf1")).Top());
    ueberschrift.setLeft(0);
    ueberschrift.LabelUmbrechen(panel.Width() - 2 * ueberschrift.Left());

    const ui::Control* vorher = &ueberschrift;
    for (const Stapelplatz& platz : plaetze) {
        ui::Label& label = form.L(QLatin1String(platz.label));
        label.setLeft(0);
        label.setTop(Unterkante(*vorher) + platz.abstand);
        if (label.WordWrap())
            label.LabelUmbrechen(panel.Width() - 2 * label.Left());
        vorher = &label;
    }
    panel.setHeight(Unterkante(*vorher) + 20);
}

// The four logos in rows: a logo that does not fit beside the one before it
// starts a new row, G below the row above, so no two logos overlap.
void LogosAnordnen(TForm1& form, int g)
{
    ui::Control& panel = form.C(QStringLiteral("logo_panel"));
    ui::Control& erstes = form.C(QStringLiteral("logo1"));
    erstes.setLeft(0);
    erstes.setTop(0);
    int reihenUnterkante = Unterkante(erstes);
    for (int k = 2; k <= 4; ++k) {
        const ui::Control& vorher = form.C(Nummeriert("logo", k - 1));
        ui::Control& logo = form.C(Nummeriert("logo", k));
        if (RechterRand(vorher) + g + logo.Width() + erstes.Left() <= panel.Width()) {
            logo.setLeft(RechterRand(vorher) + g);
            logo.setTop(vorher.Top());
        } else {
            logo.setLeft(erstes.Left());
            logo.setTop(reihenUnterkante + g);
        }
        reihenUnterkante = std::max(reihenUnterkante, Unterkante(logo));
    }
    panel.setHeight(reihenUnterkante);
}

// The hint column reaches down to its last label with text, and at least to
// the bottom of the visible area. It stops 20 pixels short of it, since the
// scroll range adds 20 to the column's bottom: a page that fits the window
// thus gets no range to scroll, and the end of FormResize stretches the
// column to the range again.
void HinweisspalteStrecken(TForm1& form)
{
    ui::Control& spalte = form.C(QStringLiteral("hinweise_panel"));
    int unten = Unterkante(form.C(QStringLiteral("hinweis_definition1")));
    for (int n = 0; n <= 10; ++n) {
        const ui::Control& hinweis = form.C(Nummeriert("hinweis_definition", n));
        if (hinweis.Visible() && !hinweis.Caption().trimmed().isEmpty())
            unten = std::max(unten, Unterkante(hinweis));
    }
    spalte.setHeight(unten + 10);

    const int sichtUnten = form.Form().ClientHeight() - 20;
    if (sichtUnten > Unterkante(spalte))
        spalte.setHeight(sichtUnten - spalte.Top());
}

// Common steps 6 to 9: bar, logos, hint column, page end.
void Abschluss(TForm1& form, int logoAbstand)
{
    const ui::Control& home = form.C(QStringLiteral("home_panel"));
    ui::Control& bar = form.C(QStringLiteral("rot_panel"));
    bar.setVisible(true);
    bar.setTop(Unterkante(home) + 20);
    bar.setLeft(home.Left());
    bar.setWidth(home.Width());
    bar.setHeight(20);

    ui::Control& logos = form.C(QStringLiteral("logo_panel"));
    logos.setVisible(true);
    logos.setLeft(bar.Left());
    logos.setTop(Unterkante(bar) + 10);
    logos.setWidth(bar.Width());
    LogosAnordnen(form, logoAbstand);

    HinweisspalteStrecken(form);

    // The hidden bottom bar marks the end of the page for the scroll range.
    ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    leiste.setTop(Unterkante(logos) - leiste.Height());
    leiste.setWidth(home.Width());
}

}  // namespace

void TForm1::SeiteAllgemeines()
{
    PanelsWechseln(*this);
    LinksAnzeigen(*this, true);
    Anzeigen(*this, {"home_zusatz1", "home_zusatz1_text", "home_zusatz2", "home_zusatz2_text", "home_ueberschrift_text"},
             true);
    Anzeigen(*this, {"home_zusatz3", "home_zusatz3_text", "home_zusatz4", "home_zusatz4_text"}, false);
    // The form description has no cursor column; the links show the hand here.
    for (int n = 1; n <= 7; ++n)
        C(Nummeriert("home_link", n)).widget()->setCursor(Qt::PointingHandCursor);

    TexteSetzen(*this, TexteAllgemeines());
    Stapeln(*this, {{"home_aufbau", VorKopf},
                    {"home_aufbau_text", VorText},
                    {"home_link1", 15},
                    {"home_link2", 5},
                    {"home_link3", 5},
                    {"home_link4", 5},
                    {"home_link5", 5},
                    {"home_zusatz2", VorKopf},
                    {"home_zusatz2_text", VorText},
                    {"home_link6", 5},
                    {"home_link7", 5}});
    Abschluss(*this, 30);
}

void TForm1::SeiteVorgehen()
{
    PanelsWechseln(*this);
    LinksAnzeigen(*this, false);
    Anzeigen(*this, {"home_ueberschrift_text"}, false);
    Anzeigen(*this,
             {"home_zusatz1", "home_zusatz1_text", "home_zusatz2", "home_zusatz2_text", "home_zusatz3",
              "home_zusatz3_text", "home_zusatz4", "home_zusatz4_text"},
             true);

    TexteSetzen(*this, TexteVorgehen());
    Stapeln(*this, {{"home_aufbau", VorKopf},
                    {"home_aufbau_text", VorText},
                    {"home_zusatz1", VorKopf},
                    {"home_zusatz1_text", VorText},
                    {"home_zusatz2", VorKopf},
                    {"home_zusatz2_text", VorText},
                    {"home_kurzversion", VorKopf},
                    {"home_kurzversion_text", VorText},
                    {"home_detailversion", VorKopf},
                    {"home_detailversion_text", VorText},
                    {"home_zusatz3", VorKopf},
                    {"home_zusatz3_text", VorText},
                    {"home_zusatz4", VorKopf},
                    {"home_zusatz4_text", VorText}});
    Abschluss(*this, 20);
}

void TForm1::SeiteImpressum()
{
    PanelsWechseln(*this);
    LinksAnzeigen(*this, false);
    Anzeigen(*this, {"home_zusatz3", "home_zusatz3_text", "home_zusatz4", "home_zusatz4_text"}, false);
    Anzeigen(*this, {"home_zusatz1", "home_zusatz1_text", "home_zusatz2", "home_zusatz2_text", "home_ueberschrift_text"},
             true);

    TexteSetzen(*this, TexteImpressum());
    // The empty subheading still takes its place in the stack.
    Stapeln(*this, {{"home_ueberschrift_text", VorKopf},
                    {"home_aufbau", VorKopf},
                    {"home_aufbau_text", VorText},
                    {"home_zusatz1", VorKopf},
                    {"home_zusatz1_text", VorText},
                    {"home_zusatz2", VorKopf},
                    {"home_zusatz2_text", VorText},
                    {"home_kurzversion", VorKopf},
                    {"home_kurzversion_text", VorText}});
    Abschluss(*this, 20);
}
