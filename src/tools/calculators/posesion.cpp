/*
 * Splits possession by midfield strength; two midfields of 0 give 0 and 100.
 */
#include "tools/calculators/posesion.h"

#include "shared/numeros.h"

RepartoDePosesión RepartirPosesión(int medioPropio, int medioRival)
{
    const int propio = static_cast<int>(Cuota(medioPropio, medioPropio + medioRival));
    return {propio, 100 - propio};
}
