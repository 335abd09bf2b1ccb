#pragma once

#include <QString>

#include <array>

/// What the stadium planner takes from the snapshot shown, as the my-team window shows it.
struct AforoDelClub {
    /// Terraces, basic seats, seats under a roof and VIP seats.
    std::array<QString, 4> actuales;
    /// The same once the expansion is done; empty when none is under way.
    std::array<QString, 4> futuros;
    QString socios;
};
