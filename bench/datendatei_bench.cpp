// Reading and writing a data file of 1,000 fully answered activities, side by
// side with moving the same bytes through the same kind of file access without
// parsing or building; and the autosave's comparison.

#include "data/dateischreiben.h"
#include "data/datendatei.h"
#include "data/datenstring.h"
#include "data/wiederherstellung.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Also sets the Profilanzahl entry and the index of the activity that the autosave benchmark
// changes.
constexpr int TaetigkeitenAnzahl = 1000;

QByteArray n(int z) { return QByteArray::number(z); }

// Mostly fixed texts, with some values derived from i so that the activities differ: i = 45 gives
// Anzahl 3 + 45 % 40 = 8 and Berufsbereich 45 % 22 = 1.
QByteArray beschreibung(int i)
{
    // Empty values and line ends inside values are included on purpose of variety: both have to
    // pass through writing and reading.
    const std::pair<const char*, QByteArray> felder[] = {
        {"Tätigkeit", "Maschinenbediener/-in Stanzerei " + n(i)},
        {"Anzahl", n(3 + i % 40)},
        {"Berufsbereich", n(i % 22)},
        {"Unternehmen", "Musterwerk GmbH\r\nIndustriestraße 12\r\n12345 Musterstadt"},
        {"Beschäftigte", n(250 + i)},
        {"Betriebsbereich", "Fertigung, Halle " + n(i % 7)},
        {"Ansprechpartner", "Frau Beispiel, Fachkraft für Arbeitssicherheit"},
        {"Branche", n(i % 20)},
        {"Unfall", "Berufsgenossenschaft Musterland"},
        {"Qualifikation", n(i % 7)},
        {"Qualifikation-Sonstige", "Staplerschein\r\nKranführerschein"},
        {"Kenntnisse", "Bedienung von Exzenterpressen, Werkzeugwechsel, Sichtprüfung der Teile"},
        {"Arbeitsaufgaben", "Einlegen der Bleche\r\nStarten und Überwachen des Stanzvorgangs\r\nEntnehmen und Stapeln"},
        {"Arbeitsplatz", "Stehender Arbeitsplatz an der Presse, Hallenboden aus Beton"},
        {"Arbeitsmittel", "Exzenterpresse, Hubwagen, Schutzhandschuhe, Gehörschutz"},
        {"Voll-/Teilzeit", "Vollzeit"},
        {"Vollzeit-Zeiten", "6:00 bis 14:30 Uhr"},
        {"Teilzeit-Zeiten", ""},
        {"Stunden/Woche", "38,5"},
        {"Gleitzeit", "nein"},
        {"Gleitzeit-Zeiten", ""},
        {"Kernzeit-Zeiten", ""},
        {"Flexibel", "nein"},
        {"Unregelmäßig", "ja"},
        {"Samstag", "ja"},
        {"Sonntag", "nein"},
        {"Bereitschaft", "nein"},
        {"Arbeitszeit-Sonstige", "Überstunden in Spitzenzeiten"},
        {"Schichtarbeit", "ja"},
        {"Schichtsystem", n(1 + i % 8)},
        {"Schichtarbeit-Sonstige", "Wechsel wöchentlich"},
        {"Einzel-/Gemeinschaftsarbeitsplatz", "Gemeinschaftsarbeitsplatz"},
        {"Anzahl Personen", "4"},
        {"Weiteres", "Lärmbereich gekennzeichnet\r\nRegelmäßige Unterweisung"},
        {"Datum", "12.03.2018"},
        {"Bearbeiter", "M. Muster"},
    };
    QByteArray d;
    // DatenInString returns the extended string, so each result must be assigned back before the
    // next field is added.
    for (const auto& [name, wert] : felder)
        d = DatenInString(d, name, wert);
    return d;
}

