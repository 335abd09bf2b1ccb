/*
 * Adds up the prizes of a season from fixed tables, and tells which way of promotion a final place
 * dictates.
 */
#include "tools/calculators/premios.h"

namespace {

constexpr int kLigas = 7;

// A row for each place and a column for each league level; the empty last row is all zeros.
constexpr int kPremioLiga[][kLigas] = {{750'000, 550'000, 375'000, 240'000, 150'000, 90'000, 60'000},
                                       {495'000, 360'000, 240'000, 150'000, 90'000, 60'000, 45'000},
                                       {375'000, 270'000, 180'000, 120'000, 75'000, 45'000, 30'000},
                                       {188'000, 135'000, 90'000, 60'000, 38'000, 23'000, 15'000},
                                       {}};

// The rows follow the order of VíaDeAscenso, whose value is the index.
constexpr int kPremioAscenso[][kLigas] = {{525'000, 380'000, 260'000, 170'000, 100'000, 60'000, 40'000},
                                          {0, 120'000, 80'000, 50'000, 30'000, 20'000, 10'000},
                                          {}};

constexpr int kPremioCopa[] = {800'000, 400'000, 200'000, 100'000, 50'000, 0};
constexpr int kPremioAlGoleador = 10'000;

} // namespace

std::optional<VíaDeAscenso> AscensoForzoso(int liga, int puesto)
{
    // In the last league group the first two places both go up directly, so nothing is left open
    // there.
    if (liga == kLigas - 1)
        return puesto <= 1 ? VíaDeAscenso::Directo : VíaDeAscenso::SinAscenso;
    if (puesto > 0)
        return VíaDeAscenso::SinAscenso;
    // The champion of the top league has nowhere to go, but is paid as if promoted.
    return liga == 0 ? std::optional(VíaDeAscenso::Directo) : std::nullopt;
}

qint64 SumarPremios(const FinDeTemporada& temporada)
{
    // The fields are used as indices unchecked, so they must stay within the tables. A top-level
    // champion with the cup and the top scorer gets 750,000 + 525,000 + 800,000 + 10,000 =
    // 2,085,000.
    return kPremioLiga[temporada.puesto][temporada.liga] +
           kPremioAscenso[static_cast<int>(temporada.ascenso)][temporada.liga] + kPremioCopa[temporada.copa] +
           (temporada.máximoGoleador ? kPremioAlGoleador : 0);
}
