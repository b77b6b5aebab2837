#pragma once
// Qt's own texts (dialog buttons, file dialogs) in German.

#include <QString>

namespace ui {

// Loads "qtbase_de.qm" from the given folder and installs it in the
// application. A missing catalogue is no error: Qt keeps its English texts.
// Returns whether the catalogue was loaded.
bool qtKatalogLaden(const QString& ordner);

}  // namespace ui
