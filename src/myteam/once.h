#pragma once

// The picks laid out on a pitch in four-four-two.

#include "myteam/elecciones.h"

#include <QMap>

struct PlazaDelOnce {
    QString nombre;
    /// Names the real position of a player who stands in a place that another position left free.
    QString nota;
    bool operator==(const PlazaDelOnce&) const = default;
};

/// By place: 1 to 11 the pitch from the keeper on, 12 to 16 the substitutes, 17 the captain, 18 the taker.
QMap<int, PlazaDelOnce> ColocarOnce(const Elecciones& elecciones, const TablaJugadores& tabla);
