#pragma once

// The outside services: where they are, and how they are asked.

#include <QCoroTask>
#include <QString>

/// The settings of the optional Servicios.ini, which is only ever read.
struct Servicios {
    QString juego = "https://www.hattrick.org";
    QString chppId = "0";
    QString chppKey = "F0E1D2C3-B4A5-4968-8776-6A5B4C3D2E1F";
    QString web = "http://zerlo.example";
    QString correo = "zerlo@zerlo.example";
    QString ham = "http://ham.example:80";
};

Servicios LeerServicios();

/// The address of a page of the game's interface; `archivo` may go on with further query keys.
QString DirecciónChpp(const QString& servidor, const QString& archivo);

/// The body of a GET to the game or the maker's site; empty when nothing whole could be fetched.
QCoro::Task<QString> DescargarTexto(QString dirección);

/// The same for the price service, which expects an agent name of its own.
QCoro::Task<QString> DescargarTextoHAM(QString dirección);
