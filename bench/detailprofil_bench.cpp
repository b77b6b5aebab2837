#include "data/dateischreiben.h"
#include "data/datenstring.h"
#include "documents/rtf/detailprofil.h"
#include "documents/rtf/detailtabellen.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void setzen(Taetigkeitsprofil& p, int abschnitt, const QByteArray& name, const QByteArray& wert)
{
    p[abschnitt] = DatenInString(p[abschnitt], name, wert);
}

// Every question and detail feature answered, rated and remarked, and twelve
// user-defined features.
struct Vollprofil {
    Taetigkeitsprofil profil;
    QStringList merkmale;
    Formtexte texte;

    Vollprofil()
    {
        setzen(profil, 0, "Tätigkeit", "Schweißer");
        setzen(profil, 0, "Unternehmen", "Müller GmbH\r\nWerk 2");
        for (int abschnitt = 1; abschnitt <= 4; ++abschnitt)
            for (const Detailzeile& z : DetailtabelleAbschnitt(abschnitt).zeilen) {
                const QByteArray n = QByteArray::number(z.frage), m = QByteArray::number(z.merkmal);
                setzen(profil, abschnitt, "Antwort Frage " + n + " Unterfrage " + m, "ja");
                setzen(profil, abschnitt, "Intensitaet Frage " + n + " Unterfrage " + m,
                       QByteArray::number(1 + (z.frage + z.merkmal) % 4));
                setzen(profil, abschnitt, "Bemerkung Frage " + n + " Unterfrage " + m, "Bemerkung über Öl\r\nzweite Zeile");
                if (z.merkmal > 0)
                    setzen(profil, abschnitt, "Auswahl Frage " + n + " Punkt " + m, "ja");
            }
        for (int k = 1; k <= 12; ++k) {
            const QByteArray n = QByteArray::number(k);
            merkmale << QStringLiteral("Eigene Belastung %1").arg(k);
            setzen(profil, 4, "Auswahl Frage 10 Punkt " + n, "ja");
            setzen(profil, 4, "Intensitaet Frage 10 Unterfrage " + n, QByteArray::number(1 + k % 4));
            setzen(profil, 4, "Bemerkung Frage 10 Unterfrage " + n, "Merkmal " + n);
        }
        texte.beschriftungen = {{"taetigkeit_taetigkeit_label", "Tätigkeit"}, {"taetigkeit_datum_label", "Datum"}};
        GesamtintensitaetenSpeichern(profil);
    }
};

void BM_DetailprofilSchreiben(benchmark::State& state)
{
    Vollprofil v;
    QTemporaryDir dir;
    const QString pfad = dir.filePath("detail.rtf");
    for (auto _ : state) {
        GesamtintensitaetenSpeichern(v.profil);
        const Schreibergebnis r = DetailprofilSchreiben(pfad, v.profil, v.merkmale, v.texte);
        benchmark::DoNotOptimize(r.ok);
    }
}
BENCHMARK(BM_DetailprofilSchreiben)->Unit(benchmark::kMillisecond);

// The same bytes written without building them: the floor for the command.
void BM_DetailprofilNurSchreiben(benchmark::State& state)
{
    Vollprofil v;
    const QByteArray bytes = DetailprofilErstellen(v.profil, v.merkmale, v.texte);
    QTemporaryDir dir;
    const QString pfad = dir.filePath("detail.rtf");
    for (auto _ : state) {
        const Schreibergebnis r = DateiSicherSchreiben(pfad, bytes);
        benchmark::DoNotOptimize(r.ok);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DetailprofilNurSchreiben)->Unit(benchmark::kMillisecond);

} // namespace
