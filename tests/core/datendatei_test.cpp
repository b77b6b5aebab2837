/*
 * Checks how lists of activities become the bytes of a data file and come back, and how autosave
 * and save use that format. The first tests fix the layout byte by byte, send a list through
 * memory and disk, and feed the reader damaged copies of a good file. The fixture then follows two
 * lists, the edited one and the copy last stored: a difference between them triggers an autosave
 * into the recovery file, and a successful write brings the copy up to date. A save also writes
 * the data file and removes the recovery file.
 */
#include "data/datendatei.h"
#include "data/datenstring.h"
#include "data/wiederherstellung.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Fills only string 0; strings 1 to 5 stay empty, which the byte test below relies on.
Taetigkeitsprofil profil(const QByteArray& name)
{
    Taetigkeitsprofil t;
    t[0] = DatenInString({}, "Tätigkeit", name);
    return t;
}

// Three activities with umlauts, empty strings and every section used.
Taetigkeitsliste beispiel()
{
    // Strings 2 and 3 of this record stay empty on purpose, so empty strings also occur between
    // filled ones.
    Taetigkeitsprofil a = profil("Schweißer/-in");
    a[1] = DatenInString({}, "Antwort Frage 1 Unterfrage 0", "möglich");
    a[4] = DatenInString({}, "Intensitaet Frage 10 Unterfrage 2", "3");
    // The inner call's result is the base of the outer one, so both tags end up in the same
    // string.
    a[5] = DatenInString(DatenInString({}, "Zusatzfragenanzahl", "0"), "Zusatzfrage 0", "Lärm");
    return {a, profil("Lagerist"), Taetigkeitsprofil{}};
}

// Encodes a count or length as the file stores it, four bytes with the lowest first: 4 becomes 04
// 00 00 00 and -1 becomes ff ff ff ff.
QByteArray zahl(qint32 z)
{
    char le[4];
    qToLittleEndian(z, le);
    return QByteArray(le, 4);
}

// A file that cannot be opened reads as empty. Comparisons with DatendateiBytes still fail then,
// because even an empty list takes 8 bytes.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that; a failure leaves only this helper, not the calling
// test. The file is closed on return, so the bytes can be read back at once.
void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(Datendatei, EmptyListIsSignatureAndZero)
{
    EXPECT_EQ(DatendateiBytes({}).toHex(' '), QByteArray("a6 70 82 67 00 00 00 00"));
}

TEST(Datendatei, OneRecordByteForByte)
{
    const QByteArray bytes = DatendateiBytes({profil("A")});
    EXPECT_EQ(bytes.size(), 58);
    // Signature, count 1, then length 0x1a = 26: 12 bytes for the opening tag (ä takes two), 1 for
    // "A", 13 for the closing tag. The 20 zero bytes are the lengths of the five empty strings, so
    // the total is 8 + 4 + 26 + 20 = 58.
    const QByteArray erwartet = QByteArray::fromHex("a6708267" "01000000" "1a000000")
        + QByteArray("<T\xC3\xA4tigkeit>A</T\xC3\xA4tigkeit>") + QByteArray(20, '\0');
    EXPECT_EQ(bytes.toHex(' '), erwartet.toHex(' '));
}

TEST(Datendatei, RoundTripKeepsEveryByte)
{
    const Taetigkeitsliste liste = beispiel();
    const Leseergebnis gelesen = DatendateiAusBytes(DatendateiBytes(liste));
    ASSERT_TRUE(gelesen.ok()) << gelesen.meldung.toStdString();
    EXPECT_EQ(gelesen.taetigkeiten, liste);

    QTemporaryDir dir;
    const QString pfad = dir.filePath("Werk Nord.ovu");
    ASSERT_TRUE(DatendateiSchreiben(pfad, liste));
    const Leseergebnis vonDisk = DatendateiLesen(pfad);
    ASSERT_TRUE(vonDisk.ok());
    EXPECT_EQ(vonDisk.taetigkeiten, liste);
}

// A refused file gives an empty list too, so only ok() tells a valid empty file from a damaged
// one.
TEST(Datendatei, ZeroActivitiesOpenAsEmptyList)
{
    const Leseergebnis gelesen = DatendateiAusBytes(QByteArray::fromHex("a670826700000000"));
    EXPECT_TRUE(gelesen.ok());
    EXPECT_TRUE(gelesen.taetigkeiten.isEmpty());
}

