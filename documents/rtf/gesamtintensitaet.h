#pragma once
// The overall intensity of the eight multi-part questions: the highest level
// that any of a question's detail features has, stored as the question's own
// intensity ("Intensitaet Frage N Unterfrage 0"). The detail profile stores it
// before it asks for the file, so it is stored also when that is cancelled.

#include "data/taetigkeitsprofil.h"

#include <QByteArray>

// The level "1" to "4" on the four-level scale that a detail feature's stored
// intensity stands for, or empty when it stands for none. Most features store
// the level itself; feature 8 of question 2 of section 1 (Absturzsicherungen,
// "keine", "mittlere", "hohe") stores the position of its caption.
QByteArray Merkmalstufe(int abschnitt, int frage, int merkmal, const QByteArray& gespeichert);

// The overall intensity "0" to "4" of multi-part question `frage` of
// `abschnitt`, computed from the record's data string of that section.
QByteArray Gesamtintensitaet(const QByteArray& datenstring, int abschnitt, int frage);

// Computes all eight and writes them into the record, byte for byte as
// DatenInString with Gesamtintensitaet for one question after the other would;
// each section's string is read once and rebuilt at most once.
void GesamtintensitaetBerechnen(Taetigkeitsprofil& profil);
