/*
 * Works out the club's state from the week number alone, with nothing stored between calls. Staff
 * and spirit swing between fixed limits, while supporters, confidence and sponsors also follow the
 * recent results that Racha takes from PartidoPropio.
 */
#include "standin/club.h"

#include "standin/azar.h"
#include "standin/demo.h"
#include "standin/liga.h"

#include <algorithm>

namespace sustituto {
namespace {

constexpr int kFinDeObras = 20;
constexpr Gradas kAforoInicial = {14'000, 5'400, 4'100, 500};
constexpr Gradas kAmpliación = {3'600, 1'400, 850, 150};
constexpr Gradas kAforoFinal = {
    kAforoInicial.general + kAmpliación.general, kAforoInicial.preferente + kAmpliación.preferente,
    kAforoInicial.tribuna + kAmpliación.tribuna, kAforoInicial.palcos + kAmpliación.palcos};

/// Wins less defeats over the last three weeks, which is all that anybody remembers.
int Racha(int semana)
{
    // Each match counts as 1, 0 or -1 whatever the margin, and a week without one adds nothing, so
    // the sum stays within -3 and 3. A 3-1, a 0-0 and a 0-2 give 0.
    int racha = 0;
    for (int pasada = semana - 2; pasada <= semana; ++pasada)
        if (const auto partido = PartidoPropio(pasada))
            racha += std::clamp(partido->AFavor(kEquipoDeDemo) - partido->EnContra(kEquipoDeDemo), -1, 1);
    return racha;
}

} // namespace

Club ClubEn(int semana)
{
    const int racha = Racha(semana);
    const bool enObras = kComienzoDeObras <= semana && semana < kFinDeObras;
    // The division sets how many weeks a step lasts: auxiliares is 7 in weeks 0 to 7, 8 in weeks 8
    // to 15, 9 in weeks 16 to 23, then 8 again.
    return {
        .personal = {.dePorteros = 1,
                     .auxiliares = Vaivén(semana / 8, 7, 9),
                     .psicólogos = Vaivén(semana / 6, 2, 4),
                     .portavoces = Vaivén(semana / 4 + 3, 2, 5),
                     .economistas = 1,
                     .fisioterapeutas = Vaivén(semana / 5, 3, 5),
                     .doctores = Vaivén(semana / 3, 1, 2)},
        .juveniles = std::min(8, 5 + semana / 8),
        .socios = 1'180 + 9 * semana + 3 * racha,
        .espíritu = Vaivén(semana / 2, 4, 7),
        .confianza = 5 + racha,
        .afición = 6 + racha,
        .patrocinadores = 6 + Racha(semana - 1) / 2,
        .aforo = semana < kFinDeObras ? kAforoInicial : kAforoFinal,
        .ampliación = enObras ? std::optional(kAmpliación) : std::nullopt,
    };
}

} // namespace sustituto
