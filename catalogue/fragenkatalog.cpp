#include "catalogue/fragenkatalog.h"

// Placeholder until the catalogue texts are in; replaced by the real builder.
int KatalogIndex(int ablaufschritt, int frage)
{
    static constexpr int basis[] = {0, 0, 1, 1, 12, 20, 31};
    if (ablaufschritt < 1 || ablaufschritt > 6)
        return -1;
    if (ablaufschritt <= 2)
        return ablaufschritt - 1;
    if (frage < 1 || frage > FragenAnzahl[ablaufschritt])
        return -1;
    return basis[ablaufschritt] + frage;
}

Fragenkatalog FragenkatalogAufbauen() { return {}; }
Fragenliste BenutzerteilVorlage() { return {}; }
Fragenliste BenutzerteilNachAuswahl(const QStringList&) { return {}; }
Fragenliste BenutzerteilNachAenderung(const QStringList&) { return {}; }
QStringList SkalaBeschriftungen(const QString&) { return {}; }
