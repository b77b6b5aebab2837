#include "data/dateischreiben.h"

#include <QDir>
#include <QSaveFile>

namespace {
Schreibergebnis fehlschlag(const QString& pfad, const QString& grund)
{
    return {false, QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden: %2")
                       .arg(QDir::toNativeSeparators(pfad), grund)};
}
}

Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return fehlschlag(pfad, datei.errorString());
    if (datei.write(inhalt) != inhalt.size()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return fehlschlag(pfad, grund);
    }
    if (!datei.commit())
        return fehlschlag(pfad, datei.errorString());
    return {true, {}};
}
