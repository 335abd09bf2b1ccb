#pragma once

// HTTP for the whole program. Downloads are awaited, so the interface keeps running meanwhile.

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

/// The program's access to the network, with its cookies; one lives for the whole run.
///
/// Destroying it abandons the downloads under way: their awaiters unwind and run no further statement.
/// Declared after the windows, it therefore spares them any check of whether they still exist.
class Red {
public:
    /// `proxy` is asked at every request for "host:port"; the empty text means direct access.
    explicit Red(std::function<QString()> proxy,
                 std::chrono::milliseconds silencioMáximo = std::chrono::seconds(15));
    ~Red();
    Q_DISABLE_COPY_MOVE(Red)

    /// The body of a GET, whatever its status, one character for each byte. Empty when the address is not
    /// http or https, or the transfer fails, breaks off, falls silent or passes 16 MB.
    static QCoro::Task<QString> Descargar(QString dirección, QString agente);

    /// Whether no download is under way.
    bool Ociosa() const { return enCurso_ == 0; }

private:
    int enCurso_ = 0;
    std::function<QString()> proxy_;
    std::chrono::milliseconds silencioMáximo_;
    std::unique_ptr<QNetworkAccessManager> gestor_;
};

/// Whether any network interface is up. Loopback counts.
bool HayConexión();

/// The system's proxy for that address as "host:port"; empty when there is none.
QString ProxyDelSistema(const QString& dirección);

/// The text's ANSI bytes, percent-encoded for use as a query value.
QString ValorDeConsulta(const QString& texto);
