#pragma once

// How good a player is in each of the six positions.

#include <QString>

#include <array>

enum class Posición { Portero, Lateral, Central, Medio, Extremo, Delantero };

inline constexpr std::array kPosiciones = {Posición::Portero, Posición::Lateral, Posición::Central,
                                           Posición::Medio,   Posición::Extremo, Posición::Delantero};

/// One value for each position, indexed by it.
template <class T>
struct PorPosición : std::array<T, kPosiciones.size()> {
    T& operator[](Posición posición) { return this->at(static_cast<size_t>(posición)); }
    const T& operator[](Posición posición) const { return this->at(static_cast<size_t>(posición)); }
};

/// The skills that enter a rating.
struct Habilidades {
    double condición = 0;
    double jugadas = 0;
    double anotación = 0;
    double pases = 0;
    double lateral = 0;
    double defensa = 0;
    double portería = 0;
};

/// The position's weighted sum of skills, less a sixteenth for each level of form below 8. Not rounded.
double ValorPosición(Posición posición, const Habilidades& habilidades, double forma);

/// The same at form 8 and stamina 8.
double MáximoDePosición(Posición posición, Habilidades habilidades);

/// The position with the highest value; the earlier one in a tie.
Posición MejorPosición(const PorPosición<float>& valores);

/// In the current language.
const QString& NombreDePosición(Posición posición);
