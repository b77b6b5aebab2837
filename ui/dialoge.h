#pragma once
// The message, question, text-input and file boxes the program shows, behind
// one small interface: QtDialoge shows them, TestDialoge plays them from a script.

#include <QString>

namespace ui {

class SaveDialog;
class OpenDialog;

enum class Knoepfe { JaNein, JaNeinAbbrechen, OkAbbrechen };
enum class Antwort { Ja, Nein, Ok, Abbrechen };

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // Message box with one OK button; CR LF in the text is a line break.
    virtual void nachricht(const QString& text) = 0;
    // The error box for a failure that ended a handler.
    virtual void fehler(const QString& text) = 0;
    // Question box. An empty caption shows the application's title.
    virtual Antwort frage(const QString& text, Knoepfe knoepfe, bool mitFragezeichen,
                          const QString& titel = {}) = 0;
    // Text-input box; Cancel returns the default text unchanged.
    virtual QString eingabe(const QString& titel, const QString& aufforderung,
                            const QString& vorgabe) = 0;
    // File dialogs: they take their filter, default extension, filter index and
    // file name from the settings holder, store the choice back into it and
    // return the chosen path, or the empty text on Cancel. Neither asks before
    // overwriting; the program does that itself.
    virtual QString speichern(SaveDialog& einstellungen) = 0;
    virtual QString oeffnen(OpenDialog& einstellungen) = 0;
};

// Held by every box and dialog of the program while it is open (nested ones
// count up). While one is open the main window is not the active window, so
// its activation handler does not run, even when the window system activates
// the blocked main window behind the box.
class OffenerDialog {
public:
    OffenerDialog() { ++s_offen; }
    ~OffenerDialog() { --s_offen; }
    OffenerDialog(const OffenerDialog&) = delete;
    OffenerDialog& operator=(const OffenerDialog&) = delete;

    static bool einerOffen() { return s_offen > 0; }

private:
    static inline int s_offen = 0;
};

}  // namespace ui
