// One change of view on the real window, offscreen: "Weiter" or "Zurück"
// between two questions stores the page left, lays out and loads the new one
// and runs the autosave, which rewrites the recovery file of a data file with
// 200 fully answered activities (the remark changes before every step).

#include "app/tform1.h"
#include "catalogue/fragenkatalog.h"
#include "data/datenstring.h"
#include "ui/testdialoge.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int TaetigkeitenAnzahl = 200;

QByteArray tag(const char* art, int q, int s)
{
    return QByteArray(art) + " Frage " + QByteArray::number(q) + " Unterfrage " + QByteArray::number(s);
}

// Every question of a section answered, every detail feature ticked and rated.
QByteArray abschnittBeantwortet(const Fragenkatalog& katalog, int schritt, int taetigkeit)
{
    QByteArray d;
    for (int q = 1; q <= FragenAnzahl[schritt]; ++q) {
        const Fragenliste& e = katalog[KatalogIndex(schritt, q)];
        const int merkmale = e.value(2).toInt() > 1 ? std::min<int>((e.size() - 3) / 12, 12) : 0;
        for (int s = 0; s <= merkmale; ++s) {
            d = DatenInString(d, tag("Antwort", q, s), (q + s + taetigkeit) % 3 ? "ja" : "möglich");
            d = DatenInString(d, tag("Bemerkung", q, s), "Beobachtet bei der Begehung; Rücksprache mit der Fachkraft");
            d = DatenInString(d, tag("Intensitaet", q, s), QByteArray::number(1 + (q + s) % 4));
            if (s > 0)
                d = DatenInString(d, "Auswahl Frage " + QByteArray::number(q) + " Punkt " + QByteArray::number(s), "ja");
        }
    }
    return d;
}

void BM_Ansichtswechsel(benchmark::State& state)
{
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    QTemporaryDir ordner;
    TForm1 form({dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()});

    QStringList namen;
    Taetigkeitsliste taetigkeiten(TaetigkeitenAnzahl);
    for (int i = 0; i < TaetigkeitenAnzahl; ++i) {
        namen << QStringLiteral("Tätigkeit %1").arg(i + 1);
        taetigkeiten[i][0] = DatenInString({}, "Tätigkeit", namen.last().toUtf8());
        for (int schritt = 3; schritt <= 6; ++schritt)
            taetigkeiten[i][schritt - 2] = abschnittBeantwortet(form.Fragenkatalog, schritt, i);
    }
    form.E(QStringLiteral("verzeichnis_datei_edit")).setText(ordner.filePath(QStringLiteral("betrieb.ovu")));
    form.LB(QStringLiteral("verzeichnis_auswahl_listbox")).setItems(namen);
    form.LB(QStringLiteral("verzeichnis_auswahl_listbox")).setItemIndex(TaetigkeitenAnzahl / 2);
    form.Taetigkeiten = taetigkeiten;
    form.GespeicherteTaetigkeiten = taetigkeiten;

    form.ablauf1Click(form.C(QStringLiteral("ablauf3")));
    form.frage1Click(form.C(QStringLiteral("frage3")));
    ui::Memo& bemerkung = form.M(QStringLiteral("antwort_bemerkungen_memo"));
    ui::Control& weiter = form.C(QStringLiteral("frage_vor"));
    ui::Control& zurueck = form.C(QStringLiteral("frage_zurueck"));

    bool vor = true;
    int n = 0;
    for (auto _ : state) {
        bemerkung.setText(QStringLiteral("Bemerkung %1").arg(++n));
        form.frage_vorClick(vor ? weiter : zurueck);
        vor = !vor;
    }
    if (form.C(QStringLiteral("frage3")).Tag() != 1 && form.C(QStringLiteral("frage4")).Tag() != 1)
        state.SkipWithError("the walk left questions 3 and 4");
}
BENCHMARK(BM_Ansichtswechsel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
