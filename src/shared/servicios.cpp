/*
 * Gathers the service settings and performs the downloads. LeerServicios reads the file anew on
 * each call, so DescargarTexto picks up the current web address for its agent name.
 */
#include "shared/servicios.h"

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "platform/red.h"
#include "shared/busqueda.h"
#include "shared/programa.h"

Servicios LeerServicios()
{
    // This file is written by hand, with whichever line ends the editor has.
    const QString texto = ConCrLf(LeerArchivo("Servicios.ini"));
    Servicios servicios;
    const std::pair<const char*, QString*> claves[] = {
        {"Juego", &servicios.juego}, {"ChppID", &servicios.chppId}, {"ChppKey", &servicios.chppKey},
        {"Web", &servicios.web},     {"Correo", &servicios.correo}, {"Ham", &servicios.ham}};
    for (const auto& [clave, valor] : claves) {
        // A key that is not found leaves the struct's default in place; each pointer leads into
        // servicios, so the loop fills the result directly.
        if (const QString leído = LeerClave(texto, "Servicios", QString('\n') + clave);
            leído != kNoEncontrado)
            *valor = leído.trimmed();
    }
    return servicios;
}

QString DirecciónChpp(const QString& servidor, const QString& archivo)
{
    return servidor + "/Common/chppxml.axd?file=" + archivo;
}

QCoro::Task<QString> DescargarTexto(QString dirección)
{
    if (!HayConexión())
        co_return QString();
    const QString agente = TítuloYVersión() + " (" + LeerServicios().web + ')';
    co_return co_await Red::Descargar(dirección, agente);
}

QCoro::Task<QString> DescargarTextoHAM(QString dirección)
{
    // Not a coroutine itself: it hands on the task of Red::Descargar, and can move dirección
    // because it owns that copy.
    return Red::Descargar(std::move(dirección), "HAM 206");
}
