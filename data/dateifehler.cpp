/*
 * Finds the reason why a file cannot be read or written and words it for the user. HindernisGrund
 * looks at the path before an attempt, DateifehlerGrund translates the error number after a failed
 * one, and DateiGanzLesen uses both around its own read. The two share the message constants, so
 * the same obstacle reads the same whichever of them notices it.
 */
#include "data/dateifehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace {

const QString kKeineBerechtigung =
    QStringLiteral("Sie haben keine Berechtigung für diese Datei oder ihren Ordner.");
const QString kSchreibgeschuetzt = QStringLiteral(
    "Die Datei ist schreibgeschützt. Bitte heben Sie den Schreibschutz auf oder wählen Sie einen anderen Namen.");
const QString kOrdnerFehlt = QStringLiteral("Der Ordner ist nicht vorhanden.");
const QString kDateiFehlt = QStringLiteral("Die Datei ist nicht vorhanden.");
const QString kIstOrdner = QStringLiteral("Unter diesem Namen gibt es einen Ordner, keine Datei.");
const QString kVoll = QStringLiteral(
    "Der Datenträger ist voll. Bitte schaffen Sie Platz oder wählen Sie einen anderen Speicherort.");
const QString kNurLesbar = QStringLiteral(
    "Der Datenträger ist schreibgeschützt, auf ihm kann nichts gespeichert werden. Bitte wählen Sie einen "
    "anderen Speicherort.");

// The file's own bits, not WriteUser: that one asks the system, which lets
// the administrator write anything.
bool hatSchreibbit(const QFileInfo& info)
{
    return info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

}  // namespace

QString DateifehlerGrund(int fehlernummer, Zugriff zugriff, const QString& systemtext)
{
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
        return kKeineBerechtigung;
    case ENOENT:
    case ENOTDIR:
        // Writing creates a missing file, so when writing the same number points to the folder
        // instead.
        return zugriff == Zugriff::Lesen ? kDateiFehlt : kOrdnerFehlt;
    case EISDIR:
        return kIstOrdner;
    case ENOSPC:
    case EDQUOT:
        return kVoll;
    case EROFS:
        return kNurLesbar;
    case EFBIG:
        return QStringLiteral("Die Datei ist für den Datenträger zu groß.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei ist zu lang.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    default:
        break;
    }
    // An error number of 0 also ends here, as do numbers without a case above.
    QString grund = zugriff == Zugriff::Lesen
        ? QStringLiteral("Bitte prüfen Sie, ob die Datei vorhanden und lesbar ist.")
        : QStringLiteral("Bitte prüfen Sie den Speicherort, Ihre Berechtigungen und den freien Speicherplatz.");
    if (!systemtext.trimmed().isEmpty())
        grund += QStringLiteral(" (Meldung des Systems: %1)").arg(systemtext.trimmed());
    return grund;
}

QString HindernisGrund(const QString& pfad, Zugriff zugriff)
{
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    // The folder is tested first, because without it the tests on the file itself would say
    // nothing useful.
    if (!ordner.isDir())
        return kOrdnerFehlt;
    if (info.isDir())
        return kIstOrdner;
    if (zugriff == Zugriff::Lesen)
        return info.exists() ? QString() : kDateiFehlt;

    if (QStorageInfo(ordner.absoluteFilePath()).isReadOnly())
        return kNurLesbar;
    // This test precedes isWritable() to give the more exact message. A file with mode 0444 is
    // reported as write-protected; one with 0644 that belongs to another user has a write bit and
    // falls to the permission message below.
    if (info.exists() && !hatSchreibbit(info))
        return kSchreibgeschuetzt;
    if (info.exists() && !info.isWritable())
        return kKeineBerechtigung;
    // The safe write creates its temporary file beside the target and renames
    // it, so the folder must take new files.
    if (!ordner.isWritable())
        return kKeineBerechtigung;
    return {};
}

bool DateiGanzLesen(const QString& pfad, QByteArray& inhalt, QString& grund)
{
    // An empty result also clears `grund`, so no old text is left in it after a successful read.
    grund = HindernisGrund(pfad, Zugriff::Lesen);
    if (!grund.isEmpty())
        return false;
    QFile datei(pfad);
    // Cleared so that a number left by an earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = DateifehlerGrund(errno, Zugriff::Lesen, datei.errorString());
        return false;
    }
    errno = 0;
    inhalt = datei.readAll();
    // readAll() has no error return of its own: an empty result may be an empty file, which counts
    // as success here. After a failure `inhalt` may hold part of the file.
    if (datei.error() != QFileDevice::NoError) {
        grund = DateifehlerGrund(errno, Zugriff::Lesen, datei.errorString());
        return false;
    }
    return true;
}
