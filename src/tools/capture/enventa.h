#pragma once

// Reads the results of a transfer search as copied from the game, by the labels of the current language.

#include <QString>

#include <array>
#include <vector>

/// One row of the transfer table, as its texts.
struct JugadorEnVenta {
    enum Campo {
        Nombre,
        Precio,
        Dueño,
        Edad,
        Tsi,
        Límite,
        // The levels: "0" to "20", or `kNoEncontrado`.
        Condición,
        Portería,
        Jugadas,
        Pases,
        Lateral,
        Defensa,
        Anotación,
        BalónParado,
        // One score for each position, at best form and stamina.
        PrimeraPuntuación,
        Mejor = PrimeraPuntuación + 6,
        Campos
    };

    std::array<QString, Campos> celdas;
};

/// The players in page order. One whose data break off is completed with `kNoEncontrado`, and is the last.
std::vector<JugadorEnVenta> LeerTransferencias(const QString& texto);
