#pragma once

// Series by the names that the game gives them: the top division's word, or "VI.517".

#include "shared/textos.h"

struct SerieBuscada {
    /// What to search for: the series' id, or the typed text when that names no series.
    QString texto;
    /// The slot of the message that stops the search; 0 when it goes on.
    int rechazo = 0;
    bool operator==(const SerieBuscada&) const = default;
};

/// Turns the name of a series in the language's country into its id.
SerieBuscada UnidadDeSerie(const QString& texto, Idioma idioma);

/// The level that a series' name tells: "5" for "V.12", "1" without a numeral, empty for an unknown one.
QString NivelDeSerie(const QString& nombre);
