/*
 * Checks how a caption is cut out of a line of a text file, how a line is picked by its index, how
 * a line is split into a choice list and how a damaged file is reported. Most tests write their
 * own small file into a temporary directory and read it back through the functions under test. The
 * last one reads the file in the source tree instead, so it fails when that file is edited
 * wrongly, even if the code is unchanged.
 */
#include "data/sprachpaket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file name is fixed, so a second call with the same directory overwrites the first file and
// returns the same path. `datei` is closed when the function returns, which puts the bytes on disk
// before the caller reads them.
QString dateiMit(const QTemporaryDir& dir, const QByteArray& inhalt)
{
    const QString pfad = dir.filePath("sprachpaket.txt");
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    return pfad;
}

// 40 lines in the file's own form, line i carrying "Text i".
QByteArray vierzigZeilen(const char* ende = "\r\n")
{
    QByteArray inhalt;
    for (int i = 0; i < SprachpaketZeilen; ++i)
        inhalt += "Z" + QByteArray::number(i) + " = \"Text " + QByteArray::number(i) + "\"; Kommentar" + ende;
    return inhalt;
}

}  // namespace

TEST(Sprachpaket, TextOfALine)
{
    struct Fall {
        QByteArray zeile;
        QString text;
    };
    // The text runs from the first quote to the first `";` after it, so inner quotes survive and a
    // later `";` is ignored. Without both marks the result is empty. The first literal is split
    // after \xE4 because the "f" that follows would count as another hex digit.
    const Fall faelle[] = {
        {"Beschriftung = \"Anzahl der Besch\xE4" "ftigten:\"; ein Kommentar", QStringLiteral("Anzahl der Beschäftigten:")},
        {"L1 \"Ein \"Zitat\" darin\"; Rest", QStringLiteral("Ein \"Zitat\" darin")},
        {"L2 \"erstes\"; zweites\";", QStringLiteral("erstes")},
        {"L3 \"ohne Abschluss\"", QString()},
        {"L4 \"\";", QString()},
        {"\";", QString()},
        {"\"", QString()},
        {"", QString()},
        {"kein Anführungszeichen;", QString()},
        {"\"\xD6l, \xDF und \xE9\"; Latin-1", QStringLiteral("Öl, ß und é")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SprachpaketText(f.zeile), f.text) << f.zeile.constData();
}

TEST(Sprachpaket, LabelsReadTheLineOfTheFile)
{
    QTemporaryDir dir;
    const QString pfad = dateiMit(dir, vierzigZeilen());
    EXPECT_EQ(SprachpaketLabels(0, pfad), QStringLiteral("Text 0"));
    EXPECT_EQ(SprachpaketLabels(35, pfad), QStringLiteral("Text 35"));
    EXPECT_EQ(SprachpaketLabels(39, pfad), QStringLiteral("Text 39"));
    // Indexes start at 0, so 40 is the first one past the end. A bad index and a missing file both
    // give an empty string.
    EXPECT_EQ(SprachpaketLabels(40, pfad), QString());
    EXPECT_EQ(SprachpaketLabels(-1, pfad), QString());
    EXPECT_EQ(SprachpaketLabels(0, dir.filePath("fehlt.txt")), QString());
}

TEST(Sprachpaket, LineEndingsCrLfLfAndCr)
{
    QTemporaryDir dir;
    // "\r\n" must count as one break: taken as two, index 1 would be an empty line instead of "b".
    // The last line has no ending and still counts.
    const QString pfad = dateiMit(dir, "\"a\";\r\n\"b\";\n\"c\";\r\"d\";");
    EXPECT_EQ(SprachpaketLabels(1, pfad), QStringLiteral("b"));
    EXPECT_EQ(SprachpaketLabels(2, pfad), QStringLiteral("c"));
    EXPECT_EQ(SprachpaketLabels(3, pfad), QStringLiteral("d"));
}

TEST(Sprachpaket, ChoiceListsSplitAtEveryBar)
{
    struct Fall {
        QByteArray zeile;
        QStringList eintraege;
    };
    // Empty entries are kept, so positions in the list stay true to the file. A line without
    // readable text gives one empty entry, not an empty list.
    const Fall faelle[] = {
        {"Liste \"Zweischichtsystem|Dreischichtsystem|Nachtschicht\"; drei", {"Zweischichtsystem", "Dreischichtsystem", "Nachtschicht"}},
        {"\"a||b\";", {"a", "", "b"}},
        {"\"a|b|\";", {"a", "b", ""}},
        {"\"nur eins\";", {"nur eins"}},
        {"\"\";", {""}},
        {"kaputt", {""}},
        {"\"mit \"Zitat\"|und \"noch\" eins|Ende\";", {"mit \"Zitat\"", "und \"noch\" eins", "Ende"}},
    };
    QTemporaryDir dir;
    for (const Fall& f : faelle) {
        // Each round rewrites the same path, so a list remembered from an earlier round would fail
        // here.
        const QString pfad = dateiMit(dir, f.zeile + "\r\n");
        EXPECT_EQ(SprachpaketOptionen(0, pfad), f.eintraege) << f.zeile.constData();
    }
}

TEST(Sprachpaket, CheckReportsMissingAndIncompleteFiles)
{
    QTemporaryDir dir;
    EXPECT_EQ(SprachpaketPruefen(dateiMit(dir, vierzigZeilen())), QString());
    EXPECT_EQ(SprachpaketPruefen(dateiMit(dir, vierzigZeilen("\n"))), QString());

    const QString fehlt = SprachpaketPruefen(dir.filePath("nirgends.txt"));
    EXPECT_TRUE(fehlt.contains("nirgends.txt")) << fehlt.toStdString();
    EXPECT_TRUE(fehlt.contains("nicht gefunden")) << fehlt.toStdString();

    // A directory exists under this path but is no readable file, and is reported like a missing
    // one.
    const QString ordner = SprachpaketPruefen(dir.path());
    EXPECT_TRUE(ordner.contains("nicht gefunden")) << ordner.toStdString();

    QByteArray kurz = vierzigZeilen();
    // Keeps Z0 to Z37, which is 38 lines; the line ending left after Z37 must not count as another
    // line. Messages number lines from 1, so the first missing one is 39.
    kurz.truncate(kurz.indexOf("Z38 "));
    const QString ohneListen = SprachpaketPruefen(dateiMit(dir, kurz));
    EXPECT_TRUE(ohneListen.contains("sprachpaket.txt")) << ohneListen.toStdString();
    EXPECT_TRUE(ohneListen.contains("38 statt 40 Zeilen")) << ohneListen.toStdString();
    EXPECT_TRUE(ohneListen.contains("Auswahllisten ab Zeile 39")) << ohneListen.toStdString();

    const QString leer = SprachpaketPruefen(dateiMit(dir, QByteArray()));
    EXPECT_TRUE(leer.contains("0 statt 40 Zeilen")) << leer.toStdString();
    EXPECT_TRUE(leer.contains("Beschriftungen ab Zeile 1")) << leer.toStdString();
}

// The file shipped with the program: complete, Latin-1, every caption filled.
TEST(Sprachpaket, ShippedFileIsComplete)
{
    const QString pfad = QStringLiteral(QUENDRA_SOURCE_DIR "/resources/sprachpaket.txt");
    // Stops the test on a faulty file, since the checks below would only repeat the failure line
    // by line.
    ASSERT_EQ(SprachpaketPruefen(pfad), QString());
    for (int i = 0; i < SprachpaketZeilen; ++i)
        EXPECT_FALSE(SprachpaketLabels(i, pfad).isEmpty()) << "Zeile " << i;
    // The documents add ":" after these captions themselves.
    EXPECT_EQ(SprachpaketLabels(0, pfad), QStringLiteral("Tätigkeit"));
    EXPECT_EQ(SprachpaketLabels(35, pfad), QStringLiteral("Bearbeiter/-in"));
    for (int i = 0; i < SprachpaketBeschriftungen; ++i)
        EXPECT_FALSE(SprachpaketLabels(i, pfad).endsWith(u':')) << "Zeile " << i;
    EXPECT_TRUE(SprachpaketOptionen(39, pfad).contains(QStringLiteral("Zweischichtsystem")));
    for (int i = 36; i < SprachpaketZeilen; ++i) {
        const QStringList liste = SprachpaketOptionen(i, pfad);
        EXPECT_GT(liste.size(), 5) << "Zeile " << i;
        // An empty entry equals QString(), so this catches a doubled bar or one at either end of
        // the list.
        EXPECT_FALSE(liste.contains(QString())) << "Zeile " << i;
    }
}
