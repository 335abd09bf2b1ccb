#pragma once

#include "platform/ui/formularios.h"
#include "tools/calculators/ui/entradas.h"

/// Works out the attendance and the gate receipts of one match.
class Taquillaje : public Ventana {
public:
    explicit Taquillaje(Escritorio& escritorio);

private:
    QLayout* CrearLocalidades();
    void Activar() override { MostrarIngreso(); }
    void Calcular();
    void MostrarIngreso();

    CajasDeAsientos localidades_{};
    QButtonGroup partido_;
    std::array<Etiqueta*, kClasesDeAsiento> cuotas_{};
    Etiqueta* público_;
    Etiqueta* ingreso_;
};
