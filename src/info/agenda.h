#pragma once

// What happens in the game on each day of 2008, for a team of Spain.

#include <QDate>

#include <array>
#include <optional>

inline constexpr int kAñoDeLaAgenda = 2008;

/// Weeks begin on Monday. The longest month, begun on a Sunday, ends in the 37th cell.
inline constexpr int kDíasPorSemana = 7;
inline constexpr int kCasillasDelMes = 37;

enum class ClaseDeDía { Corriente, Copa, Selecciones, Liga, Festivo, Aniversario, Hoy };

struct DíaDeAgenda {
    /// The day's number, an empty line and a line for each event. An unmarked day has none of it.
    QString leyenda;
    ClaseDeDía clase;
};

/// The cells of a month, 1 to 12, week by week. Those before its first day and after its last are empty.
std::array<std::optional<DíaDeAgenda>, kCasillasDelMes> MesDeAgenda(int mes, QDate hoy);
