/*
 * Computes a team's share of the gate, rounding only after the currency conversion.
 */
#include "tools/calculators/taquillaje.h"

#include "shared/moneda.h"
#include "shared/numeros.h"

qint64 IngresoDeTaquilla(const PorAsiento& vendidas, PartidoConTaquilla partido)
{
    constexpr PorAsiento kEntradas{5, 7.5, 10, 25};
    // Sixths express every share as a whole number: 4 is two thirds.
    constexpr std::array<int, kPartidosConTaquilla> kSextos{6, 4, 3, 2, 0};
    const double euros = ImporteDeAsientos(vendidas, kEntradas) * kSextos.at(static_cast<int>(partido)) / 6;
    return RedondearAlPar(MonedaConFracción(euros));
}