// Every question answered; the questions with detail features get all of them
// ticked and answered too. Features per question: {question, count}.
QByteArray abschnitt(int fragen, std::initializer_list<std::pair<int, int>> merkmale, int i)
{
    QByteArray d;
    for (int q = 1; q <= fragen; ++q) {
        // Stays 0 for a question not listed in merkmale, which then gets sub-question 0 alone and
        // no ticks.
        int k = 0;
        for (const auto& [frage, anzahl] : merkmale)
            if (frage == q)
                k = anzahl;
        for (int s = 0; s <= k; ++s) {
            const QByteArray fs = "Frage " + n(q) + " Unterfrage " + n(s);
            // A sum divisible by 3 gives "möglich": for i = 2 and question 1, sub-question 0 sums
            // to 3 and gets "möglich", sub-question 1 sums to 4 and gets "ja".
            d = DatenInString(d, "Antwort " + fs, (q + s + i) % 3 ? "ja" : "möglich");
            d = DatenInString(d, "Bemerkung " + fs, "Tritt vor allem beim Werkzeugwechsel auf; etwa zweimal je Schicht");
            // Runs from 1 to 4; question 2 with sub-question 3 gives 1 + 5 % 4 = 2.
            d = DatenInString(d, "Intensitaet " + fs, n(1 + (q + s) % 4));
        }
        // Starts at 1 because sub-question 0 stands for the question itself, which has no tick.
        for (int p = 1; p <= k; ++p)
            d = DatenInString(d, "Auswahl Frage " + n(q) + " Punkt " + n(p), "ja");
    }
    return d;
}

// Both count entries hold the highest index rather than the number: 2 goes with Zusatzfrage 0 to
// 2, and 999 with 1,000 activities.
QByteArray zusatzfragen()
{
    QByteArray d = DatenInString({}, "Zusatzfragenanzahl", "2");
    d = DatenInString(d, "Zusatzfrage 0", "Arbeit bei Zugluft am Hallentor");
    d = DatenInString(d, "Zusatzfrage 1", "Kundenkontakt am Telefon");
    d = DatenInString(d, "Zusatzfrage 2", "Wechselnde Einsatzorte");
    return DatenInString(d, "Profilanzahl", n(TaetigkeitenAnzahl - 1));
}

// Built on first use and handed out as const, so the benchmarks share the same records; one that
// changes records works on its own copy.
const Taetigkeitsliste& taetigkeiten()
{
    static const Taetigkeitsliste liste = [] {
        Taetigkeitsliste l;
        for (int i = 0; i < TaetigkeitenAnzahl; ++i) {
            Taetigkeitsprofil t;
            t[0] = beschreibung(i);
            // Eleven questions and 30 features make 41 sub-questions with three values each, plus
            // 30 ticks: 153 entries.
            t[1] = abschnitt(11, {{1, 12}, {2, 10}, {11, 8}}, i);
            t[2] = abschnitt(8, {{4, 5}, {5, 2}, {6, 2}, {8, 5}}, i);
            t[3] = abschnitt(11, {}, i);
            t[4] = abschnitt(10, {{1, 6}, {10, 3}}, i);
            t[5] = zusatzfragen();
            l.append(t);
        }
        return l;
    }();
    return liste;
}

// A copy that shares no string with the original, as after reading the file.
Taetigkeitsliste tiefeKopie(const Taetigkeitsliste& liste)
{
    Taetigkeitsliste kopie;
    for (const Taetigkeitsprofil& t : liste) {
        Taetigkeitsprofil k;
        // Building from pointer and length allocates new bytes, while assigning t[j] would only
        // share its buffer, and a comparison could then end at the equal pointers without reading
        // the content.
        for (int j = 0; j < AbschnittAnzahl; ++j)
            k[j] = QByteArray(t[j].constData(), t[j].size());
        kopie.append(k);
    }
    return kopie;
}

// One directory for all benchmark files, created on first use and removed with its contents when
// the program ends; the benchmarks use different file names in it.
QTemporaryDir& ordner()
{
    static QTemporaryDir dir;
    return dir;
}

// The first call writes the file, later calls only return its path.
QString datendatei()
{
    static const QString pfad = [] {
        const QString p = ordner().filePath("bench.ovu");
        DatendateiSchreiben(p, taetigkeiten());
        return p;
    }();
    return pfad;
}

