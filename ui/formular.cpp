#include "ui/formular.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include "ui/dialoge.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace ui {

// Sees every wheel event of the application before its receiver does, so that
// one over a label or an image reaches the handler of its panel.
class RadWeitergabe : public QObject {
public:
    RadWeitergabe(Formular& formular, QObject* eltern) : QObject(eltern), m_formular(formular) {}

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The application filter also sees the event on its way to the QWindow, which is not a
        // widget; the type test keeps the cast below valid.
        if (ereignis->type() != QEvent::Wheel || !objekt->isWidgetType())
            return false;
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // Application filters run before those of the receiver. Returning false therefore leaves
        // the event to the control's own filter, or to Qt.
        if (!m_formular.radWeitergeben(static_cast<QWidget*>(objekt), rad->angleDelta().y()))
            return false;
        rad->accept();
        return true;
    }

private:
    Formular& m_formular;
};

// The window: reports activation, close requests, size changes of the client
// area, and keeps Qt from scrolling the client area by the wheel.
class FormularFenster : public QMainWindow {
public:
    // Only stores the reference: the window is created while the Formular is still being
    // constructed, so its members must not be used here.
    explicit FormularFenster(Formular& formular) : m_formular(formular) {}

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == m_formular.m_scrollArea->viewport()) {
            if (ereignis->type() == QEvent::Wheel)
                return true;  // the program scrolls the window itself
            if (ereignis->type() == QEvent::Resize) {
                // The page and the scroll range are adapted first, so the resize handler already
                // sees the new values. The event then continues, so that the scroll area gets it
                // too.
                m_formular.inhaltAnpassen();
                m_formular.resizeMelden();
            }
        }
        return QMainWindow::eventFilter(objekt, ereignis);
    }

protected:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::WindowActivate)
            m_formular.activateMelden();
        return QMainWindow::event(ereignis);
    }

    void closeEvent(QCloseEvent* ereignis) override
    {
        if (m_formular.closeQueryMelden()) {
            ereignis->accept();
            m_formular.geschlossenMelden();
        } else {
            ereignis->ignore();
        }
    }

private:
    Formular& m_formular;
};

