// The profile page's buttons: which activity, which dialog, what is written.

#include "app/tform1.h"
#include "data/datenstring.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test gets its own form, dialog double and temporary folder, and calls the button handlers
// directly without showing the window. The members are constructed in declaration order, so both
// doubles exist before the form is given them.
struct Dokumente : ::testing::Test {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    TForm1 form{{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()}};
    QTemporaryDir ordner;

    // One activity "Lager" with a ticked detail feature of question 1.1.
    void eineTaetigkeit()
    {
        // List row and record belong together by index: row 0 names the activity whose data is in
        // Taetigkeiten[0], so both are added here.
        ui::ListBox& liste = form.LB(QStringLiteral("verzeichnis_auswahl_listbox"));
        liste.addItem(QStringLiteral("Lager"));
        form.Taetigkeiten.resize(1);
        QByteArray& s1 = form.Taetigkeiten[0][1];
        s1 = DatenInString(s1, "Antwort Frage 1 Unterfrage 0", "ja");
        // Feature 3 is ticked, answered "ja" and rated 3. No intensity is stored for Unterfrage 0,
        // which lets a later test show that the detail profile adds it.
        s1 = DatenInString(s1, "Auswahl Frage 1 Punkt 3", "ja");
        s1 = DatenInString(s1, "Antwort Frage 1 Unterfrage 3", "ja");
        s1 = DatenInString(s1, "Intensitaet Frage 1 Unterfrage 3", "3");
        form.Taetigkeiten[0][0] = DatenInStringText({}, QStringLiteral("Tätigkeit"), QStringLiteral("Lager"));
        liste.setItemIndex(0);
    }
    // A file that cannot be opened gives an empty array, so a missing file fails the content
    // checks instead of stopping the test.
    QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Dokumente, ProfilesWithoutAValidActivityWriteNothing)
{
    form.profil_kurzversion_buttonClick(form.C(QStringLiteral("profil_kurzversion_button")));
    form.profil_detailversion_buttonClick(form.C(QStringLiteral("profil_detailversion_button")));
    ASSERT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Nachricht), 2);
    EXPECT_EQ(dialoge.letzte(ui::TestDialoge::Art::Nachricht)->text,
              QStringLiteral("Bitte wählen Sie zunächst ein gültiges Profil."));
    // The activity is checked before a file name is asked for, so no save dialog appears.
    EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Speichern), 0);
}

TEST_F(Dokumente, ShortAndDetailProfileAreWrittenUnderTheChosenName)
{
    eineTaetigkeit();
    const QString kurz = ordner.filePath(QStringLiteral("kurz.rtf"));
    const QString detail = ordner.filePath(QStringLiteral("detail.rtf"));
    // The names are handed out in order: the short profile's dialog gets the first, the detail
    // profile's the second.
    dialoge.dateinamen = {kurz, detail};
    form.profil_kurzversion_buttonClick(form.C(QStringLiteral("profil_kurzversion_button")));
    form.profil_detailversion_buttonClick(form.C(QStringLiteral("profil_detailversion_button")));

    EXPECT_TRUE(lesen(kurz).startsWith("{\\rtf1"));
    EXPECT_TRUE(lesen(detail).startsWith("{\\rtf1"));
    EXPECT_TRUE(lesen(kurz).contains("KURZ"));
    EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 0);
    EXPECT_EQ(form.SaveDialog(QStringLiteral("SaveDialog2")).DefaultExt(), QStringLiteral(".rtf"));
    EXPECT_TRUE(form.SaveDialog(QStringLiteral("SaveDialog2")).FileName().isEmpty());
}

TEST_F(Dokumente, DetailProfileStoresTheOverallIntensityEvenWhenCancelled)
{
    eineTaetigkeit();
    // An empty name stands for a cancelled save dialog.
    dialoge.dateinamen = {QString()};
    form.profil_detailversion_buttonClick(form.C(QStringLiteral("profil_detailversion_button")));
    // The 3 comes from the only rated feature; the record keeps it although no file is written.
    EXPECT_EQ(DatenAusString(form.Taetigkeiten[0][1], "Intensitaet Frage 1 Unterfrage 0"), QByteArray("3"));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Dokumente, AFailedWriteShowsTheErrorNamingTheFile)
{
    eineTaetigkeit();
    // The subfolder "fehlt" is never created, so the file cannot be opened for writing.
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/kurz.rtf"));
    dialoge.dateinamen = {pfad};
    form.profil_kurzversion_buttonClick(form.C(QStringLiteral("profil_kurzversion_button")));
    ASSERT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 1);
    EXPECT_TRUE(dialoge.letzte(ui::TestDialoge::Art::Fehler)->text.contains(QStringLiteral("kurz.rtf")));
    EXPECT_FALSE(QFile::exists(pfad));
}

TEST_F(Dokumente, ExportWritesEveryActivityAndStaysSilent)
{
    eineTaetigkeit();
    form.LB(QStringLiteral("verzeichnis_auswahl_listbox")).addItem(QStringLiteral("Büro"));
    // The second record stays empty and must still get its line in the export.
    form.Taetigkeiten.resize(2);
    const QString pfad = ordner.filePath(QStringLiteral("export.csv"));
    dialoge.dateinamen = {pfad};
    form.profil_datenexport_buttonClick(form.C(QStringLiteral("profil_datenexport_button")));
    const QByteArray csv = lesen(pfad);
    // The file starts with the UTF-8 byte order mark.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    // Three line ends for three lines means that the last line is terminated too.
    EXPECT_EQ(csv.count("\r\n"), 3);  // header and two activities
    // The save dialog is the only box: neither a success message nor an error follows it.
    EXPECT_TRUE(dialoge.gezeigt.size() == 1 && dialoge.gezeigt[0].art == ui::TestDialoge::Art::Speichern);
    EXPECT_EQ(form.SaveDialog(QStringLiteral("SaveDialog3")).DefaultExt(), QStringLiteral(".csv"));
}

}  // namespace
