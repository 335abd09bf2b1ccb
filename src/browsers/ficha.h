#pragma once

#include <QString>

#include <vector>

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

    /// The fields that hold words of the language table instead of the game's, which are never cut short.
    std::vector<QString FichaDeEquipo::*> redactados;
};

FichaDeEquipo LeerFichaDeEquipo(const QString& respuesta);
