#include "shared/moneda.h"

#include "shared/numeros.h"
#include "shared/textos.h"

bool EnEuros()
{
    return IdiomaActual != Idioma::Português && IdiomaActual != Idioma::English;
}

qint64 MonedaPorIdioma(qint64 euros)
{
    switch (IdiomaActual) {
    case Idioma::Português:
        return euros * 2;
    case Idioma::English:
        return euros * 10 / 15;
    default:
        return euros;
    }
}

double MonedaConFracción(double euros)
{
    if (IdiomaActual != Idioma::English)
        return euros * static_cast<double>(MonedaPorIdioma(1));
    const qint64 décimas = RedondearAlPar(euros * 10);
    const qint64 libras = MonedaPorIdioma(décimas) / 10;
    return static_cast<double>(libras);
}
