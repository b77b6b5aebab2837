// The description pages with the captions of a language file, in the window as
// activation leaves it (1200 x 600): every input keeps a usable width, lies
// inside its panel and is what the user finds under its centre; no caption
// runs under an input or out of its panel, however long the captions are.

#include "app/tform1.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

// The program's language file with every caption (lines 0 to 35) lengthened
// to `laenge` characters; the choice lists stay as they are.
QByteArray sprachpaket(int laenge)
{
    QFile vorlage(QStringLiteral("sprachpaket.txt"));
    EXPECT_TRUE(vorlage.open(QIODevice::ReadOnly)) << "tests run in the build folder";
    QList<QByteArray> zeilen = vorlage.readAll().split('\n');
    const QByteArray fuellung = QString::fromUtf8(" und weitere Angaben zur Tätigkeit im Betrieb").toLatin1();
    for (int i = 0; i < 36 && i < zeilen.size(); ++i) {
        QByteArray& zeile = zeilen[i];
        const qsizetype anfang = zeile.indexOf('"');
        const qsizetype ende = zeile.indexOf("\";");
        QByteArray text = zeile.mid(anfang + 1, ende - anfang - 1);
        while (text.size() < laenge)
            text += fuellung;
        zeile = zeile.left(anfang + 1) + text.left(laenge) + zeile.mid(ende);
    }
    return zeilen.join('\n');
}

bool istEingabe(const ui::Control& c)
{
    return dynamic_cast<const ui::Edit*>(&c) || dynamic_cast<const ui::Memo*>(&c)
        || dynamic_cast<const ui::ComboBox*>(&c);
}

QRect rechteck(const ui::Control& c)
{
    return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}

struct Beschreibungsseiten : ::testing::TestWithParam<int> {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    std::unique_ptr<TForm1> form;

    void SetUp() override
    {
        const QString programm = QDir::currentPath();
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        if (GetParam()) {
            QFile datei(ordner.filePath(QStringLiteral("sprachpaket.txt")));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(sprachpaket(GetParam()));
            datei.close();
            QDir::setCurrent(ordner.path());  // the file is read from the working directory
        }
        form = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner, [](int) { return 0; }, programm});
        QDir::setCurrent(programm);
        ASSERT_TRUE(dialoge.gezeigt.empty());
        if (GetParam())
            ASSERT_EQ(form->C(QStringLiteral("taetigkeit_arbeitszeit_sonstige_label")).Caption().size(), GetParam());
        form->Form().show();
        form->FormActivate();
        QApplication::processEvents();
        ASSERT_EQ(form->Form().fenster()->size(), QSize(1200, 600));
    }

    // Step 2 with one of its two pages, laid out.
    ui::Control& seite(int nummer)
    {
        for (int i = 1; i <= 10; ++i)
            form->C(QStringLiteral("ablauf_pfeil%1").arg(i)).setVisible(i == 2);
        for (int i = 1; i <= 6; ++i)
            form->C(QStringLiteral("menu_label%1").arg(i)).setTag(0);
        form->C(QStringLiteral("taetigkeit_panel")).setVisible(nummer == 1);
        form->C(QStringLiteral("taetigkeit_panel2")).setVisible(nummer == 2);
        form->FormResize();
        return form->C(nummer == 1 ? QStringLiteral("taetigkeit_panel") : QStringLiteral("taetigkeit_panel2"));
    }

    // The controls shown inside `panel`, at any depth.
    std::vector<const ui::Control*> gezeigt(const ui::Control& panel) const
    {
        std::vector<const ui::Control*> liste;
        for (const auto& k : form->Form().komponenten()) {
            const auto* c = dynamic_cast<const ui::Control*>(k.get());
            if (!c || c == &panel)
                continue;
            bool drin = false, sichtbar = true;
            for (const ui::Control* p = c; p && !drin; p = p->Parent()) {
                sichtbar = sichtbar && p->Visible();
                drin = p->Parent() == &panel;
            }
            if (drin && sichtbar && c->Visible())
                liste.push_back(c);
        }
        return liste;
    }
};

TEST_P(Beschreibungsseiten, EveryInputKeepsItsRoomAndNoCaptionCoversOne)
{
    for (int nummer : {1, 2}) {
        SCOPED_TRACE(nummer);
        const ui::Control& panel = seite(nummer);
        ASSERT_TRUE(panel.Visible());
        const std::vector<const ui::Control*> controls = gezeigt(panel);
        int eingaben = 0;
        for (const ui::Control* c : controls) {
            const std::string name = c->Name().toStdString();
            const ui::Control& eltern = *c->Parent();
            EXPECT_GE(c->Left(), 0) << name;
            EXPECT_LE(c->Left() + c->Width(), eltern.Width()) << name << " runs out of " << eltern.Name().toStdString();
            EXPECT_LE(c->Top() + c->Height(), eltern.Height()) << name;
            for (const ui::Control* anderer : controls)
                if (anderer != c && anderer->Parent() == c->Parent())
                    EXPECT_FALSE(rechteck(*c).intersects(rechteck(*anderer)))
                        << name << " and " << anderer->Name().toStdString();
            if (!istEingabe(*c))
                continue;
            ++eingaben;
            EXPECT_GE(c->Width(), 100) << name;
            // What lies under the input's centre is the input.
            const QPoint mitte = c->widget()->mapTo(form->Form().clientArea(), c->widget()->rect().center());
            QWidget* unten = form->Form().clientArea()->childAt(mitte);
            EXPECT_TRUE(unten == c->widget() || c->widget()->isAncestorOf(unten)) << name;
        }
        EXPECT_EQ(eingaben, nummer == 1 ? 9 : 16);
    }
}

// A narrower window wraps more captions; the next activation gives back the
// layout of 1200 pixels exactly, with the captions unwrapped again.
TEST_P(Beschreibungsseiten, NarrowWindowAndBackGiveTheSameLayout)
{
    const ui::Control& panel = seite(2);
    auto geometrie = [&] {
        std::vector<QRect> liste;
        for (const ui::Control* c : gezeigt(panel))
            liste.push_back(rechteck(*c));
        return liste;
    };
    const std::vector<QRect> vorher = geometrie();
    const int hoehe = form->C(QStringLiteral("taetigkeit_kenntnisse_label")).Height();

    form->Form().resize(800, 600);
    QApplication::processEvents();
    ASSERT_LT(panel.Width(), 400);
    EXPECT_GT(form->C(QStringLiteral("taetigkeit_kenntnisse_label")).Height(), hoehe) << "wraps in the narrow column";
    for (const ui::Control* c : gezeigt(panel))
        if (istEingabe(*c))
            EXPECT_GT(c->Width(), 0) << c->Name().toStdString();

    form->FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(geometrie(), vorher);
}

// 0: the program's own language file; 120: every caption 120 characters long.
INSTANTIATE_TEST_SUITE_P(Sprachpakete, Beschreibungsseiten, ::testing::Values(0, 120));

}  // namespace
