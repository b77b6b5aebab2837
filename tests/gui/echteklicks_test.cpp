// Real mouse clicks on every page the user can reach, in the window as
// activation leaves it: each visible, enabled button, link, check box, option
// and list row is clicked at its centre through the widget that lies under that
// point, and the click must reach the control and do what the control does.

#include "echte_eingabe.h"

#include "app/tform1.h"
#include "data/wiederherstellung.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

QString nr(const char* praefix, int n)
{
    return QLatin1String(praefix) + QString::number(n);
}

// The lines in which two effects differ, "-" expected, "+" seen.
std::string unterschied(const QStringList& echt, const QStringList& erwartet)
{
    QStringList zeilen;
    for (const QString& z : erwartet)
        if (!echt.contains(z))
            zeilen << QStringLiteral("- ") + z.left(200);
    for (const QString& z : echt)
        if (!erwartet.contains(z))
            zeilen << QStringLiteral("+ ") + z.left(200);
    if (zeilen.isEmpty() && echt != erwartet)
        zeilen << QStringLiteral("(andere Reihenfolge)");
    return zeilen.join(QLatin1Char('\n')).toStdString();
}

class EchteKlicks : public ::testing::Test {
protected:
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    QTemporaryDir ordner;
    std::unique_ptr<TForm1> form;
    Taetigkeitsliste start;
    const QStringList taetigkeiten{QStringLiteral("Montage"), QStringLiteral("Lager"), QStringLiteral("Büro")};

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        form = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()});
        form->Form().show();
        QApplication::processEvents();

        // A data file with three activities; the first has three features of its own.
        form->Taetigkeiten = Taetigkeitsliste(taetigkeiten.size());
        form->GespeicherteTaetigkeiten = form->Taetigkeiten;
        zuruecksetzen();
        schritt(7);
        for (const char* merkmal : {"Lärm am Band", "Zugluft", "Schichtübergabe"}) {
            dialoge.eingaben.push_back(QString::fromUtf8(merkmal));
            form->weiterefragen_neuClick(c("weiterefragen_neu"));
        }
        ASSERT_EQ(form->LB(QStringLiteral("weiterefragen_listbox")).ItemCount(), 3);
        form->DatenSpeichern();
        start = form->Taetigkeiten;
        ASSERT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 0);
    }

    ui::Control& c(const QString& name) const { return form->C(name); }
    ui::Control& c(const char* name) const { return form->C(QLatin1String(name)); }
    QString datei() const { return ordner.filePath(QStringLiteral("betrieb.ovu")); }

    // Back to the start: the records as set up and saved, the first activity
    // selected, no unsaved changes, nothing shown or opened, the window open.
    void zuruecksetzen()
    {
        if (!form->Form().fenster()->isVisible()) {
            form->Form().show();
            QApplication::processEvents();
        }
        if (!start.isEmpty())
            form->Taetigkeiten = start;
        form->GespeicherteTaetigkeiten = form->Taetigkeiten;
        SicherungsdateiLoeschen(datei());
        form->E(QStringLiteral("verzeichnis_datei_edit")).setText(datei());
        ui::ListBox& liste = form->LB(QStringLiteral("verzeichnis_auswahl_listbox"));
        liste.setItems(taetigkeiten);
        liste.setItemIndex(0);
        form->verzeichnis_auswahl_listboxClick(liste);
        form->SpeichernFreigabe = false;
        schritt(1);
        dialoge.gezeigt.clear();
        oeffner.aufrufe.clear();
    }

    void schritt(int n) { form->ablauf1Click(c(nr("ablauf", n))); }
    void frage(int q) { form->frage1Click(c(nr("frage", q))); }
    void weiter() { form->frage_vorClick(c("frage_vor")); }
    void ja()
    {
        ui::RadioButton& ja = form->RB(QStringLiteral("RadioButton1"));
        ja.setChecked(true);
        ja.klickMelden();
    }
    // Question q of step s answered "ja"; with feature d > 0 that feature is
    // ticked, opened by "Weiter" and answered "ja" as well.
    void frageMitJa(int s, int q, int d = 0)
    {
        schritt(s);
        frage(q);
        ja();
        if (d > 0) {
            form->CB(nr("detail_check", d)).setChecked(true);
            weiter();
            ja();
        }
    }

    struct Seite {
        QString name;
        std::function<void()> betreten;
    };

    // Every page the user can reach: the fixed ones, then one question page for
    // each intensity scale the catalogue uses (a single question where one uses
    // it, else a detail feature).
    std::vector<Seite> seiten()
    {
        std::vector<Seite> s = {
            {"Datei", [this] { schritt(1); }},
            {"Beschreibung 1", [this] { schritt(2); }},
            {"Beschreibung 2", [this] { schritt(2); weiter(); }},
            {"Detailform 1.1", [this] { frageMitJa(3, 1); }},
            {"Detailmerkmal 1.1.3", [this] { frageMitJa(3, 1, 3); }},
            {"Anwenderspezifischer Teil", [this] { schritt(7); }},
            {"Eigene Merkmale 4.10", [this] { frageMitJa(6, 10); }},
            {"Eigenes Merkmal 4.10.2", [this] { frageMitJa(6, 10, 2); }},
            {"Profile", [this] { schritt(9); }},
            {"Allgemeines", [this] { form->menu_label1Click(c("menu_label1")); }},
            {"Vorgehen", [this] { form->menu_label2Click(c("menu_label2")); }},
            {"Impressum", [this] { form->menu_label4Click(c("menu_label4")); }},
        };
        std::map<QString, Seite> einzeln, merkmal;
        for (int st = 3; st <= 6; ++st) {
            for (int q = 1; q <= FragenAnzahl[st] - (st == 6 ? 1 : 0); ++q) {
                const Fragenliste& e = form->Fragenkatalog[KatalogIndex(st, q)];
                const QString ort = QStringLiteral(" %1.%2").arg(st - 2).arg(q);
                if (e.value(2) == QLatin1String("1")) {
                    einzeln.try_emplace(e.value(5), Seite{e.value(5) + ort, [=, this] { frageMitJa(st, q); }});
                    continue;
                }
                for (int d = 1; d <= std::min(12, e.value(2).toInt()); ++d) {
                    const QString skala = e.value(12 * (d - 1) + 5);
                    merkmal.try_emplace(skala, Seite{skala + ort + QStringLiteral(".%1").arg(d),
                                                     [=, this] { frageMitJa(st, q, d); }});
                }
            }
        }
        for (auto& [skala, merkmalsseite] : merkmal)
            s.push_back(einzeln.count(skala) ? einzeln.at(skala) : merkmalsseite);
        for (auto& [skala, seite] : einzeln)
            if (!merkmal.count(skala))
                s.push_back(seite);
        return s;
    }

    // What the sweep clicks: a control, and for a list one of its rows.
    struct Ziel {
        ui::Control* control;
        int zeile = -1;
    };

    // A label with a click handler and text: a link, a step, a menu entry, a number.
    static bool istLink(const ui::Control& control)
    {
        return dynamic_cast<const ui::Label*>(&control) && control.hatOnClick()
               && !control.Caption().trimmed().isEmpty();
    }

    std::vector<Ziel> ziele() const
    {
        std::vector<Ziel> z;
        for (const auto& k : form->Form().komponenten()) {
            auto* control = dynamic_cast<ui::Control*>(k.get());
            if (!control || !control->widget()->isVisible() || !control->widget()->isEnabled()
                || control->widget()->width() <= 0 || control->widget()->height() <= 0)
                continue;
            if (auto* liste = dynamic_cast<ui::ListBox*>(control)) {
                for (int r = 0; r < liste->ItemCount(); ++r)
                    z.push_back({control, r});
            } else if (dynamic_cast<ui::Knopf*>(control) || dynamic_cast<ui::CheckBox*>(control)
                       || dynamic_cast<ui::RadioButton*>(control) || istLink(*control)) {
                z.push_back({control});
            }
        }
        return z;
    }

    // The widget and point that are clicked for a target, in that widget.
    static std::pair<QWidget*, QPoint> punkt(const Ziel& ziel)
    {
        QWidget* w = ziel.control->widget();
        if (ziel.zeile < 0)
            return {w, w->rect().center()};
        auto* liste = static_cast<QListWidget*>(w);
        return {liste->viewport(), liste->visualItemRect(liste->item(ziel.zeile)).center()};
    }

    // Scrolls the window so that the point lies inside its client area.
    void insBild(QWidget* w, QPoint p)
    {
        ui::Formular& f = form->Form();
        const int y = w->mapTo(f.clientArea(), p).y();
        if (y < f.ScrollPosition() || y >= f.ScrollPosition() + f.ClientHeight())
            f.setScrollPosition(y - f.ClientHeight() / 2);
    }

    // What a click may change or show, as readable lines.
    QStringList wirkung() const
    {
        QStringList w;
        for (const auto& aufruf : oeffner.aufrufe)
            w << QStringLiteral("öffnet ") + aufruf.ziel;
        for (const auto& box : dialoge.gezeigt)
            w << QStringLiteral("Box %1: %2").arg(int(box.art)).arg(box.text);
        w << QStringLiteral("Fenster ") + (form->Form().fenster()->isVisible() ? "offen" : "geschlossen");
        w << QStringLiteral("Schritt %1, Frage %2, Detail %3")
                 .arg(form->SichtbarerSchritt(10))
                 .arg(form->MarkierteFrage())
                 .arg(form->MarkiertesDetail());
        w << QStringLiteral("Überschrift ") + c("bereich").Caption() << QStringLiteral("Frage ") + c("frage_label").Caption();
        for (int i = 1; i <= 6; ++i)
            w << QStringLiteral("Menü %1: %2").arg(i).arg(c(nr("menu_label", i)).Tag());
        for (const auto& k : form->Form().komponenten()) {
            if (auto* box = dynamic_cast<ui::CheckBox*>(k.get()); box && box->Checked())
                w << QStringLiteral("angekreuzt ") + box->Name();
            if (auto* wahl = dynamic_cast<ui::RadioButton*>(k.get()); wahl && wahl->Checked())
                w << QStringLiteral("gewählt ") + wahl->Name();
            if (auto* panel = dynamic_cast<ui::Panel*>(k.get()); panel && panel->Visible())
                w << QStringLiteral("sichtbar ") + panel->Name();
            if (auto* liste = dynamic_cast<ui::ListBox*>(k.get()))
                w << QStringLiteral("%1: %2 in %3").arg(liste->Name()).arg(liste->ItemIndex()).arg(liste->Items().join('|'));
        }
        for (const auto& t : form->Taetigkeiten)
            for (const auto& d : t.Abschnitt)
                w << QString::fromUtf8(d);
        return w;
    }

    // Whatever a click may ask: Cancel, No, no file, no new name.
    void abbrechenVorgeben()
    {
        dialoge.antworten.assign(4, ui::Antwort::Abbrechen);
        dialoge.eingaben.assign(4, QString());
        dialoge.dateinamen.assign(4, QString());
    }

    void betreten(const Seite& seite)
    {
        zuruecksetzen();
        seite.betreten();
        form->FormActivate();  // the window as activation leaves it: 1200 x 600, from the top
        dialoge.gezeigt.clear();
        oeffner.aufrufe.clear();
        abbrechenVorgeben();
    }
};

