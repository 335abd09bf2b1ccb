#pragma once

#include "platform/ui/formularios.h"
#include "shared/niveles.h"
#include "tools/calculators/ui/entradas.h"

/// Shows what a player would be worth at each level of form.
class Valos : public Ventana {
public:
    explicit Valos(Escritorio& escritorio);

private:
    QLayout* CrearTabla();
    void Calcular();

    CajaDeNúmero* valor_;
    ListaDeNiveles* forma_;
    /// From the worst form to the best.
    std::array<Etiqueta*, kMejorForma> valores_{};
};
