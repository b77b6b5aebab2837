#pragma once
// The window's form description as data: one row per named control, read once
// when the main window is created. The toolkit layer builds the controls from
// these rows (ui::Formular::aufbauen) and binds the named handlers.

#include <QtGlobal>

namespace ui {

enum class Art {
    Panel,        // container; its children are positioned relative to it
    Label,        // text; see autoSize / wordWrap
    Bild,         // image showing a picture resource
    Knopf,        // push button
    Edit,         // one-line edit
    Memo,         // multi-line edit
    CheckBox,
    RadioButton,  // exclusive within its parent control
    ComboBox,     // drop-down choice list (not editable)
    ListBox,
    SaveDialog,   // non-visual: a file-save dialog's settings (filter, default extension)
    OpenDialog,   // non-visual: a file-open dialog's settings
};

// Colours are in the system's $00BBGGRR notation; kSystemfarbe means the
// platform's window-text (or window background) colour.
inline constexpr quint32 kSystemfarbe = 0xFFFFFFFFu;

struct Schrift {
    int groesse = 0;          // points; 0 = the window's default font size
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    quint32 farbe = kSystemfarbe;
};

struct Steuerelement {
    Art art;
    const char* name;            // unique, looked up ignoring case
    const char* eltern;          // name of the parent control; "" = the scrollable client area
    const char* beschriftung;    // caption / text (UTF-8); for list and combo boxes the
                                 // entries separated by '\n'; for dialogs the filter ("RTF-Datei|*.rtf")
    int left, top, width, height;
    bool sichtbar = true;
    Schrift schrift = {};
    quint32 hintergrund = kSystemfarbe;  // background colour of panels (and labels when not transparent)
    bool autoSize = false;       // labels: size follows caption and font
    bool wordWrap = false;       // labels: wrap at their width, height follows
    bool aktiv = true;           // Enabled
    int tag = 0;
    const char* bild = "";       // Bild: resource name below ":/resources/bilder/", e.g. "logo1.png"
    bool streckenBild = false;   // Bild: scale the picture to the control's size
    bool nurLesen = false;       // Edit/Memo: ReadOnly
    // Names of TForm1 handlers bound to this control's events ("" = none).
    const char* onClick = "";
    const char* onMouseWheel = "";
    bool rahmen = false;         // Panel: drawn with a raised bevel (a plain panel has none)
};

}  // namespace ui
