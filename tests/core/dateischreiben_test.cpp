// The safe write and the reader on real files: what they refuse, the German
// reason they give, and the leftovers of a killed write they clear.

#include "data/dateifehler.h"
#include "data/dateischreiben.h"
#include "data/datendatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(bytes);
}

// Words of Qt's and the system's English messages that must never reach the user.
void istDeutsch(const QString& meldung)
{
    for (const char* englisch : {"rror", "denied", "No such", "nknown", "writable", "irectory", "space left",
                                 "Read-only", "refers to", "Existing"})
        EXPECT_FALSE(meldung.contains(QLatin1String(englisch))) << meldung.toStdString();
}

struct Ordner : ::testing::Test {
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }
    QStringList namen() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

}  // namespace

// ---- Refused targets ---------------------------------------------------------

// Each target is refused before anything is written: the old file and the
// folder stay as they were, and the message names the file and the reason.
TEST_F(Ordner, RefusedTargetsKeepTheOldFileAndSayWhyInGerman)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.ovu"));
    schreiben(pfad("geschuetzt.ovu"), "alt");
    ASSERT_TRUE(QFile::setPermissions(pfad("geschuetzt.ovu"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    schreiben(pfad("nur lesbar.rtf"), "alt");
    ASSERT_TRUE(QFile::setPermissions(pfad("nur lesbar.rtf"), QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                                  | QFileDevice::ReadOther));
    const struct {
        const char* name;
        const char* grund;
        QByteArray vorher;
    } faelle[] = {
        // Root ignores the permission bits, so the file's own bits decide.
        {"geschuetzt.ovu", "Die Datei ist schreibgeschützt.", "alt"},
        {"nur lesbar.rtf", "Die Datei ist schreibgeschützt.", "alt"},
        {"fehlt/neu.csv", "Der Ordner ist nicht vorhanden.", {}},
        {"ordner.ovu", "Unter diesem Namen gibt es einen Ordner, keine Datei.", {}},
    };
    const QStringList vorher = namen();
    for (const auto& f : faelle) {
        const Schreibergebnis r = DateiSicherSchreiben(pfad(f.name), "neu");
        EXPECT_FALSE(r) << f.name;
        EXPECT_TRUE(r.fehler.contains(QDir::toNativeSeparators(pfad(f.name)))) << r.fehler.toStdString();
        EXPECT_TRUE(r.fehler.contains(QString::fromUtf8(f.grund))) << r.fehler.toStdString();
        istDeutsch(r.fehler);
        EXPECT_EQ(lesen(pfad(f.name)), f.vorher) << f.name;
    }
    EXPECT_EQ(namen(), vorher) << "no temporary file is left behind";

    // A file with a write bit is replaced as before.
    ASSERT_TRUE(QFile::setPermissions(pfad("geschuetzt.ovu"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(DateiSicherSchreiben(pfad("geschuetzt.ovu"), "neu"));
    EXPECT_EQ(lesen(pfad("geschuetzt.ovu")), "neu");
}

// ---- Reasons ---------------------------------------------------------------

TEST(Dateifehler, EveryReasonUsersMeetHasGermanWords)
{
    const struct {
        int nummer;
        Zugriff zugriff;
        const char* grund;
    } faelle[] = {
        {EACCES, Zugriff::Schreiben, "Sie haben keine Berechtigung"},
        {EPERM, Zugriff::Lesen, "Sie haben keine Berechtigung"},
        {ENOENT, Zugriff::Schreiben, "Der Ordner ist nicht vorhanden."},
        {ENOENT, Zugriff::Lesen, "Die Datei ist nicht vorhanden."},
        {EISDIR, Zugriff::Schreiben, "Unter diesem Namen gibt es einen Ordner"},
        {ENOSPC, Zugriff::Schreiben, "Der Datenträger ist voll."},
        {EDQUOT, Zugriff::Schreiben, "Der Datenträger ist voll."},
        {EROFS, Zugriff::Schreiben, "Der Datenträger ist schreibgeschützt"},
    };
    for (const auto& f : faelle) {
        const QString grund = DateifehlerGrund(f.nummer, f.zugriff, QStringLiteral("English system text"));
        EXPECT_TRUE(grund.startsWith(QString::fromUtf8(f.grund))) << f.nummer << ": " << grund.toStdString();
        EXPECT_FALSE(grund.contains(QLatin1String("English"))) << grund.toStdString();
    }

    // An unusual reason keeps the system's text, after what to check.
    const QString selten = DateifehlerGrund(EIO, Zugriff::Schreiben, QStringLiteral("Input/output error"));
    EXPECT_EQ(selten, QStringLiteral("Bitte prüfen Sie den Speicherort, Ihre Berechtigungen und den freien "
                                     "Speicherplatz. (Meldung des Systems: Input/output error)"));
    EXPECT_EQ(DateifehlerGrund(0, Zugriff::Lesen, QString()),
              QStringLiteral("Bitte prüfen Sie, ob die Datei vorhanden und lesbar ist."));
}

// The kernel's own full device: the write step of the safe write (opened
// unbuffered, as the safe write opens its file) reports a full disk, not an
// unknown error at the commit.
TEST(Dateifehler, AFullDeviceSaysTheDiskIsFull)
{
    QFile voll(QStringLiteral("/dev/full"));
    if (!voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full on this system";
    const Schreibergebnis r = InhaltSchreiben(voll, QStringLiteral("/ablage/Werk Nord.ovu"), QByteArray(100000, 'x'));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fehler, QStringLiteral("Die Datei \u201E/ablage/Werk Nord.ovu\u201C konnte nicht geschrieben werden. "
                                       "Der Datenträger ist voll. Bitte schaffen Sie Platz oder wählen Sie einen "
                                       "anderen Speicherort."));
}

TEST_F(Ordner, OpeningSaysWhyInGerman)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.ovu"));
    const struct {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"fehlt.ovu", "Die Datei ist nicht vorhanden."},
        {"fehlt/x.ovu", "Der Ordner ist nicht vorhanden."},
        {"ordner.ovu", "Unter diesem Namen gibt es einen Ordner, keine Datei."},
    };
    for (const auto& f : faelle) {
        const Leseergebnis r = DatendateiLesen(pfad(f.name));
        EXPECT_EQ(r.status, Lesestatus::NichtGeoeffnet) << f.name;
        EXPECT_EQ(r.meldung, QStringLiteral("Die Datei \u201E%1\u201C kann nicht geöffnet werden. %2")
                                 .arg(QDir::toNativeSeparators(pfad(f.name)), QString::fromUtf8(f.grund)));
    }
}

// ---- Leftovers of a killed write ---------------------------------------------

TEST_F(Ordner, LeftoversAreExactlyTheSafeWritesOwnNames)
{
    const QString datei = pfad("Werk Nord.ovu");
    for (const char* name : {"Werk Nord.ovu.aBcDeF", "Werk Nord.ovu.QWeRTZ", "Werk Nord.ovu", "Werk Nord.ovu.kopie1",
                             "Werk Nord.ovu.backup", "Werk Nord.ovu.Backup", "Werk Nord.ovu.BACKUP",
                             "Werk Nord.ovu.tmp", "Werk Nord.ovu.bak", "Werk Nord.ovu.abcdefg", "Werk Nord.ovu.abc-ef",
                             "Werk Nord.ovu.tmp.AbCdEf", "Werk Nord.ovuxAbCdEf", "Anders.ovu.aBcDeF",
                             "werk nord.ovu.aBcDeF"})
        schreiben(pfad(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Werk Nord.ovu.OrDnEr"));
    ASSERT_TRUE(QFile::link(pfad("Anders.ovu.aBcDeF"), pfad("Werk Nord.ovu.VeRwEs")));

    QStringList gefunden = VerwaisteSchreibdateien(datei);
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{pfad("Werk Nord.ovu.QWeRTZ"), pfad("Werk Nord.ovu.aBcDeF")}));

    VerwaisteSchreibdateienLoeschen(datei);
    EXPECT_FALSE(QFile::exists(pfad("Werk Nord.ovu.aBcDeF")));
    EXPECT_FALSE(QFile::exists(pfad("Werk Nord.ovu.QWeRTZ")));
    EXPECT_EQ(namen().size(), 15) << namen().join(", ").toStdString();

    // A name with six "X" gets its random part inside, not appended: left alone.
    schreiben(pfad("Plan_XXXXXX.ovu.aBcDeF"), "x");
    EXPECT_TRUE(VerwaisteSchreibdateien(pfad("Plan_XXXXXX.ovu")).isEmpty());
}

// QSaveFile writes into an unnamed file where the system has them and links
// it under a name of Qt's temporary-file rule just before the rename (else it
// writes under that name from the start); a kill in between leaves that file.
// QTemporaryFile names by the same rule: what it creates is found, also with
// a name that needs escaping, and a name with six "X" stays alone.
TEST_F(Ordner, QtsTemporaryNamesAreRecognised)
{
    for (const char* name : {"Werk Nord.ovu", "Werk [Nord]*.ovu.tmp", "Plan_XXXXXX.ovu"}) {
        const QString datei = pfad(name);
        QTemporaryFile temp(datei);
        ASSERT_TRUE(temp.open()) << name;
        const bool sechsX = datei.contains(QLatin1String("XXXXXX"));
        // About one name in twenty gets six letters in the case pattern of a
        // word, which is left alone on purpose.
        const QString zufall = temp.fileName().mid(datei.size() + 1);
        const bool wortartig = zufall == zufall.toLower() || zufall == zufall.toUpper() ||
                               zufall.mid(1) == zufall.mid(1).toLower();
        EXPECT_EQ(VerwaisteSchreibdateien(datei), sechsX || wortartig ? QStringList() : QStringList{temp.fileName()})
            << temp.fileName().toStdString();
    }
}
