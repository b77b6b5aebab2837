// The question page of the four sections: question bar, detail bar with the
// connector between the selected numbers, question text, answer panel, the
// detail check boxes or the intensity scale, and the back and next buttons.
// It decides nothing about content; the handlers have set the view state.

#include "app/tform1.h"
#include "pages/layoutregeln.h"

using layout::Nummeriert;
using layout::RechterRand;
using layout::Unterkante;

namespace {

constexpr int kDetailChecks = 12;  // detail_check1 .. detail_check12
constexpr int kStufen = 4;          // int1 .. int4, int_label1 .. int_label4

// One bar of numbers and separators ("Fragenleiste"): numbers 1 .. n with the
// separator after each, 10 pixels on either side; a number whose separator
// would not end strictly inside the panel starts a new row under the first
// number. Returns the number with Tag 1 (or nullptr).
ui::Control* Fragenleiste(TForm1& form, ui::Control& panel, const char* nummer, const char* trenner, int n)
{
    auto N = [&](int i) -> ui::Control& { return form.C(Nummeriert(nummer, i)); };
    auto S = [&](int i) -> ui::Control& { return form.C(Nummeriert(trenner, i)); };
    const int zeilenanfang = S(0).Left() + S(0).Width() + 10;
    ui::Control* markiert = nullptr;
    for (int i = 1; i <= n; ++i) {
        ui::Control& zahl = N(i);
        ui::Control& strich = S(i);
        if (zahl.Visible()) {
            strich.setVisible(true);
            const int x = RechterRand(S(i - 1)) + 10;
            if (x + zahl.Width() + 10 + strich.Width() < panel.Width()) {
                zahl.setLeft(x);
                zahl.setTop(S(i - 1).Top());
            } else {
                zahl.setLeft(zeilenanfang);
                zahl.setTop(Unterkante(N(i - 1)) + 10);
            }
            strich.setLeft(RechterRand(zahl) + 10);
            strich.setTop(zahl.Top());
            panel.setHeight(Unterkante(zahl));
        } else {
            // No separator after a number that is not there.
            S(i - 1).setVisible(false);
            strich.setVisible(false);
        }
        if (zahl.Tag() == 1)
            markiert = &zahl;
    }
    return markiert;
}

// Below the selected number of the question bar / above that of the detail bar.
void Strichsetzen(ui::Control& strich, const ui::Control& panel, const ui::Control& zahl, bool unten)
{
    strich.setLeft(panel.Left() + zahl.Left() + zahl.Width() / 2);
    strich.setTop(unten ? panel.Top() + Unterkante(zahl) + 3 : panel.Top() + zahl.Top() - 3);
}

// The elbow from the upper stroke down to the middle, across, and down to the
// lower stroke.
void Verbinder(ui::Control& o, ui::Control& m, ui::Control& u)
{
    m.setTop((o.Top() + u.Top()) / 2);
    if (o.Left() > u.Left()) {
        m.setLeft(u.Left());
        m.setWidth(o.Left() - u.Left() + o.Width());
    } else {
        m.setLeft(o.Left());
        m.setWidth(u.Left() - o.Left() + u.Width());
    }
    o.setHeight(m.Top() - o.Top());
    u.setHeight(u.Top() - m.Top());
    u.setTop(m.Top());
}

void FrageAufDerBreite(TForm1& form, const ui::Control& leiste)
{
    ui::Label& frage = form.L(QStringLiteral("frage_label"));
    frage.setLeft(leiste.Left());
    frage.setTop(Unterkante(leiste) + 20);
    frage.LabelUmbrechen(leiste.Width());
}

void Antwortfeld(TForm1& form)
{
    ui::Control& panel = form.C(QStringLiteral("antwort_panel"));
    panel.setLeft(form.C(QStringLiteral("fragen_panel")).Left());
    panel.setTop(Unterkante(form.C(QStringLiteral("frage_label"))) + 20);
    panel.setWidth(form.C(QStringLiteral("fragen_panel")).Width());
    const int w = panel.Width();

    ui::Control& ja = form.C(QStringLiteral("RadioButton1"));
    ja.setLeft(20);
    ja.setTop(20);
    ui::Control& nein = form.C(QStringLiteral("RadioButton2"));
    nein.setLeft((w - 40) / 3 + 20);
    nein.setTop(20);
    ui::Control& moeglich = form.C(QStringLiteral("RadioButton3"));
    moeglich.setLeft((2 * (w - 40)) / 3 + 20);
    moeglich.setTop(20);

    ui::Control& bemerkungen = form.C(QStringLiteral("antwort_bemerkungen"));
    bemerkungen.setLeft(20);
    bemerkungen.setTop(Unterkante(ja) + 20);
    ui::Control& memo = form.C(QStringLiteral("antwort_bemerkungen_memo"));
    memo.setLeft(20);
    memo.setTop(Unterkante(bemerkungen) + 10);
    memo.setWidth(w - 40);
    memo.setHeight(panel.Height() - memo.Top() - 20);
}

void Knopfleiste(TForm1& form)
{
    const ui::Control& antwort = form.C(QStringLiteral("antwort_panel"));
    ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    leiste.setLeft(antwort.Left());
    leiste.setTop(Unterkante(antwort) + 20);
    leiste.setWidth(antwort.Width());
    layout::Leistenknoepfe(form);
    leiste.setHeight(Unterkante(form.C(QStringLiteral("frage_vor"))));
}

// The check boxes or the scale: 20 below the bottom bar, as wide as the
// answer panel.
void UnterDerLeiste(TForm1& form, ui::Control& panel)
{
    const ui::Control& leiste = form.C(QStringLiteral("steuer_panel"));
    panel.setLeft(leiste.Left());
    panel.setTop(Unterkante(leiste) + 20);
    panel.setWidth(form.C(QStringLiteral("antwort_panel")).Width());
}

// The check boxes follow one another without gaps; the panel ends 30 below
// the Top of the last visible one.
void Detailauswahl(TForm1& form)
{
    ui::Control& panel = form.C(QStringLiteral("details_panel"));
    UnterDerLeiste(form, panel);

    ui::Control& anweisung = form.C(QStringLiteral("details_label"));
    anweisung.setTop(10);
    anweisung.setLeft(form.C(QStringLiteral("RadioButton1")).Left());

    // The first box is given its column and hint even while hidden.
    ui::Control& erste = form.C(QStringLiteral("detail_check1"));
    erste.setLeft(anweisung.Left());
    erste.setHint(erste.Caption());
    for (int i = 1; i <= kDetailChecks; ++i) {
        ui::Control& box = form.C(Nummeriert("detail_check", i));
        if (!box.Visible())
            continue;
        box.setLeft(anweisung.Left());
        box.setTop(i == 1 ? Unterkante(anweisung) + 5 : Unterkante(form.C(Nummeriert("detail_check", i - 1))));
        box.setHint(box.Caption());
        panel.setHeight(box.Top() + 30);  // from the first box on, so that a single box has its room too
    }
}

// Level texts one under the other, each choice centred on its text as
// wrapped at the current width.
void Intensitaet(TForm1& form)
{
    ui::Control& panel = form.C(QStringLiteral("int_panel"));
    UnterDerLeiste(form, panel);
    ui::Control& anweisung = form.C(QStringLiteral("int_anweisung"));
    const int links = form.C(QStringLiteral("RadioButton1")).Left();
    anweisung.setLeft(links);

    const int textbreite = panel.Width() - form.C(QStringLiteral("int_label1")).Left() - 20;
    for (int i = 1; i <= kStufen; ++i) {
        ui::Label& text = form.L(Nummeriert("int_label", i));
        if (!text.Visible())
            continue;
        text.setTop(i == 1 ? Unterkante(anweisung) + 20 : Unterkante(form.C(Nummeriert("int_label", i - 1))) + 20);
        text.LabelUmbrechen(textbreite);
        ui::Control& wahl = form.C(Nummeriert("int", i));
        layout::Zeilenmitte(wahl, text.Top(), text);
        wahl.setLeft(links);
        panel.setHeight(Unterkante(text) + 20);
    }
}

// Horizontal lines in the middle of the gaps between visible level texts, and
// the vertical line down to 10 below the last of them.
void Skalenlinien(TForm1& form)
{
    ui::Control& laengs = form.C(QStringLiteral("int_linie_laengs1"));
    const int breite = form.C(QStringLiteral("int_panel")).Width() - 20;
    for (int k = 1; k < kStufen; ++k) {
        ui::Control& quer = form.C(Nummeriert("int_linie_quer", k));
        const ui::Control& oben = form.C(Nummeriert("int_label", k));
        const ui::Control& unten = form.C(Nummeriert("int_label", k + 1));
        if (!unten.Visible()) {
            quer.setVisible(false);
            continue;
        }
        quer.setVisible(true);
        quer.setTop(Unterkante(oben) + (unten.Top() - Unterkante(oben)) / 2);
        quer.setLeft(10);
        quer.setWidth(breite);
        laengs.setHeight(Unterkante(unten) + 10 - laengs.Top());
    }
}

}  // namespace

