// Files that cannot be written, through the window: a write-protected target
// stays as it was with one German error per user action, and what a killed
// save left beside the data file goes when the file is opened or saved.

#include "fixture_dateien.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace {

using Art = ui::TestDialoge::Art;

constexpr auto NurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

struct Schreibschutz : DateiFenster {
    QString werk() const { return pfad(QStringLiteral("Werk Nord.ovu")); }

    // A data file on disk, saved, with nothing unsaved.
    void SetUp() override
    {
        DateiFenster::SetUp();
        neueDatei(QStringLiteral("Werk Nord.ovu"));
        speichern();
        ASSERT_TRUE(QFile::exists(werk()));
        dialoge.gezeigt.clear();
    }

    void geschuetzteDatei(const QString& datei, const QByteArray& inhalt)
    {
        QFile::remove(datei);
        testovu::schreiben(datei, inhalt);
        ASSERT_TRUE(QFile::setPermissions(datei, NurLesen));
    }

    // A real left click on the control's widget, found under its centre.
    void klicken(const QString& name)
    {
        form().Form().show();
        QApplication::processEvents();
        QWidget* w = form().C(name).widget();
        const QPoint mitte = w->mapToGlobal(w->rect().center());
        QWidget* ziel = QApplication::widgetAt(mitte);
        ASSERT_EQ(ziel, w) << name.toStdString();
        const QPoint wo = ziel->mapFromGlobal(mitte);
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent ereignis(art, wo, mitte, Qt::LeftButton,
                                 art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(ziel, &ereignis);
        }
        QApplication::processEvents();  // the user action is over
    }

    void einfuegen(const QString& name)
    {
        dialoge.eingaben = {name};
        form().C(QStringLiteral("verzeichnis_auswahl_neu")).klickMelden();
    }
};

}  // namespace

// Each target exists without a write bit: the command shows one German error
// naming it, no success, and the file keeps its bytes.
TEST_F(Schreibschutz, EveryTargetThatIsWriteProtectedIsRefused)
{
    const struct {
        const char* was;
        QString datei;
        std::function<void()> befehl;
    } faelle[] = {
        {"Datei speichern", werk(),
         [this] {
             einfuegen(QStringLiteral("Lager"));
             form().C(QStringLiteral("ablauf11")).klickMelden();
             EXPECT_TRUE(QFile::exists(werk() + QStringLiteral(".tmp"))) << "the change stays marked";
         }},
        {"Sicherung beim Schrittwechsel", werk() + QStringLiteral(".tmp"),
         [this] {
             form().Taetigkeiten[0][1] = testovu::tags({{"Weiteres", "neu"}});
             klicken(QStringLiteral("ablauf3"));
         }},
        {"Kurzprofil", pfad(QStringLiteral("kurz.rtf")),
         [this] {
             dialoge.dateinamen = {pfad(QStringLiteral("kurz.rtf"))};
             form().C(QStringLiteral("profil_kurzversion_button")).klickMelden();
         }},
        {"Detailprofil", pfad(QStringLiteral("detail.rtf")),
         [this] {
             dialoge.dateinamen = {pfad(QStringLiteral("detail.rtf"))};
             form().C(QStringLiteral("profil_detailversion_button")).klickMelden();
         }},
        {"Datenexport", pfad(QStringLiteral("export.csv")),
         [this] {
             dialoge.dateinamen = {pfad(QStringLiteral("export.csv"))};
             form().C(QStringLiteral("profil_datenexport_button")).klickMelden();
         }},
    };
    for (const auto& f : faelle) {
        const QByteArray vorher = f.datei == werk() ? testovu::inhalt(werk()) : QByteArray("alt");
        geschuetzteDatei(f.datei, vorher);
        dialoge.gezeigt.clear();
        f.befehl();
        EXPECT_EQ(boxen(Art::Fehler), 1) << f.was;
        const auto* box = dialoge.letzte(Art::Fehler);
        ASSERT_TRUE(box) << f.was;
        EXPECT_EQ(box->text.section(QStringLiteral("\r\n"), 0, 0),
                  QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden. Die Datei ist "
                                 "schreibgeschützt. Bitte heben Sie den Schreibschutz auf oder wählen Sie einen "
                                 "anderen Namen.")
                      .arg(QDir::toNativeSeparators(f.datei)));
        EXPECT_EQ(boxen(Art::Nachricht), 0) << f.was << ": no success";
        EXPECT_EQ(testovu::inhalt(f.datei), vorher) << f.was;
        EXPECT_FALSE(QFileInfo(f.datei).isWritable() && QFileInfo(f.datei).permissions() & QFileDevice::WriteOwner)
            << f.was;
    }
}

