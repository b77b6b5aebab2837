#pragma once
// The main window with a data file of a few activities open in a temporary
// folder, and small helpers to walk it through the handlers as a user would.

#include "app/tform1.h"
#include "data/datenstring.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

class FragengangFixture : public ::testing::Test {
public:
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    QTemporaryDir ordner;
    std::unique_ptr<TForm1> form;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        form = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()});
        // The question bar is shown by the layout on every question page; a
        // bar that stays shown elsewhere changes nothing that is stored.
        form->P(QStringLiteral("fragen_panel")).setVisible(true);
    }

    void TearDown() override { EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 0); }

    QString datei() const { return ordner.filePath(QStringLiteral("betrieb.ovu")); }

    // As if the data file had just been opened with `anzahl` empty activities,
    // the first one selected, on the file page.
    void dateiOeffnen(int anzahl = 2)
    {
        QStringList namen;
        for (int i = 0; i < anzahl; ++i)
            namen << QStringLiteral("Tätigkeit %1").arg(i + 1);
        form->E(QStringLiteral("verzeichnis_datei_edit")).setText(datei());
        ui::ListBox& liste = form->LB(QStringLiteral("verzeichnis_auswahl_listbox"));
        liste.setItems(namen);
        liste.setItemIndex(0);
        form->Taetigkeiten = Taetigkeitsliste(anzahl);
        form->GespeicherteTaetigkeiten = form->Taetigkeiten;
        schritt(1);
        dialoge.gezeigt.clear();
    }

    ui::Control& c(const QString& name) const { return form->C(name); }
    void schritt(int n) { form->ablauf1Click(c(QStringLiteral("ablauf%1").arg(n))); }
    void frage(int q) { form->frage1Click(c(QStringLiteral("frage%1").arg(q))); }
    void weiter() { form->frage_vorClick(c(QStringLiteral("frage_vor"))); }
    void zurueck() { form->frage_vorClick(c(QStringLiteral("frage_zurueck"))); }

    // A user's click on "ja" (1), "nein" (2) or "möglich" (3).
    void antworten(int wahl)
    {
        ui::RadioButton& knopf = form->RB(QStringLiteral("RadioButton%1").arg(wahl));
        knopf.setChecked(true);
        knopf.klickMelden();
    }
    void ankreuzen(int k) { form->CB(QStringLiteral("detail_check%1").arg(k)).setChecked(true); }
    void einstufen(int i) { form->RB(QStringLiteral("int%1").arg(i)).setChecked(true); }
    void bemerken(const QString& text) { form->M(QStringLiteral("antwort_bemerkungen_memo")).setText(text); }

    QString wert(int abschnitt, const QString& tag, int taetigkeit = 0) const
    {
        return DatenAusStringText(form->Taetigkeiten.at(taetigkeit)[abschnitt], tag);
    }
    QString antwort(int abschnitt, int q, int s) const
    {
        return wert(abschnitt, QStringLiteral("Antwort Frage %1 Unterfrage %2").arg(q).arg(s));
    }
    QString intensitaet(int abschnitt, int q, int s) const
    {
        return wert(abschnitt, QStringLiteral("Intensitaet Frage %1 Unterfrage %2").arg(q).arg(s));
    }
    QString auswahl(int abschnitt, int q, int k) const
    {
        return wert(abschnitt, QStringLiteral("Auswahl Frage %1 Punkt %2").arg(q).arg(k));
    }

    // The numbers of all question tags of a record string, to find stray ones.
    static QList<int> fragenImString(const QByteArray& d)
    {
        QList<int> fragen;
        static const QRegularExpression tag(QStringLiteral("<[A-Za-z]+ Frage (\\d+) "));
        for (auto it = tag.globalMatch(QString::fromUtf8(d)); it.hasNext();)
            fragen << it.next().captured(1).toInt();
        return fragen;
    }

    int sichtbarePfeile() const
    {
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += c(QStringLiteral("ablauf_pfeil%1").arg(i)).Visible() ? 1 : 0;
        return n;
    }
    bool nachrichtGezeigt(const QString& text) const
    {
        for (const auto& box : dialoge.gezeigt)
            if (box.art == ui::TestDialoge::Art::Nachricht && box.text == text)
                return true;
        return false;
    }
};