void TForm1::SeiteFrage()
{
    layout::Anzeigen(*this, {"frage_vor", "frage_zurueck", "fragen_panel", "frage_label", "steuer_panel",
                             "antwort_panel"},
                     true);
    layout::Anzeigen(*this, {"home_panel", "profil_panel", "taetigkeit_panel", "taetigkeit_panel2",
                             "weiterefragen_panel", "verzeichnis_panel"},
                     false);

    // Question bar; its first number stands where the detail bar's does, after
    // the wider title "Detailfragen:".
    ui::Control& fragen = C(QStringLiteral("fragen_panel"));
    const ui::Control& bereich = C(QStringLiteral("bereich"));
    layout::Inhaltsspalte(*this, fragen);
    C(QStringLiteral("frage")).setLeft(0);
    C(QStringLiteral("frage")).setTop(0);
    ui::Control& frage0 = C(QStringLiteral("frage0"));
    ui::Control& trenner0 = C(QStringLiteral("trenner0"));
    const int titelbreite = C(QStringLiteral("frage_2")).Width();
    frage0.setLeft(titelbreite - frage0.Width());
    frage0.setTop(0);
    trenner0.setLeft(frage0.Left() + 10);
    trenner0.setTop(0);

    ui::Control& oben = C(QStringLiteral("navi_strich_oben"));
    ui::Control& mitte = C(QStringLiteral("navi_strich_mitte"));
    ui::Control& unten = C(QStringLiteral("navi_strich_unten"));
    const ui::Control* frageMarkiert = Fragenleiste(*this, fragen, "frage", "trenner", 12);
    if (frageMarkiert)
        Strichsetzen(oben, fragen, *frageMarkiert, true);

    FrageAufDerBreite(*this, fragen);

    ui::Control& detailleiste = C(QStringLiteral("fragen_panel2"));
    if (detailleiste.Visible()) {
        detailleiste.setTop(Unterkante(fragen) + 20);
        detailleiste.setLeft(bereich.Left());
        detailleiste.setWidth(Inhaltsbreite());
        C(QStringLiteral("frage_2")).setLeft(0);
        C(QStringLiteral("frage_2")).setTop(0);
        ui::Control& frage20 = C(QStringLiteral("frage_2_0"));
        frage20.setLeft(titelbreite - frage0.Width());
        frage20.setTop(0);
        ui::Control& trenner20 = C(QStringLiteral("trenner_2_0"));
        trenner20.setLeft(frage0.Left() + 10);
        trenner20.setTop(0);

        const ui::Control* detailMarkiert = Fragenleiste(*this, detailleiste, "frage_2_", "trenner_2_", 13);
        if (detailMarkiert)
            Strichsetzen(unten, detailleiste, *detailMarkiert, false);

        FrageAufDerBreite(*this, detailleiste);
        C(QStringLiteral("details_panel")).setVisible(false);
        C(QStringLiteral("antwort_panel")).setVisible(true);

        // The connector joins two selected numbers; without both there is
        // nothing to join, and strokes left from an earlier page would point
        // at numbers no longer selected.
        if (frageMarkiert && frageMarkiert->Visible() && detailMarkiert && detailMarkiert->Visible()) {
            for (ui::Control* strich : {&oben, &mitte, &unten})
                strich->setVisible(true);
            Verbinder(oben, mitte, unten);
        }
    }

    Antwortfeld(*this);
    Knopfleiste(*this);
    Detailauswahl(*this);
    Intensitaet(*this);

    ui::Control& details = C(QStringLiteral("details_panel"));
    ui::Control& intensitaet = C(QStringLiteral("int_panel"));
    ui::Control& leiste = C(QStringLiteral("steuer_panel"));
    const int unterAntwort = Unterkante(C(QStringLiteral("antwort_panel"))) + 20;
    if (details.Visible()) {
        details.setTop(unterAntwort);
        leiste.setTop(Unterkante(details) + 20);
        intensitaet.setVisible(false);
        return;
    }
    if (!intensitaet.Visible())
        return;
    intensitaet.setTop(unterAntwort);
    leiste.setTop(Unterkante(intensitaet) + 20);

    Skalenlinien(*this);

    // The user's own features (section 4, question 10) have no lexicon: no
    // lines on their scale and, for a single feature, no hints.
    if (C(QStringLiteral("ablauf_pfeil6")).Visible() && C(QStringLiteral("frage10")).Tag() == 1) {
        C(QStringLiteral("int_linie_laengs1")).setVisible(false);
        for (int k = 1; k < kStufen; ++k)
            C(Nummeriert("int_linie_quer", k)).setVisible(false);
        if (detailleiste.Visible())
            layout::HinweiseLeeren(*this, 0, 10);
    } else {
        C(QStringLiteral("int_linie_laengs1")).setVisible(true);
    }
}
