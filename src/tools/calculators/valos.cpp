#include "tools/calculators/valos.h"

#include <cmath>

qint64 ValorEnOtraForma(double valor, int formaActual, int otraForma)
{
    // A value is proportional to the form plus 3, so it is five steps at form 2.
    const auto enForma2 = static_cast<float>(valor * 5 / (formaActual + 3));
    const float paso = enForma2 / 5;
    return std::llround(enForma2 + static_cast<float>(otraForma - 2) * paso);
}
