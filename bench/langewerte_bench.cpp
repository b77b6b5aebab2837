// A value of one very long word on the real window, shown offscreen: pasting
// 1 MB into a memo of the description page (cut to the limit), a typed
// letter at the end of it, a change of page with the value in the record,
// and the file page with an activity name of 1 MB in its list. Target: each
// well under a second; before the limit and the wrap that breaks anywhere,
// the memo's layout of such a word took minutes, and the list took seconds
// for the name.

#include "app/tform1.h"
#include "ui/testdialoge.h"
#include "ui/textgrenze.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void taste(QWidget* ziel, int taste, Qt::KeyboardModifiers mit, const QString& text = {})
{
    QKeyEvent druck(QEvent::KeyPress, taste, mit, text);
    QApplication::sendEvent(ziel, &druck);
    QApplication::processEvents();
}

struct Fenster {
    ui::TestDialoge dialoge;
    ui::TestOeffner oeffner;
    QTemporaryDir ordner;
    TForm1 form{{dialoge, oeffner, [](int) { return 0; }, QDir::currentPath()}};

    Fenster()
    {
        dialoge.dateinamen = {ordner.filePath(QStringLiteral("Werk Nord.ovu"))};
        form.verzeichnis_datei_auswahlClick(form.C(QStringLiteral("verzeichnis_datei_auswahl")));
        form.Form().show();
        form.C(QStringLiteral("ablauf2")).klickMelden();
        QApplication::processEvents();
    }
    ui::Memo& memo() { return form.M(QStringLiteral("taetigkeit_unternehmen_memo")); }
};

void BM_LangesWortEinfuegen(benchmark::State& state)
{
    Fenster f;
    QApplication::clipboard()->setText(QString(1000000, QLatin1Char('a')));
    for (auto _ : state) {
        f.memo().setText(QString());
        taste(f.memo().widget(), Qt::Key_V, Qt::ControlModifier);
    }
    if (f.memo().Text().size() != ui::MaximaleTextlaenge)
        state.SkipWithError("the paste was not cut to the limit");
}
BENCHMARK(BM_LangesWortEinfuegen)->Unit(benchmark::kMillisecond);

void BM_TippenAmEndeDesLangenWorts(benchmark::State& state)
{
    Fenster f;
    f.memo().setText(QString(ui::MaximaleTextlaenge - 1000, QLatin1Char('a')));
    QApplication::processEvents();
    for (auto _ : state)
        taste(f.memo().widget(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
}
BENCHMARK(BM_TippenAmEndeDesLangenWorts)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SeitenwechselMitLangemWort(benchmark::State& state)
{
    Fenster f;
    f.memo().setText(QString(ui::MaximaleTextlaenge, QLatin1Char('a')));
    bool hin = true;
    for (auto _ : state) {
        f.form.C(hin ? QStringLiteral("ablauf3") : QStringLiteral("ablauf2")).klickMelden();
        QApplication::processEvents();
        hin = !hin;
    }
    if (f.memo().Text().size() != ui::MaximaleTextlaenge)
        state.SkipWithError("the value did not survive the page changes");
}
BENCHMARK(BM_SeitenwechselMitLangemWort)->Unit(benchmark::kMillisecond);

void BM_DateiseiteMitLangemNamen(benchmark::State& state)
{
    Fenster f;
    f.form.LB(QStringLiteral("verzeichnis_auswahl_listbox")).setItem(0, QString(1000000, QLatin1Char('n')));
    bool hin = true;
    for (auto _ : state) {
        f.form.C(hin ? QStringLiteral("ablauf1") : QStringLiteral("ablauf3")).klickMelden();
        QApplication::processEvents();
        hin = !hin;
    }
}
BENCHMARK(BM_DateiseiteMitLangemNamen)->Unit(benchmark::kMillisecond);

}  // namespace
