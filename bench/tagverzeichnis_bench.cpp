// Reading the sections of everyday records with one Tagverzeichnis per
// section, as the export does, asking for the tags of the first record. The
// iteration count is fixed so that runs under valgrind count the same work
// each time, e.g. the instructions of reading alone with
//   valgrind --tool=callgrind --toggle-collect='Tagverzeichnis::lesen*'
//     quendra_bench --benchmark_filter=Tagverzeichnis
// The counter "Zeit_je_Tag" is the time per opening tag read.

#include "bench/erfassungen.h"
#include "documents/csv/tagverzeichnis.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The names of the opening tags of `daten`, in the order they stand there.
QList<QByteArray> tagnamen(const QByteArray& daten)
{
    QList<QByteArray> namen;
    for (qsizetype auf = daten.indexOf('<'); auf >= 0; auf = daten.indexOf('<', auf + 1)) {
        const qsizetype zu = daten.indexOf('>', auf);
        if (zu < 0)
            break;
        if (daten.at(auf + 1) != '/')
            namen << daten.mid(auf + 1, zu - auf - 1);
    }
    return namen;
}

void BM_Tagverzeichnis_Alltag(benchmark::State& state)
{
    constexpr int Abschnitte = 5;  // the description and the four sections of questions
    const Taetigkeitsliste liste = Erfassungen(Alltag, 100);
    std::vector<Tagverzeichnis> verzeichnisse;
    qsizetype tags = 0;  // opening tags in all sections read, once over the list
    for (int s = 0; s < Abschnitte; ++s) {
        verzeichnisse.emplace_back(tagnamen(liste.front()[s]));
        for (const Taetigkeitsprofil& t : liste)
            tags += tagnamen(t[s]).size();
    }
    for (auto _ : state) {
        for (const Taetigkeitsprofil& t : liste)
            for (int s = 0; s < Abschnitte; ++s) {
                verzeichnisse[size_t(s)].lesen(t[s]);
                benchmark::DoNotOptimize(verzeichnisse[size_t(s)].wert(0).data());
            }
    }
    state.counters["Zeit_je_Tag"] = benchmark::Counter(double(tags) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["Tags_je_Taetigkeit"] = double(tags) / double(liste.size());
}
BENCHMARK(BM_Tagverzeichnis_Alltag)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
