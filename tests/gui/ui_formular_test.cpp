// The form builder and registry, the scrollable client area, window events
// and the error box.

#include <gtest/gtest.h>

#include "ui/formular.h"
#include "ui/testdialoge.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include <stdexcept>

namespace {

using ui::Art;

// Knows one handler name, knopfClick, and returns an empty handler for any other. A row that names
// such an unknown handler makes aufbauen throw. The callback is captured by value, so the resolver
// can outlive this call.
ui::HandlerResolver bekannt(std::function<void(ui::Control&)> klick)
{
    ui::HandlerResolver handler;
    handler.click = [klick](const QString& name) -> ui::ClickHandler {
        return name == "knopfClick" ? ui::ClickHandler(klick) : ui::ClickHandler();
    };
    return handler;
}

// Builds a form from the rows and returns the text of the logic_error, or an empty string if the
// build succeeds. Exceptions of other types pass through and fail the test. The array is taken by
// reference so that its length isn't lost.
template <std::size_t N>
std::string aufbauFehler(const ui::Steuerelement (&zeilen)[N])
{
    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    try {
        form.aufbauen(zeilen, bekannt([](ui::Control&) {}));
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(Formular, SuchtOhneRuecksichtAufGrossKleinUndNenntFehlendes)
{
    const ui::Steuerelement zeilen[] = {
        {Art::Panel, "ablauf", "", "", 20, 150, 216, 400},
        {Art::Label, "Ablauf_Pfeil1", "ABLAUF", "", 0, 0, 14, 14},
        {Art::SaveDialog, "SaveDialog1", "", "Quendra-Dateien|*.ovu"},
    };
    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    // An empty resolver is enough, because none of these rows names a handler.
    form.aufbauen(zeilen, {});
    EXPECT_EQ(form.finden("ablauf_pfeil1").Name(), "Ablauf_Pfeil1");
    // The row gives its parent as ABLAUF while the panel is registered as ablauf, so parent lookup
    // ignores case just as finden does.
    EXPECT_EQ(form.finden("ablauf_pfeil1").Parent(), &form.finden("Ablauf"));
    EXPECT_EQ(form.als<ui::Label>("ABLAUF_PFEIL1").widget()->parentWidget(), form.finden("ablauf").widget());
    EXPECT_EQ(form.finden("ablauf").widget()->parentWidget(), form.clientArea());
    auto& dialog = form.als<ui::SaveDialog>("savedialog1");
    // The extension comes from the filter: "*.ovu" yields ".ovu". The part before the bar becomes
    // the description in Qt's notation.
    EXPECT_EQ(dialog.DefaultExt(), ".ovu");
    EXPECT_EQ(dialog.qtFilter(), QStringList({"Quendra-Dateien (*.ovu)"}));

    try {
        // The message has to contain the name asked for, so that a misspelt control can be found
        // from the error text.
        form.finden("frage13");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("frage13"), std::string::npos);
    }
    EXPECT_THROW(form.als<ui::Panel>("ablauf_pfeil1"), std::logic_error);
    EXPECT_THROW(form.finden("SaveDialog1"), std::logic_error);  // not a visual control
}

TEST(Formular, FehlerDerBeschreibungSindStartfehler)
{
    const ui::Steuerelement ohneEltern[] = {{Art::Label, "kind", "fehlt_panel", "", 0, 0, 1, 1}};
    EXPECT_NE(aufbauFehler(ohneEltern).find("fehlt_panel"), std::string::npos);

    // Names that differ in case alone count as duplicates, since lookup couldn't tell them apart.
    const ui::Steuerelement doppelt[] = {{Art::Panel, "p", "", "", 0, 0, 1, 1}, {Art::Panel, "P", "", "", 0, 0, 1, 1}};
    EXPECT_NE(aufbauFehler(doppelt).find("doppelt"), std::string::npos);

    ui::Steuerelement unbekannt[] = {{Art::Knopf, "knopf", "", "OK", 0, 0, 75, 30}};
    unbekannt[0].onClick = "gibtEsNicht";
    EXPECT_NE(aufbauFehler(unbekannt).find("gibtEsNicht"), std::string::npos);
    // The same row with a known handler builds without error, which shows that the name was the
    // sole cause before.
    unbekannt[0].onClick = "knopfClick";
    EXPECT_EQ(aufbauFehler(unbekannt), "");
}

TEST(Formular, AusnahmeImHandlerZeigtFehlerboxUndDasProgrammGehtWeiter)
{
    ui::Steuerelement zeilen[] = {{Art::Knopf, "knopf", "", "OK", 0, 0, 75, 30}};
    zeilen[0].onClick = "knopfClick";
    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    int laeufe = 0;
    form.aufbauen(zeilen, bekannt([&](ui::Control&) {
        if (++laeufe == 1)
            throw std::runtime_error("Datei nicht lesbar");
    }));
    auto* knopf = static_cast<QPushButton*>(form.finden("knopf").widget());
    // Goes through the Qt button, so the exception has to be caught between Qt's signal and the
    // handler; Qt doesn't support exceptions passing through its event and signal code.
    knopf->click();
    ASSERT_EQ(dialoge.gezeigt.size(), 1u);
    EXPECT_EQ(dialoge.gezeigt[0].art, ui::TestDialoge::Art::Fehler);
    EXPECT_EQ(dialoge.gezeigt[0].text, "Es ist ein Fehler aufgetreten: Datei nicht lesbar");
    knopf->click();
    // The handler stays connected after the exception: the second click runs it again, and as it
    // doesn't throw this time, no further box appears.
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(dialoge.gezeigt.size(), 1u);

    // A question asked without a scripted answer fails loudly, as an error box.
    form.finden("knopf").setOnClick([&](ui::Control&) { dialoge.frage("Weiter?", ui::Knoepfe::JaNein, true); });
    knopf->click();
    ASSERT_NE(dialoge.letzte(ui::TestDialoge::Art::Fehler), nullptr);
    EXPECT_TRUE(dialoge.letzte(ui::TestDialoge::Art::Fehler)->text.contains("Weiter?"));
}

TEST(Formular, FehlerInDerSchliessabfrageLaesstDasFensterOffen)
{
    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    form.show();
    bool erlauben = false;
    // CanClose arrives as true, so a handler refuses by setting it to false. An exception leaves
    // it true, yet the window still has to stay open, with one error box.
    form.setOnCloseQuery([&](bool& CanClose) {
        EXPECT_TRUE(CanClose);
        if (!erlauben)
            throw std::runtime_error("kaputt");
    });
    form.close();
    EXPECT_TRUE(form.fenster()->isVisible());
    EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 1);
    form.setOnCloseQuery([](bool& CanClose) { CanClose = false; });
    form.close();
    EXPECT_TRUE(form.fenster()->isVisible());
    erlauben = true;
    // A handler that leaves CanClose untouched lets the window close.
    form.setOnCloseQuery([](bool&) {});
    form.close();
    EXPECT_FALSE(form.fenster()->isVisible());
}

TEST(Formular, BildlaufbereichUndPositionWerdenBegrenzt)
{
    ui::TestDialoge dialoge;
    ui::Formular form(dialoge);
    int groessen = 0;
    form.setOnResize([&] { ++groessen; });
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();
    EXPECT_GT(groessen, 0);
    // Height of the visible part, read from the live window because it depends on the platform's
    // frame and scroll bar.
    const int seite = form.ClientHeight();
    ASSERT_GT(seite, 0);
    EXPECT_LT(form.ClientWidth(), 400);  // the scroll bar takes its part

    form.setScrollRange(1000);
    EXPECT_EQ(form.ScrollRange(), 1000);
    form.setScrollPosition(5000);
    // The largest position is range minus visible height: with 300 visible, 5000 would be cut to
    // 1000 - 300 = 700. Negative values are raised to 0.
    EXPECT_EQ(form.ScrollPosition(), 1000 - seite);
    form.setScrollPosition(-5);
    EXPECT_EQ(form.ScrollPosition(), 0);
    form.setScrollPosition(24);
    EXPECT_EQ(form.ScrollPosition(), 24);
    form.setScrollRange(seite - 10);  // fits: nothing to scroll
    // Shrinking the range below the visible height pulls the current position back from 24 to 0; a
    // position set afterwards stays at 0 too.
    EXPECT_EQ(form.ScrollPosition(), 0);
    form.setScrollPosition(30);
    EXPECT_EQ(form.ScrollPosition(), 0);
    // The content is exactly as wide as the visible area, so there is nothing to scroll sideways.
    EXPECT_EQ(form.clientArea()->width(), form.ClientWidth());
    form.close();
}

}  // namespace
