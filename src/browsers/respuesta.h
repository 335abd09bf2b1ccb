#pragma once

// What the readers of the game's three answers have in common.

#include <QString>

#include <optional>

/// The first value of that tag in a downloaded answer, with its accents repaired; `kNoEncontrado` when the
/// tag is missing.
QString ValorReparado(const QString& respuesta, const QString& etiqueta);

/// What stands inside that element of a team's or a match's block, with its accents repaired; empty when the
/// block lacks it.
QString ValorDelBloque(const QString& bloque, const QString& elemento);

/// The team id that a text begins with: 0 when it begins with no number, nothing when it is too large.
std::optional<int> NúmeroDeEquipo(const QString& texto);

/// One of the game's dates as the manager reads it; empty when it is no date.
QString FechaLegible(const QString& valor);
QString FechaYHoraLegibles(const QString& valor);
