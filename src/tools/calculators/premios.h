#pragma once

#include <QtGlobal>

#include <optional>

enum class VíaDeAscenso { Directo, Promoción, SinAscenso };

/// How a season ended. Each rank counts from 0, the best, and its last value stands for all the lower ones.
struct FinDeTemporada {
    /// Levels I to VI, then the rest.
    int liga;
    /// First to fourth, then the rest.
    int puesto;
    /// Winner, runner-up, last 4, last 8, last 16, then the rest.
    int copa;
    VíaDeAscenso ascenso;
    bool máximoGoleador;
};

/// The only outcome that a league and place allow; nothing when they allow all three.
std::optional<VíaDeAscenso> AscensoForzoso(int liga, int puesto);

/// In euros.
qint64 SumarPremios(const FinDeTemporada& temporada);
