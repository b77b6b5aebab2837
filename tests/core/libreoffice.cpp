/*
 * Runs the external programs behind the document tests and turns their failures into test
 * failures. SetUp looks for the programs and ends the test if one is missing, so the helpers can
 * rely on the stored paths. umwandeln and pdfText hand their command lines to ausfuehren, which
 * does not fail the test itself but returns a Lauf; they check its error text and add a failure
 * with the program's whole output.
 */
#include "libreoffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Long enough for a first start with a new profile on a loaded machine.
constexpr int UmwandlungMs = 240'000;
constexpr int PdftotextMs = 60'000;

// An unset or empty CI, "0" and exactly "false" mean no; other values such as "true" or "1" mean
// yes.
bool imCi()
{
    const QByteArray ci = qgetenv("CI");
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

struct Lauf {
    QString fehler;         // empty when the program ended with exit code 0
    QByteArray ausgabe;     // standard output
    QByteArray meldungen;   // standard error
    QString befehl;         // the command line, for messages
};

// Runs a program to its end, or ends it after `zeitMs`.
Lauf ausfuehren(const QString& programm, const QStringList& argumente, int zeitMs)
{
    Lauf lauf;
    lauf.befehl = programm + ' ' + argumente.join(' ');
    QProcess prozess;
    prozess.start(programm, argumente);
    const bool fertig = prozess.waitForStarted() && prozess.waitForFinished(zeitMs);
    // A program that failed to start is not running and needs no kill. After a kill the second
    // wait lets it end, so its last output can be read.
    if (!fertig && prozess.state() != QProcess::NotRunning) {
        prozess.kill();
        prozess.waitForFinished();
    }
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.meldungen = prozess.readAllStandardError();
    // The order counts: a failed start also leaves fertig false, and a killed program has no
    // normal exit, so a later branch would give the wrong message.
    if (prozess.error() == QProcess::FailedToStart)
        lauf.fehler = "did not start: " + prozess.errorString();
    else if (!fertig)
        lauf.fehler = QStringLiteral("timed out after %1 s").arg(zeitMs / 1000);
    else if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        lauf.fehler = QStringLiteral("ended with exit code %1").arg(prozess.exitCode());
    return lauf;
}

std::string bericht(const QString& wer, const QString& fehler, const Lauf& lauf)
{
    return (wer + ' ' + fehler + "\n$ " + lauf.befehl + '\n' + QString::fromLocal8Bit(lauf.ausgabe)
            + QString::fromLocal8Bit(lauf.meldungen))
        .toStdString();
}

}  // namespace

void LibreOffice::SetUp()
{
    ASSERT_TRUE(m_ordner.isValid());
    const std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    // rfind with position 0 tests only the beginning of the name, so LibreOfficePdf passes as
    // well.
    ASSERT_EQ(suite.rfind("LibreOffice", 0), 0u) << suite << " would run outside the LibreOffice lock";
    m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (m_soffice.isEmpty() && imCi())
        GTEST_FAIL() << "soffice is not installed (scripts/setup.sh --tests installs it)";
    if (m_soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
}

QStringList LibreOffice::umwandeln(const QStringList& dateien, const QString& filter)
{
    // The option takes a URL, not a plain path.
    const QString profil = QUrl::fromLocalFile(QDir(ordner()).filePath(QStringLiteral("lo-profil"))).toString();
    QStringList argumente{"-env:UserInstallation=" + profil, QStringLiteral("--headless"), QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), ordner()};
    argumente += dateien;
    const Lauf lauf = ausfuehren(m_soffice, argumente, UmwandlungMs);

    // LibreOffice may end with exit code 0 without having written a file.
    const QString endung = filter.section(QLatin1Char(':'), 0, 0);
    QStringList ergebnisse, fehlend;
    for (const QString& datei : dateien) {
        // Rebuilds the name LibreOffice gives the result: "k.rtf" with the filter "txt:Text
        // (encoded):UTF8" becomes "k.txt". Inputs with the same base name would share one result.
        ergebnisse << QDir(ordner()).filePath(QFileInfo(datei).completeBaseName() + '.' + endung);
        // size() is 0 for a missing file too.
        if (QFileInfo(ergebnisse.last()).size() <= 0)
            fehlend << ergebnisse.last();
    }
    const QString fehler = !lauf.fehler.isEmpty() ? lauf.fehler
                           : fehlend.isEmpty()    ? QString()
                                                  : "wrote no " + fehlend.join(QStringLiteral(", "));
    if (fehler.isEmpty())
        return ergebnisse;
    ADD_FAILURE() << bericht(QStringLiteral("LibreOffice"), fehler, lauf);
    return {};
}

QString LibreOffice::umwandeln(const QString& datei, const QString& filter)
{
    // After a failed conversion the list is empty and value(0) gives an empty string.
    return umwandeln(QStringList{datei}, filter).value(0);
}

void LibreOfficePdf::SetUp()
{
    LibreOffice::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be asked
    // for here.
    if (IsSkipped() || HasFatalFailure())
        return;
    m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (m_pdftotext.isEmpty() && imCi())
        GTEST_FAIL() << "pdftotext is not installed (scripts/setup.sh --tests installs poppler-utils)";
    if (m_pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";

    // The profiles are set in Arial. Without it or its metric twin LibreOffice
    // takes a wider font, and the layout read back is not the one users see.
    const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    // Without fc-match the font stays unchecked and the test runs.
    if (fcMatch.isEmpty())
        return;
    const QString arial =
        QString::fromUtf8(ausfuehren(fcMatch, {QStringLiteral("-f"), QStringLiteral("%{family}"), QStringLiteral("Arial")},
                                     PdftotextMs)
                              .ausgabe);
    // An fc-match run without output counts as a missing font.
    const bool breiteSchrift = !arial.contains(QStringLiteral("Arial")) && !arial.contains(QStringLiteral("Liberation Sans"));
    if (breiteSchrift && imCi())
        GTEST_FAIL() << "Arial is set as " << arial.toStdString()
                     << " (scripts/setup.sh --tests installs fonts-liberation2)";
    if (breiteSchrift)
        GTEST_SKIP() << "neither Arial nor Liberation Sans is installed";
}

QString LibreOfficePdf::pdfText(const QString& pdf)
{
    const Lauf lauf = ausfuehren(
        m_pdftotext, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
        PdftotextMs);
    // A PDF that holds no text gives an empty result without a test failure.
    if (lauf.fehler.isEmpty())
        return QString::fromUtf8(lauf.ausgabe);
    ADD_FAILURE() << bericht(QStringLiteral("pdftotext"), lauf.fehler, lauf);
    return {};
}
