#pragma once
// A scripted stand-in for the boxes and dialogs: it records every box shown and
// answers from queues filled by the test. A box asked for without a scripted
// answer throws std::logic_error (and so shows up as an error box, too).

#include "ui/dialoge.h"

#include <QString>

#include <deque>
#include <vector>

namespace ui {

class TestDialoge : public Dialoge {
public:
    enum class Art { Nachricht, Fehler, Frage, Eingabe, Speichern, Oeffnen };
    struct Box {
        Art art;
        QString titel;
        QString text;
        Knoepfe knoepfe = Knoepfe::JaNein;  // questions only
        bool mitFragezeichen = false;        // questions only
    };

    // The script.
    std::deque<Antwort> antworten;    // for frage
    std::deque<QString> eingaben;     // for eingabe; the default text stands for Cancel
    std::deque<QString> dateinamen;   // for speichern/oeffnen; empty = Cancel

    // What was shown, in order.
    std::vector<Box> gezeigt;
    int anzahl(Art art) const;
    const Box* letzte(Art art) const;  // nullptr when none

    void nachricht(const QString& text) override;
    void fehler(const QString& text) override;
    Antwort frage(const QString& text, Knoepfe knoepfe, bool mitFragezeichen,
                  const QString& titel = {}) override;
    QString eingabe(const QString& titel, const QString& aufforderung, const QString& vorgabe) override;
    QString speichern(SaveDialog& einstellungen) override;
    QString oeffnen(OpenDialog& einstellungen) override;
};

}  // namespace ui
