/*
 * Builds the query address from a player's figures, downloads the reply and reads price and
 * quality out of it. Tasador::Tasar drives that path: it reports the searching state to mostrar_,
 * awaits the download and passes the parsed result to the same callback. The counter turno_ ties a
 * reply to the request it belongs to, and TextoDeEstado and TextoDePrecio turn a result into words
 * separately.
 */
#include "shared/precio.h"

#include "platform/regional.h"
#include "shared/etiquetas.h"
#include "shared/moneda.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/servicios.h"
#include "shared/textos.h"

#include <QRandomGenerator>

namespace {

constexpr int kEncontrado = 208;
constexpr int kSinPrecio = 209;

int AlAzarHasta(int máximo)
{
    // The upper bound of bounded() is exclusive, so the 1 added makes máximo itself a possible
    // result.
    return QRandomGenerator::global()->bounded(1, máximo + 1);
}

} // namespace

QString DirecciónHAM(const PeticiónHAM& petición)
{
    const std::pair<const char*, int> valores[] = {{"Value", 0},
                                                   {"Age", petición.edad},
                                                   {"Stamina", petición.condición},
                                                   {"Playmaking", petición.jugadas},
                                                   {"Winger", petición.lateral},
                                                   {"Scoring", petición.anotación},
                                                   {"Keeper", petición.portería},
                                                   {"Passing", petición.pases},
                                                   {"Defending", petición.defensa},
                                                   {"SetPieces", petición.balónParado},
                                                   {"Experience", petición.experiencia}};
    QString dirección =
        LeerServicios().ham + "/hamgetevalXML.php?PlayerID=" + QString::number(AlAzarHasta(999'999'999));
    for (const auto& [clave, valor] : valores)
        dirección += QString("&%1=%2").arg(clave).arg(valor);
    return dirección + "&Agent=HAM%20206&TeamID=" + QString::number(AlAzarHasta(9'999'999)) +
           "&Action=evaluate";
}

QString TextoDeEstado(int estado)
{
    if (estado == 0)
        return {};
    return estado == ranura::kBuscando ? Texto(estado) + "..." : Texto(estado);
}

QString TextoDePrecio(const Tasación& tasación)
{
    return tasación.euros ? ConMiles(MonedaPorIdioma(*tasación.euros)) : QString();
}

Tasación LeerTasación(const QString& respuesta)
{
    const QString precio = ValorEtiqueta(respuesta, "Price");
    // A reply without the tag still gives a result: a status of its own and no price, which
    // TextoDePrecio shows as empty text.
    if (precio == kNoEncontrado)
        return {kSinPrecio, {}, {}};
    // Rounded to a whole number before the division, whose remainder is dropped: a Price of 12345
    // becomes 1234 euros.
    const qint64 euros = RedondearAlPar(NúmeroDecimalInicial(precio)) / 10;
    return {kEncontrado, euros, ValorEtiqueta(respuesta, "Quality")};
}

QCoro::Task<> Tasador::Tasar(PeticiónHAM petición)
{
    const quint64 turno = ++turno_;
    const Tasación buscando{ranura::kBuscando, {}, {}};
    mostrar_(buscando);
    const QString respuesta = co_await DescargarTextoHAM(DirecciónHAM(petición));
    // The member may have moved on during the wait, through another Tasar or Descartar. If calls 1
    // and 2 overlap, the reply to call 1 finds turno_ at 2 and is dropped.
    if (turno == turno_)
        mostrar_(LeerTasación(respuesta));
}
