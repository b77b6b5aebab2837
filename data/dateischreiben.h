#pragma once
// Every file the program writes is written whole or not at all: the bytes are
// built first, then written through QSaveFile and committed. On failure the
// old file is unchanged and `fehler` names the file and the reason in German.
// An existing file without any write bit is write-protected and is refused,
// not replaced.

#include <QByteArray>
#include <QString>

class QFileDevice;

struct Schreibergebnis {
    bool ok = false;
    QString fehler;  // German, for the message box; empty on success
    explicit operator bool() const { return ok; }
};

Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt);

// The write step of DateiSicherSchreiben on a device opened unbuffered, so
// that a full disk fails here with its own reason rather than later at the
// commit. `pfad` names the file in the message.
Schreibergebnis InhaltSchreiben(QFileDevice& datei, const QString& pfad, const QByteArray& inhalt);

// The temporary files that the safe write leaves beside `pfad` when it is
// killed midway: QSaveFile names them after the file, a dot and six random
// ASCII letters ("Werk Nord.ovu.aBcDeF"). Only regular files of exactly that
// name are listed (no folders, no links), and none whose six letters are
// written like a word ("Werk Nord.ovu.backup", ".Backup", ".BACKUP"): such a
// file is more likely the user's own.
QStringList VerwaisteSchreibdateien(const QString& pfad);
// Deletes them; the outcome is not reported.
void VerwaisteSchreibdateienLoeschen(const QString& pfad);
