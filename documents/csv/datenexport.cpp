#include "documents/csv/datenexport.h"

#include "documents/ausgabe.h"
#include "documents/csv/exportspalten.h"
#include "documents/csv/tagverzeichnis.h"

#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace {

// Copies `text` to `z` with each double quote doubled; returns the end.
char* verdoppelt(char* z, QByteArrayView text)
{
    const char* von = text.data();
    const char* const ende = von + text.size();
    if (text.isEmpty())
        return z;
    while (const char* q = static_cast<const char*>(std::memchr(von, '"', size_t(ende - von)))) {
        std::memcpy(z, von, size_t(q + 1 - von));
        z += q + 1 - von;
        *z++ = '"';
        von = q + 1;
    }
    std::memcpy(z, von, size_t(ende - von));
    return z + (ende - von);
}

// A field in double quotes, each double quote inside doubled, then ";".
// `ohneAnfuehrungszeichen` for the export's own words, which hold none.
void feld(Ausgabe& aus, QByteArrayView text, bool ohneAnfuehrungszeichen = false)
{
    char* z = aus.platz(2 * text.size() + 3);  // every byte might be a double quote
    *z++ = '"';
    if (ohneAnfuehrungszeichen) {
        if (!text.isEmpty())
            std::memcpy(z, text.data(), size_t(text.size()));
        z += text.size();
    } else {
        z = verdoppelt(z, text);
    }
    *z++ = '"';
    *z++ = ';';
    aus.weiter(z);
}

// A field of two texts one after the other, such as an item's title and the
// column's word in the header.
void feldAusZwei(Ausgabe& aus, QByteArrayView kopf, QByteArrayView wort)
{
    char* z = aus.platz(2 * (kopf.size() + wort.size()) + 3);
    *z++ = '"';
    z = verdoppelt(verdoppelt(z, kopf), wort);
    *z++ = '"';
    *z++ = ';';
    aus.weiter(z);
}

QByteArray zahl(int n) { return QByteArray::number(n); }

const QByteArrayView NichtEingestuftText(NichtEingestuft);

// The words of a scale by stored intensity "1" to "4"; empty where the scale
// offers no such choice.
using Woerter = std::array<QByteArrayView, 4>;

Woerter woerterDerSkala(const char* skala)
{
    for (const Skalenwoerter& s : Detailbewertungen)
        if (qstrcmp(s.skala, skala) == 0) {
            Woerter w;
            for (size_t i = 0; i < w.size(); ++i)
                if (s.woerter[i])
                    w[i] = QByteArrayView(s.woerter[i]);
            return w;
        }
    return woerterDerSkala(MerkmalSkala);
}

// The word of a stored intensity on the item's scale: "1" is the scale's
// first caption, and so on. Empty, "0" and anything the scale does not
// offer are "nicht eingestuft".
QByteArrayView detailbewertung(QByteArrayView wert, const Woerter& woerter)
{
    if (wert.size() == 1 && wert[0] >= '1' && wert[0] <= '4' && !woerter[size_t(wert[0] - '1')].isEmpty())
        return woerter[size_t(wert[0] - '1')];
    return NichtEingestuftText;
}

// One item of the catalogue or user-defined columns with its tag names.
struct Spaltenposten {
    int abschnitt;
    QByteArray kopf;  // "s.N.M title - ", the column word follows
    bool gruppe;
    Woerter woerter;
    QByteArray antwort, intensitaet, bemerkung;
};

Spaltenposten spaltenposten(int abschnitt, int frage, int merkmal, QByteArrayView titel, bool gruppe,
                            const char* skala)
{
    const QByteArray fs = "Frage " + zahl(frage) + " Unterfrage " + zahl(merkmal);
    return {abschnitt,
            zahl(abschnitt) + '.' + zahl(frage) + '.' + zahl(merkmal) + ' ' + titel.toByteArray() + " - ",
            gruppe,
            woerterDerSkala(skala),
            "Antwort " + fs,
            "Intensitaet " + fs,
            "Bemerkung " + fs};
}

