/*
 * Gives the browser tests one fixture that joins the browsers to a local server and to each other.
 * El creates a browser on demand and keeps it, Ver also shows it, and Buscar goes on to type a
 * search and wait for its end. The browsers reach the session state, the server's address and
 * their fellow browsers through callbacks into the fixture. A test that needs an open session
 * calls Conectar before its first search.
 */
#pragma once

#include "browsers/ui/calendario.h"
#include "browsers/ui/equipos.h"
#include "browsers/ui/ligas.h"
#include "platform/archivos.h"
#include "shared/servicios.h"
#include "standin/servidor.h"
#include "tests/soporte/ventanas.h"

#include <QComboBox>

#include <map>

/// An element of an answer.
inline QString Xml(const QString& nombre, const QString& contenido)
{
    // The content goes in as it is, so elements can be nested, and a caller must write entities
    // itself.
    return '<' + nombre + '>' + contenido + "</" + nombre + '>';
}

/// The least that passes for the standings or the fixtures of a series.
inline QString XmlDeSerie(const QString& id, const QString& nombre, const QString& resto = {})
{
    return Xml("LeagueLevelUnitID", id) + Xml("LeagueLevelUnitName", nombre) + resto;
}

/// The three browsers, each loaded when it is first used, with the stand-in for the game.
class PruebaDeExploradores : public PruebaDeVentana {
protected:
    Explorador& El(Consulta consulta)
    {
        // The reference is to the map's own slot, which starts as null. It stays valid if another
        // browser is added meanwhile, as std::map does not move its elements.
        Explorador*& explorador = exploradores_[consulta];
        if (!explorador)
            explorador = Crear(consulta);
        return *explorador;
    }

    Explorador& Ver(Consulta consulta)
    {
        El(consulta).Mostrar();
        return El(consulta);
    }

    void Conectar()
    {
        const QString login = "login&actionType=login&loginname=x&readonlypassword=demo";
        Resultado(DescargarTexto(DirecciónChpp(servidor.Dirección(), login)));
        conectado_ = true;
        // Skips the login, so that Pedidas starts with what the test itself causes.
        yaVistas_ = servidor.Peticiones().size();
    }

    static void EsperarA(Explorador& explorador)
    {
        // A failed ASSERT leaves just this function; the caller carries on after it.
        ASSERT_TRUE(Esperar([&] { return Hijo(explorador, "Buscar").isEnabled(); }));
    }

    /// Types the text and Enter, and waits for the search to end.
    Explorador& Buscar(Consulta consulta, const QString& texto)
    {
        Explorador& explorador = Ver(consulta);
        Teclear(explorador, "Lista", texto + '\r');
        EsperarA(explorador);
        return explorador;
    }

    /// What the server has been asked for since the last call.
    QStringList Pedidas()
    {
        const auto todas = servidor.Peticiones();
        QStringList nuevas;
        // The position is kept between calls, so a second call with no traffic in between returns
        // an empty list.
        for (; yaVistas_ < todas.size(); ++yaVistas_)
            nuevas += todas[yaVistas_].destino;
        return nuevas;
    }

    static QComboBox& Lista(const Explorador& explorador) { return Hijo<QComboBox>(explorador, "Lista"); }

    static Aviso Error(int ranura) { return {Texto(ranura), Texto(32)}; }

    sustituto::Servidor servidor;
    int inicios = 0;

private:
    QCoro::Task<> IniciarSesión()
    {
        // Counts the sessions that browsers ask for. It leaves conectado_ alone; Conectar is what
        // sets it.
        ++inicios;
        co_await DescargarTexto(DirecciónChpp(servidor.Dirección(), "servers"));
    }

    Explorador* Crear(Consulta consulta)
    {
        // These are callbacks and not values, so a browser created before Conectar still sees the
        // change.
        const EntornoDeExplorador entorno{
            [this] { return conectado_; }, [this] { return servidor.Dirección(); },
            [this] { return IniciarSesión(); }, [this](Consulta otra) -> Explorador& { return El(otra); }};
        if (consulta == Consulta::Equipo)
            return new Equipos(escritorio, entorno);
        if (consulta == Consulta::Clasificación)
            return new Ligas(escritorio, entorno);
        return new Calendario(escritorio, entorno);
    }

    std::map<Consulta, Explorador*> exploradores_;
    bool conectado_ = false;
    size_t yaVistas_ = 0;
};
