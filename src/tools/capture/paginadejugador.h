#pragma once

// Reads a player's page as copied from the game, by the labels of the current language.

#include <QString>

#include <optional>

/// Stands for a datum that is on the page but cannot be read. It fits no slider, so it changes nothing.
inline constexpr int kDatoIlegible = -1;

/// The word after the label's first occurrence, with a level of two words made whole. Empty when there is
/// none.
QString PalabraTrasEtiqueta(const QString& texto, const QString& etiqueta);

/// The level of the skill named in that slot; nothing when the page lacks it.
std::optional<int> CapturarHabilidad(const QString& texto, int ranura);

/// 0 when the page lacks it.
int CapturarExperiencia(const QString& texto);

/// `kEdadMínima` when the page lacks it.
int CapturarEdad(const QString& texto);

/// 0 when the page lacks it; nothing when the copy breaks off before the comma that ends it.
std::optional<double> CapturarTsi(const QString& texto);
