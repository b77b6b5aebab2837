// One write into a section of about 640 KB whose tag stands at its end: a
// clean section, and damaged ones that only a foreign or broken file holds,
// full of stray closing tags of the name before its opening tag, or full of
// "<" that open no tag after it. Each damaged row should cost about what the
// clean one costs, a single pass over the string.

#include "data/datenstring.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype Stuecke = 128 * 1024;

void schreiben(benchmark::State& state, const QByteArray& abschnitt)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DatenInString(abschnitt, "a", "neu").constData());
    state.SetBytesProcessed(state.iterations() * abschnitt.size());
}

void BM_DatenInString_Sauber(benchmark::State& state)
{
    schreiben(state, "<Bemerkung>" + QByteArray("y; y ").repeated(Stuecke) + "</Bemerkung><a>alt</a>");
}
BENCHMARK(BM_DatenInString_Sauber)->Unit(benchmark::kMillisecond);

void BM_DatenInString_VerirrteSchlusstags(benchmark::State& state)
{
    schreiben(state, QByteArray("y</a>").repeated(Stuecke) + "<a>alt</a>");
}
BENCHMARK(BM_DatenInString_VerirrteSchlusstags)->Unit(benchmark::kMillisecond);

void BM_DatenInString_OffeneKlammern(benchmark::State& state)
{
    schreiben(state, "<a>" + QByteArray("y<<<<").repeated(Stuecke) + "</a>");
}
BENCHMARK(BM_DatenInString_OffeneKlammern)->Unit(benchmark::kMillisecond);

}  // namespace
