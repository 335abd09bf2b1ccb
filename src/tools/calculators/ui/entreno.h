#pragma once

#include "platform/ui/formularios.h"
#include "tools/calculators/ui/entradas.h"

/// Estimates how far training has taken a player towards his next level.
class Entreno : public Ventana {
public:
    explicit Entreno(Escritorio& escritorio);

private:
    struct Periodo {
        Flechas* edad;
        Flechas* semanas;
    };

    /// The label `nombre`, which shows the value of the arrows beside it.
    QLayout* Contador(const QString& nombre, Flechas* flechas);
    QString NombreDelEntreno(int tipo) const;
    void Calcular();

    std::array<Periodo, 2> periodos_{};
    /// Before the list of training types, whose entries depend on it.
    ListaDeNiveles* entrenador_;
    Desplegable* entrenamiento_;
    Etiqueta* porcentaje_;
};
