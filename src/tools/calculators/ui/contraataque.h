/*
 * Declares a window that holds its input widgets row by row and recalculates from them, both on
 * Activar and on each change.
 */
#pragma once

#include "platform/ui/formularios.h"
#include "tools/calculators/ui/entradas.h"

#include <QCheckBox>

/// Rates the counter-attack of up to five defenders.
class Contraataque : public Ventana {
public:
    explicit Contraataque(Escritorio& escritorio);

private:
    struct Defensor {
        QCheckBox* juega;
        ListaDeNiveles* forma;
        ListaDeNiveles* pases;
        ListaDeNiveles* defensa;
    };

    Defensor CrearDefensor(int fila);
    void Activar() override { Calcular(); }
    void Calcular();

    // Filled once by the constructor, in the order of the rows on screen.
    std::vector<Defensor> defensores_;
    Etiqueta* calificación_;
};
