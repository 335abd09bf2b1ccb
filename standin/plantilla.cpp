/*
 * Works out the demo club's squad for a given week from a fixed table of players, without storing
 * anything: skills, form, injuries, cards, wages and goals are computed again from the row and the
 * week number. Plantilla portrays the players who are at the club, rates the eleven that Titulares
 * picks, and then lets AnotarGoles replay the matches to hand out the goals. CuentasDeJugadores
 * takes wages and transfer prices from the same portraits. Several functions depend on a row's
 * position in the table, so its order is part of the data.
 */
#include "standin/plantilla.h"

#include "standin/azar.h"
#include "standin/demo.h"
#include "standin/liga.h"
#include "standin/momento.h"

#include <map>

namespace sustituto {
namespace {

using enum Puesto;

constexpr int kSuecia = 1, kArgentina = 7, kBrasil = 22, kPortugal = 23, kEspaña = 35, kAndorra = 101;
constexpr int kDeSiempre = Ficha{}.alta;
constexpr int kDíasPorAño = 7 * kSemanasPorTemporada;

// Within a position the first choices come first.
constexpr Ficha kFichas[] = {
    {104'518'230, "Íñigo Barrenetxea", kEspaña, Portero, 26, {9, 3, 1, 1, 2, 1, 6}, 4, 0},
    {151'877'402, "Adrián Cañizo", kEspaña, Portero, 20, {6, 2, 1, 1, 1, 1, 3}, 2, 0},
    {98'340'615, "Ramón Ordóñez", kEspaña, Defensa, 29, {1, 9, 5, 3, 5, 2, 4}, 7, 3},
    {112'906'784, "Björn Åkerlind", kSuecia, Defensa, 25, {1, 9, 4, 4, 4, 3, 2}, 3, 5},
    {133'451'096, "Germán Echagüe", kArgentina, Defensa, 24, {1, 8, 4, 6, 5, 2, 5}, 5, 0, 6},
    {121'067'359, "Xosé Piñeiro", kEspaña, Defensa, 24, {1, 8, 3, 6, 4, 2, 3}, 4, 2},
    {140'722'918, "Joaquín Belmonte", kEspaña, Defensa, 22, {1, 7, 4, 5, 3, 3, 7}, 3, 0},
    {87'615'243, "Fermín Urdániz", kEspaña, Defensa, 31, {1, 7, 3, 2, 4, 2, 5}, 5, 0, kDeSiempre, 4},
    {158'093'571, "Óscar Membrilla", kEspaña, Defensa, 19, {1, 6, 3, 4, 3, 2, 2}, 2, 0},
    {137'284'660, "Álvaro Quiñones", kEspaña, Medio, 21, {1, 4, 9, 4, 6, 4, 5}, 5, 1},
    {142'639'127, "Martí Puigdevall", kAndorra, Medio, 20, {1, 5, 8, 3, 5, 3, 8}, 4, 0},
    {149'150'893, "Rubén Sanchís", kEspaña, Medio, 19, {1, 3, 8, 4, 5, 4, 3}, 3, 4},
    {126'978'334, "Andrés Peláez", kEspaña, Medio, 23, {1, 4, 8, 3, 4, 3, 4}, 2, 0, kDeSiempre, 16},
    {163'402'758, "Nicolás Argüeso", kEspaña, Medio, 17, {1, 3, 6, 3, 4, 3, 2}, 6, 0},
    {165'811'049, "Jesús Montañés", kEspaña, Medio, 17, {1, 4, 5, 2, 4, 2, 4}, 3, 2},
    {168'247'506, "Unai Goñi", kEspaña, Medio, 17, {1, 3, 7, 4, 3, 3, 1}, 4, 5, 11},
    {118'593'871, "João Magalhães", kPortugal, Extremo, 25, {1, 4, 6, 9, 5, 3, 4}, 3, 2},
    {129'736'485, "Héctor Villaseñor", kEspaña, Extremo, 23, {1, 3, 6, 8, 5, 4, 6}, 4, 0},
    {154'368'912, "Saúl Benítez", kEspaña, Extremo, 20, {1, 4, 5, 6, 4, 3, 2}, 1, 1},
    {131'820'547, "Éverton Conceição", kBrasil, Delantero, 23, {1, 2, 4, 5, 6, 10, 5}, 2, 1, 16},
    {109'475'168, "Sebastián Muñiz", kEspaña, Delantero, 27, {1, 2, 3, 4, 6, 9, 7}, 5, 5},
    {135'109'723, "Raúl Cárdaba", kEspaña, Delantero, 22, {1, 3, 3, 3, 5, 8, 3}, 3, 2},
    {146'954'281, "Tomás Iruña", kEspaña, Delantero, 21, {1, 2, 4, 4, 4, 7, 4}, 2, 0, kDeSiempre, 18},
    {160'531'694, "Iván Solórzano", kEspaña, Delantero, 18, {1, 2, 3, 3, 4, 6, 2}, 4, 3},
    {kEntrenador, "Anselmo Ferrándiz", kEspaña, Entrenador, 41, {1, 4, 3, 2, 3, 2, 6}, 6, 0},
};

// The club trains playmaking, but for one block of short passes in every cycle.
constexpr int kPasesCortos = 7, kJugadas = 8;
constexpr int kCiclo = 24, kComienzoDePases = 5, kSemanasDePases = 6;

// The argument must be a reference into kFichas itself, since the number is its distance from the
// first row. Injuries, cards and form are staggered by it, so moving a row changes them.
int Dorsal(const Ficha& ficha)
{
    return static_cast<int>(&ficha - kFichas) + 1;
}

// The arrival week counts and the leaving week does not: a player with baja 4 is last at the club
// in week 3.
bool EnElClub(const Ficha& ficha, int semana)
{
    return ficha.alta <= semana && semana < ficha.baja;
}

// Counts the passing weeks that lie before the given week. For week 30 that is 6 from the first
// cycle and 1 from the second, so 7.
int SemanasDePases(int semana)
{
    const int esteCiclo = std::clamp(semana % kCiclo - kComienzoDePases, 0, kSemanasDePases);
    return semana / kCiclo * kSemanasDePases + esteCiclo;
}

Habilidades Entrenadas(const Ficha& ficha, int semana)
{
    // The table's skills hold for the player's arrival, or for week 0 if he was there before.
    // Capping the arrival at the current week gives someone yet to come zero weeks of training
    // instead of a negative number.
    const int llegada = std::min(std::max(ficha.alta, 0), semana);
    const int dePases = SemanasDePases(semana) - SemanasDePases(llegada);
    const int deJugadas = semana - llegada - dePases;
    const auto subir = [&](int& nivel, int semanas, int semanasPorNivel) {
        // The head start, drawn from the id, spreads the rises over different weeks. With 4 weeks
        // a level, a start of 3 and 5 weeks of training give (5 + 3) / 4 = 2 levels.
        const int adelanto = Azar(semanasPorNivel, {ficha.id});
        nivel = std::min(20, nivel + (semanas + adelanto) / semanasPorNivel);
    };

    Habilidades habilidades = ficha.habilidades;
    // The pace uses the age in the table; with the current age, a birthday could take back levels
    // already gained. A player of 17 needs 4 weeks for a level, one of 25 needs 8.
    const int ritmo = 4 + (ficha.años - 17) / 2;
    if (ficha.puesto == Medio || ficha.puesto == Extremo)
        subir(habilidades.jugadas, deJugadas, ficha.puesto == Medio ? ritmo : 2 * ritmo);
    if (ficha.puesto == Medio || ficha.puesto == Extremo || ficha.puesto == Delantero)
        subir(habilidades.pases, dePases, ritmo);
    return habilidades;
}

/// Everybody takes his turn in the infirmary, so that it is seldom empty.
int Lesión(const Ficha& ficha, int semana)
{
    if (ficha.puesto == Entrenador)
        return -1;
    // The row decides how bad the injury gets, from 0 to 4, and the phase counts it down: a 4 runs
    // through 3, 2, 1 and 0 to -1. Titulares still fields a man at 0.
    const int gravedad = Dorsal(ficha) % 5;
    return std::max(-1, gravedad - Fase(semana + 3 * Dorsal(ficha), 23));
}

int Agresividad(const Ficha& ficha)
{
    return ficha.puesto == Entrenador ? 1 : 3 * Dorsal(ficha) % 5;
}

/// The third card means a week's ban, and then a clean slate.
int Tarjetas(const Ficha& ficha, int semana)
{
    constexpr int kRacha[] = {0, 0, 0, 1, 1, 1, 2, 2, 3};
    return Agresividad(ficha) >= 3 ? kRacha[Fase(semana + Dorsal(ficha), 9)] : 0;
}

/// A 3-5-2, keeper first and forwards last, of the first choices who were fit to play.
std::vector<const Ficha*> Titulares(int semana)
{
    std::map<Puesto, int> plazas = {{Portero, 1}, {Defensa, 3}, {Medio, 3}, {Extremo, 2}, {Delantero, 2}};
    std::vector<const Ficha*> once, suplentes;
    for (const Ficha& ficha : kFichas) {
        // Injuries and cards are those of the week before the match. The player must also be at
        // the club in both weeks, so one who arrives in week 6 can first play in week 7.
        const bool apto = Lesión(ficha, semana - 1) < 1 && Tarjetas(ficha, semana - 1) < 3;
        if (!apto || !EnElClub(ficha, semana - 1) || !EnElClub(ficha, semana))
            continue;
        if (plazas[ficha.puesto]-- > 0)
            once.push_back(&ficha);
        else if (ficha.puesto != Portero)
            suplentes.push_back(&ficha);
    }
    // When a line runs out of men, somebody plays out of position.
    suplentes.resize(std::min(suplentes.size(), 11 - once.size()));
    once.insert(once.end(), suplentes.begin(), suplentes.end());
    // Sorting the pointers restores the table's order, keeper first and forwards last, which
    // AnotarGoles needs because it counts from the back.
    std::ranges::sort(once);
    return once;
}

/// Shares out the goals of every match up to this week, mostly among the men up front.
void AnotarGoles(std::vector<Jugador>& jugadores, int hasta)
{
    for (int semana = -kJornadaInicial; semana <= hasta; ++semana) {
        const auto once = Titulares(semana);
        const auto anotar = [&](int goles, int Jugador::*torneo) {
            for (int gol = 0; gol < goles; ++gol) {
                // Two draws favour the front: the first sets how many men from the end of the list
                // are in question, the second picks one of them. With eleven men the reach is at
                // most 10, which leaves out the keeper at the head.
                const int alcance = 1 + Azar(static_cast<int>(once.size()) - 1, {semana, goles, gol});
                const Ficha* autor = once.rbegin()[Azar(alcance, {gol, semana})];
                const auto jugador = std::ranges::find(jugadores, autor, &Jugador::ficha);
                // The scorer may have left the club by the last week, and then his goal goes to
                // nobody.
                if (jugador == jugadores.end())
                    continue;
                ++jugador->golesEnCarrera;
                // Career goals count from the first week replayed, tournament goals only within
                // the season of the last week: for week 10, from week 7 on.
                if (Temporada(semana) == Temporada(hasta))
                    ++(*jugador.*torneo);
            }
        };
        if (const auto partido = PartidoPropio(semana))
            anotar(partido->AFavor(kEquipoDeDemo), &Jugador::golesDeLiga);
        const bool hayCopa = Jornada(semana) >= 1 && Jornada(semana) <= 3;
        anotar(Azar(4, {semana}), hayCopa ? &Jugador::golesDeCopa : &Jugador::golesEnAmistosos);
    }
}

Jugador Retratar(const Ficha& ficha, int semana)
{
    const int días = Azar(kDíasPorAño, {ficha.id}) + 7 * semana;
    const int veteranía = ficha.años - 17;
    const int dorsal = Dorsal(ficha);

    Jugador jugador;
    jugador.ficha = &ficha;
    jugador.años = ficha.años + días / kDíasPorAño;
    jugador.días = días % kDíasPorAño;
    jugador.habilidades = Entrenadas(ficha, semana);
    jugador.forma = Vaivén((semana + 5 * dorsal) / 2, 3 + dorsal % 3, 7 + dorsal % 2);
    jugador.condición = Vaivén((semana + 3 * dorsal) / 7, 5, 8) - veteranía / 10;
    jugador.experiencia = std::min(20, 1 + (veteranía * kDíasPorAño + días) / 280);
    jugador.carácter = ficha.liderazgo == 7 ? 4 : Azar(4, {ficha.id, 1});
    jugador.honradez = Azar(5, {ficha.id, 2});
    jugador.agresividad = Agresividad(ficha);
    jugador.lesión = Lesión(ficha, semana);
    jugador.tarjetas = Tarjetas(ficha, semana);
    jugador.tsi = jugador.habilidades.Talento() * (6 + jugador.forma) * (12 + jugador.condición) / 3'000 * 10;
    // Stands for the goals scored before the replayed matches: a player of 23 with scoring 10
    // starts on 36, and AnotarGoles adds to that.
    jugador.golesEnCarrera = veteranía * (ficha.habilidades.anotación - 1) * 2 / 3;

    // Wages are reviewed on birthdays, and foreigners earn a fifth more.
    const int cumpleaños = std::max(0, semana - jugador.días / 7);
    // The skills are those of the week of the last birthday, or of week 0 if that is later. In
    // week 10, 30 days after a birthday, week 6 counts.
    const qint64 base = 25 + Entrenadas(ficha, cumpleaños).Talento() / 35;
    jugador.sueldo = base * (ficha.país == kEspaña ? 100 : 120);
    return jugador;
}

} // namespace

std::vector<Jugador> Plantilla(int semana)
{
    const auto once = Titulares(semana);
    std::vector<Jugador> jugadores;
    for (const Ficha& ficha : kFichas) {
        if (!EnElClub(ficha, semana))
            continue;
        Jugador& jugador = jugadores.emplace_back(Retratar(ficha, semana));
        // At form 7 the factor is 13 / 13, so a main skill of 9 gives 9 half stars.
        if (std::ranges::count(once, &ficha) > 0)
            jugador.mediasEstrellas = jugador.habilidades.Principal() * (6 + jugador.forma) / 13;
    }
    AnotarGoles(jugadores, semana);
    return jugadores;
}

CuentasDePlantilla CuentasDeJugadores(int semana)
{
    CuentasDePlantilla cuentas;
    for (const Ficha& ficha : kFichas) {
        // Rows outside the club are portrayed too, since a player sold this week no longer passes
        // EnElClub but still needs a price.
        const Jugador jugador = Retratar(ficha, semana);
        const auto precio = Precio(jugador.habilidades, jugador.años, jugador.condición, jugador.experiencia);
        cuentas.sueldos += EnElClub(ficha, semana) ? jugador.sueldo : 0;
        cuentas.compras += ficha.alta == semana ? precio : 0;
        cuentas.ventas += ficha.baja == semana ? precio : 0;
    }
    return cuentas;
}

int TipoDeEntrenamiento(int semana)
{
    // A week is a passing week when it raises the count of those completed: 5 to 10 in the first
    // cycle.
    return SemanasDePases(semana + 1) > SemanasDePases(semana) ? kPasesCortos : kJugadas;
}

} // namespace sustituto
