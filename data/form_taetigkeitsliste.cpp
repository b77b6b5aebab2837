// The activity list: add, rename, delete, select. The list and Taetigkeiten
// always change together; the names reach the records through the store of
// the file page that ends every command.

#include "app/tform1.h"
#include "data/datenstring.h"
#include "ui/listenbefehle.h"

#include <algorithm>

namespace {

ui::ListBox& taetigkeitsliste(TForm1& form)
{
    return form.LB(QStringLiteral("verzeichnis_auswahl_listbox"));
}

// The user-defined features stored in string 5 of a record: "Zusatzfrage 0"
// up to "Zusatzfrage n", n being "Zusatzfragenanzahl". A count that is no
// whole number, or a negative one, means no features: only a damaged file
// holds one, and the activity is then shown, rated and exported without
// features of its own instead of with those of the activity selected before.
QStringList gespeicherteMerkmale(const QByteArray& string5)
{
    bool ok = false;
    int n = DatenAusStringText(string5, QStringLiteral("Zusatzfragenanzahl")).toInt(&ok);
    if (!ok || n < 0)
        return {};
    // A damaged count cannot announce more features than the string holds.
    n = std::min<qsizetype>(n, string5.count("<Zusatzfrage ") - 1);
    QStringList merkmale;
    for (int k = 0; k <= n; ++k)
        merkmale << DatenAusStringText(string5, QStringLiteral("Zusatzfrage ") + QString::number(k));
    return merkmale;
}

}  // namespace

void TForm1::verzeichnis_auswahl_listboxClick(ui::Control& Sender)
{
    (void)Sender;
    ui::ListBox& liste = taetigkeitsliste(*this);
    if (liste.ItemIndex() < 0 || liste.ItemIndex() >= liste.ItemCount())
        liste.setItemIndex(liste.ItemCount() - 1);
    const int i = liste.ItemIndex();
    if (i < 0 || i >= Taetigkeiten.size())
        return;

    ui::ListBox& merkmale = LB(QStringLiteral("weiterefragen_listbox"));
    merkmale.setItems(gespeicherteMerkmale(Taetigkeiten[i][5]));
    Fragenkatalog[41] = BenutzerteilNachAuswahl(merkmale.Items());
    SeiteGeladen();
}

bool TForm1::ListenWieGespeichert() const
{
    const ui::ListBox& liste = LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    if (liste.ItemCount() != Taetigkeiten.size())
        return false;
    for (int i = 0; i < liste.ItemCount(); ++i)
        if (!LiestSichAls(Taetigkeiten[i][0], QStringLiteral("Tätigkeit"), liste.Item(i)))
            return false;
    const int aktuell = AktuelleTaetigkeit();
    return aktuell < 0
        || LB(QStringLiteral("weiterefragen_listbox")).Items() == gespeicherteMerkmale(Taetigkeiten[aktuell][5]);
}

void TForm1::verzeichnis_auswahl_neuClick(ui::Control& Sender)
{
    const QString name = Dialoge().eingabe(QStringLiteral("Neue Tätigkeit hinzufügen"),
                                           QStringLiteral("Bitte geben Sie die Bezeichnung der neuen Tätigkeit an:"),
                                           QString());
    if (!name.isEmpty()) {
        ui::ListBox& liste = taetigkeitsliste(*this);
        Taetigkeiten.append(Taetigkeitsprofil{});
        liste.addItem(name);
        liste.setItemIndex(liste.ItemCount() - 1);
        verzeichnis_auswahl_listboxClick(Sender);
    }
    DatenSpeichern();
}

void TForm1::verzeichnis_auswahl_bearbeitenClick(ui::Control& Sender)
{
    (void)Sender;
    ui::EintragUmbenennen(Dialoge(), taetigkeitsliste(*this), QStringLiteral("Profil bearbeiten"),
                          QStringLiteral("Bitte geben Sie das überarbeitete Tätigkeitsprofil an:"));
    DatenSpeichern();
}

void TForm1::verzeichnis_auswahl_loeschenClick(ui::Control& Sender)
{
    (void)Sender;
    ui::ListBox& liste = taetigkeitsliste(*this);
    const int i =
        ui::LoeschenBestaetigt(Dialoge(), liste, QStringLiteral("Wollen Sie das Tätigkeitsprofil wirklich löschen?"));
    if (i >= 0) {
        if (i < Taetigkeiten.size())
            Taetigkeiten.removeAt(i);
        liste.removeItem(i);
        liste.setItemIndex(-1);
    }
    DatenSpeichern();
}
