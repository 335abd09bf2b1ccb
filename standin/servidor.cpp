#include "standin/servidor.h"

#include "standin/servicios.h"

#include <QUrl>

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace sustituto {
namespace {

constexpr char kAnfitrión[] = "127.0.0.1";

struct Sustitución {
    QString fragmento;
    Respuesta respuesta;
};

/// A body given through a provider is never compressed, and can stop short of its announced length.
void Enviar(httplib::Response& salida, const Contenido& contenido, bool cortar = false)
{
    salida.status = contenido.estado;
    if (!contenido.cookie.isEmpty())
        salida.set_header("Set-Cookie", contenido.cookie.toStdString());
    if (contenido.cuerpo.isEmpty())
        return;
    salida.set_content_provider(
        contenido.cuerpo.size(), contenido.tipo.toStdString(),
        [cuerpo = contenido.cuerpo, cortar](size_t desde, size_t largo, httplib::DataSink& destino) {
            const QByteArray trozo = cuerpo.mid(desde, cortar ? largo / 2 : largo);
            return destino.write(trozo.constData(), trozo.size()) && !cortar;
        });
}

void Enviar(httplib::Response& salida, const Respuesta& respuesta)
{
    Enviar(salida, Contenido{.cuerpo = respuesta.cuerpo, .estado = respuesta.estado},
           respuesta.avería == Avería::Corte);
    if (!respuesta.redirección.isEmpty())
        salida.set_redirect(respuesta.redirección.toStdString(), salida.status == 200 ? 302 : salida.status);
}

} // namespace

struct Servidor::Interior {
    explicit Interior(Momento momento) : servicios(std::move(momento)) {}

    void Atender(const httplib::Request& entrada, httplib::Response& salida);

    httplib::Server http;
    std::thread hilo;
    int puerto = 0;

    std::mutex cerrojo; // Guards everything below.
    std::condition_variable aviso;
    Servicios servicios;
    std::vector<Petición> peticiones;
    std::vector<Sustitución> sustituciones; // Latest first.
    int sueltas = 0;
};

void Servidor::Interior::Atender(const httplib::Request& entrada, httplib::Response& salida)
{
    const auto cabecera = [&](const char* nombre) {
        return QString::fromStdString(entrada.get_header_value(nombre));
    };
    const QString destino = QString::fromStdString(entrada.target);

    std::unique_lock guarda(cerrojo);
    peticiones.push_back({destino, cabecera("User-Agent")});

    const auto sustitución = std::ranges::find_if(
        sustituciones, [&](const Sustitución& candidata) { return destino.contains(candidata.fragmento); });
    if (sustitución == sustituciones.end()) {
        const QUrl url(destino.startsWith('/') ? "http://" + cabecera("Host") + destino : destino);
        Enviar(salida, servicios.Atender(url, cabecera("Cookie").toUtf8()));
        return;
    }

    // A copy, since the list may change while this request waits.
    const Respuesta respuesta = sustitución->respuesta;
    if (respuesta.avería == Avería::Retenida)
        aviso.wait(guarda, [this, antes = sueltas] { return sueltas != antes; });
    Enviar(salida, respuesta);
}

Servidor::Servidor(QDateTime inicio, int semana)
    : interior_(std::make_unique<Interior>(Momento{std::move(inicio), semana}))
{
    httplib::Server& http = interior_->http;
    // The library waits for idle connections when it stops, so none is kept after its answer.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    // Its default options let two servers share a port, which would mix up tests run side by side.
    http.set_socket_options([](socket_t) {});
    // Its router does not understand the whole URLs that a proxy is sent.
    http.set_pre_routing_handler([this](const httplib::Request& entrada, httplib::Response& salida) {
        interior_->Atender(entrada, salida);
        return httplib::Server::HandlerResponse::Handled;
    });

    interior_->puerto = http.bind_to_any_port(kAnfitrión);
    if (interior_->puerto < 0)
        throw std::runtime_error("The stand-in cannot listen on loopback");
    interior_->hilo = std::thread([&http] { http.listen_after_bind(); });
    // Until then stop() would do nothing, and the destructor would wait for ever.
    while (!http.is_running())
        std::this_thread::yield();
}

Servidor::~Servidor()
{
    Soltar();
    interior_->http.stop();
    interior_->hilo.join();
}

QString Servidor::Dirección() const
{
    return QString("http://%1:%2").arg(kAnfitrión).arg(interior_->puerto);
}

std::vector<Petición> Servidor::Peticiones() const
{
    const std::lock_guard guarda(interior_->cerrojo);
    return interior_->peticiones;
}

void Servidor::Sustituir(QString fragmento, Respuesta respuesta)
{
    const std::lock_guard guarda(interior_->cerrojo);
    auto& sustituciones = interior_->sustituciones;
    sustituciones.insert(sustituciones.begin(), {std::move(fragmento), std::move(respuesta)});
}

int Servidor::Semana() const
{
    const std::lock_guard guarda(interior_->cerrojo);
    return interior_->servicios.Semana();
}

void Servidor::IrA(int semana)
{
    const std::lock_guard guarda(interior_->cerrojo);
    interior_->servicios.IrA(semana);
}

void Servidor::Soltar()
{
    const std::lock_guard guarda(interior_->cerrojo);
    // A request that is still on its way must not be held after its release.
    for (Sustitución& sustitución : interior_->sustituciones)
        if (sustitución.respuesta.avería == Avería::Retenida)
            sustitución.respuesta.avería = Avería::Ninguna;
    ++interior_->sueltas;
    interior_->aviso.notify_all();
}

} // namespace sustituto
