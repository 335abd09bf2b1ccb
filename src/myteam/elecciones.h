#pragma once

// The manager's line-up picks. Each is one line of the settings file, a role and a player id, and the lines
// stand in the order in which the picks were made.

#include "myteam/jugadores.h"

/// The roles, as the settings file spells them in every language.
QString Titular(Posición posición);
QString Suplente(Posición posición);
inline const QString kPapelDeFaltas = "Faltas";
inline const QString kPapelDeCapitán = "Capitán";

struct Elección {
    QString papel;
    QString id;
    bool operator==(const Elección&) const = default;
};

class Elecciones {
public:
    Elecciones() = default;
    explicit Elecciones(const QString& ajustes);

    bool Tiene(const QString& papel, const FilaJugador& jugador) const;
    /// A file edited by hand may hold one pick twice.
    int Cuántas(const QString& papel, const FilaJugador& jugador) const;

    /// The ids picked for that role, in picking order.
    QStringList Ids(const QString& papel) const;

    /// The picks of players who are not in the table. Of captains and takers only the first is looked at.
    std::vector<Elección> Ausentes(const TablaJugadores& tabla) const;

private:
    std::vector<Elección> líneas_;
};

/// Deletes lines and appends one, in a single write that leaves every other line as it is.
void GuardarElecciones(const std::vector<Elección>& quitar, const std::optional<Elección>& poner = {});

/// The picks that name players of the table, counted.
struct ContadoresAlineación {
    int Titulares = 0;
    PorPosición<int> TitularesPorPuesto{};
    /// Indexed by `GrupoDe`.
    PorPosición<int> SuplentesPorGrupo{};
    float SumaValores = 0;
    float SumaForma = 0;
    bool FaltasElegido = false;
    bool CapitánElegido = false;
};

/// Wing backs and wingers share one substitute.
Posición GrupoDe(Posición posición);

/// As a snapshot loads: the players' values and form as the snapshot gives them.
ContadoresAlineación Contar(const Elecciones& elecciones, const TablaJugadores& tabla);

/// After a pick of `jugador` turned the picks from `antes` into `después`: counted anew, except the sums,
/// which move only by what his pick adds or takes away, read from his cells in decimal as the table shows
/// them.
ContadoresAlineación Recontar(const ContadoresAlineación& contadores, const Elecciones& antes,
                              const Elecciones& después, const TablaJugadores& tabla,
                              const FilaJugador& jugador);

/// The starters' average value and form, or the hint on how to pick them.
QString MediaSeleccionada(const ContadoresAlineación& contadores);
