#pragma once
// The main window as the program sees it: built once from the form
// description, a registry of its named controls (looked up ignoring case), a
// client area whose vertical scroll range and position the program sets
// itself, and the window-level events.

#include "ui/control.h"
#include "ui/dateidialog.h"
#include "ui/ereignisse.h"
#include "ui/fehlerbox.h"
#include "ui/formbeschreibung.h"
#include "ui/steuerelemente.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class QMainWindow;
class QScrollArea;

namespace ui {

class Dialoge;
class FormularFenster;
class RadWeitergabe;

enum class Fensterzustand { Normal, Maximiert, Minimiert };

class Formular {
public:
    // The dialogs show the error box for handlers that fail.
    explicit Formular(Dialoge& dialoge);
    ~Formular();
    Formular(const Formular&) = delete;
    Formular& operator=(const Formular&) = delete;

    // Builds every control of the table, parents before children, and binds the
    // named handlers. Throws std::logic_error for an unknown parent, a duplicate
    // name, or a handler name the resolver does not know.
    void aufbauen(std::span<const Steuerelement> zeilen, const HandlerResolver& handler);

    // Lookup ignoring case; throws std::logic_error naming a missing control.
    Control& finden(const QString& name) const;
    bool vorhanden(const QString& name) const;
    template <class T>
    T& als(const QString& name) const
    {
        auto* k = dynamic_cast<T*>(&komponente(name));
        if (!k)
            throw std::logic_error(("Steuerelement hat nicht die erwartete Art: " + name).toStdString());
        return *k;
    }
    Komponente& komponente(const QString& name) const;
    // All components in the order of the form description.
    const std::vector<std::unique_ptr<Komponente>>& komponenten() const { return m_komponenten; }

    // The window.
    QMainWindow* fenster() const;
    QString Caption() const;
    void setCaption(const QString& titel);
    void show();
    void close();  // asks the close query first, like the window's close button
    Fensterzustand WindowState() const;
    void setWindowState(Fensterzustand zustand);
    void resize(int breite, int hoehe);  // the window's size without its frame

    // The client area: the visible part of the scrollable page.
    int ClientWidth() const;
    int ClientHeight() const;
    QWidget* clientArea() const;  // parent widget of the controls without a parent

    // Vertical scrolling, set by the program only. The position is kept within
    // 0 .. range - ClientHeight (and 0 when the range fits the client area).
    void setScrollRange(int range);
    int ScrollRange() const { return m_scrollRange; }
    void setScrollPosition(int position);
    int ScrollPosition() const;

    // Window events. Resize runs on every change of the client area's size and
    // is not re-entered while it runs; activation likewise, and it runs only
    // when the window itself has become the active window while no box or
    // dialog of the program is open (OffenerDialog). The close query gets
    // CanClose = true; the window closes when it is still true afterwards (and
    // stays open when the handler fails).
    void setOnResize(std::function<void()> handler) { m_onResize = std::move(handler); }
    void setOnActivate(std::function<void()> handler) { m_onActivate = std::move(handler); }
    void setOnCloseQuery(std::function<void(bool& CanClose)> handler) { m_onCloseQuery = std::move(handler); }
    // Runs once the close was accepted; from then on the window is not
    // activated until it is shown again.
    void setOnClose(std::function<void()> handler) { m_onClose = std::move(handler); }
    // The wheel over the window's own parts: its scroll bar, the blank client
    // area and the controls that neither have a wheel handler nor lie in a
    // control that has one (the header images, the menu labels).
    void setOnMouseWheel(std::function<void(int WheelDelta, bool& Handled)> handler)
    {
        m_onMouseWheel = std::move(handler);
    }

    // Runs a handler as the layer's dispatch does: an escaping exception is
    // shown in the error box. Returns false when it failed.
    bool ausfuehren(const std::function<void()>& handler) const { return m_fehlerbox.ausfuehren(handler); }
    // Where the controls' notices go (Hinweissammlung).
    const Fehlerbox& fehlerbox() const { return m_fehlerbox; }

private:
    friend class FormularFenster;
    friend class RadWeitergabe;
    void resizeMelden();
    void activateMelden();
    bool closeQueryMelden();
    void geschlossenMelden();
    void inhaltAnpassen();
    // A wheel event over a control without a wheel handler of its own (a
    // label, an image) goes to the nearest enclosing control that has one;
    // without such, and over the scroll bar or the blank client area, to the
    // window's wheel handler. Returns Handled.
    bool radWeitergeben(QWidget* ziel, int delta);
    std::unique_ptr<Komponente> erzeugen(const Steuerelement& zeile, QWidget* elternWidget, Control* eltern);
    void binden(Control& control, const Steuerelement& zeile, const HandlerResolver& handler);

    Fehlerbox m_fehlerbox;
    std::vector<std::unique_ptr<Komponente>> m_komponenten;
    QHash<QString, Komponente*> m_nachName;  // lower-case name
    QHash<const QWidget*, Control*> m_nachWidget;
    std::unique_ptr<FormularFenster> m_fenster;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_inhalt = nullptr;
    int m_scrollRange = 0;
    bool m_inResize = false;
    bool m_inActivate = false;
    bool m_geschlossen = false;
    std::function<void()> m_onResize;
    std::function<void()> m_onActivate;
    std::function<void(bool&)> m_onCloseQuery;
    std::function<void()> m_onClose;
    std::function<void(int, bool&)> m_onMouseWheel;
};

}  // namespace ui
