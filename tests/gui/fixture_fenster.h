#pragma once
// The window of DateiFenster shown on screen and used as a user uses it: mouse
// clicks at the middle of a control, sent to whatever widget of the window
// lies under that point, and typed keys.

#include "echte_eingabe.h"
#include "fixture_dateien.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

struct SichtbaresFenster : DateiFenster {
    void SetUp() override
    {
        DateiFenster::SetUp();
        zeigen();
    }

    void zeigen()
    {
        form().Form().show();
        QApplication::processEvents();
    }

    // A fresh window, as after a restart of the program.
    void neuStarten()
    {
        neuesFenster();
        zeigen();
    }

    // Writes `inhalt` as the file `name` of the test folder and opens it
    // with "Datei öffnen" on the file page.
    void oeffnenPerKlick(const QString& name, const QByteArray& inhalt)
    {
        testovu::schreiben(pfad(name), inhalt);
        klicken("ablauf1");
        dialoge.dateinamen.push_back(pfad(name));
        klicken("verzeichnis_datei_auswahl1");
        ASSERT_EQ(form().Datendateiname(), pfad(name));
    }

    // Clicks the point `punkt` of the widget of `name` (its middle by
    // default). The widget must be what the user sees there; a control below
    // the visible part of the window is scrolled into view first.
    void klicken(const QString& name, std::optional<QPoint> punkt = std::nullopt)
    {
        QWidget* w = form().C(name).widget();
        if (auto* liste = qobject_cast<QAbstractScrollArea*>(w))
            w = liste->viewport();
        const QPoint innen = punkt.value_or(w->rect().center());
        sichtbarMachen(w, innen);
        QWidget* ziel = echterKlick(w, innen);
        ASSERT_TRUE(teilVon(ziel, w)) << name.toStdString() << " is covered by " << widgetName(ziel);
        QApplication::processEvents();
    }
    void klicken(const char* name) { klicken(QString::fromUtf8(name)); }

    // Clicks the round or square box of an option or check box, as the user
    // does (its caption may be narrower than the control).
    void ankreuzen(const char* name)
    {
        klicken(name, QPoint(7, form().C(QString::fromUtf8(name)).Height() / 2));
    }

    // Clicks entry `zeile` of a list box.
    void zeileKlicken(const char* liste, int zeile)
    {
        auto* widget = static_cast<QListWidget*>(form().C(QString::fromUtf8(liste)).widget());
        klicken(liste, widget->visualItemRect(widget->item(zeile)).center());
    }

    // Gives the control the focus by a click and types `text`.
    void tippen(const char* name, const QString& text)
    {
        klicken(name);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QApplication::processEvents();
    }

    // "Programm beenden" in the step column; true when the window has closed.
    bool beenden()
    {
        klicken("ablauf10");
        return !form().Form().fenster()->isVisible();
    }

private:
    // The window scrolls in the way its wheel handler does: by setting the
    // position of its vertical scroll bar.
    void sichtbarMachen(QWidget* w, QPoint innen)
    {
        QMainWindow* fenster = form().Form().fenster();
        auto* bereich = qobject_cast<QAbstractScrollArea*>(fenster->centralWidget());
        if (!bereich)
            return;
        QWidget* sicht = bereich->viewport();
        const int y = w->mapTo(fenster, innen).y() - sicht->mapTo(fenster, QPoint()).y();
        if (y >= 0 && y < sicht->height())
            return;
        QScrollBar* leiste = bereich->verticalScrollBar();
        leiste->setValue(leiste->value() + y - sicht->height() / 2);
        QApplication::processEvents();
    }
};
