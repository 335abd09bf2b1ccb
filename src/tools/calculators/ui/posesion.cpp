/*
 * Splits the ball between two midfields by their levels and shows both shares as percentages. A
 * change in either list runs Calcular, which passes both levels to RepartirPosesión and rewrites
 * both labels, so the two figures always come from the same pair of levels.
 */
#include "tools/calculators/ui/posesion.h"

#include "platform/regional.h"
#include "shared/niveles.h"
#include "tools/calculators/posesion.h"
#include "tools/calculators/ui/paneles.h"

#include <QComboBox>

namespace {

constexpr int kTítulo = 618;
constexpr int kAmbosPorcentajes = 620;

constexpr double kCuerpoDelReparto = 44;

} // namespace

Posesión::Posesión(Escritorio& escritorio)
    : Ventana(escritorio, "Posesión", color::kCielo),
      medioPropio_(new ListaDeNiveles("MedioPropio", kNivelMáximo)),
      medioRival_(new ListaDeNiveles("MedioRival", kNivelMáximo)),
      miPosesión_(CifraGrande("MiPosesión", kCuerpoDelReparto)),
      posesiónRival_(CifraGrande("PosesiónRival", kCuerpoDelReparto))
{
    for (ListaDeNiveles* medio : {medioPropio_, medioRival_}) {
        // A new list stands at its best level, so both are brought down to 1. This comes before
        // the connection, so neither choice starts a calculation.
        medio->Elegir(1);
        connect(medio, &QComboBox::currentIndexChanged, this, [this] { Calcular(); });
    }

    const auto equipo = [](const QString& nombre, QWidget* medio) {
        return Columna({Hueco{}, Encabezado(nombre)->ConLetra(Negrita(14))->Centrada(), medio, Hueco{}});
    };
    auto* medios = Fila({{equipo("P621", medioPropio_), 1},
                         {new Dibujo("Gradas", "estadio"), 1},
                         {equipo("P622", medioRival_), 1}});
    auto* cifras = Fila({{miPosesión_, 1}, Hueco{}, {posesiónRival_, 1}});
    QWidget* méritos = TarjetaDeMéritos(
        "P619", {ranura::kMismaFórmula, kAmbosPorcentajes, ranura::kMásRápida, ranura::kSinInternet});
    QWidget* descripción = Tarjeta("Descripción", Columna({Nota("P624")->ConLetra(Letra(10))->Centrada()}));
    Componer(Ranura(kTítulo), Columna({{Tarjeta("Medios", medios), 4},
                                       {Marcador(Rótulo("P623"), cifras), 3},
                                       Fila({{descripción, 1}, {méritos, 1}})}));
    // The lists report only changes, so the first shares are worked out here.
    Calcular();
    setFocusProxy(medioPropio_);
}

void Posesión::Calcular()
{
    // The order matters: the manager's own midfield goes in first and its share comes out first.
    const auto [propio, rival] = RepartirPosesión(medioPropio_->Nivel(), medioRival_->Nivel());
    miPosesión_->setText(ConPorCiento(propio));
    posesiónRival_->setText(ConPorCiento(rival));
}
