#pragma once

// The order in which the player table shows its rows. The last choice is kept in the settings.

#include "myteam/jugadores.h"

struct OrdenDeColumna {
    Celda columna;
    bool ascendente;
    bool operator==(const OrdenDeColumna&) const = default;
};

std::optional<OrdenDeColumna> OrdenGuardado();
void GuardarOrden(OrdenDeColumna orden);

/// The rows' indexes in display order. Equal values, and all rows without an order, stay as in the file.
std::vector<int> Ordenar(const TablaJugadores& tabla, std::optional<OrdenDeColumna> orden);
