// Questions, detail features and the answer gating.

#include "app/tform1.h"

#include <algorithm>

namespace {

constexpr quint32 Markierung = 0x001C18B4;

// The page has twelve check boxes and twelve detail numbers; only the
// user-specific part can list more features, and only the first twelve are
// offered.
constexpr int MerkmaleHoechstens = 12;

const QString Blank = QStringLiteral(" ");

bool istLink(int nummer) { return (nummer >= 2 && nummer <= 6) || nummer == 10; }

void markieren(ui::Control& nummer, bool an)
{
    nummer.setTag(an ? 1 : 0);
    nummer.setFontColor(an ? Markierung : ui::kSystemfarbe);
    nummer.setFontStyle(an);
}

// The catalogue entry of question q on the current section step, or nullptr
// when no section step is current or the number names no question.
const Fragenliste* eintrag(const TForm1& f, int q)
{
    const int schritt = f.SichtbarerSchritt(6);
    if (schritt < 3)
        return nullptr;
    const int index = KatalogIndex(schritt, q);
    return index < 0 ? nullptr : &f.Fragenkatalog[index];
}

// Captions of the intensity choices for a scale name and the level texts from
// `ersteStufe` on. An unknown scale name leaves the scale as it was.
void skalaVorbereiten(TForm1& f, const Fragenliste& e, const QString& skala, int ersteStufe)
{
    const QStringList beschriftungen = SkalaBeschriftungen(skala);
    if (beschriftungen.isEmpty())
        return;
    for (int i = 1; i <= 4; ++i) {
        const bool gezeigt = i <= beschriftungen.size();
        ui::Control& wahl = f.C(QStringLiteral("int%1").arg(i));
        wahl.setCaption(gezeigt ? beschriftungen[i - 1] : QString());
        wahl.setVisible(gezeigt);
        ui::Control& stufe = f.C(QStringLiteral("int_label%1").arg(i));
        stufe.setVisible(gezeigt);
        if (gezeigt)
            stufe.setCaption(e.value(ersteStufe + i - 1));
    }
}

void linksSetzen(TForm1& f)
{
    f.HinweisSetzen(2, QStringLiteral("Auswirkungen"), false);
    f.HinweisSetzen(3, QStringLiteral("Vorschriften und Regeln"), false);
    f.HinweisSetzen(4, QStringLiteral("Prävention"), false);
    f.HinweisSetzen(5, QStringLiteral("Literatur"), false);
}

// The hint column of a single question or a detail feature, from its lines:
// definition, more marker, delimitation note, remark hint, rating-hint marker.
void hinweiseEinzeln(TForm1& f, const Fragenliste& e, int definition, int mehr, int abgrenzung, int bemerkung,
                     int einstufung)
{
    f.HinweisSetzen(0, QStringLiteral("Definition:"), true);
    f.HinweisSetzen(1, e.value(definition), true);
    f.HinweisSetzen(9, e.value(abgrenzung), true);
    f.HinweisSetzen(10, e.value(mehr), true);
    f.HinweisSetzen(7, QStringLiteral("Bemerkungen:"), true);
    f.HinweisSetzen(8, e.value(bemerkung), true);
    if (f.C(QStringLiteral("hinweis_definition8")).Caption() == Blank)
        f.HinweisSetzen(7, Blank, false);
    linksSetzen(f);
    f.HinweisSetzen(6, e.value(einstufung), true);
}

}  // namespace

void TForm1::HinweisSetzen(int nummer, const QString& text, bool umbrechen)
{
    ui::Label& hinweis = L(QStringLiteral("hinweis_definition%1").arg(nummer));
    if (umbrechen)
        hinweis.LabelUmbrechen(P(QStringLiteral("hinweise_panel")).Width() - 2 * hinweis.Left(), text);
    else
        hinweis.setCaption(text);
}

void TForm1::HinweisVerweiseAbgleichen()
{
    for (int nummer = 2; nummer <= 10; ++nummer) {
        if (!istLink(nummer))
            continue;
        ui::Control& hinweis = C(QStringLiteral("hinweis_definition%1").arg(nummer));
        hinweis.setEnabled(!hinweis.Caption().isEmpty());
    }
}

