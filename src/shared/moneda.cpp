#include "shared/moneda.h"

#include "shared/textos.h"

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
