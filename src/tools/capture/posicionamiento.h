#pragma once

#include "shared/posiciones.h"

/// A player's ratings in one position, written with "." as decimal mark.
struct Posicionamiento {
    /// With his form and stamina; empty for 0.
    QString actual;
    /// At his best; empty when stamina is all that he would bring to the position.
    QString máximo;
    /// The first as a percentage of the second.
    QString estado;
    bool operator==(const Posicionamiento&) const = default;
};

Posicionamiento Posicionar(Posición posición, const Habilidades& habilidades, int forma);
