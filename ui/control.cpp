#include "ui/control.h"

#include "ui/dialoge.h"
#include "ui/farbe.h"
#include "ui/fehlerbox.h"
#include "ui/textgrenze.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

// Hands wheel events of a control's widgets to its bound handler; when the
// handler sets Handled, Qt does not see the event (no scrolling, no change of
// a combo box's choice).
class RadFilter : public QObject {
public:
    RadFilter(Control& control, QObject* eltern) : QObject(eltern), m_control(control) {}

    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel)
            return false;
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        // Only the vertical part is reported, so a purely horizontal turn arrives as 0.
        if (!m_control.radMelden(rad->angleDelta().y()))
            return false;
        // Qt offers a wheel event to the parent widget next unless it was both handled and
        // accepted, so both steps are needed.
        rad->accept();
        return true;
    }

private:
    Control& m_control;
};

}  // namespace

Control::Control(QString name, QWidget* widget, Control* eltern)
    : Komponente(std::move(name)), m_widget(widget), m_eltern(eltern)
{
    m_widget->setObjectName(Name());
    m_schrift.groesse = QApplication::font().pointSize();
    // Virtual calls made during construction stay in this class: a derived inhaltGeaendert or
    // geometrieGeaendert does not run for this first font.
    schriftAnwenden();
}

Control::~Control() = default;

void Control::setLeft(int left)
{
    m_left = left;
    geometrieAnwenden();
}

void Control::setTop(int top)
{
    m_top = top;
    geometrieAnwenden();
}

void Control::setWidth(int width)
{
    m_width = width;
    // The new width is already stored here, so a height that depends on it can be computed before
    // the geometry goes to the widget.
    inhaltGeaendert();
    geometrieAnwenden();
}

void Control::setHeight(int height)
{
    m_height = height;
    geometrieAnwenden();
}

void Control::setBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    // Width and height go through the virtual setters so that derived size rules apply; left and
    // top are stored beforehand and take effect with them.
    setWidth(width);
    setHeight(height);
}

void Control::groesseSetzen(int width, int height)
{
    // Does not call inhaltGeaendert, so an auto-size rule can call this from there without
    // recursion.
    m_width = width;
    m_height = height;
    geometrieAnwenden();
}

void Control::geometrieAnwenden()
{
    // Qt cannot show a negative size; the values as set stay readable.
    if (!m_widget)
        return;
    // A width of -5 is shown as 0, while Width() still returns -5.
    m_widget->setGeometry(m_left, m_top, std::max(0, m_width), std::max(0, m_height));
    geometrieGeaendert();
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    sichtbarkeitAnwenden();
}

void Control::sichtbarkeitAnwenden()
{
    if (m_widget)
        m_widget->setVisible(m_visible && !ausserSicht());
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
    mausAnwenden();
}

void Control::mausAnwenden()
{
    // Only a change is passed on, so a control that always takes the mouse
    // never touches the attribute.
    const bool durch = mausDurchlassen();
    if (!m_widget || durch == m_mausDurch)
        return;
    m_mausDurch = durch;
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, durch);
}

void Control::setCaption(const QString& caption)
{
    m_caption = caption;
    zeigeCaption(Anzeigetext(caption));
    inhaltGeaendert();
    mausAnwenden();
}

void Control::setHint(const QString& hint)
{
    m_hint = hint;
    if (m_widget)
        m_widget->setToolTip(m_showHint ? m_hint : QString());
}

void Control::setShowHint(bool show)
{
    m_showHint = show;
    // The hint text survives while hints are off; setHint then passes an empty tool tip, and the
    // stored text again once they are on.
    setHint(m_hint);
}

void Control::setFontSize(int punkte)
{
    m_schrift.groesse = punkte > 0 ? punkte : QApplication::font().pointSize();
    schriftAnwenden();
}

void Control::setFontStyle(bool fett, bool kursiv, bool unterstrichen)
{
    m_schrift.fett = fett;
    m_schrift.kursiv = kursiv;
    m_schrift.unterstrichen = unterstrichen;
    schriftAnwenden();
}

void Control::setFontColor(quint32 wert)
{
    m_schrift.farbe = wert;
    farbeAnwenden();
}

void Control::setColor(quint32 wert)
{
    m_hintergrund = wert;
    farbeAnwenden();
}

void Control::schriftAnwenden()
{
    if (!m_widget)
        return;
    // Every property is set, so that nothing is inherited from the parent: a
    // size of 0 in the form description means the window's font, not the panel's.
    const QFont basis = QApplication::font();
    QFont schrift;
    schrift.setFamilies(basis.families());
    schrift.setPointSize(m_schrift.groesse);
    schrift.setBold(m_schrift.fett);
    schrift.setItalic(m_schrift.kursiv);
    schrift.setUnderline(m_schrift.unterstrichen);
    schrift.setStrikeOut(false);
    m_widget->setFont(schrift);
    inhaltGeaendert();
    geometrieAnwenden();
}

void Control::farbeAnwenden()
{
    if (!m_widget)
        return;
    const QPalette standard = QApplication::palette();
    QPalette palette = m_widget->palette();
    const QColor text = farbe(m_schrift.farbe);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // A disabled control keeps the platform's greyed-out text.
            const bool eigene = text.isValid() && gruppe != QPalette::Disabled;
            // The standard colour is written back explicitly, so returning to kSystemfarbe removes
            // a colour set earlier.
            palette.setColor(gruppe, rolle, eigene ? text : standard.color(gruppe, rolle));
        }
    }
    const QColor hinten = farbe(m_hintergrund);
    // Without a group argument setColor covers active, inactive and disabled at once.
    palette.setColor(QPalette::Window, hinten.isValid() ? hinten : standard.color(QPalette::Window));
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(hinten.isValid() || deckend());
}

void Control::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::setOnClick(ClickHandler handler)
{
    m_onClick = std::move(handler);
    mausAnwenden();
}

void Control::setOnMouseWheel(WheelHandler handler)
{
    // Filters are needed only on the step from no handler to one. Replacing a handler keeps them,
    // because radMelden reads m_onMouseWheel at each event.
    const bool neu = !m_onMouseWheel;
    m_onMouseWheel = std::move(handler);
    if (!neu || !m_onMouseWheel || !m_widget)
        return;
    m_widget->installEventFilter(new RadFilter(*this, m_widget));
    for (QWidget* empfaenger : radEmpfaenger())
        empfaenger->installEventFilter(new RadFilter(*this, empfaenger));
}

void Control::klickMelden()
{
    // While a box or dialog of the program is open the window takes no
    // input; a click that still arrives began before the box came up (its
    // press activated the window, and the activation asked for feedback).
    if (!m_onClick || OffenerDialog::einerOffen())
        return;
    auto aufruf = [this] { m_onClick(*this); };
    if (m_fehlerbox)
        m_fehlerbox->ausfuehren(aufruf);
    else
        aufruf();
}

void Control::hinweisZeigen(const QString& text) const
{
    if (m_fehlerbox)
        m_fehlerbox->hinweisen(text);
}

bool Control::radMelden(int delta)
{
    if (!m_onMouseWheel)
        return false;
    // Stays false unless the handler sets it; if the handler throws inside the error box, the
    // value reached by then is returned.
    bool handled = false;
    auto aufruf = [&] { m_onMouseWheel(*this, delta, handled); };
    if (m_fehlerbox)
        m_fehlerbox->ausfuehren(aufruf);
    else
        aufruf();
    return handled;
}

}  // namespace ui
