#include "tools/capture/posicionamiento.h"

#include "platform/regional.h"
#include "shared/numeros.h"

namespace {

QString ConUnDecimal(double valor)
{
    return ConPunto(Redondear(static_cast<float>(valor), 1));
}

} // namespace

Posicionamiento Posicionar(Posición posición, const Habilidades& habilidades, int forma)
{
    Posicionamiento resultado;
    // The percentage is taken of the rating as shown, so that the three figures agree.
    const double actual = NúmeroDecimalInicial(ConUnDecimal(ValorPosición(posición, habilidades, forma)));
    if (actual > 0)
        resultado.actual = ConPunto(actual);

    const double máximo = MáximoDePosición(posición, habilidades);
    if (máximo > MáximoDePosición(posición, {})) {
        resultado.máximo = ConPunto(máximo);
        resultado.estado = ConUnDecimal(actual * 100 / máximo) + '%';
    }
    return resultado;
}
