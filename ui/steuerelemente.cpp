#include "ui/steuerelemente.h"

#include "ui/textgrenze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

namespace ui {

namespace {

// A click is a left press and a release inside the widget. Disabled and
// hidden widgets get no mouse events from Qt, so they cannot be clicked.
template <class Basis>
class Klickbar : public Basis {
public:
    Klickbar(QWidget* eltern, std::function<void()> klick) : Basis(eltern), m_klick(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_gedrueckt = e->button() == Qt::LeftButton;
        // An accepted press does not travel on to the parent widget, where an enclosing clickable
        // panel would otherwise report a click of its own.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool klick = m_gedrueckt && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
        // The state is cleared before the handler runs, so a handler that opens a dialog leaves no
        // press pending, and no member is used after the handler returns.
        m_gedrueckt = false;
        e->accept();
        if (klick)
            m_klick();
    }

private:
    std::function<void()> m_klick;
    bool m_gedrueckt = false;
};

// Check boxes and options: Qt takes a click only on the mark and the text,
// here anywhere on the control, since a box is often much wider than its
// caption and the user clicks the row it stands in.
template <class Basis>
class GanzeFlaeche : public Basis {
public:
    using Basis::Basis;

protected:
    bool hitButton(const QPoint& punkt) const override { return this->rect().contains(punkt); }
};

// Clicks on widgets that handle the mouse themselves (edits): a release inside.
class KlickFilter : public QObject {
public:
    // The filter is a QObject child of the widget passed as eltern and is deleted together with
    // it.
    KlickFilter(QObject* eltern, std::function<void()> klick) : QObject(eltern), m_klick(std::move(klick)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* maus = static_cast<QMouseEvent*>(e);
            auto* w = static_cast<QWidget*>(o);
            if (maus->button() == Qt::LeftButton && w->rect().contains(maus->position().toPoint()))
                m_klick();
        }
        // The event is only observed: false lets the widget still handle the release itself, for
        // instance to finish a text selection.
        return false;
    }

private:
    std::function<void()> m_klick;
};

// Wheel events arrive at the viewport or at a scroll bar rather than at the scroll area itself, so
// the radEmpfaenger overrides name these three parts.
QList<QWidget*> scrollTeile(QAbstractScrollArea* bereich)
{
    return {bereich->viewport(), bereich->verticalScrollBar(), bereich->horizontalScrollBar()};
}

// Buttons would read "&" as a mnemonic marker.
QString ohneKuerzel(QString text)
{
    // A caption "A & B" becomes "A && B", which Qt draws as "A & B" again.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// Panel ---------------------------------------------------------------------

Panel::Panel(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new Klickbar<QFrame>(elternWidget, [this] { klickMelden(); }), eltern)
{
    farbeAnwenden();
}

void Panel::setRahmen(bool an)
{
    m_rahmen = an;
    auto* rahmen = static_cast<QFrame*>(widget());
    rahmen->setFrameStyle(an ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    rahmen->setLineWidth(1);
}

// Label ---------------------------------------------------------------------

Label::Label(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new Klickbar<QLabel>(elternWidget, [this] { klickMelden(); }), eltern)
{
    // Captions are shown literally, even when they look like markup. With margins and indent at
    // zero the text starts in the top left corner, and the size measured in inhaltGeaendert is
    // that of the text alone.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label()->setContentsMargins(0, 0, 0, 0);
    label()->setMargin(0);
    label()->setIndent(0);
    mausAnwenden();  // no click handler yet
}

// True when the label has no use for a click: no handler, disabled, or a caption made only of
// blanks. One of the three is enough.
bool Label::mausDurchlassen() const
{
    return !hatOnClick() || !Enabled() || Caption().trimmed().isEmpty();
}

QLabel* Label::label() const
{
    return static_cast<QLabel*>(widget());
}

void Label::zeigeCaption(const QString& text)
{
    label()->setText(text);
}

// Switching this on fits the size to the caption at once; switching it off keeps the last size,
// since inhaltGeaendert then returns early.
void Label::setAutoSize(bool an)
{
    m_autoSize = an;
    inhaltGeaendert();
}

// Under auto size this decides which sides follow the text: width and height without wrapping,
// only the height with it.
void Label::setWordWrap(bool an)
{
    m_wordWrap = an;
    label()->setWordWrap(an);
    inhaltGeaendert();
}

// Under auto size a width is accepted only together with word wrap, where it is the given side
// from which the height follows. A height is refused in both cases, see setHeight.
void Label::setWidth(int width)
{
    if (m_autoSize && !m_wordWrap)
        return;  // the caption decides
    Control::setWidth(width);
}

void Label::setHeight(int height)
{
    if (m_autoSize)
        return;
    Control::setHeight(height);
}

void Label::LabelUmbrechen(int breite)
{
    LabelUmbrechen(breite, Caption());
}

void Label::LabelUmbrechen(int breite, const QString& neuerText)
{
    // The fields are set directly, because setAutoSize and setWordWrap would each measure the old
    // caption at the old width first.
    m_autoSize = true;
    m_wordWrap = true;
    label()->setWordWrap(true);
    // The width must be in place before the caption, as the height is worked out from Width(). The
    // old height is only carried along until then.
    groesseSetzen(breite, Height());
    setCaption(neuerText);  // follows with the height
}

void Label::inhaltGeaendert()
{
    if (!m_autoSize || !widget())
        return;
    QLabel* l = label();
    // An empty caption still takes the height of one line.
    const int zeile = l->fontMetrics().height();
    if (m_wordWrap) {
        // With a line height of 16, a text that wraps to three lines gets a height of about 48 and
        // an empty one gets 16. The lower bound of 1 keeps a zero width out of the measurement.
        const int hoehe = l->text().isEmpty() ? zeile : l->heightForWidth(std::max(1, Width()));
        groesseSetzen(Width(), std::max(hoehe, zeile));
    } else {
        const QSize groesse = l->sizeHint();
        // Without wrapping an empty caption shrinks to width 0 but keeps the height of a line.
        groesseSetzen(l->text().isEmpty() ? 0 : groesse.width(), std::max(groesse.height(), zeile));
    }
}

// Bild ----------------------------------------------------------------------

Bild::Bild(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new Klickbar<QLabel>(elternWidget, [this] { klickMelden(); }), eltern)
{
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel* Bild::label() const
{
    return static_cast<QLabel*>(widget());
}

// A picture that cannot be loaded also replaces the one shown before: the null pixmap is set all
// the same, m_hatBild turns false, and only the warning tells which control is concerned.
void Bild::setBild(const QString& ressourcenName)
{
    const QPixmap bild(QStringLiteral(":/resources/bilder/") + ressourcenName);
    m_hatBild = !bild.isNull();
    if (!m_hatBild)
        qWarning("Bild fehlt: %s (%s)", qPrintable(ressourcenName), qPrintable(Name()));
    label()->setPixmap(bild);
}

// Stretching fills the whole label and does not keep the picture's proportions.
void Bild::setStretch(bool an)
{
    m_stretch = an;
    label()->setScaledContents(an);
}

// Knopf ---------------------------------------------------------------------

Knopf::Knopf(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new QPushButton(elternWidget), eltern)
{
    auto* knopf = static_cast<QPushButton*>(widget());
    // Keeps Qt from making this the button that Enter presses in a dialog merely because it has
    // the focus or comes next to it.
    knopf->setAutoDefault(false);
    QObject::connect(knopf, &QPushButton::clicked, knopf, [this] { klickMelden(); });
}

void Knopf::zeigeCaption(const QString& text)
{
    static_cast<QPushButton*>(widget())->setText(ohneKuerzel(text));
}

void Knopf::farbeAnwenden()
{
    // The base class has to run first, because the colour is read back from the Window role of the
    // palette. With kSystemfarbe the Button role is left as it is.
    Control::farbeAnwenden();
    // A coloured button shows its colour on the button face.
    QPalette palette = widget()->palette();
    if (Color() != kSystemfarbe)
        palette.setColor(QPalette::Button, palette.color(QPalette::Window));
    widget()->setPalette(palette);
    // Without this a coloured rectangle could be painted behind the button, outside the face that
    // the style draws.
    widget()->setAutoFillBackground(false);
}

// Edit ----------------------------------------------------------------------

Edit::Edit(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new QLineEdit(elternWidget), eltern)
{
    edit()->installEventFilter(new KlickFilter(edit(), [this] { klickMelden(); }));
    ZeileBegrenzen(edit(), [this] { hinweisZeigen(EingabeZuLangMeldung(Bezeichnung())); });
}

QLineEdit* Edit::edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString Edit::Text() const
{
    return edit()->text();
}

void Edit::setText(const QString& text)
{
    const QString gekuerzt = TextKuerzen(text, MaximaleTextlaenge);
    edit()->setText(gekuerzt);
    edit()->setCursorPosition(0);
    if (gekuerzt.size() < text.size())
        hinweisZeigen(WertZuLangMeldung(Bezeichnung(), MaximaleTextlaenge));
}

bool Edit::ReadOnly() const
{
    return edit()->isReadOnly();
}

void Edit::setReadOnly(bool an)
{
    edit()->setReadOnly(an);
}

// Memo ----------------------------------------------------------------------

Memo::Memo(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name),
              new Textfeld(elternWidget, [this] { hinweisZeigen(EingabeZuLangMeldung(Bezeichnung())); }), eltern),
      m_ladegrenze(MaximaleTextlaenge)
{
    memo()->setTabChangesFocus(true);
    memo()->viewport()->installEventFilter(new KlickFilter(memo(), [this] { klickMelden(); }));
}

QPlainTextEdit* Memo::memo() const
{
    return static_cast<QPlainTextEdit*>(widget());
}

QString Memo::Text() const
{
    // The raw text keeps non-breaking spaces; its paragraph and line
    // separators become CR LF.
    QString text = memo()->document()->toRawText();
    // Two paragraphs "a" and "b" come out as "a\r\nb", and a line break inside a paragraph gives
    // the same pair.
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void Memo::setText(const QString& text)
{
    if (!static_cast<Textfeld*>(memo())->textSetzen(text, m_ladegrenze))
        hinweisZeigen(WertZuLangMeldung(Bezeichnung(), m_ladegrenze));
}

bool Memo::ReadOnly() const
{
    return memo()->isReadOnly();
}

void Memo::setReadOnly(bool an)
{
    memo()->setReadOnly(an);
}

QList<QWidget*> Memo::radEmpfaenger() const
{
    return scrollTeile(memo());
}

// CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new GanzeFlaeche<QCheckBox>(elternWidget), eltern)
{
    auto* box = static_cast<QCheckBox*>(widget());
    // Unlike toggled, clicked is not sent by setChecked, so loading a value runs no handler. The
    // mark has already changed when the handler reads Checked().
    QObject::connect(box, &QCheckBox::clicked, box, [this] { klickMelden(); });
}

bool CheckBox::Checked() const
{
    return static_cast<QCheckBox*>(widget())->isChecked();
}

void CheckBox::setChecked(bool an)
{
    static_cast<QCheckBox*>(widget())->setChecked(an);
}

void CheckBox::zeigeCaption(const QString& text)
{
    static_cast<QCheckBox*>(widget())->setText(ohneKuerzel(text));
}

// RadioButton ---------------------------------------------------------------

RadioButton::RadioButton(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new GanzeFlaeche<QRadioButton>(elternWidget), eltern)
{
    // Qt's auto-exclusivity groups the options of one parent widget.
    knopf()->setAutoExclusive(true);
    // A click on the option that is already chosen is reported as well, so a handler cannot take
    // each call for a change.
    QObject::connect(knopf(), &QRadioButton::clicked, knopf(), [this] { klickMelden(); });
}

QRadioButton* RadioButton::knopf() const
{
    return static_cast<QRadioButton*>(widget());
}

bool RadioButton::Checked() const
{
    return knopf()->isChecked();
}

void RadioButton::setChecked(bool an)
{
    if (an == knopf()->isChecked())
        return;
    if (an) {
        knopf()->setChecked(true);  // unchecks the others of the parent
        return;
    }
    // Qt refuses to uncheck the checked option of an exclusive group.
    knopf()->setAutoExclusive(false);
    knopf()->setChecked(false);
    // Switching exclusivity back on does not choose a replacement, so the group may be left with
    // no option checked until the next choice.
    knopf()->setAutoExclusive(true);
}

void RadioButton::zeigeCaption(const QString& text)
{
    knopf()->setText(ohneKuerzel(text));
}

// While ausserSicht() holds, the option takes no focus by Tab or mouse; the next geometry change
// that ends this state gives it back.
void RadioButton::geometrieGeaendert()
{
    knopf()->setFocusPolicy(ausserSicht() ? Qt::NoFocus : Qt::StrongFocus);
    sichtbarkeitAnwenden();
}

// ComboBox ------------------------------------------------------------------

ComboBox::ComboBox(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new QComboBox(elternWidget), eltern)
{
    combo()->setEditable(false);
    // Qt would otherwise let the wheel change the choice of a focused box;
    // the wheel handler decides instead.
    combo()->setFocusPolicy(Qt::StrongFocus);
    // Sent only for a choice by the user, also when the same entry is picked again, and not by
    // setItems or setItemIndex.
    QObject::connect(combo(), &QComboBox::activated, combo(), [this] { klickMelden(); });
}

QComboBox* ComboBox::combo() const
{
    return static_cast<QComboBox*>(widget());
}

QStringList ComboBox::Items() const
{
    QStringList eintraege;
    for (int i = 0; i < combo()->count(); ++i)
        eintraege << combo()->itemText(i);
    return eintraege;
}

void ComboBox::setItems(const QStringList& eintraege)
{
    combo()->clear();
    combo()->addItems(eintraege);
    // Qt selects the first entry when an empty box that cannot be edited is filled, so the choice
    // is taken back and ItemIndex() is -1 afterwards.
    combo()->setCurrentIndex(-1);
}

int ComboBox::ItemCount() const
{
    return combo()->count();
}

int ComboBox::ItemIndex() const
{
    return combo()->currentIndex();
}

void ComboBox::setItemIndex(int index)
{
    // With three entries, 0 to 2 select one, while 3 or -5 clears the choice.
    combo()->setCurrentIndex(index >= 0 && index < combo()->count() ? index : -1);
}

QString ComboBox::Text() const
{
    return ItemIndex() < 0 ? QString() : combo()->currentText();
}

// ListBox -------------------------------------------------------------------

ListBox::ListBox(QString name, QWidget* elternWidget, Control* eltern)
    : Control(std::move(name), new QListWidget(elternWidget), eltern)
{
    liste()->setSelectionMode(QAbstractItemView::SingleSelection);
    EintraegeKurzZeigen(liste());
    // Reported once the selection has followed the user's click or key, so
    // that the handler reads the row that was chosen (Qt moves the current row
    // before it selects it).
    QObject::connect(liste(), &QListWidget::itemSelectionChanged, liste(), [this] {
        // Emptying the selection raises the signal too, so a row must be selected. The flag holds
        // back changes made by the program's own calls.
        if (!m_programmWaehlt && ItemIndex() >= 0)
            klickMelden();
    });
}

QListWidget* ListBox::liste() const
{
    return static_cast<QListWidget*>(widget());
}

QStringList ListBox::Items() const
{
    QStringList eintraege;
    for (int i = 0; i < liste()->count(); ++i)
        eintraege << liste()->item(i)->text();
    return eintraege;
}

void ListBox::setItems(const QStringList& eintraege)
{
    // Clearing can change the selection and raise the signal, so the flag spans the whole
    // exchange. It is a plain bool, not a counter: a nested call to another method that sets it
    // would switch it off too early.
    m_programmWaehlt = true;
    liste()->clear();
    liste()->addItems(eintraege);
    liste()->setCurrentRow(-1);
    m_programmWaehlt = false;
}

int ListBox::ItemCount() const
{
    return liste()->count();
}

// An index outside the list gives an empty string, just like an entry without text.
QString ListBox::Item(int index) const
{
    const QListWidgetItem* eintrag = liste()->item(index);
    return eintrag ? eintrag->text() : QString();
}

void ListBox::addItem(const QString& text)
{
    m_programmWaehlt = true;
    liste()->addItem(text);
    m_programmWaehlt = false;
}

// An index outside the list is ignored. Changing the text leaves the selection alone, so the flag
// is not needed here.
void ListBox::setItem(int index, const QString& text)
{
    if (QListWidgetItem* eintrag = liste()->item(index))
        eintrag->setText(text);
}

void ListBox::removeItem(int index)
{
    m_programmWaehlt = true;
    // takeItem hands ownership to the caller, so the entry is deleted here; for an invalid index
    // it returns null and nothing happens. Removing the current row can make Qt select a
    // neighbour, which must not count as a click.
    delete liste()->takeItem(index);
    m_programmWaehlt = false;
}

void ListBox::clear()
{
    m_programmWaehlt = true;
    liste()->clear();
    m_programmWaehlt = false;
}

// Reads the selection and not the current row: Qt keeps the two apart, and a row can be current
// without being selected.
int ListBox::ItemIndex() const
{
    const QModelIndexList gewaehlt = liste()->selectionModel()->selectedIndexes();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
}

void ListBox::setItemIndex(int index)
{
    m_programmWaehlt = true;
    if (index >= 0 && index < liste()->count()) {
        // Makes the row current and the only selected one in a single step.
        liste()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        // Current row and selection are separate in Qt, so both are reset; ItemIndex() then gives
        // -1.
        liste()->setCurrentRow(-1);
        liste()->clearSelection();
    }
    m_programmWaehlt = false;
}

QList<QWidget*> ListBox::radEmpfaenger() const
{
    return scrollTeile(liste());
}

}  // namespace ui
