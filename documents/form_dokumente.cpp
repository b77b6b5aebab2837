// The profile page's documents: short profile, detail profile, data export.
// Each asks for the target file, builds the document in memory and writes it
// whole or not at all; nothing is shown afterwards but an error.

#include "app/tform1.h"
#include "documents/csv/datenexport.h"
#include "documents/rtf/detailprofil.h"
#include "documents/rtf/kurzprofil.h"

namespace {

// The target of a profile or the export; empty when the user cancelled. The
// profiles' dialog forgets the name it gave; the export's keeps it.
QString zieldateiWaehlen(TForm1& form, const QString& dialog, const QString& endung, bool namenVergessen)
{
    ui::SaveDialog& d = form.SaveDialog(dialog);
    d.setDefaultExt(endung);
    d.setFilterIndex(1);
    const QString pfad = form.Dialoge().speichern(d);
    if (namenVergessen && !pfad.isEmpty())
        d.setFileName(QString());
    return pfad;
}

QStringList merkmale(const TForm1& form)
{
    return form.LB(QStringLiteral("weiterefragen_listbox")).Items();
}

// The profiles are of the selected activity; without one nothing is written.
int profilTaetigkeit(TForm1& form)
{
    const int i = form.AktuelleTaetigkeit();
    if (i < 0)
        form.Dialoge().nachricht(QStringLiteral("Bitte wählen Sie zunächst ein gültiges Profil."));
    return i;
}

void fehlerZeigen(TForm1& form, const Schreibergebnis& ergebnis)
{
    if (!ergebnis)
        form.Dialoge().fehler(ergebnis.fehler);
}

}  // namespace

void TForm1::profil_kurzversion_buttonClick(ui::Control&)
{
    const int i = profilTaetigkeit(*this);
    if (i < 0)
        return;
    const QString pfad = zieldateiWaehlen(*this, QStringLiteral("SaveDialog2"), QStringLiteral(".rtf"), true);
    if (pfad.isEmpty())
        return;
    fehlerZeigen(*this, KurzprofilSchreiben(pfad, Taetigkeiten[i], merkmale(*this), FormtexteLesen()));
}

void TForm1::profil_detailversion_buttonClick(ui::Control&)
{
    const int i = profilTaetigkeit(*this);
    if (i < 0)
        return;
    // Stored before the dialog, so also when it is cancelled.
    GesamtintensitaetenSpeichern(Taetigkeiten[i]);
    const QString pfad = zieldateiWaehlen(*this, QStringLiteral("SaveDialog2"), QStringLiteral(".rtf"), true);
    if (pfad.isEmpty())
        return;
    fehlerZeigen(*this, DetailprofilSchreiben(pfad, Taetigkeiten[i], merkmale(*this), FormtexteLesen()));
}

// Every activity of the data file; success stays silent.
void TForm1::profil_datenexport_buttonClick(ui::Control&)
{
    const QString pfad = zieldateiWaehlen(*this, QStringLiteral("SaveDialog3"), QStringLiteral(".csv"), false);
    if (pfad.isEmpty())
        return;
    fehlerZeigen(*this, DatenexportSchreiben(pfad, Taetigkeiten, Fragenkatalog[41], FormtexteLesen()));
}
