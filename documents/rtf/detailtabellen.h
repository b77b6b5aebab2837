#pragma once
// The four section tables of the detail profile as data: header lines, row
// definition layouts, cell paragraph forms and the rows in catalogue order.

#include "documents/rtf/detailzeilen.h"

#include <QList>

// One fixed row of a section table.
struct Detailzeile {
    Zeilenart art;
    int frage;    // N, the question number within the section
    int merkmal;  // M, the detail feature (0 for the question itself)
    const char* nummer;
    const char* titel;  // as written, RTF escapes included
    Definition definition;
    Zellform nummerform, titelform, stufenform, bemerkungsform;
    Bemerkungsumbruch umbruch = Bemerkungsumbruch::EigeneZeile;
    bool schattiert = true;  // false for "Weitere Merkmale", which shows no level
};

struct Definitionseintrag {
    Definition art;
    QByteArrayList zeilen;
};

struct Detailtabelle {
    int abschnitt;
    QByteArrayList kopf;  // section start and Abschnittskopf
    QList<Detailzeile> zeilen;
    QList<Definitionseintrag> definitionen;

    const QByteArrayList& definition(Definition art) const
    {
        for (const auto& d : definitionen)
            if (d.art == art)
                return d.zeilen;
        return definitionen.front().zeilen;
    }
};

// Section 1 to 4.
const Detailtabelle& DetailtabelleAbschnitt(int abschnitt);

// The forms of a user-defined feature row (Merkmalzeile) under section 4.
struct Merkmalzeilenform {
    Definition definition;
    Zellform nummerform, titelform, stufenform, bemerkungsform;
};
const Merkmalzeilenform& MerkmalzeilenformAbschnitt4();
