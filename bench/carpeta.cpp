/*
 * Writes the generated snapshots oldest first, a day apart, so that the name returned by the last
 * save is the newest, which is then stored as the remembered file.
 */
#include "bench/carpeta.h"

#include "myteam/hrf.h"
#include "myteam/jugadores.h"
#include "shared/ajustes.h"
#include "shared/etiquetas.h"
#include "standin/siembra.h"

using namespace sustituto;

namespace {

constexpr int kArchivos = 1000;

/// The week's pages, with its squad repeated under the ids 1 to 50.
PáginasDelEquipo ConCincuenta(const QDateTime& fecha, int semana)
{
    PáginasDelEquipo páginas = PáginasDeLaSemana(fecha.addDays(-7LL * semana), semana);
    // Taken out before the cut below removes them. They are reused in turn: with 20 players, ids
    // 1, 21 and 41 share the body at index 1.
    const auto jugadores = Elementos(páginas.jugadores, "Player");
    páginas.jugadores.truncate(páginas.jugadores.indexOf("<Player>"));
    for (int id = 1; id <= kMáximoDeJugadores; ++id) {
        páginas.jugadores += "<Player><PlayerID>" + QString::number(id) + "</PlayerID>" +
                             jugadores[id % jugadores.size()] + "</Player>";
    }
    return páginas;
}

} // namespace

void LlenarCarpeta()
{
    GuardarAjuste("Idioma", "1");
    QString último;
    for (int día = 0; día < kArchivos; ++día) {
        const QDateTime fecha = kInicioDePrueba.addDays(día);
        último = GuardarHrf(ConCincuenta(fecha, día % kSemanasDeDemo), fecha);
    }
    GuardarAjuste(kClaveHrf, último);
}
