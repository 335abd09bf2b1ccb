/*
 * Cuts values out of an answer and makes them fit to show or to compare, with the accents repaired
 * and dates in the reader's format. ValorReparado searches a whole answer and also decodes
 * character references. ValorDelBloque searches one block and leaves such references as they are.
 */
#include "browsers/respuesta.h"

#include "platform/codigos.h"
#include "platform/regional.h"
#include "shared/etiquetas.h"
#include "shared/numeros.h"

#include <utility>

QString ValorReparado(const QString& respuesta, const QString& etiqueta)
{
    // Checking first keeps a missing tag apart from an empty one, whose value comes back as an
    // empty text.
    if (ValorEtiqueta(respuesta, etiqueta) == kNoEncontrado)
        return kNoEncontrado;
    // The repair comes first: it would take a decoded character reference for broken UTF-8.
    return DecodificarEntidades(DecodeUtf8Text(TextoEntre(respuesta, 1, etiqueta + '>', "<").Contenido));
}

QString ValorDelBloque(const QString& bloque, const QString& elemento)
{
    // With the opening bracket in the search, an element called Name is not found inside TeamName.
    const Fragmento valor = TextoEntre(bloque, 1, '<' + elemento + '>', "</" + elemento + '>');
    return valor.Fin == 0 ? QString() : DecodeUtf8Text(valor.Contenido);
}

std::optional<int> NúmeroDeEquipo(const QString& texto)
{
    const qint64 número = RedondearAlPar(NúmeroDecimalInicial(texto));
    // The range is checked before the cast: 3000000000 fits in a qint64 but not in an int, and
    // gives nothing.
    return std::in_range<int>(número) ? std::optional(static_cast<int>(número)) : std::nullopt;
}

QString FechaLegible(const QString& valor)
{
    const auto momento = LeerFecha(valor);
    return momento ? FormatoDeFecha(momento->date()) : QString();
}

QString FechaYHoraLegibles(const QString& valor)
{
    const auto momento = LeerFecha(valor);
    return momento ? FormatoDeFechaYHora(*momento) : QString();
}
