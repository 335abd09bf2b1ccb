#pragma once

#include "platform/ui/ventana.h"
#include "shared/posiciones.h"

class Captura;
class Deslizadores;
class Etiqueta;

/// Rates one player for the six positions, from sliders or from his copied page.
class Valors : public Ventana {
public:
    Valors(Escritorio& escritorio, Captura& captura);

private:
    struct Celdas {
        Etiqueta* actual;
        Etiqueta* máximo;
        Etiqueta* estado;
    };

    QWidget* Posiciones();
    void Recalcular();
    void Capturar(const QString& texto);

    Deslizadores* valores_;
    PorPosición<Celdas> celdas_{};
};