// Every damaged file is refused as a whole with the one message; the caller's
// lists stay as they were because it only assigns a good result.
TEST(Datendatei, DamagedFilesAreRefusedWhole)
{
    const QByteArray gut = DatendateiBytes(beispiel());
    const qsizetype ersteLaenge = 8;  // length field of record 0, string 0
    QByteArray negativeAnzahl = gut;
    negativeAnzahl.replace(4, 4, zahl(-1));
    QByteArray zuVieleTaetigkeiten = gut;
    // Three records are present but four are announced, so the data ends before the fourth.
    zuVieleTaetigkeiten.replace(4, 4, zahl(4));
    QByteArray riesigeAnzahl = gut;
    riesigeAnzahl.replace(4, 4, zahl(0x7FFFFFFF));
    QByteArray negativeLaenge = gut;
    negativeLaenge.replace(ersteLaenge, 4, zahl(-5));
    QByteArray laengeUeberEnde = gut;
    // Only size - 12 bytes follow this length field, so the announced string runs 12 bytes past
    // the end.
    laengeUeberEnde.replace(ersteLaenge, 4, zahl(gut.size()));
    QByteArray signatur = gut;
    signatur[0] = 'X';

    struct Fall {
        const char* was;
        QByteArray bytes;
        Lesestatus status;
    };
    // The cuts follow the layout: signature at 0, count at 4, first length at 8, first string of
    // 39 bytes at 12. So left(10) ends inside the length and left(20) keeps 8 of the 39 bytes. The
    // last record is empty, so the final 4 bytes are just its last length.
    const Fall faelle[] = {
        {"leer", QByteArray(), Lesestatus::SignaturFalsch},
        {"falsche Signatur", signatur, Lesestatus::SignaturFalsch},
        {"Textdatei", "Hallo Welt, das ist keine Datendatei.", Lesestatus::SignaturFalsch},
        {"nur Signatur", gut.left(4), Lesestatus::Unlesbar},
        {"Anzahl halb", gut.left(6), Lesestatus::Unlesbar},
        {"ohne erste Laenge", gut.left(8), Lesestatus::Unlesbar},
        {"in einer Laenge", gut.left(10), Lesestatus::Unlesbar},
        {"im ersten String", gut.left(20), Lesestatus::Unlesbar},
        {"letztes Byte fehlt", gut.left(gut.size() - 1), Lesestatus::Unlesbar},
        {"letzte Laenge fehlt", gut.left(gut.size() - 4), Lesestatus::Unlesbar},
        {"negative Anzahl", negativeAnzahl, Lesestatus::Unlesbar},
        {"Anzahl zu gross", zuVieleTaetigkeiten, Lesestatus::Unlesbar},
        {"riesige Anzahl", riesigeAnzahl, Lesestatus::Unlesbar},
        {"negative Laenge", negativeLaenge, Lesestatus::Unlesbar},
        {"Laenge ueber das Ende", laengeUeberEnde, Lesestatus::Unlesbar},
    };
    for (const Fall& f : faelle) {
        const Leseergebnis r = DatendateiAusBytes(f.bytes);
        EXPECT_EQ(r.status, f.status) << f.was;
        // The message is the same for both kinds of damage; only the status tells them apart.
        EXPECT_EQ(r.meldung, DatendateiUnlesbarMeldung) << f.was;
        EXPECT_TRUE(r.taetigkeiten.isEmpty()) << f.was;
    }

    // Opened the way the window does it: read once, assign only on success.
    QTemporaryDir dir;
    Taetigkeitsliste taetigkeiten = beispiel();
    // Makes the two lists differ, so that a wrong assignment to either one would show below.
    taetigkeiten[1][2] = "ungespeicherte Änderung";
    Taetigkeitsliste gespeicherte = beispiel();
    const Taetigkeitsliste vorher = taetigkeiten;
    for (const Fall& f : faelle) {
        // Opening with WriteOnly truncates, so a short case keeps no bytes of the longer one
        // before it.
        schreiben(dir.filePath("kaputt.ovu"), f.bytes);
        const Leseergebnis r = DatendateiLesen(dir.filePath("kaputt.ovu"));
        if (r.ok())
            taetigkeiten = gespeicherte = r.taetigkeiten;
    }
    EXPECT_EQ(taetigkeiten, vorher);
    EXPECT_EQ(gespeicherte, beispiel());
}

// Unlike a damaged file, one that cannot be opened has its own status and a message with its name.
TEST(Datendatei, MissingFileNamesTheFile)
{
    QTemporaryDir dir;
    const Leseergebnis r = DatendateiLesen(dir.filePath("fehlt.ovu"));
    EXPECT_EQ(r.status, Lesestatus::NichtGeoeffnet);
    EXPECT_TRUE(r.meldung.contains("fehlt.ovu")) << r.meldung.toStdString();
}

// The autosave and the save.
class Sicherung : public ::testing::Test {
protected:
    // Must stay the first member: datendatei is initialised from it, and the folder has to exist
    // by then.
    QTemporaryDir dir;
    QString datendatei = dir.filePath("Werk Nord.ovu");
    Taetigkeitsliste taetigkeiten = beispiel();
    Taetigkeitsliste gespeicherte = beispiel();
    // Builds the name by hand instead of calling SicherungsdateiName, so the tests check the
    // location independently.
    QString sicherung() const { return datendatei + ".tmp"; }
};

TEST_F(Sicherung, NameIsDataFileNamePlusTmp)
{
    EXPECT_EQ(SicherungsdateiName("C:/Daten/Werk.ovu"), QStringLiteral("C:/Daten/Werk.ovu.tmp"));
}

