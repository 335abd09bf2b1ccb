/*
 * Rebuilds the club's books by replaying the weeks from the start, since interest and overdraft
 * depend on the cash that earlier weeks left. CuentasDe draws up one week from the club, the squad
 * and that cash, and EconomíaEn chains the weeks. Nothing is kept between calls.
 */
#include "standin/economia.h"

#include "standin/azar.h"
#include "standin/club.h"
#include "standin/demo.h"
#include "standin/liga.h"
#include "standin/plantilla.h"

namespace sustituto {
namespace {

constexpr qint64 kEuro = 10;
constexpr qint64 kCajaInicial = 640'000 * kEuro;
constexpr qint64 kCosteDeObras = 372'000 * kEuro;

qint64 Taquilla(const Club& club, int semana)
{
    const auto partido = PartidoPropio(semana);
    // With 1,180 members and an afición of 6, a home match draws 17,700 people plus 0 to 399 more,
    // cut to the seats there are.
    const bool enCasa = partido && partido->local->id == kEquipoDeDemo;
    // Without a league match at home there is only the share of a midweek gate.
    const int público = (enCasa ? club.socios * (9 + club.afición) : club.socios) + Azar(400, {semana});
    return std::min(público, club.aforo.Total()) * 7 * kEuro;
}

Cuentas CuentasDe(int semana, qint64 caja)
{
    const Club club = ClubEn(semana);
    const CuentasDePlantilla jugadores = CuentasDeJugadores(semana);
    // Whole euros, negative in debt. 640,000 earn 640 of interest, -5,000 cost 50 of overdraft,
    // and the other entry is 0.
    const qint64 euros = caja / kEuro;
    return {
        .taquilla = Taquilla(club, semana),
        .patrocinio = (25 * club.socios + 4'500 * club.patrocinadores) * kEuro,
        .intereses = std::max<qint64>(0, euros / 1'000) * kEuro,
        .otrosIngresos = jugadores.ventas,
        .estadio = club.aforo.Total() * 7 / 10 * kEuro,
        .sueldos = jugadores.sueldos,
        .descubierto = std::max<qint64>(0, -euros / 100) * kEuro,
        .otrosGastos = jugadores.compras + (semana == kComienzoDeObras ? kCosteDeObras : 0),
        .personal = club.personal.Total() * 1'500 * kEuro,
        .juveniles = 10'000 * kEuro,
    };
}

} // namespace

Economía EconomíaEn(int semana)
{
    // Starting a week early gives week 0 a last week to show.
    Economía economía{kCajaInicial, CuentasDe(-1, kCajaInicial), {}};
    for (int enCurso = 0; enCurso <= semana; ++enCurso) {
        // The order matters: the finished week is saved and its result paid into the cash before
        // the new week is drawn up from that cash. The result of the last week stays out of caja.
        economía.anterior = economía.actual;
        economía.caja += economía.anterior.Resultado();
        economía.actual = CuentasDe(enCurso, economía.caja);
    }
    return economía;
}

} // namespace sustituto
