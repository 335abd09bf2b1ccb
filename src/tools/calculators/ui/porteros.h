#pragma once

#include "platform/ui/formularios.h"
#include "tools/calculators/ui/entradas.h"

/// Estimates a keeper's skill from his value and form.
class Porteros : public Ventana {
public:
    explicit Porteros(Escritorio& escritorio);

    /// Shows the window with that keeper filled in. A form outside the list takes the nearest one.
    void Recibir(qint64 tsi, int forma);

private:
    void Activar() override { Calcular(); }
    void Calcular();

    CajaDeNúmero* valor_;
    ListaDeNiveles* forma_;
    Desplegable* subnivel_;
    Etiqueta* calificación_;
};
