/*
 * Prices a stadium's seats and plans its conversion to the ideal mix.
 */
#include "tools/calculators/estadio.h"

#include <cmath>

double CosteSemanal(const PorAsiento& asientos)
{
    return ImporteDeAsientos(asientos, kMantenimientoPorAsiento);
}

double IngresoMáximo(const PorAsiento& asientos)
{
    return ImporteDeAsientos(asientos, kIngresoPorAsiento);
}

Reforma RecomendarReforma(double capacidad, const PorAsiento& actuales)
{
    constexpr double kCosteFijo = 10'000;
    Reforma reforma{};
    for (int clase = 0; clase < kClasesDeAsiento; ++clase) {
        // Dividing last, a whole share never lands just below itself.
        reforma.asientos[clase] = std::floor(capacidad * kRepartoIdeal[clase] / 100);
        // For a capacity of 10,000 the target is 6300, 2500, 1000 and 200 seats; a stadium that
        // already has them gets changes of 0 and pays only kCosteFijo.
        reforma.cambios[clase] = reforma.asientos[clase] - actuales[clase];
    }
    reforma.coste = ImporteDeAsientos(reforma.cambios, kConstrucciónPorAsiento) + kCosteFijo;
    return reforma;
}