TEST_F(EchteKlicks, JederKlickTrifftSeinSteuerelementUndTutWasEsTut)
{
    int geklickt = 0;
    for (const Seite& seite : seiten()) {
        betreten(seite);
        ASSERT_EQ(form->Form().fenster()->size(), QSize(1200, 600));
        // The targets are named once per page; each click starts on the page anew.
        std::vector<QString> namen;
        std::vector<int> zeilen;
        for (const Ziel& z : ziele()) {
            namen.push_back(z.control->Name());
            zeilen.push_back(z.zeile);
        }
        ASSERT_FALSE(namen.empty()) << seite.name.toStdString();

        for (size_t i = 0; i < namen.size(); ++i) {
            const Ziel ziel{&c(namen[i]), zeilen[i]};
            const std::string was = seite.name.toStdString() + ": " + namen[i].toStdString()
                                    + (ziel.zeile >= 0 ? " Zeile " + std::to_string(ziel.zeile) : std::string());
            SCOPED_TRACE(was);

            // What the control does: its own action, run on the control itself.
            betreten(seite);
            auto [w, p] = punkt(ziel);
            insBild(w, p);
            if (ziel.zeile >= 0)
                static_cast<QListWidget*>(ziel.control->widget())->setCurrentRow(ziel.zeile);
            else if (auto* knopf = qobject_cast<QAbstractButton*>(ziel.control->widget()))
                knopf->click();
            else
                ziel.control->klickMelden();
            const QStringList erwartet = wirkung();

            // The real click, on whatever lies under the control's centre.
            betreten(seite);
            std::tie(w, p) = punkt(ziel);
            insBild(w, p);
            const bool vorher = ziel.control->widget()->property("checked").toBool();
            ASSERT_EQ(w->window(), form->Form().fenster());
            QWidget* darunter = echterKlick(w, p);
            EXPECT_TRUE(teilVon(darunter, ziel.control->widget())) << "unter der Mitte liegt " << widgetName(darunter);
            ++geklickt;

            EXPECT_EQ(unterschied(wirkung(), erwartet), std::string());
            if (auto* box = dynamic_cast<ui::CheckBox*>(ziel.control))
                EXPECT_NE(box->Checked(), vorher) << "the box toggles";
            if (auto* wahl = dynamic_cast<ui::RadioButton*>(ziel.control))
                EXPECT_TRUE(wahl->Checked());
            if (ziel.zeile >= 0)
                EXPECT_EQ(static_cast<ui::ListBox*>(ziel.control)->ItemIndex(), ziel.zeile);
            EXPECT_EQ(dialoge.anzahl(ui::TestDialoge::Art::Fehler), 0);
        }
    }
    EXPECT_GT(geklickt, 300);
}

}  // namespace