void TForm1::frage1Click(ui::Control& Sender)
{
    DatenSpeichern();
    ui::Panel& details = P(QStringLiteral("details_panel"));
    C(QStringLiteral("fragen_panel2")).setVisible(false);
    details.setVisible(false);
    details.setTag(0);

    for (int i = 1; i <= 12; ++i)
        markieren(C(QStringLiteral("frage%1").arg(i)), false);
    markieren(Sender, true);

    const Fragenliste* e = eintrag(*this, Sender.Name().mid(5).toInt());
    if (!e) {
        // Not on a section step (a guard of the load has turned to step 1).
        FormResize();
        DatenLaden(Sender);
        return;
    }

    for (int k = 1; k <= 12; ++k)
        C(QStringLiteral("detail_check%1").arg(k)).setVisible(false);
    RB(QStringLiteral("RadioButton4")).setChecked(true);
    details_buttonClick(Sender);

    C(QStringLiteral("frage_label")).setCaption(e->value(0));
    // The answer choices belong to every question page; the layout shows them too.
    C(QStringLiteral("antwort_panel")).setVisible(true);

    const int n = e->value(2).toInt();
    if (n > 1) {
        const int anzahl = std::min<int>((e->size() - 3) / 12, MerkmaleHoechstens);
        for (int k = 1; k <= anzahl; ++k) {
            ui::Control& box = C(QStringLiteral("detail_check%1").arg(k));
            box.setVisible(true);
            box.setCaption(e->value(12 * (k - 1) + 4));
        }
        details.setTag(1);
    } else {
        details.setVisible(false);
        details.setTag(0);
        skalaVorbereiten(*this, *e, e->value(5), 6);
    }

    if (e->value(2) == QLatin1String("1")) {
        hinweiseEinzeln(*this, *e, 1, 10, 11, 12, 13);
    } else {
        for (int i = 6; i <= 10; ++i)
            HinweisSetzen(i, Blank, false);
        HinweisSetzen(0, QStringLiteral("Definition:"), true);
        HinweisSetzen(1, e->value(1), true);
        linksSetzen(*this);
    }

    FormResize();
    DatenLaden(Sender);
}

void TForm1::frage2Click(ui::Control& Sender)
{
    DatenSpeichern();
    ui::Panel& details = P(QStringLiteral("details_panel"));
    details.setTag(0);
    // A detail feature is answered with the answer choices and never shows the
    // check boxes (the layout hides them as well).
    details.setVisible(false);
    C(QStringLiteral("antwort_panel")).setVisible(true);

    for (int i = 1; i <= 12; ++i)
        markieren(C(QStringLiteral("frage_2_%1").arg(i)), false);
    markieren(Sender, true);

    const int d = MarkiertesDetail();
    const Fragenliste* e = eintrag(*this, MarkierteFrage());
    if (!e || d < 1) {
        FormResize();
        DatenLaden(Sender);
        return;
    }
    const int b = 12 * (d - 1) + 3;

    C(QStringLiteral("frage_label")).setCaption(e->value(b));
    details_buttonClick(Sender);
    skalaVorbereiten(*this, *e, e->value(b + 2), b + 3);
    hinweiseEinzeln(*this, *e, b + 7, b + 8, b + 9, b + 10, b + 11);

    FormResize();
    DatenLaden(Sender);
}

void TForm1::details_buttonClick(ui::Control& Sender)
{
    (void)Sender;
    ui::Control& ziel = P(QStringLiteral("details_panel")).Tag() == 1 ? C(QStringLiteral("details_panel"))
                                                                       : C(QStringLiteral("int_panel"));
    if (RB(QStringLiteral("RadioButton1")).Checked() || RB(QStringLiteral("RadioButton3")).Checked())
        ziel.setVisible(true);
    if (RB(QStringLiteral("RadioButton2")).Checked() || RB(QStringLiteral("RadioButton4")).Checked())
        ziel.setVisible(false);
    FormResize();
}
