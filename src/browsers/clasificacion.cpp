/*
 * Reads the standings out of an answer and works out which places of a series lead up or down. The
 * rows follow the order of the team blocks, and each position is counted from that order, not read
 * from the block. The level and the last level stay as text, the form that ZonasDe takes them in.
 */
#include "browsers/clasificacion.h"

#include "browsers/respuesta.h"
#include "shared/etiquetas.h"
#include "shared/numeros.h"

namespace {

constexpr int kPrimerNivelSinPromoción = 6;
constexpr int kPrimerNivelConDosAscensos = 7;

PuestoDeLiga LeerPuesto(const QString& bloque, int posición)
{
    // An id too large for an int becomes 0, the same as no id.
    return {.id = NúmeroDeEquipo(ValorDelBloque(bloque, "TeamID")).value_or(0),
            .posición = QString::number(posición),
            .equipo = ValorDelBloque(bloque, "TeamName"),
            .jugados = ValorDelBloque(bloque, "Matches"),
            .aFavor = ValorDelBloque(bloque, "GoalsFor"),
            .enContra = ValorDelBloque(bloque, "GoalsAgainst"),
            .puntos = ValorDelBloque(bloque, "Points")};
}

PremioDeSerie PremioDe(double nivel)
{
    // Levels 7 and beyond give Ascenso, level 1 gives Título, and levels 2 to 6 give
    // AscensoOPromoción.
    if (nivel >= kPrimerNivelConDosAscensos)
        return PremioDeSerie::Ascenso;
    return nivel == 1 ? PremioDeSerie::Título : PremioDeSerie::AscensoOPromoción;
}

} // namespace

ClasificaciónDeLiga LeerClasificación(const QString& respuesta)
{
    ClasificaciónDeLiga clasificación{.unidad = ValorEtiqueta(respuesta, "LeagueLevelUnitID"),
                                      .país = ValorReparado(respuesta, "LeagueName"),
                                      .nivel = ValorEtiqueta(respuesta, "LeagueLevel"),
                                      .últimoNivel = ValorEtiqueta(respuesta, "MaxLevel"),
                                      .puestos = {}};
    const auto bloques = Elementos(respuesta, "Team");
    // The first bound keeps a ninth block from being written past the end of the array.
    for (int fila = 0; fila < kEquiposPorSerie && fila < std::ssize(bloques); ++fila)
        clasificación.puestos[fila] = LeerPuesto(bloques[fila], fila + 1);
    return clasificación;
}

ZonasDeLiga ZonasDe(const QString& nivel, const QString& últimoNivel)
{
    const double número = NúmeroDecimalInicial(nivel);
    const bool descenso = nivel != últimoNivel;
    // With 8 as the last level, level 5 has both promotion matches and relegation, level 6 has
    // relegation alone and level 8 has neither.
    return {PremioDe(número), descenso && número < kPrimerNivelSinPromoción, descenso};
}