namespace {

// A null pointer counts as empty text. The columns onClick, onMouseWheel and bild are also
// dereferenced directly further down, so they need at least "".
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

std::logic_error fehler(const QString& meldung)
{
    return std::logic_error(meldung.toStdString());
}

// "Quendra-Dateien|*.ovu" -> ".ovu"; empty unless the first pattern names one extension.
QString ersteEndung(const QString& filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    if (teile.size() < 2)
        return {};
    // Accepts one plain extension: "*.rtf" gives ".rtf", while "*.*" and "*.a;*.b" do not match
    // and leave the default extension empty.
    static const QRegularExpression einfach(QStringLiteral("^\\*(\\.[A-Za-z0-9]+)$"));
    const auto treffer = einfach.match(teile[1].trimmed());
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

}  // namespace

Formular::Formular(Dialoge& dialoge) : m_fehlerbox(dialoge), m_fenster(std::make_unique<FormularFenster>(*this))
{
    m_scrollArea = new QScrollArea(m_fenster.get());
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The page keeps the size inhaltAnpassen gives it; a resizable page would have its size
    // managed by the scroll area.
    m_scrollArea->setWidgetResizable(false);
    // Always shown, so that the client width does not change with the range.
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inhalt = new QWidget;
    m_inhalt->setObjectName(QStringLiteral("clientArea"));
    m_scrollArea->setWidget(m_inhalt);
    // Comes after m_inhalt is set, because a resize of the viewport runs inhaltAnpassen, which
    // uses it. The filter installed last runs first, so this one precedes the scroll area's own.
    m_scrollArea->viewport()->installEventFilter(m_fenster.get());
    m_fenster->setCentralWidget(m_scrollArea);
    // The filter is a child of the window and is removed from the application when the window is
    // destroyed.
    QCoreApplication::instance()->installEventFilter(new RadWeitergabe(*this, m_fenster.get()));
}

Formular::~Formular()
{
    // No handler may run while the widgets are taken down (a list emits a
    // change of its current row on the way); then the widgets go first, the
    // controls only point to them.
    m_onResize = {};
    m_onActivate = {};
    m_onCloseQuery = {};
    m_onClose = {};
    m_onMouseWheel = {};
    for (auto& k : m_komponenten) {
        if (auto* control = dynamic_cast<Control*>(k.get())) {
            control->m_onClick = {};
            control->m_onMouseWheel = {};
        }
    }
    m_fenster.reset();
}

void Formular::aufbauen(std::span<const Steuerelement> zeilen, const HandlerResolver& handler)
{
    // An exception stops at the faulty row; the rows before it stay built and registered.
    for (const Steuerelement& zeile : zeilen) {
        const QString name = text(zeile.name);
        if (name.isEmpty())
            throw fehler(QStringLiteral("Formularbeschreibung: Zeile ohne Namen"));
        // The comparison ignores case, so "Panel1" and "PANEL1" count as duplicates.
        if (vorhanden(name))
            throw fehler(QStringLiteral("Formularbeschreibung: Name doppelt: ") + name);
        Control* eltern = nullptr;
        const QString elternName = text(zeile.eltern);
        if (!elternName.isEmpty()) {
            if (!vorhanden(elternName))
                throw fehler(QStringLiteral("Formularbeschreibung: Elternelement %1 von %2 fehlt (oder steht weiter unten)")
                                 .arg(elternName, name));
            // The cast yields null for a dialog and for a control that is not a Panel, so neither
            // can have children.
            eltern = dynamic_cast<Panel*>(&komponente(elternName));
            if (!eltern)
                throw fehler(QStringLiteral("Formularbeschreibung: Elternelement %1 von %2 ist kein Panel")
                                 .arg(elternName, name));
        }
        std::unique_ptr<Komponente> neu = erzeugen(zeile, eltern ? eltern->widget() : m_inhalt, eltern);
        if (auto* control = dynamic_cast<Control*>(neu.get()))
            binden(*control, zeile, handler);
        else if (*zeile.onClick || *zeile.onMouseWheel)
            throw fehler(QStringLiteral("Formularbeschreibung: %1 hat keine Ereignisse").arg(name));
        // Registered only after binding has succeeded. The raw pointers stay valid when
        // m_komponenten grows, because the vector moves the unique_ptrs and not the objects.
        m_nachName.insert(name.toLower(), neu.get());
        if (auto* control = dynamic_cast<Control*>(neu.get()))
            m_nachWidget.insert(control->widget(), control);
        m_komponenten.push_back(std::move(neu));
    }
}

std::unique_ptr<Komponente> Formular::erzeugen(const Steuerelement& zeile, QWidget* elternWidget, Control* eltern)
{
    const QString name = text(zeile.name);
    const QString beschriftung = text(zeile.beschriftung);

    // Dialog settings have no widget, so they leave before the shared steps below; the parent,
    // geometry, font and colour columns have no effect on them.
    if (zeile.art == Art::SaveDialog || zeile.art == Art::OpenDialog) {
        std::unique_ptr<DateiDialog> dialog;
        if (zeile.art == Art::SaveDialog)
            dialog = std::make_unique<SaveDialog>(name);
        else
            dialog = std::make_unique<OpenDialog>(name);
        dialog->setFilter(beschriftung);
        dialog->setDefaultExt(ersteEndung(beschriftung));
        dialog->setTag(zeile.tag);
        return dialog;
    }

    std::unique_ptr<Control> control;
    switch (zeile.art) {
    case Art::Panel: {
        auto panel = std::make_unique<Panel>(name, elternWidget, eltern);
        panel->setRahmen(zeile.rahmen);
        control = std::move(panel);
        break;
    }
    case Art::Label: {
        auto label = std::make_unique<Label>(name, elternWidget, eltern);
        // Both flags are set before font, bounds and caption, so the size updates those trigger
        // already run under the final rules.
        label->setWordWrap(zeile.wordWrap);
        label->setAutoSize(zeile.autoSize);
        control = std::move(label);
        break;
    }
    case Art::Bild: {
        auto bild = std::make_unique<Bild>(name, elternWidget, eltern);
        bild->setStretch(zeile.streckenBild);
        if (*zeile.bild)
            bild->setBild(text(zeile.bild));
        control = std::move(bild);
        break;
    }
    case Art::Knopf: control = std::make_unique<Knopf>(name, elternWidget, eltern); break;
    case Art::Edit: {
        auto edit = std::make_unique<Edit>(name, elternWidget, eltern);
        edit->setReadOnly(zeile.nurLesen);
        control = std::move(edit);
        break;
    }
    case Art::Memo: {
        auto memo = std::make_unique<Memo>(name, elternWidget, eltern);
        memo->setReadOnly(zeile.nurLesen);
        control = std::move(memo);
        break;
    }
    case Art::CheckBox: control = std::make_unique<CheckBox>(name, elternWidget, eltern); break;
    case Art::RadioButton: control = std::make_unique<RadioButton>(name, elternWidget, eltern); break;
    case Art::ComboBox: control = std::make_unique<ComboBox>(name, elternWidget, eltern); break;
    case Art::ListBox: control = std::make_unique<ListBox>(name, elternWidget, eltern); break;
    case Art::SaveDialog:
    case Art::OpenDialog: break;  // above
    }

    // Assigned before entries and caption, since hinweisZeigen shows nothing without it. The
    // pointer leads into this Formular, which must outlive its controls' use of it.
    control->m_fehlerbox = &m_fehlerbox;
    control->setTag(zeile.tag);
    control->setFontSize(zeile.schrift.groesse);
    control->setFontStyle(zeile.schrift.fett, zeile.schrift.kursiv, zeile.schrift.unterstrichen);
    control->setFontColor(zeile.schrift.farbe);
    control->setColor(zeile.hintergrund);
    // The width is in place before the caption, so a text that wraps is measured at its final
    // width.
    control->setBounds(zeile.left, zeile.top, zeile.width, zeile.height);
    // Choice lists take their entries from the caption column, one per line.
    const QStringList eintraege =
        beschriftung.isEmpty() ? QStringList() : beschriftung.split(QLatin1Char('\n'));
    // Choice lists get no caption. An empty column means no entries, where splitting it would give
    // one empty entry; "A\nB\n" gives three, the last one empty.
    if (auto* combo = dynamic_cast<ComboBox*>(control.get()))
        combo->setItems(eintraege);
    else if (auto* liste = dynamic_cast<ListBox*>(control.get()))
        liste->setItems(eintraege);
    else
        control->setCaption(beschriftung);
    control->setEnabled(zeile.aktiv);
    // Hiding explicitly matters even before the window is shown: Qt shows child widgets along with
    // their parent unless they were hidden this way.
    control->setVisible(zeile.sichtbar);
    return control;
}

void Formular::binden(Control& control, const Steuerelement& zeile, const HandlerResolver& handler)
{
    if (*zeile.onClick) {
        // A resolver that is not set is treated like an unknown name, so a row naming a handler
        // never stays silently unbound.
        ClickHandler klick = handler.click ? handler.click(text(zeile.onClick)) : ClickHandler();
        if (!klick)
            throw fehler(QStringLiteral("Formularbeschreibung: unbekannter Handler %1 für %2")
                             .arg(text(zeile.onClick), control.Name()));
        control.setOnClick(std::move(klick));
    }
    if (*zeile.onMouseWheel) {
        WheelHandler rad = handler.wheel ? handler.wheel(text(zeile.onMouseWheel)) : WheelHandler();
        if (!rad)
            throw fehler(QStringLiteral("Formularbeschreibung: unbekannter Handler %1 für %2")
                             .arg(text(zeile.onMouseWheel), control.Name()));
        control.setOnMouseWheel(std::move(rad));
    }
}

bool Formular::vorhanden(const QString& name) const
{
    return m_nachName.contains(name.toLower());
}

Komponente& Formular::komponente(const QString& name) const
{
    // value() gives a null pointer for an unknown name, which becomes an exception here; use
    // vorhanden to ask without one.
    Komponente* k = m_nachName.value(name.toLower());
    if (!k)
        throw fehler(QStringLiteral("Steuerelement nicht gefunden: ") + name);
    return *k;
}

Control& Formular::finden(const QString& name) const
{
    // Dialog settings share the name table but are not controls, so finding one here is an error
    // as well.
    auto* control = dynamic_cast<Control*>(&komponente(name));
    if (!control)
        throw fehler(QStringLiteral("Kein sichtbares Steuerelement: ") + name);
    return *control;
}

QMainWindow* Formular::fenster() const
{
    return m_fenster.get();
}

QString Formular::Caption() const
{
    return m_fenster->windowTitle();
}

void Formular::setCaption(const QString& titel)
{
    m_fenster->setWindowTitle(titel);
}

void Formular::show()
{
    m_geschlossen = false;
    m_fenster->show();
}

void Formular::close()
{
    m_fenster->close();
}

Fensterzustand Formular::WindowState() const
{
    const Qt::WindowStates zustand = m_fenster->windowState();
    // Tested first because a window minimised from the maximised state carries both flags; it is
    // reported as Minimiert.
    if (zustand & Qt::WindowMinimized)
        return Fensterzustand::Minimiert;
    if (zustand & Qt::WindowMaximized)
        return Fensterzustand::Maximiert;
    return Fensterzustand::Normal;
}

void Formular::setWindowState(Fensterzustand zustand)
{
    // Each call replaces the whole set of state flags instead of adding to it.
    switch (zustand) {
    case Fensterzustand::Normal: m_fenster->setWindowState(Qt::WindowNoState); break;
    case Fensterzustand::Maximiert: m_fenster->setWindowState(Qt::WindowMaximized); break;
    case Fensterzustand::Minimiert: m_fenster->setWindowState(Qt::WindowMinimized); break;
    }
}

void Formular::resize(int breite, int hoehe)
{
    m_fenster->resize(breite, hoehe);
}

int Formular::ClientWidth() const
{
    // The viewport excludes the vertical scroll bar, which always takes its space.
    return m_scrollArea->viewport()->width();
}

int Formular::ClientHeight() const
{
    return m_scrollArea->viewport()->height();
}

QWidget* Formular::clientArea() const
{
    return m_inhalt;
}

void Formular::setScrollRange(int range)
{
    m_scrollRange = std::max(0, range);
    inhaltAnpassen();
}

void Formular::inhaltAnpassen()
{
    const QWidget* sicht = m_scrollArea->viewport();
    // With a range of 1000 and a view 600 high, the page is 1000 high and the bar runs from 0 to
    // 400. With a range of 300 the page fills the view at 600 and the bar stays at 0.
    m_inhalt->resize(sicht->width(), std::max(m_scrollRange, sicht->height()));
    // Set here as well, so that the range holds at once (Qt would set the same
    // when it sees the new size of the page).
    QScrollBar* leiste = m_scrollArea->verticalScrollBar();
    leiste->setPageStep(sicht->height());
    leiste->setRange(0, std::max(0, m_scrollRange - sicht->height()));
}

void Formular::setScrollPosition(int position)
{
    m_scrollArea->verticalScrollBar()->setValue(position);  // clamped by the bar
}

int Formular::ScrollPosition() const
{
    return m_scrollArea->verticalScrollBar()->value();
}

bool Formular::radWeitergeben(QWidget* ziel, int delta)
{
    // isAncestorOf is true only within the same window, so dialogs and the popup list of a combo
    // box are left alone.
    if (!m_scrollArea || (ziel != m_scrollArea && !m_scrollArea->isAncestorOf(ziel)))
        return false;
    // The control the widget belongs to (it may be an inner widget of it, such
    // as a list's viewport); a control with a handler of its own takes the
    // event itself.
    Control* eigenes = nullptr;
    // The form's own scroll bar lies outside m_inhalt, so a turn over it finds no control and goes
    // on to the form's handler.
    if (m_inhalt->isAncestorOf(ziel))
        for (QWidget* w = ziel; w && w != m_inhalt && !eigenes; w = w->parentWidget())
            eigenes = m_nachWidget.value(w);
    if (eigenes && eigenes->hatOnMouseWheel())
        return false;
    // The nearest parent with a handler decides alone: even if it leaves Handled false, neither
    // parents further up nor the form's handler are asked from here.
    for (Control* c = eigenes ? eigenes->Parent() : nullptr; c; c = c->Parent())
        if (c->hatOnMouseWheel())
            return c->radMelden(delta);
    if (!m_onMouseWheel)
        return false;
    bool handled = false;
    ausfuehren([&] { m_onMouseWheel(delta, handled); });
    return handled;
}

void Formular::resizeMelden()
{
    // A handler that changes the client size itself causes another resize event; the flag stops it
    // from being called again, while inhaltAnpassen still runs for the inner event.
    if (m_inResize || !m_onResize)
        return;
    m_inResize = true;
    ausfuehren(m_onResize);
    m_inResize = false;
}

void Formular::activateMelden()
{
    // Only the window's own activation counts: none while a box or dialog of
    // the program is open (the window system may still activate the blocked
    // window behind it), none for an event the window did not become active
    // by, and none for a window that is hidden or closed: a click activates
    // the window on its press, and the activation may arrive after the
    // release has closed it.
    if (m_inActivate || !m_onActivate || OffenerDialog::einerOffen() || !m_fenster->isActiveWindow() ||
        m_geschlossen || !m_fenster->isVisible())
        return;
    m_inActivate = true;
    ausfuehren(m_onActivate);
    m_inActivate = false;
}

void Formular::geschlossenMelden()
{
    m_geschlossen = true;
    if (m_onClose)
        ausfuehren(m_onClose);
}

bool Formular::closeQueryMelden()
{
    if (!m_onCloseQuery)
        return true;
    // Starts as true, so a handler that does not touch it lets the window close. A false result
    // from ausfuehren keeps it open whatever canClose says.
    bool canClose = true;
    return ausfuehren([&] { m_onCloseQuery(canClose); }) && canClose;
}

}  // namespace ui