// The user-defined columns as entry 41 gives them: none for the entry built at
// start-up, three for question 10 itself when line 2 is "1", otherwise the
// pair of question 10 and three columns per feature.
void merkmalspostenAnhaengen(std::vector<Spaltenposten>& liste, const Fragenliste& e)
{
    const QString titel = e.value(3);
    if (titel == QLatin1String("1. Unterfrage"))
        return;
    if (e.value(2) == QLatin1String("1")) {
        liste.push_back(spaltenposten(4, 10, 0, titel.toUtf8(), false, MerkmalSkala));
        return;
    }
    liste.push_back(spaltenposten(4, 10, 0, "Weitere Merkmale", true, MerkmalSkala));
    // A count that is no number, or larger than the entry's feature blocks,
    // can only come from a damaged entry: take the features the entry holds.
    const int vorhanden = e.size() > 3 ? int((e.size() - 3 + 11) / 12) : 0;
    const int n = qMin(e.value(2).toInt(), vorhanden);
    for (int k = 1; k <= n; ++k)
        liste.push_back(spaltenposten(4, 10, k, e.at(3 + 12 * (k - 1)).toUtf8(), false, MerkmalSkala));
}

// The items of the columns in their order: the catalogue's, the same in
// every export and made once, then the user-defined ones of entry 41.
class Spalten {
public:
    explicit Spalten(const Fragenliste& eintrag41)
    {
        static const std::vector<Spaltenposten> katalog = [] {
            std::vector<Spaltenposten> k;
            k.reserve(KatalogpostenAnzahl);
            for (const Katalogposten& p : Katalogspalten)
                k.push_back(spaltenposten(p.abschnitt, p.frage, p.merkmal, p.titel, p.gruppe, p.skala));
            return k;
        }();
        merkmalspostenAnhaengen(m_merkmale, eintrag41);
        m_posten.reserve(katalog.size() + m_merkmale.size());
        for (const Spaltenposten& p : katalog)
            m_posten.push_back(&p);
        for (const Spaltenposten& p : m_merkmale)
            m_posten.push_back(&p);
    }
    Spalten(const Spalten&) = delete;
    Spalten& operator=(const Spalten&) = delete;

    const std::vector<const Spaltenposten*>& posten() const { return m_posten; }

private:
    std::vector<Spaltenposten> m_merkmale;
    std::vector<const Spaltenposten*> m_posten;
};

void kopfzeile(Ausgabe& z, const std::vector<const Spaltenposten*>& posten, const Formtexte& form)
{
    feld(z, "Index");
    for (const Beschreibungsspalte& s : Beschreibungsspalten)
        feld(z, s.beschriftung ? form.beschriftung(QLatin1String(s.beschriftung)).toUtf8() : QByteArray(s.kopf));
    for (const Spaltenposten* p : posten) {
        feldAusZwei(z, p->kopf, "Kurzbewertung");
        if (!p->gruppe)
            feldAusZwei(z, p->kopf, "Detailbewertung");
        feldAusZwei(z, p->kopf, "Bemerkung");
    }
    z.anhaengen("\r\n");
}

// A stored choice is the entry's index; "-1", empty, no number or an index
// outside the list all mean that nothing was chosen.
void auswahlfeld(Ausgabe& z, QByteArrayView wert, const QList<QByteArray>& eintraege, bool leerzeichen)
{
    // Mostly a few digits, read here; anything else as Qt reads a number.
    bool ok = !wert.isEmpty() && wert.size() <= 4 &&
              std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '0' && c <= '9'; });
    int i = 0;
    if (ok)
        for (const char c : wert)
            i = 10 * i + (c - '0');
    else
        i = QString::fromUtf8(wert).toInt(&ok);
    if (!ok || i < 0 || i >= eintraege.size()) {
        feld(z, NichtEingestuft);
        return;
    }
    feldAusZwei(z, leerzeichen ? " " : "", eintraege.at(i));
}

