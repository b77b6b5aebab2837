#pragma once
// A main window with scripted dialogs in a temporary folder, and a small
// reader and writer of the ovu bytes of its own, so that the tests check the
// files on disk without the program's reader.

#include "app/tform1.h"
#include "ui/testdialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <memory>
#include <optional>

namespace testovu {

using Datensatz = std::array<QByteArray, 6>;

inline QByteArray bytes(const QList<Datensatz>& saetze, quint32 signatur = 0x678270A6u)
{
    QByteArray b;
    auto zahl = [&b](qint32 z) {
        char le[4];
        qToLittleEndian(z, le);
        b.append(le, 4);
    };
    zahl(qint32(signatur));
    zahl(qint32(saetze.size()));
    for (const Datensatz& s : saetze)
        for (const QByteArray& text : s) {
            zahl(qint32(text.size()));
            b.append(text);
        }
    return b;
}

inline void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// nullopt for a missing file, a wrong signature or bytes that do not fit.
inline std::optional<QList<Datensatz>> lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = f.readAll();
    qsizetype pos = 0;
    auto zahl = [&](qint32& z) {
        if (b.size() - pos < 4)
            return false;
        z = qFromLittleEndian<qint32>(b.constData() + pos);
        pos += 4;
        return true;
    };
    qint32 signatur = 0, n = 0;
    if (!zahl(signatur) || quint32(signatur) != 0x678270A6u || !zahl(n) || n < 0)
        return std::nullopt;
    QList<Datensatz> saetze(n);
    for (Datensatz& s : saetze)
        for (QByteArray& text : s) {
            qint32 l = 0;
            if (!zahl(l) || l < 0 || l > b.size() - pos)
                return std::nullopt;
            text = b.mid(pos, l);
            pos += l;
        }
    if (pos != b.size())
        return std::nullopt;
    return saetze;
}

// "<name>value</name>": the value of the first occurrence, or nullopt.
inline std::optional<QString> wert(const QByteArray& text, const QString& name)
{
    const QByteArray auf = "<" + name.toUtf8() + ">";
    const QByteArray zu = "</" + name.toUtf8() + ">";
    const qsizetype a = text.indexOf(auf);
    if (a < 0)
        return std::nullopt;
    const qsizetype z = text.indexOf(zu, a);
    if (z < 0)
        return std::nullopt;
    return QString::fromUtf8(text.mid(a + auf.size(), z - a - auf.size()));
}

inline QByteArray tags(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    QByteArray b;
    for (const auto& [name, w] : paare)
        b += QByteArray("<") + name + ">" + w + "</" + name + ">";
    return b;
}

}  // namespace testovu

struct DateiFenster : ::testing::Test {
    QTemporaryDir ordner;
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    std::unique_ptr<TForm1> fenster;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        neuesFenster();
    }

    void neuesFenster()
    {
        fenster.reset();
        fenster = std::make_unique<TForm1>(TForm1::Umgebung{dialoge, oeffner, [](int) { return 0; },
                                                            QDir::currentPath()});
        aufSchritt(1);
        dialoge.gezeigt.clear();
    }

    // The view state of a step, set directly: its arrow is the only one shown.
    void aufSchritt(int schritt)
    {
        for (int i = 1; i <= 10; ++i)
            form().C(QStringLiteral("ablauf_pfeil%1").arg(i)).setVisible(i == schritt);
        for (int i = 1; i <= 6; ++i)
            form().C(QStringLiteral("menu_label%1").arg(i)).setTag(0);
        form().SpeichernFreigabe = true;
        form().FormResize();
    }

    // Gives the window the client width `breite` (the scroll bar is always on).
    void klientbreite(int breite)
    {
        form().Form().show();
        QApplication::processEvents();
        const int rand = form().Form().fenster()->width() - form().Form().ClientWidth();
        form().Form().resize(breite + rand, 600);
        QApplication::processEvents();
        ASSERT_EQ(form().Form().ClientWidth(), breite);
    }

    TForm1& form() { return *fenster; }
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    ui::ListBox& taetigkeiten() { return form().LB(QStringLiteral("verzeichnis_auswahl_listbox")); }
    ui::ListBox& merkmale() { return form().LB(QStringLiteral("weiterefragen_listbox")); }

    // "Neue Datei erstellen" with the given file name (no further boxes).
    void neueDatei(const QString& name)
    {
        dialoge.dateinamen.push_back(pfad(name));
        form().verzeichnis_datei_auswahlClick(form().C(QStringLiteral("verzeichnis_datei_auswahl")));
    }

    void oeffnen(const QString& name)
    {
        dialoge.dateinamen.push_back(pfad(name));
        form().verzeichnis_datei_auswahl1Click(form().C(QStringLiteral("verzeichnis_datei_auswahl1")));
    }

    void speichern() { form().DateiSpeichern(form().C(QStringLiteral("ablauf11"))); }

    int boxen(ui::TestDialoge::Art art) const { return dialoge.anzahl(art); }
};
