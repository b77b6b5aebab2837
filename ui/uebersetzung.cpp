#include "ui/uebersetzung.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ui {

bool qtKatalogLaden(const QString& ordner)
{
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (!katalog->load(QStringLiteral("qtbase_de"), ordner)) {
        delete katalog;
        return false;
    }
    QCoreApplication::installTranslator(katalog);
    return true;
}

}  // namespace ui
