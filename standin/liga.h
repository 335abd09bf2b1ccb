// The invented series. Standings and streaks are worked out from the fixtures, so they cannot disagree.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace sustituto {

inline constexpr int kLigaDeEspaña = 36;
inline constexpr int kÚltimoNivel = 8;

struct Equipo {
    int id;
    const char* nombre;
    const char* región;
    const char* estadio;
    const char* mánager;
};

struct Serie {
    int id;
    const char* nombre;
    int nivel;
    std::array<Equipo, 8> equipos; ///< Strongest first.
};

struct Partido {
    int id;
    int jornada;
    const Equipo* local;
    const Equipo* visitante;
    bool jugado;
    int golesLocal;
    int golesVisitante;

    bool Juega(int equipo) const { return local->id == equipo || visitante->id == equipo; }
    int AFavor(int equipo) const { return local->id == equipo ? golesLocal : golesVisitante; }
    int EnContra(int equipo) const { return local->id == equipo ? golesVisitante : golesLocal; }
};

/// A team's season so far.
struct Balance {
    const Equipo* equipo;
    int partidos = 0;
    int aFavor = 0;
    int enContra = 0;
    int puntos = 0;
    int rachaInvicto = 0;
    int rachaDeVictorias = 0;
};

/// These three give null for an unknown id.
const Serie* BuscarSerie(int id);
const Serie* SerieDeEquipo(int id);
const Equipo* BuscarEquipo(int id);

/// The 56 matches of the season that the week belongs to, round by round.
std::vector<Partido> Calendario(const Serie& serie, int semana);

/// The table, leader first.
std::vector<Balance> Clasificación(const Serie& serie, int semana);
Balance BalanceDe(const Equipo& equipo, int semana);

/// Whether the team is playing a promotion match this week: in the week after the last round, at the
/// places that its series' standings mark for one.
bool JuegaPromoción(const Equipo& equipo, int semana);

/// The rounds that the teams of that level stay in the cup for; the cup is played beside the league.
constexpr int RondasDeCopa(int nivel)
{
    return 13 - 2 * nivel;
}

/// The league match that the demo team has just played; none in an idle week.
std::optional<Partido> PartidoPropio(int semana);

} // namespace sustituto