// A step click loads its page more than once; with a recovery file that
// cannot be written each click shows one error, not one per load.
TEST_F(Schreibschutz, AFailingAutosaveShowsOneErrorPerClick)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Werk Nord.ovu.tmp")));
    form().Taetigkeiten[0][1] = testovu::tags({{"Weiteres", "neu"}});

    klicken(QStringLiteral("ablauf3"));
    EXPECT_EQ(boxen(Art::Fehler), 1);
    ASSERT_TRUE(dialoge.letzte(Art::Fehler));
    EXPECT_TRUE(dialoge.letzte(Art::Fehler)->text.contains(QStringLiteral("Ordner"))) << "named in German";

    klicken(QStringLiteral("ablauf4"));
    EXPECT_EQ(boxen(Art::Fehler), 2) << "the next click tells it again";
    klicken(QStringLiteral("ablauf4"));
    EXPECT_EQ(boxen(Art::Fehler), 3);
}

// ---- Leftovers of a killed save -----------------------------------------------

TEST_F(DateiFenster, OpenAndSaveClearOnlyTheLeftoversOfTheSafeWrite)
{
    const QString werk = pfad(QStringLiteral("Werk Nord.ovu"));
    const QByteArray daten = testovu::bytes({{testovu::tags({{"Tätigkeit", "A"}}), {}, {}, {}, {}, {}}});
    testovu::schreiben(werk, daten);
    const QStringList reste{werk + QStringLiteral(".HenlaG"), werk + QStringLiteral(".tmp.QwErTy")};
    const QStringList fremde{werk + QStringLiteral(".bak"), werk + QStringLiteral(".kopie1"),
                             pfad(QStringLiteral("Anders.ovu.HenlaG"))};
    auto anlegen = [&] {
        for (const QString& d : reste + fremde)
            if (!QFile::exists(d))
                testovu::schreiben(d, daten + QByteArray(100000, 'x'));
    };

    anlegen();
    oeffnen(QStringLiteral("Werk Nord.ovu"));
    ASSERT_EQ(form().Datendateiname(), werk);
    for (const QString& d : reste)
        EXPECT_FALSE(QFile::exists(d)) << "after opening: " << d.toStdString();
    for (const QString& d : fremde)
        EXPECT_TRUE(QFile::exists(d)) << d.toStdString();

    anlegen();
    speichern();
    for (const QString& d : reste)
        EXPECT_FALSE(QFile::exists(d)) << "after saving: " << d.toStdString();
    for (const QString& d : fremde)
        EXPECT_TRUE(QFile::exists(d)) << d.toStdString();
    EXPECT_EQ(boxen(ui::TestDialoge::Art::Fehler), 0);
}

// Opening a file that is not there names it and the reason, in German.
TEST_F(DateiFenster, OpeningAMissingFileSaysSoInGerman)
{
    oeffnen(QStringLiteral("fehlt.ovu"));
    ASSERT_TRUE(dialoge.letzte(ui::TestDialoge::Art::Fehler));
    EXPECT_EQ(dialoge.letzte(ui::TestDialoge::Art::Fehler)->text,
              QStringLiteral("Die Datei \u201E%1\u201C kann nicht geöffnet werden. Die Datei ist nicht vorhanden.")
                  .arg(QDir::toNativeSeparators(pfad(QStringLiteral("fehlt.ovu")))));
}
