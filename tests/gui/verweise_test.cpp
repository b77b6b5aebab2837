// Lexicon, document and mail links, the menu's link entries and the mouse
// wheel: what is handed to the default handler, and how far the window scrolls.

#include "app/einstellungen.h"
#include "app/tform1.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace {

// Builds the numbered control names: nr("frage", 7) gives "frage7".
QString nr(const char* praefix, int n)
{
    return QLatin1String(praefix) + QString::number(n);
}

// The fake dialogs and the fake opener are declared before the form because members are
// constructed in declaration order and the form is built from them. Each test gets its own set, so
// recorded calls do not carry over.
struct Verweise : ::testing::Test {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    TForm1 form{{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()}};

    ui::Control& c(const QString& name) { return form.C(name); }

    // The one thing opened since the last call: a path relative to the
    // working directory, or the address as given.
    QString geoeffnet()
    {
        // The count is a non-fatal check, so the empty case needs its own return before back() is
        // called. Clearing the list afterwards makes the next call see only what was opened since.
        EXPECT_EQ(oeffner.aufrufe.size(), 1u);
        if (oeffner.aufrufe.empty())
            return {};
        const auto aufruf = oeffner.aufrufe.back();
        oeffner.aufrufe.clear();
        if (!aufruf.datei)
            return aufruf.ziel;
        // File targets must arrive as absolute paths. They are made relative to the current
        // directory, the one given to the form, so the tables can hold short paths that do not
        // depend on the machine.
        EXPECT_TRUE(QFileInfo(aufruf.ziel).isAbsolute()) << aufruf.ziel.toStdString();
        return QDir::current().relativeFilePath(aufruf.ziel);
    }

    // View state of a question page: step arrow, open question, open detail.
    void ansicht(int schritt, int frage, int detail, bool detailleiste)
    {
        // At most one of the ten arrows stays visible, and step 0 hides them all. Likewise
        // question 0 or detail 0 leaves every tag at 0, meaning none is open.
        for (int n = 1; n <= 10; ++n)
            c(nr("ablauf_pfeil", n)).setVisible(n == schritt);
        for (int n = 1; n <= 12; ++n) {
            c(nr("frage", n)).setTag(n == frage ? 1 : 0);
            c(nr("frage_2_", n)).setTag(n == detail ? 1 : 0);
        }
        c(QStringLiteral("fragen_panel2")).setVisible(detailleiste);
    }

    // The caption is set before the click because the target depends on it. Visible and enabled
    // are forced so that the result does not hang on the state an earlier page left the link in.
    void klick(const QString& name, const QString& caption)
    {
        ui::Control& link = c(name);
        link.setCaption(caption);
        link.setVisible(true);
        link.setEnabled(true);
        link.klickMelden();
    }
};

