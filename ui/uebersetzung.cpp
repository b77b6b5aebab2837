#include "ui/uebersetzung.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace ui {

bool qtKatalogLaden(const QString& ordner)
{
    // One catalogue for the application, however often a window is created.
    static QPointer<QTranslator> geladen;
    if (geladen)
        return true;
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (!katalog->load(QStringLiteral("qtbase_de"), ordner)) {
        delete katalog;
        return false;
    }
    QCoreApplication::installTranslator(katalog);
    geladen = katalog;
    return true;
}

}  // namespace ui
