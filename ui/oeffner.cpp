/*
 * Passes files and addresses to the desktop; an address must parse strictly and name a scheme, so
 * a bare host name is silently dropped.
 */
#include "ui/oeffner.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void QtOeffner::dateiOeffnen(const QString& pfad)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void QtOeffner::adresseOeffnen(const QString& url)
{
    const QUrl adresse(url, QUrl::StrictMode);
    if (adresse.isValid() && !adresse.scheme().isEmpty())
        QDesktopServices::openUrl(adresse);
}

}  // namespace ui