TEST_F(Verweise, LexiconLinksOpenThePageOfTheOpenQuestion)
{
    struct Fall {
        int schritt, frage, detail;
        bool detailleiste;
        const char* link;
        const char* caption;
        const char* ziel;
    };
    // The page name starts with a key of one digit for the step and two each for question and
    // feature: step 3, question 1, feature 12 give 30112. The caption picks the ending, as
    // "Literatur" gives 51100literatur, while "[mehr]" and a blank add none. Step 1 yields 00000,
    // and the captions "Lexikon" and the web address text lead to fixed targets instead.
    const Fall faelle[] = {
        {5, 11, 0, false, "hinweis_definition5", "Literatur", "hilfe/weiterleitungen/51100literatur.html"},
        {3, 1, 12, true, "hinweis_definition10", "[mehr]", "hilfe/weiterleitungen/30112.html"},
        {3, 2, 1, true, "hinweis_definition4", "Prävention", "hilfe/weiterleitungen/30201praevention.html"},
        {4, 5, 0, false, "hinweis_definition2", "Auswirkungen", "hilfe/weiterleitungen/40500auswirkungen.html"},
        {4, 5, 3, false, "hinweis_definition3", "Vorschriften und Regeln",
         "hilfe/weiterleitungen/40500arbeitsschutzvorschriften.html"},  // detail bar hidden: feature 00
        {6, 10, 2, true, "hinweis_definition6", "Hinweise zur Einstufung",
         "hilfe/weiterleitungen/61002einstufung.html"},
        {1, 0, 0, false, "hinweis_definition10", " ", "hilfe/weiterleitungen/00000.html"},
        {2, 0, 0, false, "hinweis_definition2", "Lexikon", "hilfe/1.html"},
        {0, 0, 0, false, "hinweis_definition2", Einstellungen::Webadresstext, Einstellungen::Webadresse},
    };
    for (const Fall& f : faelle) {
        ansicht(f.schritt, f.frage, f.detail, f.detailleiste);
        // Link names are plain ASCII, but captions contain umlauts in UTF-8, so the two are
        // converted differently.
        klick(QLatin1String(f.link), QString::fromUtf8(f.caption));
        EXPECT_EQ(geoeffnet(), QString::fromUtf8(f.ziel)) << f.link << " " << f.caption;
    }
    EXPECT_TRUE(dialoge.gezeigt.empty());
}

TEST_F(Verweise, TheKeyTakesTheHighestVisibleSectionStep)
{
    // Two arrows and two questions are marked at once: steps 3 and 5, questions 7 and 9. The
    // higher of each wins, which gives 5, 09 and 00.
    ansicht(3, 7, 0, false);
    c(QStringLiteral("ablauf_pfeil5")).setVisible(true);
    c(QStringLiteral("frage9")).setTag(1);
    EXPECT_EQ(form.Hilfeschluessel(), QStringLiteral("50900"));
    // Step 9 has no key of its own and gives zeros. This call also resets the arrow and the tag
    // set by hand above.
    ansicht(9, 0, 0, false);
    EXPECT_EQ(form.Hilfeschluessel(), QStringLiteral("00000"));
}

TEST_F(Verweise, HomeLinksOpenFormsExamplesAndMails)
{
    struct Fall {
        const char* link;
        const char* caption;
        const char* ziel;
    };
    // For the first three links the caption in capitals opens the blank form and any other caption
    // shown here the filled example. The fourth link opens an example even for capitals, and the
    // fifth opens the same form whatever its caption.
    const Fall faelle[] = {
        {"home_link1", "TÄTIGKEITSBESCHREIBUNG", "vordrucke/taetigkeitsbeschreibung.pdf"},
        {"home_link1", "Tätigkeitsbeschreibung", "beispiele/taetigkeitsbeschreibung.pdf"},
        {"home_link2", "KURZPROFIL", "vordrucke/kurzprofil.pdf"},
        {"home_link2", "Kurzprofil", "beispiele/kurzprofil.pdf"},
        {"home_link3", "DETAILPROFIL", "vordrucke/detailprofil.pdf"},
        {"home_link3", "Beispiel", "beispiele/detailprofil.pdf"},
        {"home_link4", "Beispiel", "beispiele/beispiel.pdf"},
        {"home_link4", "MASSNAHMEN", "beispiele/massnahmen.pdf"},
        {"home_link5", "ovu.Report 19", "vordrucke/kurzversion.pdf"},
        {"home_link5", "", "vordrucke/kurzversion.pdf"},
        {"home_link6", "Max Mustermann", "mailto:max.mustermann@example.org"},
        {"home_link7", "", "mailto:quendra-team@example.org"},
        {"profil_massnahmen_link", "MAßNAHMEN", "vordrucke/massnahmen.doc"},
    };
    for (const Fall& f : faelle) {
        klick(QLatin1String(f.link), QString::fromUtf8(f.caption));
        EXPECT_EQ(geoeffnet(), QString::fromUtf8(f.ziel)) << f.link << " " << f.caption;
    }
    // Ties the address expected in the home_link6 row to the configured contact address, so
    // changing the setting alone shows up here.
    EXPECT_EQ(QString::fromUtf8(Einstellungen::Kontaktadresse), QStringLiteral("max.mustermann@example.org"));
}

