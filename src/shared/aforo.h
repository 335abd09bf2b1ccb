#pragma once

#include <QString>

#include <array>

/// Terraces, basic seats, seats under a roof and VIP boxes, always in that order.
inline constexpr int kClasesDeAsiento = 4;

/// What the stadium planner takes from the snapshot shown, as the my-team window shows it.
struct AforoDelClub {
    std::array<QString, kClasesDeAsiento> actuales;
    /// The same once the expansion is done; empty when none is under way.
    std::array<QString, kClasesDeAsiento> futuros;
    QString socios;
};
