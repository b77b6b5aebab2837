// The user-defined features of the current activity: new, rename, delete and
// "Weiter". Their answers are question 10 of section 4 (string 4 of the
// record): a single feature is answered as the main question (Unterfrage 0),
// two or more as detail features 1..n (Unterfrage and Punkt = position + 1).
// When the list changes, every answer moves with its own feature, so none is
// ever shown for another feature or for a new one.

#include "app/tform1.h"
#include "data/datenstring.h"
#include "ui/listenbefehle.h"

#include <QSet>

#include <array>
#include <optional>
#include <vector>

namespace {

// The question page has check boxes and number labels for 12 detail features.
constexpr int kMerkmaleHoechstens = 12;

ui::ListBox& merkmalliste(TForm1& form)
{
    return form.LB(QStringLiteral("weiterefragen_listbox"));
}

enum Feld { Antwort, Bemerkung, Intensitaet, Auswahl, FeldAnzahl };

QByteArray tag(Feld feld, int slot)
{
    static const char* const praefix[FeldAnzahl] = {"Antwort Frage 10 Unterfrage ", "Bemerkung Frage 10 Unterfrage ",
                                                    "Intensitaet Frage 10 Unterfrage ", "Auswahl Frage 10 Punkt "};
    return QByteArray(praefix[feld]) + QByteArray::number(slot);
}

const QByteArray kZurueckgesetzt[FeldAnzahl] = {"nicht eingestuft", "", "0", "nein"};

bool vorhanden(const QByteArray& d, const QByteArray& name)
{
    return d.contains("<" + name + ">");
}

// Writes only what changes, so that a record without answers gets no tags.
void schreiben(QByteArray& d, const QByteArray& name, const QByteArray& wert)
{
    if (DatenAusString(d, name) != wert)
        d = DatenInString(d, name, wert);
}

void zuruecksetzen(QByteArray& d, Feld feld, int slot)
{
    if (vorhanden(d, tag(feld, slot)))
        schreiben(d, tag(feld, slot), kZurueckgesetzt[feld]);
}

// Where the answers of feature d (from 0) of n features are stored.
int platz(int n, int d)
{
    return n == 1 ? 0 : d + 1;
}

QSet<int> plaetze(int n)
{
    QSet<int> s;
    if (n == 1)
        s << 0 << 1;  // 1: the copy the profile documents make of a single feature
    for (int d = 0; n >= 2 && d < n; ++d)
        s << d + 1;
    return s;
}

using Antworten = std::array<std::optional<QByteArray>, FeldAnzahl>;

Antworten lesen(const QByteArray& d, int n, int merkmal)
{
    const int s = platz(n, merkmal);
    Antworten a;
    for (int f = 0; f < FeldAnzahl; ++f)
        if (vorhanden(d, tag(Feld(f), s)))
            a[f] = DatenAusString(d, tag(Feld(f), s));
    if (n == 1) {
        // A single feature has no tick of its own: it applies when answered so.
        a[Auswahl].reset();
        if (a[Antwort])
            a[Auswahl] = (*a[Antwort] == "ja" || *a[Antwort] == "möglich") ? "ja" : "nein";
        // The profile documents move the remark of a single feature to
        // Unterfrage 1; it is still this feature's remark.
        if (a[Bemerkung].value_or(QByteArray()).isEmpty() && vorhanden(d, tag(Bemerkung, 1)))
            a[Bemerkung] = DatenAusString(d, tag(Bemerkung, 1));
    }
    return a;
}

// Moves the answers of question 10 in string 4 from the old feature list of
// `alteAnzahl` features to the new one, where new feature d was old feature
// herkunft[d] (-1: a new feature, which starts without answers).
void antwortenUmstellen(QByteArray& d, int alteAnzahl, const QList<int>& herkunft)
{
    const int neueAnzahl = int(herkunft.size());
    std::vector<Antworten> alt;
    for (int m = 0; m < alteAnzahl; ++m)
        alt.push_back(lesen(d, alteAnzahl, m));

    for (int m = 0; m < neueAnzahl; ++m) {
        const int s = platz(neueAnzahl, m);
        const Antworten a = herkunft[m] >= 0 ? alt[herkunft[m]] : Antworten{};
        for (int f = 0; f < FeldAnzahl; ++f) {
            if (s == 0 && f == Auswahl)
                continue;
            if (a[f])
                schreiben(d, tag(Feld(f), s), *a[f]);
            else
                zuruecksetzen(d, Feld(f), s);
        }
    }

    QSet<int> neu;
    for (int m = 0; m < neueAnzahl; ++m)
        neu << platz(neueAnzahl, m);
    for (int s : plaetze(alteAnzahl)) {
        if (neu.contains(s))
            continue;
        if (s == 0) {
            // With no feature left the answers of the last one stay where they
            // are; with two or more, Unterfrage 0 is the main question again
            // and the single feature's remark has gone with it to feature 1.
            if (neueAnzahl >= 2)
                zuruecksetzen(d, Bemerkung, 0);
            continue;
        }
        for (int f = 0; f < FeldAnzahl; ++f)
            zuruecksetzen(d, Feld(f), s);
    }
}

// The current activity's string 4, or nullptr when no activity is selected.
QByteArray* antwortString(TForm1& form)
{
    const int i = form.AktuelleTaetigkeit();
    return i < 0 ? nullptr : &form.Taetigkeiten[i][4];
}

}  // namespace

