// The main of every benchmark program: the application object text layout needs (a QApplication for the
// programs that draw widgets, built with KINEMORA_BENCHMARK_WIDGETS), the programs' start-up call, then
// Google Benchmark. The platform is offscreen unless QT_QPA_PLATFORM names another.
#include "Imaging/InitializeSharedCore.h"

#include <benchmark/benchmark.h>

#ifdef KINEMORA_BENCHMARK_WIDGETS
#include <QApplication>
using BenchmarkApplication = QApplication;
#else
#include <QGuiApplication>
using BenchmarkApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: among the static destructors, after Qt's own, it would crash the exit.
    static int applicationArgc = 1;
    static char name[] = "KinemoraBenchmarks";
    static char* applicationArgv[] = {name, nullptr};
    new BenchmarkApplication(applicationArgc, applicationArgv);
    Orbel::Imaging::InitializeSharedCore();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
