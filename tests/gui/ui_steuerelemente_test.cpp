// The controls of the toolkit layer: geometry and visibility as set,
// auto-size and word wrap, captions, memo text, options, clicks and the wheel.

#include <gtest/gtest.h>

#include "ui/farbe.h"
#include "ui/formular.h"
#include "ui/testdialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <stdexcept>

namespace {

using ui::Art;

constexpr const char* kLang =
    "Ein recht langer Text, der bei schmaler Breite auf mehrere Zeilen umbrechen muss.";

// A small window: a hidden panel with a label, an answer panel with options
// (one of them the hidden "no answer" choice), and a few input controls.
const ui::Steuerelement kZeilen[] = {
    {Art::Panel, "versteck", "", "", 10, 10, 300, 200, false},
    {Art::Label, "innen", "versteck", "Text", 5, 5, 50, 20},
    {Art::Label, "auto", "", "Kurz", 0, 0, 10, 10, true, {}, ui::kSystemfarbe, true},
    {Art::Label, "umbruch", "", kLang, 0, 40, 120, 10, true, {}, ui::kSystemfarbe, true, true},
    {Art::Panel, "antwort_panel", "", "", 0, 100, 300, 100},
    {Art::RadioButton, "RadioButton1", "antwort_panel", "ja", 10, 10, 80, 20},
    {Art::RadioButton, "RadioButton2", "antwort_panel", "nein", 10, 40, 80, 20},
    {Art::RadioButton, "RadioButton4", "antwort_panel", "nicht bewertet", 10, -50, 80, 20},
    {Art::Panel, "andere_gruppe", "", "", 0, 220, 300, 60},
    {Art::RadioButton, "fremd", "andere_gruppe", "x", 10, 10, 80, 20},
    {Art::Memo, "memo", "", "", 0, 300, 200, 60},
    {Art::ComboBox, "combo", "", "eins\nzwei\ndrei", 0, 380, 200, 24},
    {Art::ListBox, "liste", "", "A\nB\nC", 0, 420, 200, 80},
    {Art::Knopf, "knopf", "", "R&D", 220, 420, 75, 30},
};

class Steuerelemente : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::HandlerResolver handler;
        handler.click = [this](const QString& name) -> ui::ClickHandler {
            if (name != "klick")
                return {};
            return [this](ui::Control& sender) { klicks << sender.Name(); };
        };
        handler.wheel = [this](const QString&) -> ui::WheelHandler {
            return [this](ui::Control& sender, int delta, bool& handled) {
                raeder << sender.Name() + ":" + QString::number(delta);
                handled = true;
            };
        };
        std::vector<ui::Steuerelement> zeilen(std::begin(kZeilen), std::end(kZeilen));
        for (auto& z : zeilen) {
            if (z.art == Art::RadioButton || z.art == Art::ListBox || z.art == Art::Knopf)
                z.onClick = "klick";
            if (z.art == Art::Panel || z.art == Art::Memo || z.art == Art::ComboBox || z.art == Art::ListBox)
                z.onMouseWheel = "rad";
        }
        form.aufbauen(zeilen, handler);
    }

    static void rad(QWidget* ziel, int delta)
    {
        const QPointF mitte = QRectF(ziel->rect()).center();
        QWheelEvent ereignis(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ziel, &ereignis);
    }

    static void maus(QWidget* ziel, QEvent::Type art, QPoint wo)
    {
        QMouseEvent ereignis(art, wo, ziel->mapToGlobal(wo), Qt::LeftButton,
                             art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ereignis);
    }

    ui::TestDialoge dialoge;
    ui::Formular form{dialoge};
    QStringList klicks;
    QStringList raeder;
};

TEST_F(Steuerelemente, GeometrieUndEigenesSichtbarkeitsflagAuchVerborgen)
{
    ui::Control& innen = form.finden("innen");
    innen.setBounds(7, 8, 60, 22);
    innen.setLeft(-3);
    EXPECT_EQ(innen.Left(), -3);
    EXPECT_EQ(innen.Top(), 8);
    EXPECT_EQ(innen.Width(), 60);
    EXPECT_EQ(innen.Height(), 22);
    EXPECT_EQ(innen.widget()->geometry(), QRect(-3, 8, 60, 22));
    // Its own flag is set although neither the panel nor the window is shown.
    EXPECT_TRUE(innen.Visible());
    EXPECT_FALSE(innen.widget()->isVisible());
    EXPECT_FALSE(form.finden("versteck").Visible());
    innen.setVisible(false);
    EXPECT_FALSE(innen.Visible());
    // A negative width stays readable as set.
    innen.setWidth(-20);
    EXPECT_EQ(innen.Width(), -20);
    EXPECT_EQ(innen.widget()->width(), 0);
}

