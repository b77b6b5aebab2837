#pragma once
// The boxes and file dialogs shown with Qt. Button texts come from Qt's own
// catalogue (German once ui::qtKatalogLaden has loaded it).

#include "ui/dialoge.h"

namespace ui {

class QtDialoge : public Dialoge {
public:
    void nachricht(const QString& text) override;
    void fehler(const QString& text) override;
    Antwort frage(const QString& text, Knoepfe knoepfe, bool mitFragezeichen,
                  const QString& titel = {}) override;
    QString eingabe(const QString& titel, const QString& aufforderung, const QString& vorgabe) override;
    QString speichern(SaveDialog& einstellungen) override;
    QString oeffnen(OpenDialog& einstellungen) override;
};

}  // namespace ui
