#pragma once
// A document command timed beside the plain safe write of the same bytes: in
// every iteration the command runs once and then the bytes it writes are
// written once more through DateiSicherSchreiben, so both see the same load
// of the machine. The iteration time is the command's; the counter "Faktor"
// is the command's time over the plain write's, summed over the iterations.
// Register with ->UseManualTime(). Returns the command's mean time in seconds.

#include "data/dateischreiben.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

template <typename Befehl>
double NebenRohemSchreiben(benchmark::State& state, const QByteArray& bytes, Befehl&& befehl)
{
    using Uhr = std::chrono::steady_clock;
    const QTemporaryDir ordner;
    const QString dokument = ordner.filePath("dokument");
    const QString roh = ordner.filePath("roh");
    double befehlSekunden = 0, rohSekunden = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        befehl(dokument);
        const auto mitte = Uhr::now();
        benchmark::DoNotOptimize(DateiSicherSchreiben(roh, bytes));
        const auto ende = Uhr::now();
        const double b = std::chrono::duration<double>(mitte - start).count();
        befehlSekunden += b;
        rohSekunden += std::chrono::duration<double>(ende - mitte).count();
        state.SetIterationTime(b);
    }
    state.counters["Faktor"] = rohSekunden > 0 ? befehlSekunden / rohSekunden : 0;
    state.SetBytesProcessed(state.iterations() * bytes.size());
    return state.iterations() > 0 ? befehlSekunden / double(state.iterations()) : 0;
}
