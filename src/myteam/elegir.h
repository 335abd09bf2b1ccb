#pragma once

// What a click on a pick cell of the player table does.

#include "myteam/elecciones.h"
#include "platform/aviso.h"

struct CambioDeElección {
    /// To be shown first.
    std::vector<Aviso> avisos{};
    std::vector<Elección> quitar{};
    std::optional<Elección> poner{};
};

/// A position cell goes from nothing to starter to substitute and back, as far as the limits allow; the
/// set-pieces and experience cells of a starter toggle taker and captain. Other cells change nothing.
CambioDeElección Elegir(const Elecciones& elecciones, const TablaJugadores& tabla, const FilaJugador& jugador,
                        Celda celda);
