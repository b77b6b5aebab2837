// Activation of the main window.

#include "app/tform1.h"

void TForm1::FormActivate()
{
    m_form->setWindowState(ui::Fensterzustand::Normal);
    m_form->resize(1200, 600);
    FormResize();

    // An empty zufall skips the question; otherwise only a draw of 3 asks it.
    if (m_umgebung.zufall && m_umgebung.zufall(4) == 3) {
        const ui::Antwort antwort = Dialoge().frage(
            QStringLiteral("Vielen Dank für die Nutzung von Quendra. Möchten Sie uns eine Rückmeldung zur Software geben?"),
            ui::Knoepfe::JaNein, true, QStringLiteral("Feedback"));
        // value(2) gives an empty string when the list has fewer than three entries.
        if (antwort == ui::Antwort::Ja)
            Oeffner().adresseOeffnen(Verweisliste.value(2));
    }
}
