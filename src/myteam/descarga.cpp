/*
 * Logs in to the game and turns its pages into one stored snapshot. DescargarEquipo asks a
 * directory for the server, sends the login there and then fetches the pages of kPáginasDelEquipo
 * one after another, which Guardar checks and saves. The steps can't be reordered, since the login
 * and the pages go to the address that the first answer gives. An early end goes through Fallo,
 * which gives a message and no file name.
 */
#include "myteam/descarga.h"

#include "myteam/composicion.h"
#include "platform/red.h"
#include "platform/reloj.h"
#include "shared/etiquetas.h"
#include "shared/servicios.h"
#include "shared/textos.h"

namespace {

constexpr int kDatosNoActualizados = 256;

/// Why the game refused the login; empty when it did not.
QString MotivoDeRechazo(const QString& resultado)
{
    if (resultado == "-1")
        return " [Login Failed]";
    if (resultado == "-2")
        return " [Authorization failed. Could be incorrect ChppID, ChppKey or combination of both]";
    if (resultado == "-3")
        return " [Authorization failed because ChppKey is locked]";
    return {};
}

QString ConsultaDeEntrada(const Servicios& servicios, const QString& usuario, const QString& código)
{
    return "login&actionType=login&loginname=" + ValorDeConsulta(usuario) +
           "&readonlypassword=" + ValorDeConsulta(código) + "&ChppID=" + servicios.chppId +
           "&ChppKey=" + servicios.chppKey;
}

ResultadoDeDescarga Fallo(const QString& motivo = {})
{
    return {{}, Texto(kDatosNoActualizados) + motivo};
}

ResultadoDeDescarga Guardar(const PáginasDelEquipo& páginas)
{
    if (!HayJugadores(páginas))
        return Fallo();
    const QString archivo = GuardarHrf(páginas, Ahora());
    // A snapshot with an empty page is still kept, and its name then comes together with the
    // message. When saving failed, no second message is added.
    const bool faltaAlguna = std::ranges::any_of(
        kPáginasDelEquipo, [&](const auto& página) { return (páginas.*página.second).isEmpty(); });
    return {archivo, faltaAlguna && !archivo.isEmpty() ? Texto(kDatosNoActualizados) : QString()};
}

} // namespace

// The two strings are taken by value so that they live in the coroutine across its waits. The
// object behind `sesión` isn't held that way and must outlive the task.
QCoro::Task<ResultadoDeDescarga> DescargarEquipo(SesiónDeJuego* sesión, QString usuario, QString código)
{
    const Servicios servicios = LeerServicios();
    const QString servidores = co_await DescargarTexto(DirecciónChpp(servicios.juego, "servers"));
    const QString servidor = ValorEtiquetaEn(servidores, "Server", "URL");
    // Replaced whatever it held, so that nothing goes on to a server that the game no longer named.
    sesión->IP = servidor;
    if (servidor.isEmpty())
        co_return Fallo();

    const QString entrada =
        co_await DescargarTexto(DirecciónChpp(servidor, ConsultaDeEntrada(servicios, usuario, código)));
    const QString resultado = ValorEtiquetaEn(entrada, "HattrickData", "LoginResult");
    if (const QString motivo = MotivoDeRechazo(resultado); !motivo.isEmpty()) {
        sesión->Conectado = false;
        co_return Fallo(motivo);
    }
    if (resultado == "0")
        sesión->Conectado = true;

    PáginasDelEquipo páginas;
    // The second half of each entry is a pointer to a member, so each answer lands in the field
    // that belongs to the name asked for.
    for (const auto& página : kPáginasDelEquipo) {
        const QString respuesta = co_await DescargarTexto(DirecciónChpp(servidor, página.first));
        páginas.*página.second = respuesta;
    }
    co_return Guardar(páginas);
}
