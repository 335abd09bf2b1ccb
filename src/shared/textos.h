#pragma once

// The language table: every text that the program shows, by language and slot number.

#include <QString>

/// The values are those of the settings key "Idioma".
enum class Idioma : quint8 { Ninguno, Español, Català, Português, English, Galego };

inline constexpr int kIdiomas = 5;
inline constexpr int kRanuras = 873;

inline Idioma IdiomaActual = Idioma::Ninguno;

/// Fills the table from the texts compiled into the program.
void LlenarTextos();

/// The empty text outside the table.
const QString& Textos(Idioma idioma, int ranura);

/// The slot in the current language.
const QString& Texto(int ranura);
