#pragma once

#include <array>
#include <optional>

inline constexpr int kTiposDeEntreno = 7;
inline constexpr int kMejorEntrenador = 7;

struct PeriodoDeEntreno {
    int edad;
    int semanas;
};

/// The weeks that a player of 17 needs for a level. `tipo` counts from 0: keeping, defending, winger,
/// playmaking, scoring, passing, set pieces.
double SemanasPorNivel(int tipo, int entrenador);

/// The percent of a level gained in two periods; nothing when it is more than a whole level.
std::optional<int> PorcentajeEntrenado(double semanasPorNivel,
                                       const std::array<PeriodoDeEntreno, 2>& periodos);
