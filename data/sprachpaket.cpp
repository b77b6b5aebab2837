/*
 * Looks up captions and choice lists by zero-based line index. A lookup loads the whole file,
 * splits it into lines, picks one and cuts out its quoted part; nothing is kept between calls.
 * Lookups fail silently with empty text, so SprachpaketPruefen goes through the same reading and
 * splitting to put the reason into words.
 */
#include "data/sprachpaket.h"

#include "data/dateifehler.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

// Lines end with CR LF, LF or CR; a last line without an ending counts when it
// is not empty.
QList<QByteArray> zeilenTrennen(const QByteArray& inhalt)
{
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt.at(i);
        if (c != '\r' && c != '\n')
            continue;
        zeilen.append(inhalt.mid(anfang, i - anfang));
        // CR LF is one ending: "a\r\nb" gives "a" and "b". Without the skip, an empty line would
        // come between them and shift every later index.
        if (c == '\r' && i + 1 < inhalt.size() && inhalt.at(i + 1) == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < inhalt.size())
        zeilen.append(inhalt.mid(anfang));
    return zeilen;
}

QByteArray zeileLesen(const QString& pfad, int i)
{
    QByteArray inhalt;
    QString grund;
    if (i < 0 || !DateiGanzLesen(pfad, inhalt, grund))
        return {};
    const QList<QByteArray> zeilen = zeilenTrennen(inhalt);
    return i < zeilen.size() ? zeilen.at(i) : QByteArray();
}

QString dateiname(const QString& pfad)
{
    // The default path is relative, so the absolute form shows the user which folder was searched.
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

}  // namespace

QString SprachpaketText(const QByteArray& zeile)
{
    const qsizetype anfang = zeile.indexOf('"');
    const qsizetype ende = zeile.indexOf("\";");
    // Equality means the first quote is itself the one before the semicolon, so no opening quote
    // precedes it. For x = "Alter"; the positions are 4 and 10, and the 5 characters from 5 on are
    // taken.
    if (anfang < 0 || ende <= anfang)
        return {};
    return QString::fromLatin1(zeile.mid(anfang + 1, ende - anfang - 1));
}

QString SprachpaketLabels(int i, const QString& pfad)
{
    return SprachpaketText(zeileLesen(pfad, i));
}

QStringList SprachpaketOptionen(int i, const QString& pfad)
{
    // A missing line gives a list with one empty entry, not an empty list, because splitting empty
    // text keeps that one part.
    return SprachpaketLabels(i, pfad).split(QLatin1Char('|'));
}

QString SprachpaketPruefen(const QString& pfad)
{
    const QString name = dateiname(pfad);
    if (!QFileInfo(pfad).isFile())
        return QStringLiteral("Die Sprachdatei \u201E%1\u201C wurde nicht gefunden. Ohne sie fehlen die "
                              "Beschriftungen und Auswahllisten der Tätigkeitsbeschreibung.")
            .arg(name);

    QByteArray inhalt;
    QString grund;
    if (!DateiGanzLesen(pfad, inhalt, grund))
        return QStringLiteral("Die Sprachdatei \u201E%1\u201C kann nicht gelesen werden. %2 Ohne sie fehlen "
                              "die Beschriftungen und Auswahllisten der Tätigkeitsbeschreibung.")
            .arg(name, grund);

    const qsizetype anzahl = zeilenTrennen(inhalt).size();
    if (anzahl >= SprachpaketZeilen)
        return {};
    const QString fehlend = anzahl < SprachpaketBeschriftungen
        ? QStringLiteral("die Beschriftungen ab Zeile %1 und alle vier Auswahllisten").arg(anzahl + 1)
        : QStringLiteral("die Auswahllisten ab Zeile %1").arg(anzahl + 1);
    return QStringLiteral("Die Sprachdatei \u201E%1\u201C ist unvollständig: Sie enthält %2 statt %3 Zeilen. "
                          "Es fehlen %4 der Tätigkeitsbeschreibung.")
        .arg(name)
        .arg(anzahl)
        .arg(SprachpaketZeilen)
        .arg(fehlend);
}
