#include "tools/calculators/contraataque.h"

#include "tools/calculators/calificacion.h"

double CalificarContraataque(const std::vector<NivelesDeDefensor>& defensores)
{
    double suma = 0;
    for (const auto& [forma, pases, defensa] : defensores) {
        // Each level of form adds 0.1 to the weight, but the last one only half of that.
        if (forma == kMejorForma)
            suma = suma + 2.3 * pases + 1.15 * defensa;
        else
            suma += (forma + 4) * (2 * pases + defensa) / 10.0;
    }
    return suma;
}
