// The file commands "Neue Datei erstellen", "Datei öffnen", "Datei speichern
// unter" and the close question. Each command that replaces the open data
// file first asks about unsaved changes, as closing does, and changes nothing
// until the new file is certain.

#include "app/tform1.h"
#include "data/datendatei.h"
#include "data/datenstring.h"
#include "data/wiederherstellung.h"

#include <QFileInfo>

namespace {

const QString kKeineDatei =
    QStringLiteral("Bitte öffnen Sie zunächst eine vorhandene Datei oder erstellen Sie eine neue Datei.");
const QString kErsetzen = QStringLiteral(
    "Vorhandene Datei ersetzen?\r\nWenn sie mit >Ok< bestätigen, gehen die darin gespeicherten Daten verloren.");
const QString kAenderungen = QStringLiteral("Möchten Sie die vorgenommenen Änderungen speichern?");

ui::Edit& dateiEdit(TForm1& form)
{
    return form.E(QStringLiteral("verzeichnis_datei_edit"));
}

// The overwrite question, asked only when a file (not a folder) of that name exists.
bool ersetzenErlaubt(TForm1& form, const QString& datei)
{
    if (!QFileInfo(datei).isFile())
        return true;
    return form.Dialoge().frage(kErsetzen, ui::Knoepfe::OkAbbrechen, false) == ui::Antwort::Ok;
}

bool gleicheDatei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo ia(a), ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

// The name of the first activity of a new file: the file name without its
// folder (cut at "/" or "\") and without the extension ".ovu".
QString ersteTaetigkeit(const QString& datei)
{
    const qsizetype schnitt = std::max(datei.lastIndexOf(QLatin1Char('/')), datei.lastIndexOf(QLatin1Char('\\')));
    QString name = datei.mid(schnitt + 1);
    if (name.endsWith(QStringLiteral(".ovu"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// Stores the page, runs the autosave and, when changes are not saved, asks
// whether to save them. Returns false when the caller must stop: Cancel, or
// Yes with a save that failed (its error has been shown). No drops the
// changes and deletes the recovery file.
bool aenderungenGeklaert(TForm1& form)
{
    form.DatenSpeichern();
    const QString datei = form.Datendateiname();
    if (datei.isEmpty())
        return true;
    form.DateiSpeichern(form.C(QStringLiteral("verzeichnis_datei_edit")));
    // A failed autosave leaves the copy behind, so the change is still seen.
    if (!SicherungsdateiVorhanden(datei) && !TaetigkeitenGeaendert(form.Taetigkeiten, form.GespeicherteTaetigkeiten))
        return true;
    switch (form.Dialoge().frage(kAenderungen, ui::Knoepfe::JaNeinAbbrechen, true)) {
    case ui::Antwort::Ja:
        return form.DateiSpeichern(form.C(QStringLiteral("ablauf11")));
    case ui::Antwort::Nein:
        SicherungsdateiLoeschen(datei);
        return true;
    default:
        return false;
    }
}

// The activity list from the records: entry i is the "Tätigkeit" of record i;
// the first entry is selected and its features are shown.
void listeFuellen(TForm1& form)
{
    ui::ListBox& liste = form.LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    QStringList namen;
    for (const Taetigkeitsprofil& t : form.Taetigkeiten)
        namen << DatenAusStringText(t[0], QStringLiteral("Tätigkeit"));
    liste.setItems(namen);
    if (!namen.isEmpty()) {
        liste.setItemIndex(0);
        form.verzeichnis_auswahl_listboxClick(liste);
    }
}

}  // namespace

void TForm1::verzeichnis_datei_auswahlClick(ui::Control& Sender)
{
    const QString datei = Dialoge().speichern(SaveDialog(QStringLiteral("SaveDialog1")));
    if (datei.isEmpty() || !ersetzenErlaubt(*this, datei) || !aenderungenGeklaert(*this))
        return;

    dateiEdit(*this).setText(datei);
    Taetigkeiten.clear();
    GespeicherteTaetigkeiten.clear();
    ui::ListBox& liste = LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    liste.clear();
    const QString name = ersteTaetigkeit(datei);
    if (!name.isEmpty()) {
        Taetigkeiten.append(Taetigkeitsprofil{});
        GespeicherteTaetigkeiten.append(Taetigkeitsprofil{});
        liste.addItem(name);
        liste.setItemIndex(0);
        verzeichnis_auswahl_listboxClick(Sender);
    }
    DatenSpeichern();
    // The data file itself comes into being with the first save.
    DateiSpeichern(Sender);
}

void TForm1::verzeichnis_datei_auswahl1Click(ui::Control& Sender)
{
    (void)Sender;
    const QString datei = Dialoge().oeffnen(OpenDialog(QStringLiteral("OpenDialog1")));
    if (datei.isEmpty())
        return;
    // Read once, before anything changes: a file that cannot be read leaves
    // the open file, its name and both record lists as they were.
    Leseergebnis gelesen = DatendateiLesen(datei);
    if (!gelesen.ok()) {
        if (gelesen.status == Lesestatus::NichtGeoeffnet)
            Dialoge().fehler(gelesen.meldung);
        else
            Dialoge().nachricht(gelesen.meldung);
        return;
    }
    const bool dieselbe = gleicheDatei(datei, Datendateiname());
    if (!aenderungenGeklaert(*this))
        return;
    // A "Yes" has just written the open file again: read what is there now.
    if (dieselbe) {
        gelesen = DatendateiLesen(datei);
        if (!gelesen.ok()) {
            Dialoge().fehler(gelesen.meldung);
            return;
        }
    }

    dateiEdit(*this).setText(datei);
    VerwaisteSchreibdateienAufraeumen(datei);
    Taetigkeiten = gelesen.taetigkeiten;
    GespeicherteTaetigkeiten = std::move(gelesen.taetigkeiten);
    listeFuellen(*this);
}

void TForm1::verzeichnis_datei_auswahl2Click(ui::Control& Sender)
{
    (void)Sender;
    if (Datendateiname().isEmpty()) {
        Dialoge().nachricht(kKeineDatei);
        SpeichernFreigabe = false;
        ablauf1Click(C(QStringLiteral("ablauf1")));
        return;
    }
    const QString datei = Dialoge().speichern(SaveDialog(QStringLiteral("SaveDialog1")));
    if (datei.isEmpty())
        return;
    if (gleicheDatei(datei, Datendateiname())) {
        DatenSpeichern();
        DateiSpeichern(C(QStringLiteral("ablauf11")));
        return;
    }
    if (!ersetzenErlaubt(*this, datei))
        return;

    // The records in memory, unsaved changes included, go to the new file;
    // only when it is written does the program continue under its name. The
    // old file and its recovery file stay as they are.
    DatenSpeichern();
    const Schreibergebnis ergebnis = DatendateiSchreiben(datei, Taetigkeiten);
    if (!ergebnis) {
        Dialoge().fehler(ergebnis.fehler);
        return;
    }
    SicherungsdateiLoeschen(datei);
    VerwaisteSchreibdateienAufraeumen(datei);
    GespeicherteTaetigkeiten = Taetigkeiten;
    dateiEdit(*this).setText(datei);
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    CanClose = aenderungenGeklaert(*this);
}
