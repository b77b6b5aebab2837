#pragma once
// One activity record: six data strings indexed by Abschnitt.
//   0 description, 1..4 sections "Arbeitsumgebung" .. "Sonstige Anforderungen"
//   (4 also holds the ratings of the user-defined features as question 10),
//   5 the user-defined features themselves.

#include <QByteArray>
#include <QList>
#include <array>

inline constexpr int AbschnittAnzahl = 6;

struct Taetigkeitsprofil {
    std::array<QByteArray, AbschnittAnzahl> Abschnitt;

    QByteArray& operator[](int abschnitt) { return Abschnitt.at(abschnitt); }
    const QByteArray& operator[](int abschnitt) const { return Abschnitt.at(abschnitt); }
    bool operator==(const Taetigkeitsprofil&) const = default;
};

using Taetigkeitsliste = QList<Taetigkeitsprofil>;
