#pragma once

// What changed since the snapshot shown before.

#include "myteam/jugadores.h"

#include <QHash>

enum class Tendencia { Igual, Mejor, Peor };

struct Marca {
    Tendencia tendencia = Tendencia::Igual;
    /// The signed difference.
    QString pista{};
    bool operator==(const Marca&) const = default;
};

/// The values that the club page showed last, by the name of their label; 0 or empty at first.
class ValoresAnteriores {
public:
    /// Compares the number that the text begins with, and remembers it.
    Marca Marcar(const QString& nombre, const QString& texto);

    /// Whether the text is another than last time, which it then replaces.
    bool HaCambiado(const QString& nombre, const QString& texto);

private:
    QHash<QString, QString> textos_;
};

/// Compares a cell of the player table. Lower is better for age, injury, salary and cards.
Marca MarcarCelda(const FilaJugador& ahora, const FilaJugador& antes, Celda celda);

/// The same without wording the difference, for what only shows whether there is one.
Tendencia CompararCelda(const FilaJugador& ahora, const FilaJugador& antes, Celda celda);
