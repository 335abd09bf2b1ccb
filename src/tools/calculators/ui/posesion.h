#pragma once

#include "platform/ui/formularios.h"
#include "tools/calculators/ui/entradas.h"

/// Estimates how two midfields share the ball.
class Posesión : public Ventana {
public:
    explicit Posesión(Escritorio& escritorio);

private:
    void Calcular();

    ListaDeNiveles* medioPropio_;
    ListaDeNiveles* medioRival_;
    Etiqueta* miPosesión_;
    Etiqueta* posesiónRival_;
};
