#pragma once
// Where the layer dispatches an event, an exception that escapes the handler
// is caught and shown in a German error box; the program goes on.

#include "ui/einmaljeaktion.h"

#include <functional>

namespace ui {

class Dialoge;

class Fehlerbox {
public:
    explicit Fehlerbox(Dialoge& dialoge) : m_dialoge(dialoge) {}

    // Runs the handler; returns false when it ended with an exception (which
    // has then been shown as "Es ist ein Fehler aufgetreten: ...").
    bool ausfuehren(const std::function<void()>& handler) const;
    // A notice from a control to the user (one OK button), once per user
    // action however many controls give it.
    void hinweisen(const QString& text) const;

private:
    Dialoge& m_dialoge;
    mutable EinmalJeAktion m_hinweise;
};

}  // namespace ui
