#pragma once

// The game gives skills, form and experience as one of 21 words.

#include <QString>

inline constexpr int kNivelMáximo = 20;

/// Form goes no higher.
inline constexpr int kMejorForma = 8;

/// The word of a level "0" to "20" in the current language, else `kNoEncontrado`.
QString PalabraDeNivel(const QString& nivel);
QString PalabraDeNivel(int nivel);

/// The level "0" to "20" of exactly that word in the current language, else `kNoEncontrado`.
QString NivelDePalabra(const QString& palabra);

/// The word that a text "0" to `cuántas` - 1 picks out of consecutive slots; empty for any other text.
QString PalabraDeEscala(const QString& valor, int primeraRanura, int cuántas);