TEST_F(Steuerelemente, AutoSizeFolgtBeschriftungUndSchriftSofort)
{
    auto& label = form.als<ui::Label>("auto");
    const int zeile = QFontMetrics(label.widget()->font()).height();
    EXPECT_EQ(label.Height(), zeile);
    const int kurz = label.Width();
    label.setVisible(false);
    label.setCaption("Kurz und noch etwas mehr");
    EXPECT_GT(label.Width(), kurz);
    const int breit = label.Width();
    label.setFontSize(16);
    EXPECT_EQ(label.FontSize(), 16);
    EXPECT_GT(label.Width(), breit);
    EXPECT_GT(label.Height(), zeile);
    // The caption decides: a width set from outside does not stick.
    label.setWidth(5);
    EXPECT_GT(label.Width(), breit);
    // An empty caption still has the height of one line.
    label.setFontSize(9);
    label.setCaption("");
    EXPECT_EQ(label.Height(), zeile);
    // CR LF is one line break on screen; the caption keeps it.
    label.setCaption("eins\r\nzwei");
    EXPECT_EQ(label.Caption(), "eins\r\nzwei");
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text(), "eins\nzwei");
    EXPECT_EQ(label.Height(), 2 * zeile);
}

TEST_F(Steuerelemente, UmbrechendesLabelBehaeltBreiteUndFolgtInDerHoehe)
{
    auto& label = form.als<ui::Label>("umbruch");
    auto* qlabel = static_cast<QLabel*>(label.widget());
    const int zeile = QFontMetrics(qlabel->font()).height();
    EXPECT_EQ(label.Width(), 120);
    EXPECT_EQ(label.Height(), qlabel->heightForWidth(120));
    EXPECT_GE(label.Height(), 3 * zeile);

    label.LabelUmbrechen(600);
    EXPECT_EQ(label.Width(), 600);
    EXPECT_EQ(label.Height(), zeile);
    EXPECT_EQ(label.Caption(), kLang);

    label.setFontSize(14);  // hidden or not, the height follows at once
    EXPECT_EQ(label.Height(), qlabel->heightForWidth(600));
    EXPECT_GT(label.Height(), zeile);

    label.setFontSize(9);
    label.LabelUmbrechen(200, "neu");
    EXPECT_EQ(label.Width(), 200);
    EXPECT_EQ(label.Height(), zeile);
    EXPECT_EQ(label.Caption(), "neu");
}

TEST_F(Steuerelemente, KaufmannsUndBleibtSichtbar)
{
    auto* knopf = static_cast<QPushButton*>(form.finden("knopf").widget());
    EXPECT_EQ(knopf->text(), "R&&D");  // drawn as "R&D", no mnemonic
    EXPECT_EQ(form.finden("knopf").Caption(), "R&D");
    form.finden("auto").setCaption("A & B");
    auto* label = static_cast<QLabel*>(form.finden("auto").widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "A & B");
}

TEST_F(Steuerelemente, MemoTrenntZeilenMitCrLf)
{
    auto& memo = form.als<ui::Memo>("memo");
    const QString mitNbsp = QStringLiteral("a\u00A0b\r\n\r\nc\r\n");
    memo.setText(mitNbsp);
    EXPECT_EQ(memo.Text(), mitNbsp);
    memo.setText("x\ny\rz");
    EXPECT_EQ(memo.Text(), "x\r\ny\r\nz");
    // A line typed with Shift+Enter is a line too.
    static_cast<QPlainTextEdit*>(memo.widget())->setPlainText(QStringLiteral("p\u2028q"));
    EXPECT_EQ(memo.Text(), "p\r\nq");
}