// The store runs first: a closed gate is used up by it (the store is
// skipped), an open one stays open; the entry itself leaves the gate alone.
TEST_F(Verweise, MenuLinksStoreFirstThenOpenAndLeaveTheView)
{
    // Entries 5 and 6 use the list in crossed order: menu_label5 takes index 2 and menu_label6
    // index 1.
    const std::pair<const char*, QString> faelle[] = {
        {"menu_label3", QStringLiteral("hilfe/index.html")},
        {"menu_label5", form.Verweisliste.value(2)},
        {"menu_label6", form.Verweisliste.value(1)},
    };
    for (const bool freigabe : {true, false}) {
        for (const auto& [menu, ziel] : faelle) {
            // Set again for every entry, since each click leaves the gate open; without this only
            // the first entry would be tried with a closed gate.
            form.SpeichernFreigabe = freigabe;
            ansicht(4, 3, 0, false);
            c(QLatin1String(menu)).klickMelden();
            EXPECT_EQ(geoeffnet(), ziel) << menu;
            // The arrow of step 4 still showing and the entry's tag still 0 mean that the click
            // opened the link without switching to a menu page.
            EXPECT_TRUE(c(QStringLiteral("ablauf_pfeil4")).Visible()) << menu;
            EXPECT_EQ(c(QLatin1String(menu)).Tag(), 0) << menu;
            EXPECT_TRUE(form.SpeichernFreigabe) << menu;
        }
    }
    // Guards the comparison above: geoeffnet() also returns an empty string when nothing was
    // opened, which would match an empty list entry.
    EXPECT_FALSE(form.Verweisliste.value(1).isEmpty());
    EXPECT_FALSE(form.Verweisliste.value(2).isEmpty());
}

struct Mausrad : Verweise {
    // The window is shown and its events are processed before the range is set, because the layout
    // may set a range of its own and would overwrite this one.
    void SetUp() override
    {
        form.Form().show();
        QApplication::processEvents();
        form.Form().setScrollRange(form.Form().ClientHeight() + 500);
    }
    // The largest scroll position is the range less the visible height; directly after SetUp that
    // is 500.
    int ende() const { return form.Form().ScrollRange() - form.Form().ClientHeight(); }

