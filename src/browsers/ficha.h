#pragma once

#include <QString>

/// What the game tells about a team and its manager, worded in the current language.
struct FichaDeEquipo {
    QString país;
    QString región;
    QString estadio;
    QString división;
    QString unidad;
    QString clubDeFans;
    QString sigueEnLaCopa;
    QString invicto;
    QString victorias;
    QString firmas;

    QString dueño;
    QString usuario;
    QString idioma;
    QString supporter;
    QString icq;
    QString jugandoDesde;
    QString fechaDePedido;
    QString últimaConexión;

    QString fechaDelAnuncio;
    QString asunto;
    QString anuncio;
};

FichaDeEquipo LeerFichaDeEquipo(const QString& respuesta);
