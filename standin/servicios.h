// What the game, the maker's site and the price service answer. Their paths differ, so one host plays all.
#pragma once

#include "standin/momento.h"

#include <QUrl>
#include <QUrlQuery>

namespace sustituto {

struct Contenido {
    QByteArray cuerpo{};
    QByteArray tipo = "text/xml; charset=utf-8";
    int estado = 200;
    QByteArray cookie{};
};

class Servicios {
public:
    explicit Servicios(Momento momento);

    /// `url` is absolute: answers that hold an address point back to the host that was asked.
    Contenido Atender(const QUrl& url, const QByteArray& cookies);

    int Semana() const { return momento_.semana; }
    void IrA(int semana) { momento_.semana = semana; }

private:
    Contenido Juego(const QUrlQuery& consulta, const QString& sitio, const QByteArray& cookies);
    Contenido Entrar(const QUrlQuery& consulta);

    Momento momento_;
    QByteArray sesión_;
};

} // namespace sustituto
