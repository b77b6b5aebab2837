#pragma once
// The texts of the three menu pages "Allgemeines", "Vorgehen" and "Impressum",
// by the label of home_panel that shows them. Names, addresses and links come
// from app/einstellungen.h.

#include <QList>
#include <QString>

struct Seitentext {
    const char* label;
    QString text;
};

// Every label of home_panel that the page fills or empties, with its text.
QList<Seitentext> TexteAllgemeines();
QList<Seitentext> TexteVorgehen();
QList<Seitentext> TexteImpressum();
