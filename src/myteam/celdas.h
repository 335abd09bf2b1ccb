#pragma once

// What a cell of the player table says. The window turns its two meanings into colours.

#include "myteam/elecciones.h"

/// What the cell's ground tells.
enum class Realce { Ninguno, Elegido, Suplente, Singular, Extranjero, Leve, Grave };

/// What its text's colour tells, against the snapshot shown before.
enum class Novedad { Ninguna, Mejor, Peor, PeorParaJugar, Recién };

/// What decides a cell's width: its text, and the change that it tells, which is written in bold.
struct CeldaDeJugador {
    QString texto{};
    Novedad novedad = Novedad::Ninguna;
};

/// The squad on display, with everything that its cells depend on.
struct Plantilla {
    TablaJugadores jugadores;
    /// The players of the snapshot shown before; while there are none, nothing is marked.
    TablaJugadores TablaAnterior;
    Elecciones elecciones;
    /// Counted as the snapshot loaded, then moved pick by pick.
    ContadoresAlineación contadores;
    QString paísDelClub;
};

// A table measures every cell of its columns, but paints only the rows in sight and shows one tooltip at a
// time, so a cell is described in three steps. `antes` is the player in the snapshot shown before, null when
// he was not in it.
CeldaDeJugador DescribirCelda(const Plantilla& plantilla, const FilaJugador& jugador,
                              const FilaJugador* antes, Celda celda);
Realce RealzarCelda(const Plantilla& plantilla, const FilaJugador& jugador, Celda celda);
QString PistaDeCelda(const Plantilla& plantilla, const FilaJugador& jugador, const FilaJugador* antes,
                     Celda celda);

/// An injury of that many weeks, in words.
QString DescribirLesión(const QString& semanas);

/// Stars in halves: "2½", "½", "-1½".
QString ConMedias(double estrellas);
