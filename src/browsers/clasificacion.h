#pragma once

// The table of a series, and where its places lead.

#include <QString>

#include <array>

inline constexpr int kEquiposPorSerie = 8;

/// A row of the table; all empty where the answer has no team for it.
struct PuestoDeLiga {
    int id = 0;
    QString posición;
    QString equipo;
    QString jugados;
    QString aFavor;
    QString enContra;
    QString puntos;
};

struct ClasificaciónDeLiga {
    QString unidad;
    QString país;
    QString nivel;
    QString últimoNivel;
    std::array<PuestoDeLiga, kEquiposPorSerie> puestos;
};

ClasificaciónDeLiga LeerClasificación(const QString& respuesta);

/// What the winner of a series gets. With `Ascenso` the runner-up goes up too.
enum class PremioDeSerie { Título, AscensoOPromoción, Ascenso };

struct ZonasDeLiga {
    PremioDeSerie premio;
    /// The fifth and the sixth play to stay up.
    bool promoción;
    /// The last two go down.
    bool descenso;
    bool operator==(const ZonasDeLiga&) const = default;
};

ZonasDeLiga ZonasDe(const QString& nivel, const QString& últimoNivel);
