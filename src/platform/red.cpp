#include "platform/red.h"

#include "platform/codigos.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

namespace {

constexpr qsizetype kTamañoMáximo = 16 * 1024 * 1024;
constexpr int kPuertoDeProxy = 80;

/// Thrown into the awaiters of a download when the program closes. An unawaited task drops it.
struct DescargaAbandonada : std::exception {};

Red* redActual = nullptr;

QUrl LeerDirección(const QString& dirección)
{
    // The caller has encoded its query values; this is for what a request line cannot hold.
    QByteArray codificada;
    for (const char byte : AAnsi(dirección))
        codificada +=
            byte > ' ' && byte <= '~' ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
    return QUrl::fromEncoded(codificada);
}

bool EsHttp(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

std::optional<QNetworkProxy> LeerProxy(const QString& texto)
{
    if (texto.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QUrl url(texto.contains("://") ? texto : "http://" + texto);
    if (url.host().isEmpty())
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), url.port(kPuertoDeProxy), url.userName(),
                         url.password());
}

/// Qt reports an error page as an error too, but with the codes from the content errors upwards.
bool LlegóEntera(const QNetworkReply& respuesta)
{
    const int estado = respuesta.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return respuesta.error() == QNetworkReply::NoError ||
           (estado >= 400 && respuesta.error() >= QNetworkReply::ContentAccessDenied &&
            respuesta.error() != QNetworkReply::ProtocolFailure);
}

} // namespace

Red::Red(std::function<QString()> proxy, std::chrono::milliseconds silencioMáximo)
    : proxy_(std::move(proxy)), silencioMáximo_(silencioMáximo)
{
    redActual = this;
}

Red::~Red()
{
    redActual = nullptr;
    if (!gestor_)
        return;
    for (QNetworkReply* respuesta : gestor_->findChildren<QNetworkReply*>()) {
        respuesta->abort();
        QCoreApplication::sendPostedEvents(respuesta, QEvent::MetaCall);
    }
}

QCoro::Task<QString> Red::Descargar(QString dirección, QString agente)
{
    Red& red = *redActual;
    const QUrl url = LeerDirección(dirección);
    const auto proxy = LeerProxy(red.proxy_().trimmed());
    if (!EsHttp(url) || !proxy)
        co_return QString();

    QNetworkRequest petición(url);
    petición.setRawHeader("User-Agent", AAnsi(agente));
    petición.setTransferTimeout(static_cast<int>(red.silencioMáximo_.count()));
    // Under this policy Qt follows a redirect to http and https only, and never from https to http.
    petición.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);

    if (!red.gestor_)
        red.gestor_ = std::make_unique<QNetworkAccessManager>();
    red.gestor_->setProxy(*proxy);
    QNetworkReply* respuesta = red.gestor_->get(petición);

    QByteArray cuerpo;
    const auto lectura = QObject::connect(respuesta, &QIODevice::readyRead, [respuesta, &cuerpo] {
        cuerpo += respuesta->read(kTamañoMáximo + 1 - cuerpo.size());
        if (cuerpo.size() > kTamañoMáximo)
            respuesta->abort();
    });
    ++red.enCurso_;
    co_await qCoro(respuesta, &QNetworkReply::finished);
    --red.enCurso_;
    QObject::disconnect(lectura);
    respuesta->deleteLater();

    if (!redActual)
        throw DescargaAbandonada();
    co_return LlegóEntera(*respuesta) && cuerpo.size() <= kTamañoMáximo ? DeAnsi(cuerpo) : QString();
}

bool HayConexión()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interfaz) {
        return interfaz.flags().testFlag(QNetworkInterface::IsUp);
    });
}

QString ProxyDelSistema(const QString& dirección)
{
    for (const auto& proxy : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(dirección)))) {
        if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy)
            return proxy.hostName() + ':' + QString::number(proxy.port());
    }
    return {};
}

QString ValorDeConsulta(const QString& texto)
{
    return QString::fromLatin1(AAnsi(texto).toPercentEncoding());
}
