#pragma once

// Standings worked out from a season's results, for when the official ones are not at hand.

#include "browsers/clasificacion.h"
#include "browsers/temporada.h"

#include <QDateTime>

struct RecuentoDeEquipo {
    int id = 0;
    QString nombre;
    int jugados = 0;
    qint64 aFavor = 0;
    qint64 enContra = 0;
    int puntos = 0;
};

using Recuento = std::array<RecuentoDeEquipo, kEquiposPorSerie>;

/// The teams from the top: by points, goal difference, goals for and smaller id.
Recuento Recontar(const TemporadaDeLiga& temporada);

/// That table as the text of a standings file, dated `momento`.
QString ClasificaciónCalculada(const TemporadaDeLiga& temporada, const QDateTime& momento);
