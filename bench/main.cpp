/*
 * Sets up one process for the benchmarks: Qt, Spanish texts, a server to which the services are
 * pointed, and a temporary folder, made current before the snapshots are written.
 */
#include "bench/carpeta.h"
#include "platform/ui/formularios.h"
#include "shared/textos.h"
#include "standin/siembra.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Comes first, since it takes its own flags out of the arguments before Qt reads them.
    benchmark::Initialize(&argc, argv);
    sustituto::OlvidarProxies();
    const QApplication qt(argc, argv);
    const QTemporaryDir carpeta;
    QDir::setCurrent(carpeta.path());

    LlenarTextos();
    IdiomaActual = Idioma::Español;
    InstalarFormularios(QApplication::primaryScreen()->availableSize(), Texto);
    const sustituto::Servidor servidor;
    sustituto::ApuntarServicios(servidor);
    LlenarCarpeta();

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
