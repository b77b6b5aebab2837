/*
 * Records each box in gezeigt, then answers from the test's queues, front entry first, so answers
 * must be queued in the order the boxes will ask for them. speichern and oeffnen share dateinamen,
 * while frage and eingabe have a queue each. Recording comes before the check for an empty queue,
 * so a box that makes ohneAntwort throw is still found by anzahl and letzte.
 */
#include "ui/testdialoge.h"

#include "ui/dateidialog.h"

#include <QFileInfo>

#include <stdexcept>

namespace ui {

namespace {

// Like the real dialog: the default extension is appended to a name without one.
QString mitEndung(const QString& name, const DateiDialog& einstellungen)
{
    QString endung = einstellungen.DefaultExt();
    // An empty name means Cancel and must stay empty. suffix() is what follows the last dot: with
    // the default "txt", "bericht" becomes "bericht.txt", but "v1.2" stays unchanged.
    if (name.isEmpty() || endung.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    if (!endung.startsWith(QLatin1Char('.')))
        endung.prepend(QLatin1Char('.'));
    return name + endung;
}

[[noreturn]] void ohneAntwort(const char* box, const QString& text)
{
    throw std::logic_error(std::string("TestDialoge: keine Antwort vorgegeben für ") + box + ": "
                           + text.toStdString());
}

}  // namespace

int TestDialoge::anzahl(Art art) const
{
    int n = 0;
    for (const Box& box : gezeigt)
        n += box.art == art;
    return n;
}

// The pointer leads into gezeigt, so use it before the next box is shown: push_back may move the
// elements.
const TestDialoge::Box* TestDialoge::letzte(Art art) const
{
    for (auto it = gezeigt.rbegin(); it != gezeigt.rend(); ++it)
        if (it->art == art)
            return &*it;
    return nullptr;
}

void TestDialoge::nachricht(const QString& text)
{
    gezeigt.push_back({Art::Nachricht, {}, text});
}

void TestDialoge::fehler(const QString& text)
{
    gezeigt.push_back({Art::Fehler, QStringLiteral("Fehler"), text});
}

Antwort TestDialoge::frage(const QString& text, Knoepfe knoepfe, bool mitFragezeichen, const QString& titel)
{
    gezeigt.push_back({Art::Frage, titel, text, knoepfe, mitFragezeichen});
    if (antworten.empty())
        ohneAntwort("Frage", text);
    const Antwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

QString TestDialoge::eingabe(const QString& titel, const QString& aufforderung, const QString&)
{
    gezeigt.push_back({Art::Eingabe, titel, aufforderung});
    if (eingaben.empty())
        ohneAntwort("Eingabe", aufforderung);
    const QString text = eingaben.front();
    eingaben.pop_front();
    return text;
}

QString TestDialoge::speichern(SaveDialog& einstellungen)
{
    gezeigt.push_back({Art::Speichern, einstellungen.Title(), einstellungen.Filter()});
    if (dateinamen.empty())
        ohneAntwort("Speichern", einstellungen.Name());
    const QString name = mitEndung(dateinamen.front(), einstellungen);
    dateinamen.pop_front();
    // On Cancel setFileName is not called, so a file name set earlier stays.
    if (!name.isEmpty())
        einstellungen.setFileName(name);
    return name;
}

QString TestDialoge::oeffnen(OpenDialog& einstellungen)
{
    gezeigt.push_back({Art::Oeffnen, einstellungen.Title(), einstellungen.Filter()});
    if (dateinamen.empty())
        ohneAntwort("Oeffnen", einstellungen.Name());
    const QString name = mitEndung(dateinamen.front(), einstellungen);
    dateinamen.pop_front();
    if (!name.isEmpty())
        einstellungen.setFileName(name);
    return name;
}

}  // namespace ui
