#include "data/dateischreiben.h"

#include "data/dateifehler.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace {

Schreibergebnis fehlschlag(const QString& pfad, const QString& grund)
{
    return {false, QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden. %2")
                       .arg(QDir::toNativeSeparators(pfad), grund)};
}

Schreibergebnis fehlschlag(const QString& pfad, int fehlernummer, const QFileDevice& datei)
{
    return fehlschlag(pfad, DateifehlerGrund(fehlernummer, Zugriff::Schreiben, datei.errorString()));
}

// Qt's six random letters are drawn from both cases. Six letters written the
// way a word is written ("backup", "Backup", "BACKUP") are far more likely a
// name the user chose than a leftover, and a user's file is never deleted;
// the rare leftover of that shape stays.
bool wieEinWort(const QString& sechs)
{
    const QString rest = sechs.mid(1);
    return sechs == sechs.toLower() || sechs == sechs.toUpper() || rest == rest.toLower();
}

}  // namespace

Schreibergebnis InhaltSchreiben(QFileDevice& datei, const QString& pfad, const QByteArray& inhalt)
{
    errno = 0;
    if (datei.write(inhalt) == inhalt.size())
        return {true, {}};
    int fehlernummer = errno;
    // A short write without a reason is a full disk when the bytes do not fit.
    if (fehlernummer == 0 && QStorageInfo(QFileInfo(pfad).absolutePath()).bytesAvailable() < inhalt.size())
        fehlernummer = ENOSPC;
    return fehlschlag(pfad, fehlernummer, datei);
}

Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    if (const QString grund = HindernisGrund(pfad, Zugriff::Schreiben); !grund.isEmpty())
        return fehlschlag(pfad, grund);

    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fehlschlag(pfad, errno, datei);
    if (Schreibergebnis ergebnis = InhaltSchreiben(datei, pfad, inhalt); !ergebnis) {
        datei.cancelWriting();
        return ergebnis;
    }
    errno = 0;
    if (!datei.commit())
        return fehlschlag(pfad, errno, datei);
    return {true, {}};
}

QStringList VerwaisteSchreibdateien(const QString& pfad)
{
    const QFileInfo ziel(pfad);
    const QString name = ziel.fileName();
    // QSaveFile puts its six random characters into a run of six or more "X"
    // in the name instead of appending them; such names are left alone.
    if (name.isEmpty() || name.contains(QStringLiteral("XXXXXX")))
        return {};
    static const QRegularExpression zufall(QStringLiteral("^[A-Za-z]{6}$"));
    QStringList gefunden;
    const QDir ordner = ziel.absoluteDir();
    const QString anfang = name + QLatin1Char('.');
    for (const QFileInfo& f : ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (f.isSymLink() || !f.isFile() || !f.fileName().startsWith(anfang))
            continue;
        const QString endung = f.fileName().mid(anfang.size());
        if (zufall.match(endung).hasMatch() && !wieEinWort(endung))
            gefunden << f.absoluteFilePath();
    }
    return gefunden;
}

void VerwaisteSchreibdateienLoeschen(const QString& pfad)
{
    for (const QString& datei : VerwaisteSchreibdateien(pfad))
        QFile::remove(datei);
}
