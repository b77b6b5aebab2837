#pragma once
// The data file (extension "ovu") and the recovery file share one binary
// format, little-endian throughout:
//   signature A6 70 82 67, signed 32-bit count N,
//   then for each of the N activities its six data strings in Abschnitt
//   order, each as a signed 32-bit byte length followed by its bytes.
// Nothing follows the last string; an empty list is the 8 bytes of signature
// and count.

#include "data/dateischreiben.h"
#include "data/taetigkeitsprofil.h"

#include <QByteArray>
#include <QString>

inline constexpr quint32 DatendateiSignatur = 0x678270A6u;

// The message for a file that is not a data file of this program, or that is
// damaged: both are told the same way.
inline const QString DatendateiUnlesbarMeldung = QStringLiteral(
    "Die Datei kann nicht gelesen werden. Bitte überprüfen Sie die Version oder ob die Datei "
    "eventuell beschädtigt ist.");

QByteArray DatendateiBytes(const Taetigkeitsliste& taetigkeiten);

enum class Lesestatus {
    Ok,
    NichtGeoeffnet,   // the file could not be opened or read from disk
    SignaturFalsch,   // the first four bytes are not the signature
    Unlesbar,         // right signature, but truncated or with impossible counts or lengths
};

// One read of a data file: on success the caller assigns `taetigkeiten` to
// both record lists; on any failure it changes nothing and shows `meldung`.
struct Leseergebnis {
    Lesestatus status = Lesestatus::Ok;
    QString meldung;  // German, for the message box; empty on success
    Taetigkeitsliste taetigkeiten;
    bool ok() const { return status == Lesestatus::Ok; }
};

// Checks every count and length against the bytes that are there before it
// builds a single record.
Leseergebnis DatendateiAusBytes(const QByteArray& bytes);
Leseergebnis DatendateiLesen(const QString& pfad);

// Whole or not at all (DateiSicherSchreiben).
Schreibergebnis DatendateiSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten);
