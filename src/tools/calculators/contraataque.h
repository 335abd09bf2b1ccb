#pragma once

#include <vector>

struct NivelesDeDefensor {
    int forma;
    int pases;
    int defensa;
};

/// The counter-attack rating of a defence, in tenths of a level.
double CalificarContraataque(const std::vector<NivelesDeDefensor>& defensores);
