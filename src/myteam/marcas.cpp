/*
 * Works out what changed between two snapshots and words it as a signed difference, where plus
 * means better. ValoresAnteriores remembers one text per label name, and both of its methods read
 * and replace it in the same map, so a second call with the same name compares with the first
 * call's text.
 */
#include "myteam/marcas.h"

#include "myteam/celdas.h"
#include "platform/regional.h"
#include "shared/numeros.h"

Marca ValoresAnteriores::Marcar(const QString& nombre, const QString& texto)
{
    // The exchange stores the new text and yields the old one. An unknown name starts out empty
    // and counts as 0, so a first 7 gives +7.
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

namespace {

/// Lower is better for age, injury, salary and cards.
bool MenosEsMejor(Celda celda)
{
    return celda == Celda::Edad || celda == Celda::Lesión || celda == Celda::Tarjetas ||
           celda == Celda::Salario;
}

} // namespace

Tendencia CompararCelda(const FilaJugador& ahora, const FilaJugador& antes, Celda celda)
{
    // Most values stay as they were from one snapshot to the next, and need no reading.
    if (ahora[celda] == antes[celda])
        return Tendencia::Igual;
    // Texts may differ while their leading numbers agree: from 25···40 to 25···41 no change is
    // reported.
    const double subida = ahora.NúmeroDecimal(celda) - antes.NúmeroDecimal(celda);
    const double mejora = MenosEsMejor(celda) ? -subida : subida;
    return mejora > 0 ? Tendencia::Mejor : mejora < 0 ? Tendencia::Peor : Tendencia::Igual;
}

Marca MarcarCelda(const FilaJugador& ahora, const FilaJugador& antes, Celda celda)
{
    const Tendencia tendencia = CompararCelda(ahora, antes, celda);
    if (tendencia == Tendencia::Igual)
        return {};
    const double subida = ahora.NúmeroDecimal(celda) - antes.NúmeroDecimal(celda);
    QString texto;
    switch (celda) {
    case Celda::Edad:
    case Celda::Lesión:
    case Celda::Tarjetas:
        // The sign is turned so that a rise reads as a loss: from 25 to 26 years gives -1.
        texto = ConPunto(-ADécimas(subida));
        break;
    case Celda::Salario:
        // Salaries are in tenths, so a rise from 5000 to 5500 gives -50.
        texto = ConPunto(ADécimas(-subida / 10));
        break;
    case Celda::Estrellas:
        texto = ConMedias(ADécimas(subida));
        break;
    default:
        texto = ConPunto(ADécimas(subida));
    }
    return {tendencia, tendencia == Tendencia::Mejor ? '+' + texto : texto};
}
