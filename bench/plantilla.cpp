// Reading and showing squads of 50 players.

#include "myteam/historia.h"
#include "myteam/jugadores.h"
#include "myteam/ui/logi.h"
#include "platform/archivos.h"
#include "platform/red.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void ReadSnapshotIntoRows(benchmark::State& estado)
{
    // Looked up outside the timed loop, which then covers only reading and parsing one file.
    const QString archivo = ListarHrf().last();
    for ([[maybe_unused]] auto vuelta : estado)
        benchmark::DoNotOptimize(LeerJugadores(Hrf::Leer(archivo)));
}
BENCHMARK(ReadSnapshotIntoRows);

void ChooseSnapshotAndRepaint(benchmark::State& estado)
{
    Escritorio escritorio;
    const Red red([] { return QString(); });
    auto* logi = new Logi(escritorio, {});
    logi->Mostrar();
    escritorio.resize(QApplication::primaryScreen()->availableSize() * 0.9);
    escritorio.show();
    // Until the window is exposed Qt sends it no paint events, so the loop would time a choice
    // without its repaint.
    if (!QTest::qWaitForWindowExposed(&escritorio))
        return estado.SkipWithError("the window was not shown");
    QTest::mouseClick(logi->findChild<QWidget*>("Opción(7)"), Qt::LeftButton);

    auto* lista = logi->findChild<QComboBox*>("File1");
    for ([[maybe_unused]] auto vuelta : estado) {
        // Steps on by one and wraps, so that the choice changes each time if there are at least
        // two entries: of three, 2 is followed by 0.
        lista->setCurrentIndex((lista->currentIndex() + 1) % lista->count());
        // Setting the index from code does not emit `activated`, which Qt keeps for a choice by
        // the user.
        emit lista->activated(lista->currentIndex());
        // Layouts first, and then the painting that they ask for.
        QApplication::processEvents();
        QApplication::processEvents();
    }
}
// Wall-clock time also counts the waits outside this thread's own work.
BENCHMARK(ChooseSnapshotAndRepaint)->UseRealTime();

// Goes through the same list of files as the history benchmark but parses nothing, which gives a
// figure to compare that one with.
void PlainlyReadAllFiles(benchmark::State& estado)
{
    const QStringList archivos = ListarHrf();
    for ([[maybe_unused]] auto vuelta : estado) {
        for (const QString& archivo : archivos)
            benchmark::DoNotOptimize(LeerBytes(kCarpetaHrf + '/' + archivo));
    }
}
BENCHMARK(PlainlyReadAllFiles);

/// The last player of each file, who takes longest to find.
void ReadHistoryForAGraph(benchmark::State& estado)
{
    const QStringList archivos = ListarHrf();
    for ([[maybe_unused]] auto vuelta : estado)
        benchmark::DoNotOptimize(LeerHistoria(archivos, QString::number(kMáximoDeJugadores)));
}
BENCHMARK(ReadHistoryForAGraph);

} // namespace
