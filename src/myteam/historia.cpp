/*
 * Goes through stored snapshots to find the days they span and to follow one player through them.
 * Both functions read the files anew on each call and keep nothing between calls. They rely on the
 * order of the list, which has to run from oldest to newest.
 */
#include "myteam/historia.h"

#include "myteam/jugadores.h"
#include "shared/busqueda.h"
#include "shared/numeros.h"

namespace {

// Takes any iterator, so the same search runs forwards for the first date and backwards for the
// last.
template <class Iterador>
QDate PrimeraFecha(Iterador archivo, Iterador fin)
{
    for (; archivo != fin; ++archivo) {
        if (const auto fecha = Hrf::Leer(*archivo).Fecha())
            return fecha->date();
    }
    return {};
}

// Keeps a missing value apart from a real level of 0.
std::optional<double> Nivel(const QString& valor)
{
    return valor == kNoEncontrado ? std::nullopt : std::optional(NúmeroDecimalInicial(valor));
}

} // namespace

PeriodoDeHistoria CalcularDías(const QStringList& archivos)
{
    const QDate primera = PrimeraFecha(archivos.begin(), archivos.end());
    if (!primera.isValid())
        return {};
    // Snapshots of 1 and 8 March give 7, and a single dated one gives 0.
    return {primera, static_cast<int>(primera.daysTo(PrimeraFecha(archivos.rbegin(), archivos.rend())))};
}

std::vector<HitoDeJugador> LeerHistoria(const QStringList& archivos, const QString& id)
{
    std::vector<HitoDeJugador> historia;
    for (const QString& archivo : archivos) {
        const Hrf hrf = Hrf::Leer(archivo);
        const SecciónHrf jugador = hrf.SecciónDeJugador(id);
        const auto fecha = hrf.Fecha();
        const auto forma = Nivel(jugador["for"]);
        const auto condición = Nivel(jugador["uth"]);
        // One of the two levels is enough; with neither, the player counts as absent.
        if (!fecha || (!forma && !condición))
            continue;

        HitoDeJugador hito{fecha->date(), forma, condición, {}};
        const Habilidades habilidades = LeerHabilidadesEnDecimal(jugador);
        for (const Posición posición : kPosiciones)
            hito.valores[posición] = ADécimas(ValorPosición(posición, habilidades, forma.value_or(0)));
        historia.push_back(hito);
    }
    return historia;
}
