#pragma once

// What a stadium costs and yields, in euros, and the works that give it a new size.

#include "tools/calculators/asientos.h"

inline constexpr PorAsiento kConstrucciónPorAsiento{45, 75, 90, 300};
inline constexpr PorAsiento kMantenimientoPorAsiento{0.5, 0.7, 1, 2.5};
inline constexpr PorAsiento kIngresoPorAsiento{6.5, 9.5, 18, 32.5};

namespace ranura {

/// The first of the names of the four types of seat.
inline constexpr int kGradaGeneral = 95;

} // namespace ranura

double CosteSemanal(const PorAsiento& asientos);

/// The takings of one sold-out match.
double IngresoMáximo(const PorAsiento& asientos);

struct Reforma {
    /// Seats to build; negative for seats to remove.
    PorAsiento cambios;
    /// Removed seats count against it, at their building price.
    double coste;
    /// The seats once it is done. Each type is rounded down, so they may fall a few short of the capacity.
    PorAsiento asientos;
};

/// The works that turn the current seats into the ideal mix for that capacity.
Reforma RecomendarReforma(double capacidad, const PorAsiento& actuales);