TEST_F(Sicherung, NoChangeWritesNothing)
{
    ASSERT_TRUE(AutomatischSichern(datendatei, taetigkeiten, gespeicherte));
    EXPECT_FALSE(QFile::exists(sicherung()));
}

TEST_F(Sicherung, ChangeWritesRecoveryFileThenCopy)
{
    taetigkeiten[2][3] = DatenInString(taetigkeiten[2][3], "Antwort Frage 4 Unterfrage 0", "ja");
    ASSERT_TRUE(AutomatischSichern(datendatei, taetigkeiten, gespeicherte));
    EXPECT_EQ(lesen(sicherung()), DatendateiBytes(taetigkeiten));
    EXPECT_EQ(gespeicherte, taetigkeiten);
    // An autosave leaves the data file alone; here it was never created.
    EXPECT_FALSE(QFile::exists(datendatei));

    // A second load without a further change does not rewrite it.
    QFile::remove(sicherung());
    // The comparison is with gespeicherte, not with the disk, so even a deleted recovery file is
    // not written again.
    ASSERT_TRUE(AutomatischSichern(datendatei, taetigkeiten, gespeicherte));
    EXPECT_FALSE(QFile::exists(sicherung()));
}

TEST_F(Sicherung, RecordCountChangeIsAChange)
{
    struct Fall {
        const char* was;
        int taetigkeitenAnzahl;
    };
    // Starting from three records, one case drops the last and the other appends an empty one. The
    // records both lists share are equal, so only the count reveals the change.
    for (const Fall& f : {Fall{"letzte gelöscht", 2}, Fall{"leere angehängt", 4}}) {
        taetigkeiten = beispiel();
        gespeicherte = beispiel();
        taetigkeiten.resize(f.taetigkeitenAnzahl);
        // Clears the previous round's file, so the bytes read below come from this round.
        QFile::remove(sicherung());
        ASSERT_TRUE(AutomatischSichern(datendatei, taetigkeiten, gespeicherte)) << f.was;
        EXPECT_EQ(lesen(sicherung()), DatendateiBytes(taetigkeiten)) << f.was;
        EXPECT_EQ(gespeicherte, taetigkeiten) << f.was;
    }
}

TEST_F(Sicherung, FailedWriteKeepsTheChangeNoticed)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Werk Nord.ovu.tmp"));  // the recovery file cannot be written
    taetigkeiten[0][0] = "geändert";
    const Schreibergebnis r = AutomatischSichern(datendatei, taetigkeiten, gespeicherte);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.fehler.contains("Werk Nord.ovu.tmp")) << r.fehler.toStdString();
    // The copy must keep the old state after a failure; if it were updated, the next autosave
    // would see no change and the edit would never reach the recovery file.
    EXPECT_EQ(gespeicherte, beispiel());
    EXPECT_TRUE(TaetigkeitenGeaendert(taetigkeiten, gespeicherte));
}

TEST_F(Sicherung, SaveWritesDataFileAndDeletesRecoveryFile)
{
    taetigkeiten[1][1] = "geändert";
    ASSERT_TRUE(AutomatischSichern(datendatei, taetigkeiten, gespeicherte));
    ASSERT_TRUE(QFile::exists(sicherung()));
    // Edited after the autosave, so the data file must get the current list and not the older
    // state in the recovery file.
    taetigkeiten[1][2] = "danach geändert";

    ASSERT_TRUE(DatendateiSpeichern(datendatei, taetigkeiten, gespeicherte));
    EXPECT_EQ(lesen(datendatei), DatendateiBytes(taetigkeiten));
    EXPECT_FALSE(QFile::exists(sicherung()));
    EXPECT_EQ(gespeicherte, taetigkeiten);

    // Saving again without a change rewrites the data file all the same.
    QFile::remove(datendatei);
    ASSERT_TRUE(DatendateiSpeichern(datendatei, taetigkeiten, gespeicherte));
    EXPECT_TRUE(QFile::exists(datendatei));
}

// A folder under the target name makes the save fail. No autosave is called here, so the recovery
// file with the new state comes from DatendateiSpeichern itself and stays in place.
TEST_F(Sicherung, FailedSaveLeavesRecoveryFileAsMark)
{
    const QString ordner = dir.filePath("ordner.ovu");
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.ovu"));
    taetigkeiten[0][0] = "geändert";
    const Schreibergebnis r = DatendateiSpeichern(ordner, taetigkeiten, gespeicherte);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.fehler.contains("ordner.ovu")) << r.fehler.toStdString();
    EXPECT_EQ(lesen(ordner + ".tmp"), DatendateiBytes(taetigkeiten));
    EXPECT_TRUE(SicherungsdateiVorhanden(ordner));
}

TEST_F(Sicherung, NoOpenDataFileIsAnError)
{
    // The change is needed: with equal lists an autosave reports success without writing.
    taetigkeiten[0][0] = "geändert";
    EXPECT_FALSE(AutomatischSichern(QString(), taetigkeiten, gespeicherte));
    EXPECT_FALSE(DatendateiSpeichern(QString(), taetigkeiten, gespeicherte));
    EXPECT_EQ(gespeicherte, beispiel());
}
