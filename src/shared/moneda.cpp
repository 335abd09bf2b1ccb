/*
 * Converts euro amounts at fixed rates chosen by the current language: two reais, or two thirds of
 * a pound, to the euro.
 */
#include "shared/moneda.h"

#include "shared/numeros.h"

namespace {

enum class Moneda : quint8 { Euro, Real, Libra };

/// The currency in which a language shows amounts: several languages share the euro.
Moneda MonedaDe(Idioma idioma)
{
    switch (idioma) {
    case Idioma::Português:
        return Moneda::Real;
    case Idioma::English:
        return Moneda::Libra;
    default:
        return Moneda::Euro;
    }
}

} // namespace

bool EnEuros()
{
    return MonedaDe(IdiomaActual) == Moneda::Euro;
}

qint64 MonedaPorIdioma(qint64 euros)
{
    switch (MonedaDe(IdiomaActual)) {
    case Moneda::Real:
        return euros * 2;
    case Moneda::Libra:
        // Multiplying first keeps the fraction in whole numbers; the division then drops the rest,
        // so 100 euros give 66 pounds.
        return euros * 10 / 15;
    case Moneda::Euro:
        break;
    }
    return euros;
}

double MonedaConFracción(double euros)
{
    // The amount for one euro serves as the factor, 1 or 2. In pounds it would be cut to 0, so
    // they go through tenths: 2.5 euros are 25 tenths, then 16, then 1 pound.
    if (MonedaDe(IdiomaActual) != Moneda::Libra)
        return euros * static_cast<double>(MonedaPorIdioma(1));
    const qint64 décimas = RedondearAlPar(euros * 10);
    const qint64 libras = MonedaPorIdioma(décimas) / 10;
    return static_cast<double>(libras);
}
