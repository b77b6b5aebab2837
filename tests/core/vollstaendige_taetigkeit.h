#pragma once
// An activity answered everywhere, as the documents' tests use it.

#include "data/taetigkeitsprofil.h"

#include <QStringList>

// Every field of the description filled (multi-line texts, umlauts, quotes),
// every question answered "ja" with a level, every detail feature ticked and
// rated, remarks with umlauts, quotes and braces, the user-defined features
// `merkmale` ticked, answered and rated, and the overall intensities stored.
// Choice fields name entry 1 of their lists.
Taetigkeitsprofil VollstaendigeTaetigkeit(const QStringList& merkmale);
