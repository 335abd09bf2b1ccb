// The few facts of the invented world that tests and the demo need to know.
#pragma once

namespace sustituto {

/// The demo folder begins with the snapshots of weeks 0 to 15.
inline constexpr int kSemanasDeDemo = 16;

/// The only security code that logs in, under any login name.
inline constexpr char kCódigoDeDemo[] = "demo";

inline constexpr int kEquipoDeDemo = 482113;
inline constexpr char kNombreDeEquipoDeDemo[] = "Atlético Peñalba";
inline constexpr int kSerieDeDemo = 5525;
inline constexpr char kNombreDeSerieDeDemo[] = "V.12";

/// Plays in the same series, and has a logo and a press announcement.
inline constexpr int kEquipoRival = 482110;
inline constexpr char kNombreDeEquipoRival[] = "Cigüeñas del Páramo";

} // namespace sustituto
