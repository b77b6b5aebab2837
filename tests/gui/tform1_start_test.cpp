/*
 * Starts the main form with scripted dialogs, a recording opener and a replaceable draw function,
 * and checks what construction and activation leave behind. Construction reads the language file
 * from the working directory and fills captions, lists and the start page; activation sets the
 * window size and, depending on the draw, asks for feedback. Each test builds its own form,
 * because the draw function or the working directory differs and has to be in place before
 * construction.
 */
#include "app/tform1.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QTest>

namespace {

struct Start : ::testing::Test {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
};

TEST_F(Start, WindowComesUpOnTheHomePageWithoutAnyBox)
{
    // Stops here if the file is absent, since the captions and the list checked below come from
    // it.
    ASSERT_TRUE(QFile::exists(QStringLiteral("sprachpaket.txt"))) << "tests run in the build folder";
    TForm1 form({dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()});
    EXPECT_EQ(form.Form().Caption(), QStringLiteral("Quendra 2018"));
    EXPECT_TRUE(dialoge.gezeigt.empty());
    EXPECT_EQ(form.C(QStringLiteral("menu_label6")).Caption(), QStringLiteral("Version: 2018"));
    EXPECT_EQ(form.Verweisliste.size(), 3);
    EXPECT_FALSE(form.C(QStringLiteral("taetigkeit_taetigkeit_label")).Caption().isEmpty());
    EXPECT_GT(form.CO(QStringLiteral("taetigkeit_branche_combo")).ItemCount(), 1);
    // Top -50 parks these controls above the upper edge of the form, where they exist without
    // being seen.
    EXPECT_EQ(form.C(QStringLiteral("RadioButton4")).Top(), -50);
    EXPECT_EQ(form.C(QStringLiteral("int0")).Top(), -50);
    EXPECT_TRUE(form.Taetigkeiten.isEmpty());
    // Maximised on "Allgemeines", and the first change of view stores nothing.
    EXPECT_EQ(form.Form().WindowState(), ui::Fensterzustand::Maximiert);
    EXPECT_EQ(form.C(QStringLiteral("menu_label1")).Tag(), 1);
    EXPECT_FALSE(form.SpeichernFreigabe);
}

TEST_F(Start, MissingLanguageFileIsReported)
{
    const QString vorher = QDir::currentPath();
    // The form looks for the file in the working directory, not in the program folder passed to
    // it. The temp folder must therefore hold no sprachpaket.txt of its own.
    QDir::setCurrent(QDir::tempPath());
    {
        TForm1 form({dialoge, oeffner, [](int) { return 0; }, vorher});
        ASSERT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Nachricht), 1);
        EXPECT_TRUE(dialoge.gezeigt.front().text.contains(QStringLiteral("sprachpaket.txt")));
    }
    QDir::setCurrent(vorher);
}

TEST_F(Start, ActivationGivesTheWorkingSizeAndAsksForFeedbackOnADrawOfThree)
{
    int zug = 0;
    // The draw is captured by reference, so changing `zug` steers the next activation. A range of
    // 4 means draws 0 to 3, and 3 alone leads to the question.
    TForm1 form({dialoge, oeffner, [&zug](int bereich) { EXPECT_EQ(bereich, 4); return zug; }, QDir::currentPath()});
    for (zug = 0; zug < 3; ++zug)
        form.FormActivate();
    EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Frage), 0);

    zug = 3;
    // Answers are used up in order: the first activation gets No and opens nothing, the second
    // gets Yes and opens the third entry of Verweisliste.
    dialoge.antworten = {ui::Antwort::Nein, ui::Antwort::Ja};
    form.FormActivate();
    EXPECT_TRUE(oeffner.aufrufe.empty());
    form.FormActivate();
    ASSERT_EQ(oeffner.aufrufe.size(), 1u);
    EXPECT_EQ(oeffner.aufrufe[0].ziel, form.Verweisliste.at(2));
    EXPECT_EQ(dialoge.letzte(ui::TestDialoge::Art::Frage)->titel, QStringLiteral("Feedback"));
    EXPECT_EQ(form.Form().WindowState(), ui::Fensterzustand::Normal);
}

// An activation that arrives while the activation handler runs (the feedback
// box is modal) does not run the handler a second time inside the first.
TEST_F(Start, ActivationIsNotReentered)
{
    int zuege = 0;
    TForm1* fenster = nullptr;
    TForm1 form({dialoge, oeffner,
                 [&](int) {
                     // The limit matters if the guard fails: each nested run would draw and send
                     // another activation, and the test then ends with a count of 5 instead of
                     // recursing without end.
                     if (++zuege < 5) {
                         QEvent wieder(QEvent::WindowActivate);
                         QCoreApplication::sendEvent(fenster->Form().fenster(), &wieder);
                     }
                     return 0;
                 },
                 QDir::currentPath()});
    // The draw function uses this pointer, so it has to be set before the window is shown and can
    // become active.
    fenster = &form;
    form.Form().show();
    form.Form().fenster()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Form().fenster()));
    EXPECT_EQ(zuege, 1);
}

}  // namespace
