/*
 * Rates a player in a position by a weighted sum of skills, which ValorPosición then lowers for
 * poor form. The order of the enumeration links the rest: MejorPosición turns an index back into a
 * position, and NombreDePosición adds it to a text slot.
 */
#include "shared/posiciones.h"

#include "shared/ranuras.h"
#include "shared/textos.h"

namespace {

constexpr double kPlenitud = 8;

double Suma(Posición posición, const Habilidades& h)
{
    // The weights of each position add up to 1, so a rating stays on the scale of the skills.
    switch (posición) {
    case Posición::Portero:
        return h.portería;
    case Posición::Lateral:
        return 0.7 * h.defensa + 0.3 * h.lateral;
    case Posición::Central:
        return 0.9 * h.defensa + 0.1 * h.condición;
    case Posición::Medio:
        return 0.5 * h.jugadas + 0.3 * h.condición + 0.1 * h.pases + 0.1 * h.defensa;
    case Posición::Extremo:
        return 0.3 * h.jugadas + 0.3 * h.lateral + 0.2 * h.condición + 0.1 * h.pases + 0.1 * h.defensa;
    case Posición::Delantero:
        return 0.7 * h.anotación + 0.2 * h.pases + 0.1 * h.condición;
    }
    Q_UNREACHABLE();
}

} // namespace

double ValorPosición(Posición posición, const Habilidades& habilidades, double forma)
{
    const double suma = Suma(posición, habilidades);
    // Form 0 takes away half: a sum of 16 at form 4 loses a quarter and gives 12.
    return suma - suma * ((kPlenitud - forma) / kPlenitud) * 0.5;
}

double MáximoDePosición(Posición posición, Habilidades habilidades)
{
    // The skills come by value, so the caller's stamina is untouched.
    habilidades.condición = kPlenitud;
    return Suma(posición, habilidades);
}

Posición MejorPosición(const PorPosición<float>& valores)
{
    return kPosiciones.at(std::max_element(valores.begin(), valores.end()) - valores.begin());
}

const QString& NombreDePosición(Posición posición)
{
    return Texto(ranura::kPortero + static_cast<int>(posición));
}
