// The data export of fully answered activities, side by side with writing the
// same number of bytes through the same safe write without building them.
// The whole export should take at most three times as long as that plain
// write. Run with 100 and 1,000 activities: the time per activity should stay
// nearly flat (at 1,000 the records no longer fit the cache, which costs some).

#include "catalogue/fragenkatalog.h"
#include "data/dateischreiben.h"
#include "data/datenstring.h"
#include "documents/csv/datenexport.h"
#include "documents/csv/exportspalten.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray n(int z) { return QByteArray::number(z); }

const QStringList Merkmale{"Arbeit bei Zugluft am Hallentor", "Kundenkontakt am Telefon", "Wechselnde Einsatzorte"};

QByteArray beschreibung(int i)
{
    QByteArray d;
    for (const Beschreibungsspalte& s : Beschreibungsspalten) {
        const QByteArray wert = s.combo ? n(i % 3)
                                        : "Eintrag " + QByteArray(s.tag) + " der T\xC3\xA4tigkeit " + n(i) +
                                              "\r\nzweite Zeile mit \"Zitat\"; und Semikolon";
        d = DatenInString(d, s.tag, wert);
    }
    return d;
}

// Every item of the section answered, with intensity and remark; question 10
// of section 4 with its three features.
QByteArray abschnitt(int s, int i)
{
    QByteArray d;
    const auto beantworten = [&](int frage, int merkmal) {
        const QByteArray fs = "Frage " + n(frage) + " Unterfrage " + n(merkmal);
        d = DatenInString(d, "Antwort " + fs, (frage + merkmal + i) % 3 ? "ja" : "m\xC3\xB6glich");
        d = DatenInString(d, "Bemerkung " + fs, "Tritt vor allem beim Werkzeugwechsel auf; etwa zweimal je Schicht");
        d = DatenInString(d, "Intensitaet " + fs, n(1 + (frage + merkmal) % 4));
        if (merkmal > 0)
            d = DatenInString(d, "Auswahl Frage " + n(frage) + " Punkt " + n(merkmal), "ja");
    };
    for (const Katalogposten& p : Katalogspalten)
        if (p.abschnitt == s)
            beantworten(p.frage, p.merkmal);
    if (s == 4)
        for (int k = 0; k <= Merkmale.size(); ++k)
            beantworten(10, k);
    return d;
}

Taetigkeitsliste taetigkeiten(int anzahl)
{
    Taetigkeitsliste liste;
    for (int i = 0; i < anzahl; ++i) {
        Taetigkeitsprofil t;
        t[0] = beschreibung(i);
        for (int s = 1; s <= 4; ++s)
            t[s] = abschnitt(s, i);
        liste.append(t);
    }
    return liste;
}

Formtexte formtexte()
{
    Formtexte f;
    for (const Beschreibungsspalte& s : Beschreibungsspalten) {
        if (s.beschriftung)
            f.beschriftungen.insert(s.beschriftung, QStringLiteral("Beschriftung %1:").arg(s.beschriftung));
        if (s.combo)
            f.auswahllisten.insert(s.combo, {"erster Eintrag", "zweiter Eintrag", "dritter Eintrag"});
    }
    return f;
}

QTemporaryDir& ordner()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_Datenexport(benchmark::State& state)
{
    const Taetigkeitsliste liste = taetigkeiten(int(state.range(0)));
    const Fragenliste eintrag41 = BenutzerteilNachAuswahl(Merkmale);
    const Formtexte form = formtexte();
    const QString pfad = ordner().filePath("export.csv");
    for (auto _ : state)
        benchmark::DoNotOptimize(DatenexportSchreiben(pfad, liste, eintrag41, form));
    state.SetBytesProcessed(state.iterations() * DatenexportErstellen(liste, eintrag41, form).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Datenexport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Building alone, without the write.
void BM_DatenexportErstellen(benchmark::State& state)
{
    const Taetigkeitsliste liste = taetigkeiten(int(state.range(0)));
    const Fragenliste eintrag41 = BenutzerteilNachAuswahl(Merkmale);
    const Formtexte form = formtexte();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatenexportErstellen(liste, eintrag41, form));
    qsizetype eingabe = 0;
    for (const Taetigkeitsprofil& t : liste)
        for (const QByteArray& d : t.Abschnitt)
            eingabe += d.size();
    state.counters["Eingabe_MB"] = double(eingabe) / 1e6;
    state.counters["Ausgabe_MB"] = double(DatenexportErstellen(liste, eintrag41, form).size()) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DatenexportErstellen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The same bytes, already built, written the same way.
void BM_Datenexport_RohesSchreiben(benchmark::State& state)
{
    const QByteArray bytes =
        DatenexportErstellen(taetigkeiten(int(state.range(0))), BenutzerteilNachAuswahl(Merkmale), formtexte());
    const QString pfad = ordner().filePath("roh.csv");
    for (auto _ : state)
        benchmark::DoNotOptimize(DateiSicherSchreiben(pfad, bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Datenexport_RohesSchreiben)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
