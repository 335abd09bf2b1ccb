// Variety without state: the same arguments give the same number on every machine and in every run.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace sustituto {

/// A number from 0 to `caras` - 1 that looks random and depends on nothing but the seeds.
constexpr int Azar(int caras, std::initializer_list<int> semillas)
{
    std::uint64_t mezcla = 0;
    for (const int semilla : semillas) {
        mezcla = (mezcla + static_cast<std::uint32_t>(semilla) + 1) * 0x9E3779B97F4A7C15;
        mezcla ^= mezcla >> 29;
    }
    return static_cast<int>((mezcla >> 16) % static_cast<std::uint64_t>(caras));
}

/// The remainder, never negative: the season of week 0 began some weeks earlier.
constexpr int Fase(int semana, int periodo)
{
    return (semana % periodo + periodo) % periodo;
}

/// Climbs from `mínimo` to `máximo` and back, one step at a time.
constexpr int Vaivén(int paso, int mínimo, int máximo)
{
    const int tramo = máximo - mínimo;
    const int fase = Fase(paso, 2 * tramo);
    return mínimo + (fase <= tramo ? fase : 2 * tramo - fase);
}

} // namespace sustituto
