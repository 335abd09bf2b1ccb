#pragma once

// Logging in to the game and fetching the manager's team into a new snapshot.

#include <QCoroTask>
#include <QString>

/// What the last login left. It lasts for the run and is never saved.
struct SesiónDeJuego {
    bool Conectado = false;
    /// The base address of the game's server.
    QString IP;
};

/// Either, both or (when the file layer has already spoken) neither may be there.
struct ResultadoDeDescarga {
    /// The name of the new snapshot.
    QString archivo;
    /// What the manager has to be told.
    QString error;
};

QCoro::Task<ResultadoDeDescarga> DescargarEquipo(SesiónDeJuego* sesión, QString usuario, QString código);