    // A real wheel event of one control's widget, as Qt delivers it.
    void rad(QWidget* ziel, int delta)
    {
        QWheelEvent ereignis(QPointF(5, 5), ziel->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so a test can read the scroll position
        // on the next line without processing events.
        QApplication::sendEvent(ziel, &ereignis);
    }
};

TEST_F(Mausrad, ScrollsTheWindowByAFifthOfTheDeltaWithinItsRange)
{
    ASSERT_GT(ende(), 100);
    struct Fall {
        int start, delta, erwartet;
    };
    // The new position is the start less a fifth of the delta, rounded to the nearest pixel: 13 /
    // 5 = 2.6 moves by 3 to 97, 12 / 5 = 2.4 by 2 to 98. Results outside the range are clamped, so
    // 10 - 24 ends at 0 and ende() - 10 + 24 at ende().
    const Fall faelle[] = {
        {100, -120, 124}, {100, 120, 76}, {100, 13, 97}, {100, 12, 98}, {100, -13, 103}, {100, -12, 102},
        {10, 120, 0},     {0, 240, 0},   {ende() - 10, -120, ende()}, {ende(), -120, ende()},
    };
    ui::Control& liste = c(QStringLiteral("verzeichnis_auswahl_listbox"));
    for (const Fall& f : faelle) {
        form.Form().setScrollPosition(f.start);
        // Calls the control's wheel handler directly, without a Qt event; true means that the
        // handler has dealt with the wheel.
        EXPECT_TRUE(liste.radMelden(f.delta));
        EXPECT_EQ(form.Form().ScrollPosition(), f.erwartet) << f.start << " " << f.delta;
    }
}

TEST_F(Mausrad, ControlsUnderTheWheelKeepTheirContent)
{
    ui::ComboBox& combo = form.CO(QStringLiteral("taetigkeit_branche_combo"));
    // With more than two entries, index 1 has a neighbour on both sides, so a wheel step in either
    // direction would change the selection and be noticed.
    ASSERT_GT(combo.ItemCount(), 2);
    combo.setItemIndex(1);
    ui::Memo& memo = form.M(QStringLiteral("taetigkeit_weiteres_memo"));
    memo.setText(QString(QStringLiteral("Zeile\r\n")).repeated(200));
    ui::ListBox& liste = form.LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    for (int i = 0; i < 100; ++i)
        liste.addItem(QString::number(i));
    // Every parent up to the top is made visible as well, because a control inside a hidden panel
    // is not shown and its scroll bars might never get a range.
    for (ui::Control* control : {static_cast<ui::Control*>(&combo), static_cast<ui::Control*>(&memo),
                                 static_cast<ui::Control*>(&liste)})
        for (ui::Control* p = control; p; p = p->Parent())
            p->setVisible(true);
    QApplication::processEvents();

    auto* memoWidget = static_cast<QPlainTextEdit*>(memo.widget());
    auto* listWidget = static_cast<QListWidget*>(liste.widget());
    const int memoVorher = memoWidget->verticalScrollBar()->value();
    const int listeVorher = listWidget->verticalScrollBar()->value();
    // Without room to scroll, the unchanged positions checked at the end would prove nothing.
    ASSERT_GT(memoWidget->verticalScrollBar()->maximum(), 0) << "the memo could scroll";
    ASSERT_GT(listWidget->verticalScrollBar()->maximum(), 0) << "the list could scroll";

    // Showing the controls may have run the layout, which sets its own range.
    form.Form().setScrollRange(form.Form().ClientHeight() + 500);
    form.Form().setScrollPosition(0);
    // The position is not reset between the events, so the steps add up: 120 / 5 = 24 pixels each,
    // three down to 72 and one up to 48.
    rad(combo.widget(), -120);
    EXPECT_EQ(form.Form().ScrollPosition(), 24);
    // Memo and list are scroll areas in Qt, where the wheel reaches the viewport and not the outer
    // widget.
    rad(memoWidget->viewport(), -120);
    EXPECT_EQ(form.Form().ScrollPosition(), 48);
    rad(listWidget->viewport(), -120);
    EXPECT_EQ(form.Form().ScrollPosition(), 72);
    rad(c(QStringLiteral("ablauf")).widget(), 120);
    EXPECT_EQ(form.Form().ScrollPosition(), 48);

    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(memoWidget->verticalScrollBar()->value(), memoVorher);
    EXPECT_EQ(listWidget->verticalScrollBar()->value(), listeVorher);
}

// Over the window's own parts the wheel scrolls the window by the same 24
// pixels a notch as over the panels: the header images, the menu labels, the
// blank client area and the window's scroll bar (not by Qt's larger step).
TEST_F(Mausrad, TheWindowsOwnPartsScrollByTheSameStep)
{
    form.FormActivate();  // 1200 x 600, the home page laid out
    QApplication::processEvents();
    // The layout done by FormActivate may have replaced the range set in SetUp, so it is set once
    // more.
    form.Form().setScrollRange(form.Form().ClientHeight() + 500);
    QMainWindow* fenster = form.Form().fenster();
    ASSERT_EQ(fenster->size(), QSize(1200, 600));
    QWidget* inhalt = form.Form().clientArea();
    QScrollBar* leiste = fenster->findChild<QScrollArea*>()->verticalScrollBar();

    // Each part by a point of the client area (it moves with the page) or, for
    // the scroll bar, of the window.
    const ui::Control& ablauf = c(QStringLiteral("ablauf"));
    // The point is a function and not a stored value because the parts move as the page scrolls;
    // it is worked out anew before each wheel event.
    struct Teil {
        QString name;
        QWidget* erwartet;
        std::function<QPoint()> punkt;
    };
    std::vector<Teil> teile;
    for (const char* name : {"kopfleiste_links", "kopfleiste_rechts", "menu_label1", "menu_label2", "menu_label3",
                             "menu_label4", "menu_label5", "menu_label6"}) {
        QWidget* w = c(QLatin1String(name)).widget();
        // Captured by value, because w ends with this pass of the loop while the function is
        // called later.
        teile.push_back({QLatin1String(name), w, [=] { return w->mapTo(fenster, w->rect().center()); }});
    }
    // Ten pixels to the right of the "ablauf" panel, where the client area itself is expected
    // under the mouse.
    teile.push_back({QStringLiteral("blank client area"), inhalt,
                     [&] { return inhalt->mapTo(fenster, QPoint(ablauf.Left() + ablauf.Width() + 10, 150)); }});
    teile.push_back({QStringLiteral("scroll bar"), leiste, [=] { return leiste->mapTo(fenster, leiste->rect().center()); }});

    for (const Teil& teil : teile) {
        SCOPED_TRACE(teil.name.toStdString());
        form.Form().setScrollPosition(0);
        // The three steps follow each other without a reset: 0 + 24 = 24, back to 0, then 12 / 5 =
        // 2.4 gives 2.
        for (const auto& [delta, erwartet] : {std::pair{-120, 24}, std::pair{120, 0}, std::pair{-12, 2}}) {
            const QPoint punkt = teil.punkt();
            // Looks up the widget under the point, as for a real mouse, instead of sending the
            // event straight to the part. So a part covered by something unrelated is caught by
            // the next check.
            QWidget* ziel = fenster->childAt(punkt);
            // The part itself, or the client area for a part that lets the mouse through.
            ASSERT_TRUE(ziel == teil.erwartet || teil.erwartet->isAncestorOf(ziel) || ziel == inhalt) << delta;
            const QPoint lokal = ziel->mapFrom(fenster, punkt);
            QWheelEvent ereignis(lokal, ziel->mapToGlobal(lokal), QPoint(), QPoint(0, delta), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ziel, &ereignis);
            EXPECT_EQ(form.Form().ScrollPosition(), erwartet) << delta;
        }
    }
}

TEST_F(Verweise, WheelIsBoundToEveryInputControlPanelAndButtonButButton1)
{
    int gebunden = 0;
    // The list also holds components that are not controls; they are skipped. Control types
    // missing from the list below, such as labels, must have no wheel handler, so a handler too
    // many fails as well as one too few.
    for (const auto& k : form.Form().komponenten()) {
        const auto* control = dynamic_cast<const ui::Control*>(k.get());
        if (!control)
            continue;
        const bool art = dynamic_cast<const ui::Panel*>(control) || dynamic_cast<const ui::Edit*>(control)
            || dynamic_cast<const ui::Memo*>(control) || dynamic_cast<const ui::CheckBox*>(control)
            || dynamic_cast<const ui::RadioButton*>(control) || dynamic_cast<const ui::ListBox*>(control)
            || dynamic_cast<const ui::ComboBox*>(control) || dynamic_cast<const ui::Knopf*>(control);
        const bool erwartet = art && control->Name() != QLatin1String("Button1");
        EXPECT_EQ(control->hatOnMouseWheel(), erwartet) << control->Name().toStdString();
        gebunden += control->hatOnMouseWheel();
    }
    // Keeps the loop from passing without having checked much, for instance if the component list
    // were empty.
    EXPECT_GT(gebunden, 100);
}

}  // namespace
