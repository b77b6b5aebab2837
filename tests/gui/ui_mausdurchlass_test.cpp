// The toolkit's mouse rules under real clicks: a label that cannot be clicked
// lets the click through to what lies beneath it, and check boxes and options
// take a click anywhere on the control.

#include "echte_eingabe.h"

#include "ui/formular.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include <iterator>
#include <string>
#include <vector>

namespace {

// On a small form: a link beneath a label that cannot be clicked gets the
// click; a label that can be clicked takes it itself.
TEST(Mausdurchlass, EinLabelOhneKlickNimmtDemVerweisDarunterNichtsWeg)
{
    using ui::Art;
    struct Fall {
        const char* name;
        const char* caption;
        bool klickbar, aktiv, sichtbar;
        bool nimmtKlick;
    };
    const Fall faelle[] = {
        {"blanke_ueberschrift", " ", false, true, true, false},
        {"text_ohne_handler", "Bemerkungen:", false, true, true, false},
        {"leerer_verweis", "", true, true, true, false},
        {"blanker_verweis", " ", true, true, true, false},
        {"gesperrter_verweis", "Literatur", true, false, true, false},
        {"versteckter_verweis", "Literatur", true, true, false, false},
        {"verweis_mit_text", "Literatur", true, true, true, true},
    };
    std::vector<ui::Steuerelement> zeilen;
    std::vector<std::string> namen;  // keeps the names alive for the rows
    for (size_t i = 0; i < std::size(faelle); ++i)
        namen.push_back("darunter" + std::to_string(i));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const int top = 10 + 30 * int(i);
        zeilen.push_back({.art = Art::Label, .name = namen[i].c_str(), .eltern = "", .beschriftung = "Auswirkungen",
                          .left = 10, .top = top, .width = 180, .height = 20, .onClick = "klick"});
        const Fall& f = faelle[i];
        zeilen.push_back({.art = Art::Label, .name = f.name, .eltern = "", .beschriftung = f.caption, .left = 10,
                          .top = top, .width = 180, .height = 20, .sichtbar = f.sichtbar, .aktiv = f.aktiv,
                          .onClick = f.klickbar ? "klick" : ""});
    }
    zeilen.push_back({.art = Art::CheckBox, .name = "box", .eltern = "", .beschriftung = "ja", .left = 10,
                      .top = 250, .width = 400, .height = 20});
    zeilen.push_back({.art = Art::RadioButton, .name = "wahl", .eltern = "", .beschriftung = "nein", .left = 10,
                      .top = 280, .width = 400, .height = 20});

    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    QStringList klicks;
    ui::HandlerResolver handler;
    handler.click = [&](const QString&) -> ui::ClickHandler {
        return [&](ui::Control& sender) { klicks << sender.Name(); };
    };
    form.aufbauen(zeilen, handler);
    form.resize(600, 400);
    form.show();
    QApplication::processEvents();

    auto klickAufDieMitte = [&](const char* name) {
        klicks.clear();
        QWidget* w = form.finden(QLatin1String(name)).widget();
        echterKlick(w, w->rect().center());
        return klicks;
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const QString erwartet = QLatin1String(faelle[i].nimmtKlick ? faelle[i].name : namen[i].c_str());
        EXPECT_EQ(klickAufDieMitte(namen[i].c_str()), QStringList{erwartet}) << faelle[i].name;
    }

    // The rule follows caption, Enabled and the handler as they change.
    ui::Control& verweis = form.finden(QStringLiteral("verweis_mit_text"));
    verweis.setCaption(QString());
    EXPECT_EQ(klickAufDieMitte("darunter6"), QStringList{"darunter6"});
    verweis.setCaption(QStringLiteral("Literatur"));
    EXPECT_EQ(klickAufDieMitte("darunter6"), QStringList{"verweis_mit_text"});
    verweis.setEnabled(false);
    EXPECT_EQ(klickAufDieMitte("darunter6"), QStringList{"darunter6"});
    ui::Control& ueberschrift = form.finden(QStringLiteral("text_ohne_handler"));
    ueberschrift.setOnClick([&](ui::Control& sender) { klicks << sender.Name(); });
    EXPECT_EQ(klickAufDieMitte("darunter1"), QStringList{"text_ohne_handler"});

    // A box or option far wider than its caption: a click on its middle, where
    // neither mark nor text is drawn, still counts.
    auto& box = form.als<ui::CheckBox>("box");
    klickAufDieMitte("box");
    EXPECT_TRUE(box.Checked());
    klickAufDieMitte("box");
    EXPECT_FALSE(box.Checked());
    klickAufDieMitte("wahl");
    EXPECT_TRUE(form.als<ui::RadioButton>("wahl").Checked());
}

}  // namespace
