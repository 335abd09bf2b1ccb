/*
 * Estimates how long skill training takes and how much of a level it has yielded.
 */
#include "tools/calculators/entreno.h"

#include "shared/edades.h"
#include "shared/numeros.h"

double SemanasPorNivel(int tipo, int entrenador)
{
    constexpr std::array<double, kTiposDeEntreno> kConElMejor{3.5, 8, 5, 7, 6.5, 5, 1.5};
    // Each trainer level below the best adds a week: type 0 under a trainer of 5 takes 3.5 + 2 =
    // 5.5.
    return kConElMejor.at(tipo) + (kMejorEntrenador - entrenador);
}

std::optional<int> PorcentajeEntrenado(double semanasPorNivel,
                                       const std::array<PeriodoDeEntreno, 2>& periodos)
{
    double semanasDeDebutante = 0;
    for (const auto& [edad, semanas] : periodos)
        semanasDeDebutante += static_cast<double>(semanas * kEdadMínima) / edad;
    const float porcentaje = Redondear(static_cast<float>(100 / semanasPorNivel * semanasDeDebutante), 0);
    return porcentaje <= 100 ? std::optional(static_cast<int>(porcentaje)) : std::nullopt;
}