TEST_F(Steuerelemente, VerborgeneWahlBleibtInDerGruppeUndAusserhalbDesFokus)
{
    auto& ja = form.als<ui::RadioButton>("radiobutton1");
    auto& nein = form.als<ui::RadioButton>("RadioButton2");
    auto& keine = form.als<ui::RadioButton>("RadioButton4");
    auto& fremd = form.als<ui::RadioButton>("fremd");
    fremd.setChecked(true);
    ja.setChecked(true);
    EXPECT_TRUE(fremd.Checked());  // another parent, another group

    keine.setChecked(true);
    EXPECT_TRUE(keine.Checked());
    EXPECT_FALSE(ja.Checked());
    EXPECT_FALSE(nein.Checked());
    EXPECT_EQ(keine.widget()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(ja.widget()->focusPolicy(), Qt::NoFocus);

    EXPECT_TRUE(keine.Visible());  // its own flag; Qt never shows it
    EXPECT_TRUE(keine.widget()->isHidden());

    // The arrow keys move within the group but never onto the hidden choice.
    form.show();
    form.fenster()->activateWindow();
    QApplication::processEvents();
    ja.setChecked(true);
    ja.setFocus();
    QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(ja.widget(), &hoch);
    EXPECT_TRUE(ja.Checked());
    EXPECT_FALSE(keine.Checked());
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(ja.widget(), &runter);
    EXPECT_TRUE(nein.Checked());
    klicks.clear();  // the arrow key checked "nein" as the user would

    nein.setChecked(true);
    EXPECT_FALSE(keine.Checked());
    // The program may also uncheck the checked option.
    nein.setChecked(false);
    EXPECT_FALSE(nein.Checked());
    // Moved back into view, an option takes part in the focus chain again.
    keine.setTop(70);
    EXPECT_NE(keine.widget()->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(keine.widget()->isHidden());
    EXPECT_TRUE(klicks.isEmpty());  // none of this was a user click
}

TEST_F(Steuerelemente, NurBenutzerklicksWerdenGemeldet)
{
    auto& nein = form.als<ui::RadioButton>("RadioButton2");
    nein.setChecked(true);
    auto& liste = form.als<ui::ListBox>("liste");
    liste.setItemIndex(1);
    liste.addItem("D");
    liste.removeItem(0);
    EXPECT_EQ(liste.ItemIndex(), 0);
    EXPECT_EQ(liste.Items(), QStringList({"B", "C", "D"}));
    EXPECT_TRUE(klicks.isEmpty());

    static_cast<QRadioButton*>(form.finden("RadioButton1").widget())->click();  // as by the user
    EXPECT_EQ(klicks, QStringList({"RadioButton1"}));
    EXPECT_FALSE(nein.Checked());

    auto* qliste = static_cast<QAbstractItemView*>(liste.widget());
    qliste->setCurrentIndex(qliste->model()->index(2, 0));  // as by mouse or keyboard
    EXPECT_EQ(klicks.last(), "liste");
    EXPECT_EQ(liste.ItemIndex(), 2);

    // A real mouse click on another row: the handler already reads that row.
    form.show();
    auto* qlw = static_cast<QListWidget*>(liste.widget());
    const QPoint zeile0 = qlw->visualItemRect(qlw->item(0)).center();
    int gelesen = -2;
    liste.setOnClick([&](ui::Control&) { gelesen = liste.ItemIndex(); });
    maus(qlw->viewport(), QEvent::MouseButtonPress, zeile0);
    maus(qlw->viewport(), QEvent::MouseButtonRelease, zeile0);
    EXPECT_EQ(gelesen, 0);
    EXPECT_EQ(liste.ItemIndex(), 0);

    liste.setItemIndex(-1);
    EXPECT_EQ(liste.ItemIndex(), -1);
}

TEST_F(Steuerelemente, LabelKlickNurMitDruckenUndLoslassenInnerhalb)
{
    auto& label = form.als<ui::Label>("auto");
    int n = 0;
    label.setOnClick([&](ui::Control&) { ++n; });
    QWidget* w = label.widget();
    maus(w, QEvent::MouseButtonPress, {1, 1});
    maus(w, QEvent::MouseButtonRelease, {1, 1});
    EXPECT_EQ(n, 1);
    maus(w, QEvent::MouseButtonPress, {1, 1});
    maus(w, QEvent::MouseButtonRelease, {w->width() + 5, 1});  // released outside
    EXPECT_EQ(n, 1);
    maus(w, QEvent::MouseButtonRelease, {1, 1});  // no press before
    EXPECT_EQ(n, 1);
}

TEST_F(Steuerelemente, RadGehtAnDenHandlerUndNichtAnQt)
{
    auto& combo = form.als<ui::ComboBox>("combo");
    combo.setItemIndex(1);
    combo.widget()->setFocus();
    rad(combo.widget(), -120);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(raeder, QStringList({"combo:-120"}));

    auto& memo = form.als<ui::Memo>("memo");
    memo.setText(QString("Zeile\r\n").repeated(50));
    auto* qmemo = static_cast<QPlainTextEdit*>(memo.widget());
    rad(qmemo->viewport(), -120);
    EXPECT_EQ(qmemo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(raeder.last(), "memo:-120");

    rad(form.finden("antwort_panel").widget(), 13);
    EXPECT_EQ(raeder.last(), "antwort_panel:13");

    // A label has no handler: over one inside a panel the panel's handler
    // runs; over one on the window itself nothing does.
    rad(form.finden("innen").widget(), -120);
    EXPECT_EQ(raeder.last(), "versteck:-120");
    const auto vorher = raeder.size();
    rad(form.finden("auto").widget(), -120);
    EXPECT_EQ(raeder.size(), vorher);

    EXPECT_EQ(combo.Items(), QStringList({"eins", "zwei", "drei"}));
    combo.setItemIndex(7);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
}

TEST(Farbe, SystemnotationBbggrr)
{
    EXPECT_EQ(ui::farbe(0x001C18B4), QColor(180, 24, 28));
    EXPECT_EQ(ui::farbe(0x00666666), QColor(0x66, 0x66, 0x66));
    EXPECT_FALSE(ui::farbe(ui::kSystemfarbe).isValid());
}

}  // namespace
