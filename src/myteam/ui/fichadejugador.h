#pragma once

#include "myteam/jugadores.h"
#include "myteam/ui/banderaanimada.h"
#include "platform/ui/formularios.h"

/// The selected player's name, country, flag and traits.
class FichaDeJugador : public QGroupBox {
public:
    FichaDeJugador();

    /// Null empties it.
    void Mostrar(const FilaJugador* jugador);

private:
    using Conversión = QString (*)(const QString&);

    /// A field that shows a cell through `texto`, with what `pista` makes of that text as its tooltip.
    struct Rasgo {
        Etiqueta* campo;
        Celda celda;
        Conversión texto;
        Conversión pista;
    };

    Etiqueta* Campo(Celda celda, Conversión texto = nullptr, Conversión pista = nullptr);

    std::vector<Rasgo> rasgos_;
    BanderaAnimada* bandera_ = new BanderaAnimada;
};
