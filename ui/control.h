#pragma once
// The base of every named control of the window: the properties the program
// reads and writes (geometry, own visibility, caption, tag, font, hint) as
// plain values that are in effect at once, on a QWidget without any QLayout.

#include "ui/ereignisse.h"
#include "ui/formbeschreibung.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class Fehlerbox;

// Anything the form registry holds: visual controls and the non-visual
// dialog settings.
class Komponente {
public:
    explicit Komponente(QString name) : m_name(std::move(name)) {}
    virtual ~Komponente() = default;
    Komponente(const Komponente&) = delete;
    Komponente& operator=(const Komponente&) = delete;

    QString Name() const { return m_name; }
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    QString m_name;
    int m_tag = 0;
};

class Control : public Komponente {
public:
    ~Control() override;

    QWidget* widget() const { return m_widget; }
    // The parent control, or nullptr for a control on the window's client area.
    Control* Parent() const { return m_eltern; }

    // Geometry relative to the parent, as set (auto-sized labels: as computed).
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int left);
    void setTop(int top);
    virtual void setWidth(int width);
    virtual void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    // The control's own flag as last set, not Qt's effective visibility.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Plain text; CR LF is kept here exactly and shown as one line break.
    virtual QString Caption() const { return m_caption; }
    virtual void setCaption(const QString& caption);

    QString Hint() const { return m_hint; }
    void setHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool show);

    // Font: size in points, style, colour ($00BBGGRR or kSystemfarbe).
    int FontSize() const { return m_schrift.groesse; }
    void setFontSize(int punkte);
    bool FontBold() const { return m_schrift.fett; }
    bool FontItalic() const { return m_schrift.kursiv; }
    bool FontUnderline() const { return m_schrift.unterstrichen; }
    void setFontStyle(bool fett, bool kursiv = false, bool unterstrichen = false);
    quint32 FontColor() const { return m_schrift.farbe; }
    void setFontColor(quint32 farbe);

    // Background colour ($00BBGGRR; kSystemfarbe: the platform's window colour
    // for panels, transparent for labels).
    quint32 Color() const { return m_hintergrund; }
    void setColor(quint32 farbe);

    void setFocus();

    // Event bindings. The form builder binds the handlers the form description
    // names; the window class may bind further ones itself.
    void setOnClick(ClickHandler handler);
    void setOnMouseWheel(WheelHandler handler);
    bool hatOnClick() const { return bool(m_onClick); }
    bool hatOnMouseWheel() const { return bool(m_onMouseWheel); }

    // Runs the bound click handler as if the user had clicked (through the error box).
    void klickMelden();
    // Runs the bound wheel handler; returns Handled.
    bool radMelden(int delta);

    // How the control's notices name it, after "das Feld"; asked each time
    // one is shown, so that it follows captions and the page on screen.
    QString Bezeichnung() const { return m_bezeichnung ? m_bezeichnung() : QString(); }
    void setBezeichnung(std::function<QString()> bezeichnung) { m_bezeichnung = std::move(bezeichnung); }

protected:
    Control(QString name, QWidget* widget, Control* eltern);

    // Shows a notice in the window's message box (nothing before the control
    // is placed on a form).
    void hinweisZeigen(const QString& text) const;
    // Called after caption, font or width changed, so that auto-size can follow.
    virtual void inhaltGeaendert() {}
    // Widgets that receive wheel events besides widget() (scroll viewport and bars).
    virtual QList<QWidget*> radEmpfaenger() const { return {}; }
    // Whether the background is painted when the colour is kSystemfarbe (panels).
    virtual bool deckend() const { return false; }
    virtual void zeigeCaption(const QString&) {}
    virtual void geometrieGeaendert() {}
    // True while Qt is to keep the widget hidden whatever the own flag says.
    virtual bool ausserSicht() const { return false; }
    // True while mouse input is to pass through the control to whatever lies
    // beneath it; re-read after every change of click handler, caption or
    // Enabled (mausAnwenden).
    virtual bool mausDurchlassen() const { return false; }
    void mausAnwenden();
    void sichtbarkeitAnwenden();
    // The palette roles that carry the font colour.
    virtual void farbeAnwenden();

    void geometrieAnwenden();
    // Sets width and height without the auto-size rules of setWidth/setHeight.
    void groesseSetzen(int width, int height);

private:
    friend class Formular;
    void schriftAnwenden();

    QPointer<QWidget> m_widget;
    Control* m_eltern;
    const Fehlerbox* m_fehlerbox = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_showHint = false;
    bool m_mausDurch = false;  // as last applied by mausAnwenden
    QString m_caption;
    QString m_hint;
    Schrift m_schrift;
    quint32 m_hintergrund = kSystemfarbe;
    ClickHandler m_onClick;
    WheelHandler m_onMouseWheel;
    std::function<QString()> m_bezeichnung;
};

}  // namespace ui
