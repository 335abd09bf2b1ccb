#pragma once

// The three things that the game can be asked for by id, and all that tells them apart.

#include <QString>

#include <optional>

enum class Consulta { Equipo, Clasificación, Calendario };

struct RasgosDeConsulta {
    QString carpeta;
    /// The tag whose value names an answer. An answer without it is a failure.
    QString etiqueta;
    /// The page of the game's interface, up to where the id goes.
    QString petición;
    /// The settings key that remembers the id shown last.
    QString clave;
    int ranuraNoExiste;
    int ranuraNoActualizada;
};

inline constexpr int kNoExisteEsaLiga = 64;

const RasgosDeConsulta& RasgosDe(Consulta consulta);

/// The id that a text stands for, safe in a query and in a file name; nothing when it stands for none.
std::optional<QString> Identificador(Consulta consulta, const QString& texto);
