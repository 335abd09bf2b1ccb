/*
 * Keeps what sets the three queries apart in one static table, whose rows are handed out by
 * reference, and turns a text into the id that a query can carry.
 */
#include "browsers/consulta.h"

#include "browsers/respuesta.h"
#include "shared/busqueda.h"

namespace {

constexpr int kNoExisteEseEquipo = 31;
constexpr int kEquipoNoActualizado = 33;
constexpr int kLigaNoActualizada = 66;

} // namespace

const RasgosDeConsulta& RasgosDe(Consulta consulta)
{
    // The rows stand in the order of the Consulta values, which serve as the index, so a new value
    // needs its row at the same place.
    static const RasgosDeConsulta kRasgos[] = {
        {"Equipos", "TeamName", "team&teamId=", "Equipo", kNoExisteEseEquipo, kEquipoNoActualizado},
        {"Clasificaciones", "LeagueLevelUnitName", "leaguedetails&leagueLevelUnitID=", "Clasificación",
         kNoExisteEsaLiga, kLigaNoActualizada},
        {"Calendarios", "LeagueLevelUnitName", "leaguefixtures&leagueLevelUnitID=", "Calendario",
         kNoExisteEsaLiga, kLigaNoActualizada},
    };
    return kRasgos[static_cast<int>(consulta)];
}

std::optional<QString> Identificador(Consulta consulta, const QString& texto)
{
    // A series id is kept as written, while a team's is rebuilt from its number: 0012 becomes 12.
    if (consulta != Consulta::Equipo)
        return SonCifras(texto) ? std::optional(texto) : std::nullopt;
    const auto número = NúmeroDeEquipo(texto);
    return número ? std::optional(QString::number(*número)) : std::nullopt;
}
