#pragma once

#include "tools/calculators/asientos.h"

#include <QtGlobal>

enum class PartidoConTaquilla { LigaEnCasa, CopaEnCasa, Amistoso, CopaFuera, Otro };

inline constexpr int kPartidosConTaquilla = 5;

/// The team's part of the gate receipts, in the currency of the current language.
qint64 IngresoDeTaquilla(const PorAsiento& vendidas, PartidoConTaquilla partido);
