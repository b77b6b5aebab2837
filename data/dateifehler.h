#pragma once
// Why a file could not be read or written, in German words the user can act
// on: no permission, write-protected file, folder missing, a folder of that
// name, disk full, read-only file system. Any other reason keeps the system's
// own text, after a German sentence that says what to check.

#include <QByteArray>
#include <QString>

enum class Zugriff { Lesen, Schreiben };

// The reason for the error number `fehlernummer` (errno; 0 when unknown).
// `systemtext` is the system's description, used only for unusual reasons.
QString DateifehlerGrund(int fehlernummer, Zugriff zugriff, const QString& systemtext);

// What stands in the way before any attempt, found without touching the file:
// a missing folder, a folder of that name, a read-only file system, and for
// writing a write-protected file (no write bit for anyone, which holds for
// the administrator too) or a folder that is not writable. Empty when nothing
// is found; the attempt may still fail.
QString HindernisGrund(const QString& pfad, Zugriff zugriff);

// Reads the whole file `pfad` into `inhalt`; on failure false, with the reason
// in German words in `grund`.
bool DateiGanzLesen(const QString& pfad, QByteArray& inhalt, QString& grund);
