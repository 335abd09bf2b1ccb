#pragma once

#include "shared/aforo.h"

#include <array>
#include <functional>
#include <numeric>

/// A figure for each type of seat.
using PorAsiento = std::array<double, kClasesDeAsiento>;

/// The mix that sells best, in percent of the capacity.
inline constexpr PorAsiento kRepartoIdeal{63, 25, 10, 2};

inline double TotalDeAsientos(const PorAsiento& asientos)
{
    return std::accumulate(asientos.begin(), asientos.end(), 0.0);
}

/// The seats at those prices. Counting in tenths keeps the sum exact, although 0.7 has no binary form.
inline double ImporteDeAsientos(const PorAsiento& asientos, const PorAsiento& precios)
{
    const auto enDécimas = [](double cuántos, double precio) { return cuántos * (precio * 10); };
    return std::inner_product(asientos.begin(), asientos.end(), precios.begin(), 0.0, std::plus(),
                              enDécimas) /
           10;
}