void TForm1::weiterefragen_neuClick(ui::Control& Sender)
{
    ui::ListBox& liste = merkmalliste(*this);
    if (liste.ItemCount() >= kMerkmaleHoechstens) {
        Dialoge().nachricht(QStringLiteral("Es können höchstens %1 eigene Merkmale angegeben werden. Bitte löschen "
                                           "Sie ein Merkmal, bevor Sie ein neues hinzufügen.")
                                .arg(kMerkmaleHoechstens));
    } else {
        const QString name = Dialoge().eingabe(QStringLiteral("Neues Merkmal hinzufügen"),
                                               QStringLiteral("Bitte tragen Sie die Bezeichnung des neuen Merkmals ein:"),
                                               QString());
        if (!name.isEmpty()) {
            const int n = liste.ItemCount();
            if (QByteArray* d = antwortString(*this)) {
                QList<int> herkunft;
                for (int m = 0; m < n; ++m)
                    herkunft << m;
                herkunft << -1;
                antwortenUmstellen(*d, n, herkunft);
            }
            liste.addItem(name);
            liste.setItemIndex(n);
        }
    }
    DatenSpeichern();
    weiterefragen_weiterClick(Sender);
}

void TForm1::weiterefragen_bearbeitenClick(ui::Control& Sender)
{
    ui::EintragUmbenennen(Dialoge(), merkmalliste(*this), QStringLiteral("Frage bearbeiten"),
                          QStringLiteral("Bitte geben Sie die überarbeitete Frage an:"));
    DatenSpeichern();
    weiterefragen_weiterClick(Sender);
}

void TForm1::weiterefragen_loeschenClick(ui::Control& Sender)
{
    ui::ListBox& liste = merkmalliste(*this);
    const int i = ui::LoeschenBestaetigt(Dialoge(), liste, QStringLiteral("Wollen Sie die Frage wirklich löschen?"));
    if (i >= 0) {
        const int n = liste.ItemCount();
        if (QByteArray* d = antwortString(*this)) {
            QList<int> herkunft;
            for (int m = 0; m < n; ++m)
                if (m != i)
                    herkunft << m;
            antwortenUmstellen(*d, n, herkunft);
        }
        liste.removeItem(i);
    }
    DatenSpeichern();
    weiterefragen_weiterClick(Sender);
}

void TForm1::weiterefragen_weiterClick(ui::Control& Sender)
{
    Fragenkatalog[41] = BenutzerteilNachAenderung(merkmalliste(*this).Items());
    if (Sender.Name().compare(QLatin1String("weiterefragen_weiter"), Qt::CaseInsensitive) != 0)
        return;
    ablauf1Click(C(QStringLiteral("ablauf6")));
    SpeichernFreigabe = false;
    frage1Click(C(QStringLiteral("frage10")));
}
