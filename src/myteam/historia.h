#pragma once

// A player's past, as the stored snapshots tell it.

#include "myteam/hrf.h"
#include "shared/posiciones.h"

/// The days that the snapshots span.
struct PeriodoDeHistoria {
    QDate FechaPrimeraHrf;
    int Días = 0;

    /// The width of one day on an axis of that width, on which the first and the last snapshot both lie.
    double AnchoDía(double ancho) const { return ancho / std::max(Días, 1); }
};

/// From the first to the last of the files that has a readable date; no other is read.
PeriodoDeHistoria CalcularDías(const QStringList& archivos);

/// What one snapshot says of a player.
struct HitoDeJugador {
    QDate fecha;
    std::optional<double> forma;
    std::optional<double> condición;
    /// Without the experience term. They mean nothing without `forma`.
    PorPosición<float> valores;
};

/// One entry for each file that has a date and holds the player, in the order given.
std::vector<HitoDeJugador> LeerHistoria(const QStringList& archivos, const QString& id);
