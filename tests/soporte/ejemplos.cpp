/*
 * Reads a sample page whole and decodes it as UTF-8.
 */
#include "tests/soporte/ejemplos.h"

#include "platform/archivos.h"

QString Ejemplo(const QString& nombre)
{
    return QString::fromUtf8(LeerBytes(ZERLO_EJEMPLOS "/" + nombre).value());
}
