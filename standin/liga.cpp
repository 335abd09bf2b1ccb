/*
 * Invents whole seasons for a fixed set of series, the same on each call because the draws are
 * seeded by series, season and match. Calendario orders the teams with Sorteo, pairs them and
 * takes the scores from Goles. Sumar condenses such a list into one team's balance, from which
 * Clasificación builds the table that JuegaPromoción reads. Nothing is cached, so each query
 * computes the season again. Matches and balances point to their teams instead of copying them.
 */
#include "standin/liga.h"

#include "standin/azar.h"
#include "standin/demo.h"
#include "standin/momento.h"

#include <algorithm>
#include <tuple>

namespace sustituto {
namespace {

// The series ids are those that the game gives these names in Spain, so a search by name finds them.
constexpr Serie kSeries[] = {
    {3403,
     "Primera",
     1,
     {{{30211, "Real Almenara", "Madrid", "Coliseo de la Almenara", "donramiro"},
       {30348, "Dragons del Montsià", "Cataluña", "El Cau del Drac", "drac_roig"},
       {30562, "Galerna Kirol Taldea", "País Vasco", "Itsasgain", "galerna71"},
       {30705, "Bética Imperial", "Andalucía", "Nuevo Anfiteatro", "trajanito"},
       {31019, "Fénix del Ebro", "Aragón", "El Cierzo", "cachirulo9"},
       {31274, "Trasnos do Miño", "Galicia", "A Fraga", "trasno"},
       {31480, "Inter Albufera", "Comunidad Valenciana", "El Arrozal", "socarrat"},
       {31633, "Alisios Balompié", "Canarias", "La Caldera", "gofio_power"}}}},
    {3406,
     "II.3",
     2,
     {{{74120, "Unión Trashumante", "Castilla y León", "La Cañada", "mayoral"},
       {74257, "Sporting Orbayu", "Asturias", "El Llagar", "culín"},
       {74391, "Foners de Tramuntana", "Baleares", "Es Talaiot", "foner"},
       {74468, "Molinos de Viento CF", "Castilla-La Mancha", "La Ínsula", "escudero"},
       {74602, "Rácing Bellota", "Extremadura", "La Dehesa", "pata_negra"},
       {74775, "Huracán Huertano", "Murcia", "La Acequia", "paparajote"},
       {74813, "CD Vendimia", "La Rioja", "El Majuelo", "tempranillo"},
       {74990, "Bisontes del Norte", "Cantabria", "La Cueva", "sobao"}}}},
    {kSerieDeDemo,
     kNombreDeSerieDeDemo,
     5,
     {{{kEquipoRival, kNombreDeEquipoRival, "Castilla y León", "El Campanario", "zancuda"},
       {kEquipoDeDemo, kNombreDeEquipoDeDemo, "Aragón", "Campo de la Solana", "míster_ibáñez"},
       {482111, "Deportivo Sobremesa", "Madrid", "El Mantel", "carajillo"},
       {482114, "Calçotada FC", "Cataluña", "La Graella", "romesco"},
       {482112, "Percebeiros de Laxe", "Galicia", "O Rochedo", "mareaviva"},
       {482116, "Rayo Chirigotero", "Andalucía", "El Tablao", "pito_de_caña"},
       {482117, "Peña El Cerrojo", "Navarra", "La Muralla", "autobús"},
       {482115, "Los Últimos Románticos", "Asturias", "El Barrizal", "wm1953"}}}},
    {53841,
     "VIII.40",
     8,
     {{{915320, "Recién Llegados", "Madrid", "El Descampado", "novato08"},
       {915321, "Solteros y Casados", "Andalucía", "La Era", "cuñadísimo"},
       {915322, "Athletic Agujetas", "País Vasco", "El Linimento", "flato"},
       {915323, "Patadón y Arriba", "Aragón", "Las Canteras", "punterazo"},
       {915324, "UE Fora de Joc", "Cataluña", "El Pati", "banderí"},
       {915325, "Tuercebotas Júnior", "Murcia", "El Solar", "espinillera"},
       {915326, "Real Siesta", "Extremadura", "La Hamaca", "modorro"},
       {915327, "Colistas Unidos", "Galicia", "O Farolillo", "ceropuntos"}}}},
};

/// Eight chances a match; the stronger side and the home side convert more of them.
int Goles(int partido, int ataca, int defiende, bool enCasa)
{
    // A percentage. The sides are places in Serie::equipos, where a lower one is stronger: place 0
    // at home to place 7 gets 20 + 21 + 6 = 47, while place 7 away gets -1 and cannot score.
    const int acierto = 20 + 3 * (defiende - ataca) + (enCasa ? 6 : 0);
    int goles = 0;
    // The attacker is among the seeds, so the two sides of a match get separate draws.
    for (int ocasión = 0; ocasión < 8; ++ocasión)
        goles += Azar(100, {partido, ataca, ocasión}) < acierto;
    return goles;
}

/// Every series draws its own order of play each season.
std::array<int, 8> Sorteo(const Serie& serie, int temporada)
{
    std::array<int, 8> orden = {0, 1, 2, 3, 4, 5, 6, 7};
    // A Fisher-Yates shuffle: place i changes with one drawn from 0 to i. The seeds hold the
    // season but not the week, so the order of play stays the same all season.
    for (int i = 7; i > 0; --i)
        std::swap(orden[i], orden[Azar(i + 1, {serie.id, temporada, i})]);
    return orden;
}

// Needs the matches in order of play, since the streaks run up to the last one played. The balance
// keeps the address of `equipo`, which must outlive it.
Balance Sumar(const Equipo& equipo, const std::vector<Partido>& partidos)
{
    Balance balance{&equipo};
    for (const Partido& partido : partidos) {
        if (!partido.jugado || !partido.Juega(equipo.id))
            continue;
        const int diferencia = partido.AFavor(equipo.id) - partido.EnContra(equipo.id);
        ++balance.partidos;
        balance.aFavor += partido.AFavor(equipo.id);
        balance.enContra += partido.EnContra(equipo.id);
        balance.puntos += diferencia > 0 ? 3 : diferencia == 0 ? 1 : 0;
        // A draw keeps the unbeaten run but ends the winning one: win, draw, win leaves 3 and 1.
        balance.rachaInvicto = diferencia >= 0 ? balance.rachaInvicto + 1 : 0;
        balance.rachaDeVictorias = diferencia > 0 ? balance.rachaDeVictorias + 1 : 0;
    }
    return balance;
}

} // namespace

const Serie* BuscarSerie(int id)
{
    for (const Serie& serie : kSeries)
        if (serie.id == id)
            return &serie;
    return nullptr;
}

const Serie* SerieDeEquipo(int id)
{
    for (const Serie& serie : kSeries)
        if (std::ranges::count(serie.equipos, id, &Equipo::id) > 0)
            return &serie;
    return nullptr;
}

const Equipo* BuscarEquipo(int id)
{
    const Serie* serie = SerieDeEquipo(id);
    // The search cannot fail here, as SerieDeEquipo has just found the id in this series.
    return serie ? &*std::ranges::find(serie->equipos, id, &Equipo::id) : nullptr;
}

// Gives the whole season of the week asked for, round by round. Matches still to come already
// carry their final goals, so check `jugado` before using a score.
std::vector<Partido> Calendario(const Serie& serie, int semana)
{
    const auto orden = Sorteo(serie, Temporada(semana));
    std::vector<Partido> partidos;
    for (int jornada = 1; jornada <= kJornadas; ++jornada) {
        // One team stays put while seven rotate; the second half replays the first backwards.
        const bool vuelta = jornada > kJornadas / 2;
        const int giro = vuelta ? kJornadas - jornada : jornada - 1;
        for (int cruce = 0; cruce < 4; ++cruce) {
            // With a giro of 2 the places meet as 2-7, 3-1, 4-0 and 5-6, so each team plays once.
            // Fase brings the last, 2 - 3 = -1, round to 6.
            int local = orden[(giro + cruce) % 7];
            int visitante = orden[cruce == 0 ? 7 : Fase(giro - cruce, 7)];
            // Odd pairings change ends in the first half of the season and even ones in the
            // second, so the return match is on the other ground.
            if (((cruce == 0 ? giro : cruce) % 2 == 1) != vuelta)
                std::swap(local, visitante);
            // Also the seed of the score, so it must differ for each match. Up to round 14 the
            // last two terms reach 59, below the 60 given to each series, and the highest series
            // id, 53841, stays under 4,000,000.
            const int id = Temporada(semana) * 4'000'000 + serie.id * 60 + jornada * 4 + cruce;
            partidos.push_back({id, jornada, &serie.equipos[local], &serie.equipos[visitante],
                                jornada <= Jornada(semana), Goles(id, local, visitante, true),
                                Goles(id, visitante, local, false)});
        }
    }
    return partidos;
}

std::vector<Balance> Clasificación(const Serie& serie, int semana)
{
    const auto partidos = Calendario(serie, semana);
    std::vector<Balance> tabla;
    for (const Equipo& equipo : serie.equipos)
        tabla.push_back(Sumar(equipo, partidos));
    // Sorts upwards, so what should be high is negated: points, then goal difference, then goals
    // scored. The id settles full ties, which keeps the order the same on each call.
    std::ranges::sort(tabla, {}, [](const Balance& fila) {
        return std::tuple(-fila.puntos, fila.enContra - fila.aFavor, -fila.aFavor, fila.equipo->id);
    });
    return tabla;
}

// The team must belong to one of kSeries, as the result of SerieDeEquipo is used without a null
// check.
Balance BalanceDe(const Equipo& equipo, int semana)
{
    return Sumar(equipo, Calendario(*SerieDeEquipo(equipo.id), semana));
}

bool JuegaPromoción(const Equipo& equipo, int semana)
{
    if (Jornada(semana) != kSemanaDePromoción)
        return false;
    const Serie& serie = *SerieDeEquipo(equipo.id);
    const auto tabla = Clasificación(serie, semana);
    // Counts from 1, so the leader has 1.
    const auto puesto =
        1 + (std::ranges::find(tabla, equipo.id, [](const Balance& fila) { return fila.equipo->id; }) -
             tabla.begin());
    // The leader of a series from the second to the sixth level plays to go up, and the fifth and sixth
    // of one above the sixth level play to stay; the leaders of the two lowest levels go up outright.
    const bool líder = puesto == 1 && serie.nivel > 1 && serie.nivel < 7;
    // At level 2 places 1, 5 and 6 play, at level 1 only 5 and 6, at level 6 only the leader, and
    // at level 8 nobody.
    const bool quintoOSexto = (puesto == 5 || puesto == 6) && serie.nivel < 6;
    return líder || quintoOSexto;
}

// The match found is of the current round, so it counts as played and its score can be used. A
// week whose Jornada matches no round gives nullopt. The copy outlives the calendar, as its teams
// are in kSeries.
std::optional<Partido> PartidoPropio(int semana)
{
    for (const Partido& partido : Calendario(*BuscarSerie(kSerieDeDemo), semana))
        if (partido.jornada == Jornada(semana) && partido.Juega(kEquipoDeDemo))
            return partido;
    return std::nullopt;
}

} // namespace sustituto