// Writes the lines of the activities. Each section of a record is read once;
// the fields then take their values by the places of their tags.
class Zeilenschreiber {
public:
    Zeilenschreiber(const std::vector<const Spaltenposten*>& posten, const Formtexte& form)
        : m_posten(posten), m_beschreibung(beschreibungstags())
    {
        for (const Beschreibungsspalte& s : Beschreibungsspalten) {
            QList<QByteArray> eintraege;
            if (s.combo)
                for (const QString& eintrag : form.auswahlliste(QLatin1String(s.combo)))
                    eintraege.append(eintrag.toUtf8());
            m_auswahllisten.push_back(eintraege);
        }
        std::array<QList<QByteArray>, 4> namen;
        for (const Spaltenposten* p : posten) {
            QList<QByteArray>& n = namen[p->abschnitt - 1];
            m_plaetze.push_back({int(n.size()), int(n.size() + 1), int(n.size() + 2)});
            n << p->antwort << p->intensitaet << p->bemerkung;
        }
        m_abschnitte.reserve(namen.size());
        for (const QList<QByteArray>& n : namen)
            m_abschnitte.emplace_back(n);
    }

    void schreiben(Ausgabe& z, int position, const Taetigkeitsprofil& t)
    {
        char* index = z.platz(12);
        index = std::to_chars(index, index + 11, position + 1).ptr;
        *index++ = ';';
        z.weiter(index);

        m_beschreibung.lesen(t[0]);
        for (int s = 0; s < BeschreibungsspaltenAnzahl; ++s) {
            const Beschreibungsspalte& spalte = Beschreibungsspalten[s];
            const QByteArrayView wert = m_beschreibung.wert(s);
            if (spalte.combo)
                auswahlfeld(z, wert, m_auswahllisten[s], spalte.leerzeichen);
            else
                feld(z, wert);
        }

        for (int s = 0; s < 4; ++s)
            m_abschnitte[s].lesen(t[s + 1]);
        for (size_t i = 0; i < m_posten.size(); ++i) {
            const Spaltenposten& p = *m_posten[i];
            const Tagverzeichnis& tags = m_abschnitte[p.abschnitt - 1];
            const QByteArrayView antwort = tags.wert(m_plaetze[i][0]);
            if (antwort.isEmpty())
                feld(z, NichtEingestuftText, true);
            else
                feld(z, antwort);
            if (!p.gruppe)
                feld(z, detailbewertung(tags.wert(m_plaetze[i][1]), p.woerter), true);
            feld(z, tags.wert(m_plaetze[i][2]));
        }
        z.anhaengen("\r\n");
    }

private:
    static QList<QByteArray> beschreibungstags()
    {
        QList<QByteArray> namen;
        for (const Beschreibungsspalte& s : Beschreibungsspalten)
            namen << s.tag;
        return namen;
    }

    const std::vector<const Spaltenposten*>& m_posten;
    std::vector<std::array<int, 3>> m_plaetze;  // answer, intensity, remark of each item
    std::vector<QList<QByteArray>> m_auswahllisten;  // by description column, as UTF-8
    Tagverzeichnis m_beschreibung;
    std::vector<Tagverzeichnis> m_abschnitte;  // sections 1 to 4
};

// The lines of activities [von, bis), each with its index.
QByteArray zeilenBlock(Zeilenschreiber& zeilen, const Taetigkeitsliste& taetigkeiten, int von, int bis)
{
    Ausgabe block;
    for (int i = von; i < bis; ++i) {
        const qsizetype vorher = block.laenge();
        zeilen.schreiben(block, i, taetigkeiten[i]);
        if (i == von)  // the lines are much alike: make room for all of them at once
            block.platz((block.laenge() - vorher) * 5 / 4 * (bis - von - 1));
    }
    return block.fertig();
}

// The line of an activity depends on nothing but its record, so the lines
// are built side by side: by this thread and by threads of the program's
// pool, each with its own copy of a writer that has learned the order of the
// tags. They are built in pieces of a few activities; each thread takes the
// next piece nobody has taken, so a thread that starts late takes fewer, and
// one that finds none left ends at once. The pieces are kept in the order of
// the activities.
class Zeilenbau {
public:
    static constexpr int AktivitaetenJeStueck = 8;

