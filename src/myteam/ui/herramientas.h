#pragma once

#include "shared/precio.h"

/// The tools that a click in the player table opens with that player filled in.
struct HerramientasDeJugador {
    std::function<void(qint64 tsi, int forma)> portero;
    std::function<void(const PeticiónHAM& jugador, qint64 tsi)> precio;
};
