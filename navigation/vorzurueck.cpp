// "Weiter" and "Zurück": the walk through description pages, questions,
// ticked detail features and steps. The page left is stored once, by the
// first store; every nested view change after it finds the gate closed.

#include "app/tform1.h"

namespace {

enum class Gang { Keiner, Details, Fragen };

}  // namespace

void TForm1::frage_vorClick(ui::Control& Sender)
{
    const bool weiter = Sender.Name().compare(QLatin1String("frage_vor"), Qt::CaseInsensitive) == 0;
    const int richtung = weiter ? 1 : -1;

    DatenSpeichern();

    int schritt = SichtbarerSchritt(9);
    int frage = MarkierteFrage();
    ui::Control& detailleiste = C(QStringLiteral("fragen_panel2"));
    ui::Control& details = C(QStringLiteral("details_panel"));
    Gang gang = detailleiste.Visible() && schritt >= 3 ? Gang::Details : Gang::Fragen;

    // Entering the detail bar from a main question whose check boxes are shown:
    // every feature of the question gets its number, only the ticked ones can
    // be opened, and the first ticked one is opened.
    if (details.Visible() && weiter) {
        for (int k = 1; k <= 12; ++k) {
            ui::Control& nummer = C(QStringLiteral("frage_2_%1").arg(k));
            nummer.setVisible(false);
            nummer.setEnabled(false);
        }
        detailleiste.setVisible(true);
        int erstes = 0;
        for (int k = 1; k <= 12; ++k) {
            if (!CB(QStringLiteral("detail_check%1").arg(k)).Visible())
                continue;
            ui::Control& nummer = C(QStringLiteral("frage_2_%1").arg(k));
            nummer.setVisible(true);
            if (CB(QStringLiteral("detail_check%1").arg(k)).Checked()) {
                nummer.setEnabled(true);
                if (erstes == 0)
                    erstes = k;
            }
        }
        if (erstes > 0) {
            SpeichernFreigabe = false;
            frage2Click(C(QStringLiteral("frage_2_%1").arg(erstes)));
            gang = Gang::Keiner;
        } else {
            // Nothing ticked: the walk goes on to the next question, and the bar
            // is never laid out without an open feature.
            detailleiste.setVisible(false);
            gang = Gang::Fragen;
        }
        FormResize();
    }

    // The two description pages.
    ui::Control& seite1 = C(QStringLiteral("taetigkeit_panel"));
    ui::Control& seite2 = C(QStringLiteral("taetigkeit_panel2"));
    const bool zuSeite2 =
        (seite1.Visible() && weiter)
        || (schritt == 3 && !weiter && details.Visible() && C(QStringLiteral("frage1")).Tag() == 1);
    const bool zuSeite1 = !zuSeite2 && ((seite2.Visible() && !weiter) || (schritt == 1 && weiter));
    if (zuSeite1 || zuSeite2) {
        SpeichernFreigabe = false;
        ablauf1Click(C(QStringLiteral("ablauf2")));
        seite1.setVisible(zuSeite1);
        seite2.setVisible(zuSeite2);
        FormResize();
        gang = Gang::Keiner;
    }

    if (gang == Gang::Details) {
        frage = MarkierteFrage();
        int d = MarkiertesDetail() + richtung;
        while (d >= 1 && d <= 12 && !C(QStringLiteral("frage_2_%1").arg(d)).Enabled())
            d += richtung;
        if (d >= 1 && d <= 12 && C(QStringLiteral("frage_2_%1").arg(d)).Visible()) {
            SpeichernFreigabe = false;
            frage2Click(C(QStringLiteral("frage_2_%1").arg(d)));
        } else {
            // Leaving the bar: past the last ticked feature the walk goes on with
            // the next main question, before the first it reopens the main question.
            detailleiste.setVisible(false);
            details.setVisible(false);
            C(QStringLiteral("antwort_panel")).setVisible(true);
            SpeichernFreigabe = false;
            if (weiter)
                frage_vorClick(Sender);
            else
                frage1Click(C(QStringLiteral("frage%1").arg(frage)));
        }
    }

    if (gang == Gang::Fragen) {
        detailleiste.setVisible(false);
        schritt = SichtbarerSchritt(9);
        frage = MarkierteFrage();
        if (frage == 0)
            frage = 1;
        const QString nachbar = QStringLiteral("frage%1").arg(frage + richtung);
        if (schritt >= 3 && schritt <= 6 && Form().vorhanden(nachbar) && C(nachbar).Visible()) {
            SpeichernFreigabe = false;
            frage1Click(C(nachbar));
        } else if (weiter ? (schritt >= 1 && schritt <= 8) : (schritt >= 2 && schritt <= 9)) {
            SpeichernFreigabe = false;
            // After the last section the profiles follow; the user-specific part
            // is reached by its step label only.
            if (weiter && schritt == 6)
                ablauf1Click(C(QStringLiteral("ablauf8")));
            else
                ablauf1Click(C(QStringLiteral("ablauf%1").arg(schritt + richtung)));
            if (weiter && schritt >= 3 && schritt <= 5) {
                SpeichernFreigabe = false;
                frage1Click(C(QStringLiteral("frage1")));
            } else if (!weiter && schritt >= 4 && schritt <= 7) {
                SpeichernFreigabe = false;
                frage1Click(C(QStringLiteral("frage%1").arg(FragenAnzahl[schritt - 1])));
            }
        } else {
            Dialoge().nachricht(weiter ? QStringLiteral("Ende erreicht") : QStringLiteral("Anfang erreicht"));
            if (weiter) {
                SpeichernFreigabe = false;
                ablauf1Click(C(QStringLiteral("ablauf9")));
            }
        }
    }

    DatenLaden(Sender);
}
