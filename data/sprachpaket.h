#pragma once
// The language file "sprachpaket.txt": the captions of the description form
// (lines 0 to 35) and its four choice lists (lines 36 to 39, entries separated
// by "|"). ISO-8859-1 text; the text of a line lies between its first double
// quote and the first double quote that is followed by a semicolon.

#include <QByteArray>
#include <QString>
#include <QStringList>

inline constexpr int SprachpaketBeschriftungen = 36;  // lines 0 .. 35
inline constexpr int SprachpaketZeilen = 40;          // plus the choice lists 36 .. 39

// Looked for in the working directory, not beside the program.
inline const QString SprachpaketStandardpfad = QStringLiteral("sprachpaket.txt");

// The quoted text of one line of the file, converted from ISO-8859-1.
QString SprachpaketText(const QByteArray& zeile);

// Caption of line i; every call reads the file again. Empty when the file or
// the line is missing (SprachpaketPruefen reports that at start-up).
QString SprachpaketLabels(int i, const QString& pfad = SprachpaketStandardpfad);

// Choice list of line i: its text split at every "|", empty entries kept.
QStringList SprachpaketOptionen(int i, const QString& pfad = SprachpaketStandardpfad);

// The start-up check: empty when the file can be read and holds all 40 lines,
// otherwise a German message naming the file and what is missing.
QString SprachpaketPruefen(const QString& pfad = SprachpaketStandardpfad);
