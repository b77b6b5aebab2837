/*
 * Runs the registered benchmarks that the command line selects and ends with 1 if an argument
 * stays unrecognised.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

// One QApplication for every benchmark; widget benchmarks run offscreen.
int main(int argc, char** argv)
{
    // Must precede the QApplication, whose constructor picks the platform plugin; a non-empty
    // setting is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
