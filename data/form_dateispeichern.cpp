// DateiSpeichern: the autosave into the recovery file, and with the sender
// "Datei speichern" the data file itself.

#include "app/tform1.h"
#include "data/wiederherstellung.h"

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
    if (!ergebnis)
        m_dateifehler.zeigen(ergebnis.fehler, [&] { Dialoge().fehler(ergebnis.fehler); });
    return ergebnis.ok;
}
