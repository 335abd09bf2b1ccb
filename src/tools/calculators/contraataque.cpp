#include "tools/calculators/contraataque.h"

#include "shared/niveles.h"

double CalificarContraataque(const std::vector<NivelesDeDefensor>& defensores)
{
    // Summed in whole twentieths, so that a rating on a level's edge never lands just below it.
    int veinteavos = 0;
    for (const auto& [forma, pases, defensa] : defensores) {
        // Each level of form adds 0.1 to the weight, but the last one only half of that.
        const int peso = forma == kMejorForma ? 23 : 2 * (forma + 4);
        veinteavos += peso * (2 * pases + defensa);
    }
    return veinteavos / 20.0;
}
