/*
 * Downloads a short text and answers whether it starts with a valid date different from this
 * build's. The dates are not put in order, so an earlier one counts too.
 */
#include "myteam/version.h"

#include "shared/busqueda.h"
#include "shared/programa.h"
#include "shared/servicios.h"

#include <QDate>

namespace {

/// "dd/mm/yy". An error page of the server is not, and must not announce anything.
bool EsFecha(const QString& texto)
{
    const QStringList partes = texto.split('/');
    const auto deDosCifras = [](const QString& parte) { return parte.size() == 2 && SonCifras(parte); };
    // isValid also refuses impossible days: "31/02/24" becomes 2024, 2, 31 and fails.
    return partes.size() == 3 && std::ranges::all_of(partes, deDosCifras) &&
           QDate::isValid(2000 + partes[2].toInt(), partes[1].toInt(), partes[0].toInt());
}

} // namespace

QCoro::Task<bool> HayVersiónNueva()
{
    const QString dirección = LeerServicios().web + "/Descargas/Zerlo.txt";
    const QString respuesta = co_await DescargarTexto(dirección);
    const QString fecha = respuesta.left(kFechaDeVersión.size());
    co_return EsFecha(fecha) && fecha != kFechaDeVersión;
}
