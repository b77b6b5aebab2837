/*
 * Renames a list box's selected entry or asks whether to delete it; both commands start from the
 * same check of the selection and end silently when it fails.
 */
#include "ui/listenbefehle.h"

#include "ui/dialoge.h"
#include "ui/steuerelemente.h"

namespace ui {

namespace {

int gueltigeAuswahl(const ListBox& liste)
{
    const int i = liste.ItemIndex();
    return i >= 0 && i < liste.ItemCount() ? i : -1;
}

}  // namespace

void EintragUmbenennen(Dialoge& dialoge, ListBox& liste, const QString& titel, const QString& aufforderung)
{
    const int i = gueltigeAuswahl(liste);
    if (i < 0)
        return;
    const QString name = dialoge.eingabe(titel, aufforderung, liste.Item(i));
    if (!name.isEmpty())
        liste.setItem(i, name);
}

int LoeschenBestaetigt(Dialoge& dialoge, const ListBox& liste, const QString& frage)
{
    const int i = gueltigeAuswahl(liste);
    if (i < 0)
        return -1;
    const QString text = frage + QStringLiteral("\r\n(") + liste.Item(i) + QStringLiteral(")");
    // Nothing is removed here: the caller gets the index, for example 2 for the third entry, and
    // deletes it.
    return dialoge.frage(text, Knoepfe::JaNein, true) == Antwort::Ja ? i : -1;
}

}  // namespace ui
