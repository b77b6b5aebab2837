#pragma once
// The fixed columns of the data export, kept as data: the description columns
// with their header texts and tags, the 89 catalogue items with their titles,
// and the intensity words of the scales those items are rated on.

#include <array>

// One of columns 2 to 37 (column 1 is the activity's index). The header is
// either the caption of a control of the description form or a fixed text.
struct Beschreibungsspalte {
    const char* beschriftung;  // control whose caption heads the column, or nullptr
    const char* kopf;          // fixed header text, or nullptr
    const char* tag;           // tag of the value in Abschnitt 0
    const char* combo;         // a choice: the combo box whose entry the value names; else nullptr
    bool leerzeichen;          // a choice written with one blank before the entry
};
inline constexpr int BeschreibungsspaltenAnzahl = 36;
extern const std::array<Beschreibungsspalte, BeschreibungsspaltenAnzahl> Beschreibungsspalten;

// A catalogue item s.N.M (M = 0 for the question itself).
struct Katalogposten {
    int abschnitt;
    int frage;
    int merkmal;
    const char* titel;   // the export's own title, used in the header only
    bool gruppe;         // group heading of a question with detail features: no Detailbewertung
    const char* skala;   // the intensity scale the item is rated on
};
inline constexpr int KatalogpostenAnzahl = 89;
extern const std::array<Katalogposten, KatalogpostenAnzahl> Katalogspalten;

// The words of a scale's visible choices; a stored intensity k (1-based) is
// the position of the chosen caption. Unused places are nullptr.
struct Skalenwoerter {
    const char* skala;
    std::array<const char*, 4> woerter;
};
inline constexpr int SkalenAnzahl = 5;
extern const std::array<Skalenwoerter, SkalenAnzahl> Detailbewertungen;

// The scale of the user-defined features.
inline constexpr const char* MerkmalSkala = "Variante 1";

// Written for an empty answer and for an intensity or choice that names nothing.
inline constexpr const char* NichtEingestuft = "nicht eingestuft";
