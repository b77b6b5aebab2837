#pragma once
// Every file the program writes is written whole or not at all: the bytes are
// built first, then written through QSaveFile and committed. On failure the
// old file is unchanged and `fehler` names the file and the reason in German.

#include <QByteArray>
#include <QString>

struct Schreibergebnis {
    bool ok = false;
    QString fehler;  // German, for the message box; empty on success
    explicit operator bool() const { return ok; }
};

Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt);
