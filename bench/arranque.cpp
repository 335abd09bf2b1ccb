// From the launch of a process to its first painted window, and its peak memory by then.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

struct Arranque {
    double milisegundos = 0;
    double megas = 0;
};

Arranque Arrancar(const QString& programa)
{
    QProcess proceso;
    QElapsedTimer reloj;
    reloj.start();
    proceso.start(QCoreApplication::applicationDirPath() + '/' + programa);
    proceso.waitForReadyRead();
    const double milisegundos = reloj.nsecsElapsed() / 1e6;
    proceso.waitForFinished();
    const QString estado = proceso.readAllStandardOutput();
    return {milisegundos, estado.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024};
}

/// The two programs take turns, so that both meet the same load on the machine.
void StartToFirstPaint(benchmark::State& estado)
{
    const auto sumar = [&](const std::string& nombre, double valor) {
        estado.counters[nombre] = {estado.counters[nombre] + valor, benchmark::Counter::kAvgIterations};
    };
    for ([[maybe_unused]] auto vuelta : estado) {
        const Arranque vacío = Arrancar("arranque-vacio");
        const Arranque zerlo = Arrancar("arranque-zerlo");
        estado.SetIterationTime(zerlo.milisegundos / 1000);
        sumar("empty_ms", vacío.milisegundos);
        sumar("empty_MB", vacío.megas);
        sumar("zerlo_MB", zerlo.megas);
    }
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Iterations(30);

} // namespace
