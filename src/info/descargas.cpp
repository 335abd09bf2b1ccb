/*
 * Builds the address of the counter's file and words its answer for display, keeping no state
 * between the two.
 */
#include "info/descargas.h"

#include "platform/regional.h"
#include "shared/numeros.h"
#include "shared/programa.h"
#include "shared/textos.h"

namespace {

constexpr int kDescargasDel = 871;

} // namespace

QString DirecciónDelContador(const QString& web)
{
    // The version's parts are joined without a dot: 2 and 17 would give 217.
    return web + QString("/Descargas/%1%2%3.zip.txt").arg(kTítulo).arg(kVersiónMayor).arg(kVersiónMenor);
}

QString TextoDelContador(const QString& respuesta)
{
    const std::optional<double> descargas = LeerNúmeroDecimalInicial(respuesta);
    if (!descargas)
        return {};
    return ConMiles(RedondearEntero(*descargas)) + ' ' + Texto(kDescargasDel) + ' ' + TítuloYVersión();
}
