#include "support/Rig.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Mesa's software rasteriser then draws on the thread that renders, whose time the frame benchmarks
    // take, rather than on threads of its own that a loaded machine slows down as it will.
    if (qEnvironmentVariable("PULSARA_DRAW") == "opengl" && !qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    Rig::PrepareProcess();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
