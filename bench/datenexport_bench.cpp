// The data export of 100 and 1,000 activities, each run beside the plain safe
// write of the same bytes, for both kinds of records of erfassungen.h. The
// whole export should take at most twice as long as that plain write
// ("Faktor"), and the time per activity should stay nearly flat from 100 to
// 1,000 activities.

#include "bench/erfassungen.h"
#include "bench/rohvergleich.h"
#include "catalogue/fragenkatalog.h"
#include "documents/csv/datenexport.h"

#include <benchmark/benchmark.h>

namespace {

// The whole command: build the bytes and write them safely.
void BM_Datenexport(benchmark::State& state, const Erfassungsart& art)
{
    const int anzahl = int(state.range(0));
    const Taetigkeitsliste liste = Erfassungen(art, anzahl);
    const Fragenliste eintrag41 = BenutzerteilNachAuswahl(art.merkmale);
    const Formtexte form = Beschreibungstexte();
    const double sekunden =
        NebenRohemSchreiben(state, DatenexportErstellen(liste, eintrag41, form), [&](const QString& pfad) {
            benchmark::DoNotOptimize(DatenexportSchreiben(pfad, liste, eintrag41, form));
        });
    state.counters["us_je_Taetigkeit"] = sekunden * 1e6 / anzahl;
    state.SetComplexityN(anzahl);
}
BENCHMARK_CAPTURE(BM_Datenexport, LangeTexte, LangeTexte)
    ->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_Datenexport, Alltag, Alltag)
    ->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Building alone, without the write: the part the export's own code decides.
void BM_DatenexportErstellen(benchmark::State& state, const Erfassungsart& art)
{
    const Taetigkeitsliste liste = Erfassungen(art, int(state.range(0)));
    const Fragenliste eintrag41 = BenutzerteilNachAuswahl(art.merkmale);
    const Formtexte form = Beschreibungstexte();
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
BENCHMARK_CAPTURE(BM_DatenexportErstellen, LangeTexte, LangeTexte)
    ->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_DatenexportErstellen, Alltag, Alltag)
    ->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
