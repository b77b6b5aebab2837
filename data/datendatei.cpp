/*
 * Converts the activity list to the bytes of the data file and back. DatendateiBytes and
 * DatendateiAusBytes work in memory and must agree on the order of the fields; DatendateiLesen and
 * DatendateiSchreiben add the file access around them. Failures come back as a status or result
 * with a message.
 */
#include "data/datendatei.h"

#include "data/dateifehler.h"

#include <QDir>
#include <QtEndian>

namespace {

constexpr qsizetype KopfLaenge = 8;
constexpr qsizetype LaengenfeldGroesse = 4;

void zahlAnhaengen(QByteArray& bytes, qint32 zahl)
{
    char le[4];
    qToLittleEndian(zahl, le);
    bytes.append(le, 4);
}

qint32 zahlLesen(const char* stelle) { return qFromLittleEndian<qint32>(stelle); }

Leseergebnis fehler(Lesestatus status, QString meldung = DatendateiUnlesbarMeldung)
{
    return {status, std::move(meldung), {}};
}

}  // namespace

QByteArray DatendateiBytes(const Taetigkeitsliste& taetigkeiten)
{
    // The size is added up first so that the buffer is reserved once. One activity with six empty
    // strings takes 8 + 6 * 4 = 32 bytes.
    qsizetype groesse = KopfLaenge;
    for (const Taetigkeitsprofil& t : taetigkeiten)
        for (const QByteArray& s : t.Abschnitt)
            groesse += LaengenfeldGroesse + s.size();

    QByteArray bytes;
    bytes.reserve(groesse);
    zahlAnhaengen(bytes, qint32(DatendateiSignatur));
    zahlAnhaengen(bytes, qint32(taetigkeiten.size()));
    for (const Taetigkeitsprofil& t : taetigkeiten)
        for (const QByteArray& s : t.Abschnitt) {
            zahlAnhaengen(bytes, qint32(s.size()));
            bytes.append(s);
        }
    return bytes;
}

Leseergebnis DatendateiAusBytes(const QByteArray& bytes)
{
    const char* daten = bytes.constData();
    const qsizetype groesse = bytes.size();
    // The size test stands first so that four bytes are there to read. An empty file therefore
    // counts as having a wrong signature.
    if (groesse < 4 || qFromLittleEndian<quint32>(daten) != DatendateiSignatur)
        return fehler(Lesestatus::SignaturFalsch);
    if (groesse < KopfLaenge)
        return fehler(Lesestatus::Unlesbar);

    // The count is limited before resize() uses it: a file of 32 bytes allows (32 - 8) / 24 = 1
    // record, so a damaged count cannot request a huge list.
    const qint32 anzahl = zahlLesen(daten + 4);
    // Every record takes at least its six length fields.
    if (anzahl < 0 || anzahl > (groesse - KopfLaenge) / (AbschnittAnzahl * LaengenfeldGroesse))
        return fehler(Lesestatus::Unlesbar);

    // First pass: every length must be non-negative and its bytes present.
    qsizetype pos = KopfLaenge;
    // The product is formed in 64 bits because a large count times the strings per record could
    // exceed 32 bits.
    for (qint64 i = 0; i < qint64(anzahl) * AbschnittAnzahl; ++i) {
        if (groesse - pos < LaengenfeldGroesse)
            return fehler(Lesestatus::Unlesbar);
        const qint32 laenge = zahlLesen(daten + pos);
        pos += LaengenfeldGroesse;
        if (laenge < 0 || laenge > groesse - pos)
            return fehler(Lesestatus::Unlesbar);
        pos += laenge;
    }

    // Second pass: build the records from bytes that are known to be there.
    Leseergebnis ergebnis;
    ergebnis.taetigkeiten.resize(anzahl);
    pos = KopfLaenge;
    for (Taetigkeitsprofil& t : ergebnis.taetigkeiten)
        for (QByteArray& s : t.Abschnitt) {
            const qint32 laenge = zahlLesen(daten + pos);
            pos += LaengenfeldGroesse;
            // The constructor copies the bytes, so the records outlive `bytes`. It would take a
            // negative length as a request to search for a terminating zero, which the first pass
            // rules out.
            s = QByteArray(daten + pos, laenge);
            pos += laenge;
        }
    return ergebnis;
}

Leseergebnis DatendateiLesen(const QString& pfad)
{
    QByteArray bytes;
    QString grund;
    if (!DateiGanzLesen(pfad, bytes, grund))
        return fehler(Lesestatus::NichtGeoeffnet,
                      QStringLiteral("Die Datei \u201E%1\u201C kann nicht geöffnet werden. %2")
                          .arg(QDir::toNativeSeparators(pfad), grund));
    return DatendateiAusBytes(bytes);
}

Schreibergebnis DatendateiSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten)
{
    return DateiSicherSchreiben(pfad, DatendateiBytes(taetigkeiten));
}
