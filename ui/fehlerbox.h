#pragma once
// Where the layer dispatches an event, an exception that escapes the handler
// is caught and shown in a German error box; the program goes on.

#include "ui/einmaljeaktion.h"

#include <QStringList>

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
    friend class Hinweissammlung;
    Dialoge& m_dialoge;
    mutable EinmalJeAktion m_hinweise;
    mutable QStringList* m_sammlung = nullptr;
};

// While one lives, the notices of the box are held back; when it ends they
// are shown together, in one box: filling a page may cut several fields, and
// the user is to read of all of them at once. A nested one adds to the outer.
class Hinweissammlung {
public:
    explicit Hinweissammlung(const Fehlerbox& box);
    ~Hinweissammlung();
    Hinweissammlung(const Hinweissammlung&) = delete;
    Hinweissammlung& operator=(const Hinweissammlung&) = delete;

private:
    const Fehlerbox& m_box;
    QStringList m_texte;
    bool m_aussen;
};

}  // namespace ui
