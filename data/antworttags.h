#pragma once
// Tags of the answers in a section string of a record: "<art> Frage N
// Unterfrage M" for the answer ("Antwort"), intensity ("Intensitaet") and
// remark ("Bemerkung") of question N, M = 0 being the main question and 1..n
// its detail features, and "Auswahl Frage N Punkt M" for the tick of feature M.

#include <QByteArray>

inline QByteArray Antworttag(const char* art, int frage, int unterfrage)
{
    return QByteArray(art) + " Frage " + QByteArray::number(frage) + " Unterfrage " + QByteArray::number(unterfrage);
}

inline QByteArray Auswahltag(int frage, int punkt)
{
    return "Auswahl Frage " + QByteArray::number(frage) + " Punkt " + QByteArray::number(punkt);
}
