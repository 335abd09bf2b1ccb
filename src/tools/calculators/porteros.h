#pragma once

/// The third of his level in which a keeper is taken to be.
enum class Subnivel { Alto, Medio, Bajo };

inline constexpr int kSubniveles = 3;

/// The keeping skill that a value suggests, in tenths of a level; 0 unless the value is above 0.
double CalificarPortero(double valor, int forma, Subnivel subnivel);
