// main() of the Google Benchmark programs that drive the window: a headless
// QApplication unless a display is set.

#include <clocale>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/form_setup.h"

int main(int argc, char* argv[])
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    // QApplication took the user's locale; the figures are read by scripts.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
