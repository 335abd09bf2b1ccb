#pragma once

// The season of a series: its matches in the order of play, with the results so far.

#include <QString>

#include <array>

inline constexpr int kSemanasDeLiga = 14;
inline constexpr int kPartidosPorSemana = 4;
inline constexpr int kPartidosDeLiga = kSemanasDeLiga * kPartidosPorSemana;

struct Contendiente {
    /// 0 when the match does not carry it.
    int id = 0;
    QString nombre;
    /// Empty until the match is played.
    QString goles;
};

struct PartidoDeLiga {
    Contendiente local;
    Contendiente visitante;
};

struct TemporadaDeLiga {
    QString unidad;
    QString serie;
    QString número;
    std::array<QString, kSemanasDeLiga> fechas;
    std::array<PartidoDeLiga, kPartidosDeLiga> partidos;
};

/// The results end at the first match that has not been played.
TemporadaDeLiga LeerTemporada(const QString& respuesta);
