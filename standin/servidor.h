// A real HTTP server on loopback that plays the game, the maker's site and the price service.
// It runs on threads of its own, needs no event loop, and also works when named as a proxy.
#pragma once

#include "standin/demo.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace sustituto {

/// The date of week 0 in tests and benchmarks.
inline const QDateTime kInicioDePrueba({2008, 6, 1}, {18, 30});

struct Petición {
    QString destino; ///< The request target as it came: a path, or a whole URL when sent to a proxy.
    QString agente;
};

enum class Avería {
    Ninguna,
    Corte,    ///< Half the body, then the connection closes.
    Retenida, ///< No answer until Soltar() or the destructor.
};

struct Respuesta {
    QByteArray cuerpo{};
    int estado = 200;
    Avería avería = Avería::Ninguna;
    QString redirección{}; ///< Sent as Location; it turns a status of 200 into 302.
};

class Servidor {
public:
    /// Listens on a free port by the time it returns. Week n is dated `inicio` plus n weeks, and every
    /// successful login moves the world on to the next one.
    explicit Servidor(QDateTime inicio = kInicioDePrueba, int semana = kSemanasDeDemo - 1);
    ~Servidor();

    /// "http://127.0.0.1:port"
    QString Dirección() const;

    /// Every request so far, held ones included, in order of arrival.
    std::vector<Petición> Peticiones() const;

    /// Requests whose target contains the fragment get this answer instead. The latest registered wins.
    void Sustituir(QString fragmento, Respuesta respuesta);

    /// The week of the world, which each login moves on by one.
    int Semana() const;

    /// Moves the world to that week, as if the manager had logged in every week in between. The session
    /// stays open.
    void IrA(int semana);

    /// Sends the held answers. The substitutions made so far stay, but hold nothing back any more.
    void Soltar();

private:
    struct Interior;
    std::unique_ptr<Interior> interior_;
};

} // namespace sustituto
