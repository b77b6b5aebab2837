// DateiSpeichern: the autosave into the recovery file, and with the sender
// "Datei speichern" the data file itself.

#include "app/tform1.h"
#include "data/wiederherstellung.h"

#include <QMainWindow>
#include <QTimer>

bool TForm1::DateiSpeichern(ui::Control& Sender)
{
    const QString datei = Datendateiname();
    if (datei.isEmpty())
        return true;
    const bool speichern = Sender.Name().compare(QLatin1String("ablauf11"), Qt::CaseInsensitive) == 0;
    const Schreibergebnis ergebnis = speichern
        ? DatendateiSpeichern(datei, Taetigkeiten, GespeicherteTaetigkeiten)
        : AutomatischSichern(datei, Taetigkeiten, GespeicherteTaetigkeiten);
    // A step click loads its page more than once, and each load runs the
    // autosave: a write that keeps failing is reported once per user action.
    // The mark is set after the box has closed, since the box's own event
    // loop would clear it at once.
    if (!ergebnis && ergebnis.fehler != m_gezeigterDateifehler) {
        Dialoge().fehler(ergebnis.fehler);
        m_gezeigterDateifehler = ergebnis.fehler;
        QTimer::singleShot(0, Form().fenster(), [this] { m_gezeigterDateifehler.clear(); });
    }
    return ergebnis.ok;
}
