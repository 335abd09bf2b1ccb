/*
 * Reads an answer into a season by taking its Match elements in turn and giving each its place by
 * position, so their order in the answer becomes the order of play.
 */
#include "browsers/temporada.h"

#include "browsers/respuesta.h"
#include "shared/etiquetas.h"

namespace {

/// `lado` is "Home" or "Away".
Contendiente LeerContendiente(const QString& bloque, const QString& lado, bool conGoles)
{
    return {NúmeroDeEquipo(ValorDelBloque(bloque, lado + "TeamID")).value_or(0),
            ValorDelBloque(bloque, lado + "TeamName"),
            conGoles ? ValorDelBloque(bloque, lado + "Goals") : QString()};
}

} // namespace

TemporadaDeLiga LeerTemporada(const QString& respuesta)
{
    TemporadaDeLiga temporada;
    temporada.unidad = ValorEtiqueta(respuesta, "LeagueLevelUnitID");
    temporada.serie = ValorReparado(respuesta, "LeagueLevelUnitName");
    temporada.número = ValorEtiqueta(respuesta, "Season");

    const auto bloques = Elementos(respuesta, "Match");
    bool conGoles = true;
    for (int k = 0; k < kPartidosDeLiga && k < std::ssize(bloques); ++k) {
        const QString& bloque = bloques[k];
        // The week takes the date of its first match: match 8 opens the week at index 2.
        if (k % kPartidosPorSemana == 0)
            temporada.fechas[k / kPartidosPorSemana] =
                FechaYHoraLegibles(ValorDelBloque(bloque, "MatchDate"));
        temporada.partidos[k] = {LeerContendiente(bloque, "Home", conGoles),
                                 LeerContendiente(bloque, "Away", conGoles)};
        // Goals are read until a match has none for its away side; from there this stays false,
        // because goals that are not read come out empty.
        conGoles = !temporada.partidos[k].visitante.goles.isEmpty();
    }
    return temporada;
}