    // The lines of activities from `ab` on, by pieces.
    static QByteArrayList bauen(const Zeilenschreiber& vorlage, const Taetigkeitsliste& taetigkeiten, int ab)
    {
        const int anzahl = int(taetigkeiten.size());
        const int stuecke = anzahl > ab ? (anzahl - ab + AktivitaetenJeStueck - 1) / AktivitaetenJeStueck : 0;
        const auto bau = std::make_shared<Zeilenbau>(vorlage, taetigkeiten, ab, stuecke);
        // Each helper, once it runs, starts the next one: waking a thread
        // takes a while, and this thread meanwhile does its share.
        bau->m_nochZuStarten = std::min(stuecke - 1, QThreadPool::globalInstance()->maxThreadCount());
        helferStarten(bau);
        bau->arbeiten();
        // A helper touches the writer and the records only while it holds a
        // piece that is not done: once all are, this frame may be left.
        std::unique_lock sperre(bau->m_mutex);
        bau->m_ende.wait(sperre, [&] { return bau->m_fertig == stuecke; });
        if (bau->m_fehler)
            std::rethrow_exception(bau->m_fehler);
        return std::move(bau->m_ergebnis);
    }

    Zeilenbau(const Zeilenschreiber& vorlage, const Taetigkeitsliste& taetigkeiten, int ab, int stuecke)
        : m_vorlage(vorlage), m_taetigkeiten(taetigkeiten), m_ab(ab), m_stuecke(stuecke), m_ergebnis(stuecke)
    {
    }

private:
    static void helferStarten(const std::shared_ptr<Zeilenbau>& bau)
    {
        if (bau->m_naechstes.load() >= bau->m_stuecke || bau->m_nochZuStarten.fetch_sub(1) <= 0)
            return;
        // A pool whose threads are all busy takes no helper, nor does a lack
        // of memory for one: the others do its share.
        try {
            QThreadPool::globalInstance()->tryStart([bau] {
                helferStarten(bau);
                bau->arbeiten();
            });
        } catch (const std::bad_alloc&) {
        }
    }

    // Takes pieces until none is left; an exception ends the piece, and is
    // passed on by bauen.
    void arbeiten()
    {
        std::optional<Zeilenschreiber> zeilen;
        for (int s; (s = m_naechstes.fetch_add(1)) < m_stuecke;) {
            std::exception_ptr fehler;
            try {
                if (!zeilen)
                    zeilen.emplace(m_vorlage);
                const int von = m_ab + s * AktivitaetenJeStueck;
                const int bis = std::min(int(m_taetigkeiten.size()), von + AktivitaetenJeStueck);
                m_ergebnis[s] = zeilenBlock(*zeilen, m_taetigkeiten, von, bis);
            } catch (...) {
                fehler = std::current_exception();
            }
            const std::lock_guard sperre(m_mutex);
            if (fehler && !m_fehler)
                m_fehler = fehler;
            if (++m_fertig == m_stuecke)
                m_ende.notify_all();
        }
    }

    const Zeilenschreiber& m_vorlage;
    const Taetigkeitsliste& m_taetigkeiten;
    const int m_ab;
    const int m_stuecke;
    QByteArrayList m_ergebnis;        // by piece
    std::atomic<int> m_naechstes{0};  // the next piece nobody has taken
    std::atomic<int> m_nochZuStarten{0};
    std::mutex m_mutex;
    std::condition_variable m_ende;
    int m_fertig = 0;  // pieces done
    std::exception_ptr m_fehler;
};

}  // namespace

QByteArray DatenexportErstellen(const Taetigkeitsliste& taetigkeiten, const Fragenliste& eintrag41,
                                const Formtexte& form)
{
    const Spalten spalten(eintrag41);
    const std::vector<const Spaltenposten*>& posten = spalten.posten();
    Zeilenschreiber zeilen(posten, form);
    Ausgabe anfang;
    anfang.anhaengen("\xEF\xBB\xBF");
    kopfzeile(anfang, posten, form);
    if (!taetigkeiten.isEmpty())  // the first line also teaches the writer the order of the tags
        zeilen.schreiben(anfang, 0, taetigkeiten[0]);
    QByteArrayList teile = Zeilenbau::bauen(zeilen, taetigkeiten, 1);
    teile.prepend(anfang.fertig());
    return teile.join();
}

Schreibergebnis DatenexportSchreiben(const QString& pfad, const Taetigkeitsliste& taetigkeiten,
                                     const Fragenliste& eintrag41, const Formtexte& form)
{
    return DateiSicherSchreiben(pfad, DatenexportErstellen(taetigkeiten, eintrag41, form));
}
