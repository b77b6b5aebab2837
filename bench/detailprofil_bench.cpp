// The detail profile of one activity, run beside the plain safe write of the
// same bytes, for both kinds of records of erfassungen.h; the long texts also
// with twelve user-defined features. The command should take at most twice as
// long as that plain write ("Faktor"). Its work does not depend on the number
// of activities in the data file: it reads the selected record only.

#include "bench/erfassungen.h"
#include "bench/rohvergleich.h"
#include "data/datenstring.h"
#include "documents/rtf/detailprofil.h"

#include <benchmark/benchmark.h>

namespace {

// The long texts with twelve features, each ticked, answered, rated and remarked.
Taetigkeitsprofil zwoelfMerkmale(QStringList& merkmale)
{
    Taetigkeitsprofil p = LangeTexte.erfassen(1);
    merkmale.clear();
    for (int k = 1; k <= 12; ++k) {
        const QByteArray n = QByteArray::number(k);
        const QByteArray fs = " Frage 10 Unterfrage " + n;
        merkmale << QStringLiteral("Eigene Belastung Nummer %1 mit Öl").arg(k);
        p[4] = DatenInString(p[4], "Auswahl Frage 10 Punkt " + n, "ja");
        p[4] = DatenInString(p[4], "Antwort" + fs, "ja");
        p[4] = DatenInString(p[4], "Intensitaet" + fs, QByteArray::number(1 + k % 4));
        p[4] = DatenInString(p[4], "Bemerkung" + fs, "Merkmal " + n + " tritt t\xC3\xA4glich auf");
    }
    return p;
}

// The command after the save dialog: overall intensities, then the document
// built and written safely.
void detailprofil(benchmark::State& state, Taetigkeitsprofil profil, const QStringList& merkmale)
{
    const Formtexte texte = Beschreibungstexte();
    GesamtintensitaetenSpeichern(profil);
    Taetigkeitsprofil kopie = profil;
    NebenRohemSchreiben(state, DetailprofilErstellen(kopie, merkmale, texte), [&](const QString& pfad) {
        GesamtintensitaetenSpeichern(profil);
        benchmark::DoNotOptimize(DetailprofilSchreiben(pfad, profil, merkmale, texte).ok);
    });
}

void BM_Detailprofil(benchmark::State& state, const Erfassungsart& art)
{
    detailprofil(state, art.erfassen(1), art.merkmale);
}
BENCHMARK_CAPTURE(BM_Detailprofil, LangeTexte, LangeTexte)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detailprofil, Alltag, Alltag)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Detailprofil_ZwoelfMerkmale(benchmark::State& state)
{
    QStringList merkmale;
    const Taetigkeitsprofil p = zwoelfMerkmale(merkmale);
    detailprofil(state, p, merkmale);
}
BENCHMARK(BM_Detailprofil_ZwoelfMerkmale)->UseManualTime()->Unit(benchmark::kMillisecond);

// Building alone, without the write: the overall intensities of a fresh copy
// of the record, then the document in memory. Its times can swing up to
// threefold with glibc's allocator, which at these sizes may give the freed
// top of the heap back to the system after an iteration and fault it in again
// in the next; MALLOC_TRIM_THRESHOLD_=67108864 MALLOC_MMAP_THRESHOLD_=67108864
// in the environment shows the building's own time.
void detailprofilErstellen(benchmark::State& state, const Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    const Formtexte texte = Beschreibungstexte();
    for (auto _ : state) {
        Taetigkeitsprofil p = profil;
        GesamtintensitaetenSpeichern(p);
        benchmark::DoNotOptimize(DetailprofilErstellen(p, merkmale, texte));
    }
}

void BM_DetailprofilErstellen(benchmark::State& state, const Erfassungsart& art)
{
    detailprofilErstellen(state, art.erfassen(1), art.merkmale);
}
BENCHMARK_CAPTURE(BM_DetailprofilErstellen, LangeTexte, LangeTexte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DetailprofilErstellen, Alltag, Alltag)->Unit(benchmark::kMicrosecond);

void BM_DetailprofilErstellen_ZwoelfMerkmale(benchmark::State& state)
{
    QStringList merkmale;
    const Taetigkeitsprofil p = zwoelfMerkmale(merkmale);
    detailprofilErstellen(state, p, merkmale);
}
BENCHMARK(BM_DetailprofilErstellen_ZwoelfMerkmale)->Unit(benchmark::kMicrosecond);

}  // namespace
