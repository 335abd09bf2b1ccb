/*
 * Answers requests by the path of their URL: the game, the price service, the downloads, the
 * logos, and a 404 for the rest. Paths of the game are split further by the file parameter, and
 * past the server list and the login the session cookie is required. A login that succeeds raises
 * the week in momento_, so the pages asked for next belong to the new week. Nothing here takes a
 * lock, so callers on several threads must take turns.
 */
#include "standin/servicios.h"

#include "standin/habilidades.h"
#include "standin/logos.h"
#include "standin/paginas.h"
#include "standin/paginas_publicas.h"
#include "standin/xml.h"

#include <QUuid>

namespace sustituto {
namespace {

constexpr char kTexto[] = "text/plain; charset=utf-8";

QByteArray Tasación(const QUrlQuery& consulta)
{
    // A missing or unreadable number counts as 0, and the rest are held between 0 and 99.
    const auto nivel = [&](const char* clave) {
        return std::clamp(consulta.queryItemValue(clave).toInt(), 0, 99);
    };
    const Habilidades habilidades = {nivel("Keeper"),   nivel("Defending"), nivel("Playmaking"),
                                     nivel("Winger"),   nivel("Passing"),   nivel("Scoring"),
                                     nivel("SetPieces")};
    // The better and the older a player, the fewer like him are on the market.
    const int parecidos = std::max(1, 140 - 7 * habilidades.Principal() - 2 * nivel("Age"));
    // When Principal() gives 10 and the age is 25, parecidos is 140 - 70 - 50 = 20. At 15 and 30
    // the sum is -25, which is raised to 1.
    return Xml("Evaluation")
        .Dato("Price", Precio(habilidades, nivel("Age"), nivel("Stamina"), nivel("Experience")))
        .Dato("Quality", parecidos)
        .Terminar();
}

} // namespace

// Cookies ignore the port, so only a value of its own keeps out a session begun with an earlier server.
Servicios::Servicios(Momento momento)
    : momento_(std::move(momento)), sesión_("sesion=" + QUuid::createUuid().toByteArray(QUuid::Id128))
{
}

Contenido Servicios::Atender(const QUrl& url, const QByteArray& cookies)
{
    const QString ruta = url.path();
    if (ruta == "/Common/chppxml.axd")
        return Juego(QUrlQuery(url), "http://" + url.authority(), cookies);
    if (ruta == "/hamgetevalXML.php")
        return {Tasación(QUrlQuery(url))};
    if (ruta == "/Descargas/Zerlo.txt")
        return {"26/09/08\r\nZerlo 2.17\r\n", kTexto};
    if (ruta.startsWith("/Descargas/Zerlo") && ruta.endsWith(".zip.txt"))
        return {QByteArray::number(11'790 + 37 * momento_.semana), kTexto};
    if (const QByteArray logo = Logo(ruta); !logo.isEmpty())
        return {logo, ruta.endsWith(".png") ? "image/png" : "image/jpeg"};
    return {"<html><body><h1>Not found</h1></body></html>", "text/html", 404};
}

Contenido Servicios::Juego(const QUrlQuery& consulta, const QString& sitio, const QByteArray& cookies)
{
    const QString archivo = consulta.queryItemValue("file");
    // A client has no cookie before it logs in, so this list and the login come ahead of the
    // session test.
    if (archivo == "servers")
        return {Xml(archivo, momento_.Fecha()).Abrir("Server").Dato("URL", sitio).Terminar()};
    if (archivo == "login")
        return Entrar(consulta);
    if (!cookies.contains(sesión_))
        return {DocumentoDeError("Not logged in", momento_.Fecha())};

    // The fallback serves only when the parameter is absent; one that is present but unreadable
    // gives 0.
    const auto id = [&](const char* clave, int propio) {
        return consulta.hasQueryItem(clave) ? consulta.queryItemValue(clave).toInt() : propio;
    };
    if (archivo == "team")
        return {PáginaDeEquipo(id("teamId", kEquipoDeDemo), momento_, sitio)};
    if (archivo == "leaguedetails")
        return {PáginaDeClasificación(id("leagueLevelUnitID", kSerieDeDemo), momento_)};
    if (archivo == "leaguefixtures")
        return {PáginaDeCalendario(id("leagueLevelUnitID", kSerieDeDemo), momento_)};
    return {PáginaPropia(archivo, momento_.inicio, momento_.semana)};
}

Contenido Servicios::Entrar(const QUrlQuery& consulta)
{
    const bool admitido = consulta.queryItemValue("readonlypassword") == kCódigoDeDemo;
    // A week goes by with every login, so that each download has changes to show.
    if (admitido)
        ++momento_.semana;
    // The document is dated after the step to the new week. A refused login leaves the week alone
    // and carries no cookie.
    return {.cuerpo = Xml("login", momento_.Fecha()).Dato("LoginResult", admitido ? 0 : -1).Terminar(),
            .cookie = admitido ? sesión_ + "; Path=/" : QByteArray()};
}

} // namespace sustituto
