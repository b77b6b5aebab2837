// Activation of the main window with the program's real boxes and dialogs:
// while one is open the window system may activate the blocked main window
// behind it, which must not reset, lay out or ask for feedback; the keys the
// user types go to the open box. The dialogs are driven by key events sent to
// the widget that has the keyboard focus, as a keyboard would.

#include "app/tform1.h"
#include "ui/qtdialoge.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct Aktivierung : ::testing::Test {
    QTemporaryDir ordner;
    ui::QtDialoge dialoge;
    ui::TestOeffner oeffner;
    int zug = 0;     // the next random draw
    int zuege = 0;   // how often the activation handler drew
    std::unique_ptr<TForm1> form;
    QStringList fremdeBoxen;  // titles of boxes that came up over the dialog

    QMainWindow* fenster() const { return form->Form().fenster(); }

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        form = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner,
                                                         [this](int) {
                                                             ++zuege;
                                                             return zug;
                                                         },
                                                         QDir::currentPath()});
        form->Form().show();
        fenster()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster()));
        ASSERT_EQ(zuege, 1) << "showing the window activates it once";
        zuege = 0;
        // A size of the user's own; only an activation resets it.
        form->Form().resize(900, 500);
        QApplication::processEvents();
        ASSERT_EQ(fenster()->size(), QSize(900, 500));
    }

    // Runs `befehl`, which opens one box or dialog, and `tasten` types into
    // it. With `hinterDemDialog` the main window is activated behind the open
    // box first, with a draw that would ask for feedback; a box that comes up
    // then is recorded and closed.
    void imDialog(const std::function<void()>& befehl, const QString& tasten, bool hinterDemDialog)
    {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            gesehen = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            if (hinterDemDialog) {
                QTimer wache;
                QObject::connect(&wache, &QTimer::timeout, [&] {
                    QWidget* oben = QApplication::activeModalWidget();
                    if (oben && oben != dialog) {
                        fremdeBoxen << oben->windowTitle();
                        static_cast<QDialog*>(oben)->done(QMessageBox::No);
                    }
                });
                wache.start(5);
                zug = 3;
                fenster()->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(fenster()));
                QApplication::processEvents();
                wache.stop();
                zug = 0;
            }
            // The keys go to the box's own focus widget, where the user types.
            QWidget* ziel = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClicks(ziel, tasten);
            QTest::keyClick(ziel, Qt::Key_Return);
        });
        befehl();
        EXPECT_TRUE(gesehen) << "the command opened no box";
    }

    void klick(const char* name) { form->C(QLatin1String(name)).klickMelden(); }
};

TEST_F(Aktivierung, BlockedWindowBehindABoxOrDialogIsNotActivated)
{
    ui::ListBox& liste = form->LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    const QString export_ = ordner.filePath(QStringLiteral("Export Nord.csv"));
    form->SaveDialog(QStringLiteral("SaveDialog3")).setInitialDir(ordner.path());
    struct Fall {
        const char* name;
        std::function<void()> befehl;
        QString text;
        std::function<void()> pruefen;
    };
    const Fall faelle[] = {
        {"input box", [&] { klick("verzeichnis_auswahl_neu"); }, QStringLiteral("Montage Nord"),
         [&] { EXPECT_EQ(liste.Items(), QStringList{QStringLiteral("Montage Nord")}); }},
        {"question box", [&] { klick("verzeichnis_auswahl_loeschen"); }, QString(),
         [&] { EXPECT_EQ(liste.ItemCount(), 0); }},
        {"message box", [&] { klick("profil_kurzversion_button"); }, QString(), [] {}},
        {"save dialog", [&] { klick("profil_datenexport_button"); }, QStringLiteral("Export Nord"),
         [&] { EXPECT_TRUE(QFile::exists(export_)) << "the whole typed name, with its \"n\""; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        imDialog(f.befehl, f.text, true);
        QApplication::processEvents();
        f.pruefen();
        EXPECT_TRUE(fremdeBoxen.isEmpty()) << fremdeBoxen.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(zuege, 0);
        EXPECT_EQ(fenster()->size(), QSize(900, 500));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        fremdeBoxen.clear();
    }
}

// Once no box is open, the window's own activation resets it and draws, as
// every activation does.
TEST_F(Aktivierung, TheWindowsOwnActivationAfterTheDialogResetsAndDraws)
{
    imDialog([&] { klick("profil_kurzversion_button"); }, QString(), false);
    ASSERT_EQ(zuege, 0);
    ASSERT_FALSE(fenster()->isActiveWindow()) << "the box had the focus when it closed";
    EXPECT_EQ(fenster()->size(), QSize(900, 500));

    fenster()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster()));
    QApplication::processEvents();
    EXPECT_EQ(zuege, 1);
    EXPECT_EQ(fenster()->size(), QSize(1200, 600));
    EXPECT_EQ(form->Form().WindowState(), ui::Fensterzustand::Normal);
}

}  // namespace

// "Programm beenden" clicked with the mouse closes the window; an activation
// that arrives after that (the press asked for it) must not lay out the
// hidden window or ask for feedback, which would leave a box alone on the
// screen.
TEST_F(Aktivierung, TheClosedWindowIsNotActivatedAgain)
{
    QWidget* beenden = form->C(QStringLiteral("ablauf10")).widget();
    QTest::mouseClick(beenden, Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    ASSERT_FALSE(fenster()->isVisible());

    // As the window system does it: the window is made the active one. A
    // box that comes up all the same is recorded and closed.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (QWidget* oben = QApplication::activeModalWidget()) {
            fremdeBoxen << oben->windowTitle();
            static_cast<QDialog*>(oben)->done(QMessageBox::No);
        }
    });
    wache.start(5);
    zug = 3;
    QApplication::setActiveWindow(fenster());
    QApplication::processEvents();
    wache.stop();
    EXPECT_EQ(zuege, 0);
    EXPECT_TRUE(fremdeBoxen.isEmpty()) << fremdeBoxen.join(QLatin1Char(',')).toStdString();
}

// A click on the window while a box of the program is open does nothing:
// the box stays, the window stays open.
TEST_F(Aktivierung, AClickOnTheWindowDuringABoxDoesNothing)
{
    bool offen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(form->C(QStringLiteral("ablauf10")).widget(), Qt::LeftButton, {}, QPoint(10, 8));
        QApplication::processEvents();
        offen = fenster()->isVisible() && QApplication::activeModalWidget() == box;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    klick("profil_kurzversion_button");
    EXPECT_TRUE(offen);
    EXPECT_TRUE(fenster()->isVisible());
}
