#include "myteam/marcas.h"

#include "myteam/celdas.h"
#include "platform/regional.h"
#include "shared/numeros.h"

Marca ValoresAnteriores::Marcar(const QString& nombre, const QString& texto)
{
    const double diferencia = NúmeroInicial(texto) - NúmeroInicial(std::exchange(textos_[nombre], texto));
    if (diferencia > 0)
        return {Tendencia::Mejor, '+' + ConMarcaRegional(diferencia)};
    if (diferencia < 0)
        return {Tendencia::Peor, ConMarcaRegional(diferencia)};
    return {Tendencia::Igual, "="};
}

bool ValoresAnteriores::HaCambiado(const QString& nombre, const QString& texto)
{
    return std::exchange(textos_[nombre], texto) != texto;
}

Marca MarcarCelda(const FilaJugador& ahora, const FilaJugador& antes, Celda celda)
{
    const double subida = ahora.NúmeroDecimal(celda) - antes.NúmeroDecimal(celda);
    if (subida == 0)
        return {};

    double mejora = subida;
    QString texto;
    switch (celda) {
    case Celda::Edad:
    case Celda::Lesión:
    case Celda::Tarjetas:
        mejora = -subida;
        texto = ConPunto(-ADécimas(subida));
        break;
    case Celda::Salario:
        mejora = -subida;
        texto = ConPunto(ADécimas(mejora / 10));
        break;
    case Celda::Estrellas:
        texto = ConMedias(ADécimas(subida));
        break;
    default:
        texto = ConPunto(ADécimas(subida));
    }
    return mejora > 0 ? Marca{Tendencia::Mejor, '+' + texto} : Marca{Tendencia::Peor, texto};
}
