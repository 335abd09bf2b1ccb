/*
 * Reads and changes the settings by going back to the disk on every call. GuardarAjuste hands its
 * edit to ModificarAjustes, which loads the whole text, applies the edit and writes everything
 * back.
 */
#include "shared/ajustes.h"

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "shared/busqueda.h"

namespace {

const QString kArchivo = "Zerlo.ini";
const QString kSección = "Zerlo";
const QString kCabecera = "\r\n[Zerlo]";

} // namespace

void CrearAjustes()
{
    if (!ExisteArchivo(kArchivo))
        GuardarArchivo(kCabecera, kArchivo);
}

QString TextoDeAjustes()
{
    return LeerArchivo(kArchivo);
}

QString LeerAjuste(const QString& clave)
{
    return LeerClave(TextoDeAjustes(), kSección, clave);
}

bool GuardarAjuste(const QString& clave, const QString& valor)
{
    return ModificarAjustes([&](QString& texto) {
        // A key that stands is replaced, also when its value is the "¿?" of a lookup that found nothing.
        const auto anterior = BuscarClave(texto, kSección, clave);
        // A value runs up to the next CR, so the line break goes in front: without it the new key
        // would become part of the last value.
        if (!anterior)
            texto += "\r\n" + clave + '=' + valor;
        else
            texto.replace(clave + '=' + *anterior, clave + '=' + valor);
    });
}

bool ModificarAjustes(const std::function<void(QString& texto)>& cambio)
{
    const auto bytes = LeerBytes(kArchivo);
    // An existing file that gives no bytes could not be read; going on would replace its settings
    // with a bare header.
    if (!bytes && ExisteArchivo(kArchivo)) {
        InformarDeFalloAlGuardar(kArchivo);
        return false;
    }
    QString texto = bytes && !bytes->isEmpty() ? DeAnsi(*bytes) : kCabecera;
    cambio(texto);
    return GuardarArchivo(texto, kArchivo);
}
