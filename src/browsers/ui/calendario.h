#pragma once

#include "browsers/temporada.h"
#include "browsers/ui/explorador.h"

/// The browser of fixtures: the fourteen weeks of a series, from which it can also work out the table.
class Calendario : public Explorador {
public:
    Calendario(Escritorio& escritorio, EntornoDeExplorador entorno);

private:
    /// The labels of one side of a match.
    struct Lado {
        Etiqueta* nombre;
        Etiqueta* goles;
        int partido;
        Contendiente PartidoDeLiga::*contendiente;
    };

    QWidget* Serie();
    QWidget* Semana(int semana);
    Lado NuevoLado(const QString& prefijo, int partido, Contendiente PartidoDeLiga::*contendiente);

    void Rellenar(const QString& id, const QString& respuesta) override;
    void VaciarDatos() override;
    void Pintar(const TemporadaDeLiga& temporada);
    void ClasificaciónManual_Click();

    /// The season filled last. It outlives an emptying, after which the links still lead to it.
    TemporadaDeLiga temporada_;
    bool vacío_ = true;
    Etiqueta* número_ = Dato("dSeason");
    std::vector<Etiqueta*> fechas_;
    std::vector<Lado> lados_;
};