// Throughput is based on the size of bench.ovu, also where a benchmark writes another file or
// none. Called after the timed loop, so writing bench.ovu here for the first time is not measured.
void groesseMelden(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * QFileInfo(datendatei()).size());
}

void BM_DatendateiLesen(benchmark::State& state)
{
    // Fetched before the loop, so that creating the file does not count as reading time.
    const QString pfad = datendatei();
    for (auto _ : state) {
        Leseergebnis r = DatendateiLesen(pfad);
        benchmark::DoNotOptimize(r);
    }
    groesseMelden(state);
}
BENCHMARK(BM_DatendateiLesen)->Unit(benchmark::kMillisecond);

void BM_DatendateiLesen_RohesLesen(benchmark::State& state)
{
    const QString pfad = datendatei();
    for (auto _ : state) {
        // A new QFile in every pass, so that opening and closing are measured along with the
        // reading.
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        QByteArray bytes = datei.readAll();
        benchmark::DoNotOptimize(bytes);
    }
    groesseMelden(state);
}
BENCHMARK(BM_DatendateiLesen_RohesLesen)->Unit(benchmark::kMillisecond);

void BM_DatendateiSchreiben(benchmark::State& state)
{
    const QString pfad = ordner().filePath("schreiben.ovu");
    // Every pass writes to the same path, so from the second one on a file is already there.
    for (auto _ : state)
        benchmark::DoNotOptimize(DatendateiSchreiben(pfad, taetigkeiten()));
    groesseMelden(state);
}
BENCHMARK(BM_DatendateiSchreiben)->Unit(benchmark::kMillisecond);

void BM_DatendateiSchreiben_RohesSchreiben(benchmark::State& state)
{
    const QString pfad = ordner().filePath("roh.ovu");
    // Built before the loop, which leaves only the file access of DateiSicherSchreiben to be
    // timed.
    const QByteArray bytes = DatendateiBytes(taetigkeiten());
    for (auto _ : state)
        benchmark::DoNotOptimize(DateiSicherSchreiben(pfad, bytes));
    groesseMelden(state);
}
BENCHMARK(BM_DatendateiSchreiben_RohesSchreiben)->Unit(benchmark::kMillisecond);

// Nothing changed: every string of both lists is compared, nothing written.
void BM_AutomatischSichern_Unveraendert(benchmark::State& state)
{
    const Taetigkeitsliste& liste = taetigkeiten();
    Taetigkeitsliste gespeicherte = tiefeKopie(liste);
    const QString pfad = ordner().filePath("unveraendert.ovu");
    for (auto _ : state)
        benchmark::DoNotOptimize(AutomatischSichern(pfad, liste, gespeicherte));
    groesseMelden(state);
}
BENCHMARK(BM_AutomatischSichern_Unveraendert)->Unit(benchmark::kMillisecond);

// One answer changed in the last activity, as the store step does it: the
// comparison finds it, the recovery file is written and the copy updated.
void BM_AutomatischSichern_EineAenderung(benchmark::State& state)
{
    // Changing this copy detaches it from the shared records, which the other benchmarks still
    // need unchanged.
    Taetigkeitsliste liste = taetigkeiten();
    Taetigkeitsliste gespeicherte = tiefeKopie(liste);
    const QString pfad = ordner().filePath("geaendert.ovu");
    int z = 0;
    for (auto _ : state) {
        QByteArray& s = liste[TaetigkeitenAnzahl - 1][3];
        // The value runs 2, 3, 4, 1 and so on. It starts from 1 + 11 % 4 = 4 in the generated
        // data, so every pass, the first included, makes a real change. The single digit keeps the
        // length the same, and the time for this edit is part of the measurement.
        s = DatenInString(s, "Intensitaet Frage 11 Unterfrage 0", n(++z % 4 + 1));
        benchmark::DoNotOptimize(AutomatischSichern(pfad, liste, gespeicherte));
    }
    groesseMelden(state);
}
BENCHMARK(BM_AutomatischSichern_EineAenderung)->Unit(benchmark::kMillisecond);

}  // namespace
