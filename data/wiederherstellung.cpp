/*
 * Keeps the data file, its recovery file and the in-memory copy of the saved records in step. Both
 * writing paths take the working list and replace the copy only once a write has succeeded. The
 * save falls back on the autosave when the data file cannot be written, so the comparison with the
 * copy also decides whether that fallback writes anything.
 */
#include "data/wiederherstellung.h"

#include "data/datendatei.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
Schreibergebnis keineDatendatei()
{
    return {false, QStringLiteral("Es ist keine Datendatei geöffnet.")};
}
}

QString SicherungsdateiName(const QString& datendatei)
{
    return datendatei + QStringLiteral(".tmp");
}

bool SicherungsdateiVorhanden(const QString& datendatei)
{
    return QFileInfo(SicherungsdateiName(datendatei)).isFile();
}

void SicherungsdateiLoeschen(const QString& datendatei)
{
    QFile::remove(SicherungsdateiName(datendatei));
}

void VerwaisteSchreibdateienAufraeumen(const QString& datendatei)
{
    // With no data file open, the recovery name would be a bare ".tmp".
    if (datendatei.isEmpty())
        return;
    VerwaisteSchreibdateienLoeschen(datendatei);
    VerwaisteSchreibdateienLoeschen(SicherungsdateiName(datendatei));
}

bool TaetigkeitenGeaendert(const Taetigkeitsliste& taetigkeiten, const Taetigkeitsliste& gespeicherte)
{
    return taetigkeiten != gespeicherte;
}

void OhneAenderungUebernehmen(const Taetigkeitsliste& vorher, const Taetigkeitsliste& nachher,
                              Taetigkeitsliste& gespeicherte)
{
    // Records are matched by index, so only positions present in all three lists can be compared.
    const qsizetype n = std::min({vorher.size(), nachher.size(), gespeicherte.size()});
    for (qsizetype i = 0; i < n; ++i)
        for (int j = 0; j < AbschnittAnzahl; ++j)
            if (nachher[i][j] != vorher[i][j] && gespeicherte[i][j] == vorher[i][j])
                gespeicherte[i][j] = nachher[i][j];
}

Schreibergebnis AutomatischSichern(const QString& datendatei, const Taetigkeitsliste& taetigkeiten,
                                   Taetigkeitsliste& gespeicherte)
{
    if (datendatei.isEmpty())
        return keineDatendatei();
    // Success here means nothing was due; a recovery file from an earlier run stays in place.
    if (!TaetigkeitenGeaendert(taetigkeiten, gespeicherte))
        return {true, {}};
    Schreibergebnis ergebnis = DatendateiSchreiben(SicherungsdateiName(datendatei), taetigkeiten);
    if (ergebnis)
        gespeicherte = taetigkeiten;
    return ergebnis;
}

Schreibergebnis DatendateiSpeichern(const QString& datendatei, const Taetigkeitsliste& taetigkeiten,
                                    Taetigkeitsliste& gespeicherte)
{
    if (datendatei.isEmpty())
        return keineDatendatei();
    Schreibergebnis ergebnis = DatendateiSchreiben(datendatei, taetigkeiten);
    if (!ergebnis) {
        // If this succeeds, the copy matches the records although the data file is still old; from
        // then on the recovery file alone marks the unsaved changes. The result stays a failure
        // either way, and a second error is appended on its own line.
        const Schreibergebnis sicherung = AutomatischSichern(datendatei, taetigkeiten, gespeicherte);
        if (!sicherung)
            ergebnis.fehler += QStringLiteral("\r\n") + sicherung.fehler;
        return ergebnis;
    }
    // Only after the data file is written, since until then the recovery file may be the sole copy
    // of the changes on disk.
    SicherungsdateiLoeschen(datendatei);
    VerwaisteSchreibdateienAufraeumen(datendatei);
    gespeicherte = taetigkeiten;
    return ergebnis;
}
