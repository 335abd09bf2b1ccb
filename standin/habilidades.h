// A player's skills and what they are worth. Wages, transfer fees and the price service all use this.
#pragma once

#include <QtGlobal>

#include <algorithm>

namespace sustituto {

struct Habilidades {
    int portería;
    int defensa;
    int jugadas;
    int lateral;
    int pases;
    int anotación;
    int balónParado;

    int Principal() const { return std::max({portería, defensa, jugadas, lateral, pases, anotación}); }

    /// Grows steeply with each level, so one good skill outweighs several middling ones.
    qint64 Talento() const
    {
        qint64 talento = 10 * balónParado;
        for (const qint64 nivel : {portería, defensa, jugadas, lateral, pases, anotación})
            talento += nivel * nivel * nivel * nivel;
        return talento;
    }
};

/// The market price in tenths of a euro, rounded to hundreds of euros.
inline qint64 Precio(const Habilidades& habilidades, int años, int condición, int experiencia)
{
    const int juventud = std::clamp(38 - años, 1, 21);
    const int oficio = 90 + 2 * condición + 2 * experiencia;
    return (10 + habilidades.Talento() * juventud * oficio / 2'500) * 1'000;
}

} // namespace sustituto
