#include "tools/calculators/porteros.h"

#include "shared/niveles.h"

#include <cmath>

namespace {

/// Ten times the value means this many times the skill.
constexpr double kBase = 1.96841944728656;

/// By form, best first, and by sub-level.
constexpr float kFactorPortero[kMejorForma][kSubniveles] = {
    {1.4017535F, 1.4126447F, 1.4239184F}, {1.4356024F, 1.4477167F, 1.4602941F},
    {1.473371F, 1.4869753F, 1.5011501F},  {1.515944F, 1.531397F, 1.547568F},
    {1.5645235F, 1.5823226F, 1.6010487F}, {1.6207969F, 1.6416576F, 1.6637539F},
    {1.6872288F, 1.7122271F, 1.7389419F}, {1.7676026F, 1.798456F, 1.8318291F}};

} // namespace

double CalificarPortero(double valor, int forma, Subnivel subnivel)
{
    if (valor <= 0)
        return 0;
    return std::pow(kBase, std::log10(valor)) *
           kFactorPortero[kMejorForma - forma][static_cast<int>(subnivel)];
}
