// The world's calendar: a season is an idle week, fourteen rounds and another idle week.
#pragma once

#include <QDateTime>

namespace sustituto {

inline constexpr int kSemanasPorTemporada = 16;
inline constexpr int kJornadas = 14;

/// Week 0 falls in mid-season, so that the demo opens on a table worth reading.
inline constexpr int kJornadaInicial = 9;

constexpr int Temporada(int semana)
{
    return 35 + (semana + kJornadaInicial) / kSemanasPorTemporada;
}

/// The round that has just been played; 0 and 15 are the idle weeks.
constexpr int Jornada(int semana)
{
    return (semana + kJornadaInicial) % kSemanasPorTemporada;
}

/// The idle week after the last round, when the promotion matches are played.
inline constexpr int kSemanaDePromoción = kJornadas + 1;

/// The first week from `desde` on whose round is `jornada`.
constexpr int PróximaSemana(int desde, int jornada)
{
    return desde + (jornada - Jornada(desde) + kSemanasPorTemporada) % kSemanasPorTemporada;
}

/// A week of the world, tied to real dates.
struct Momento {
    QDateTime inicio;
    int semana;

    QDateTime Fecha() const { return inicio.addDays(7LL * semana); }

    /// Matches are on Saturdays, whichever weekday the world began on.
    QDateTime FechaDeJornada(int jornada) const
    {
        const QDate hoy = Fecha().date();
        const QDate últimoSábado = hoy.addDays(-(hoy.dayOfWeek() % 7 + 1));
        return {últimoSábado.addDays(7LL * (jornada - Jornada(semana))), QTime(17, 0)};
    }
};

} // namespace sustituto
