#pragma once

#include "platform/ui/formularios.h"
#include "shared/aforo.h"
#include "tools/calculators/ui/entradas.h"

/// The stadium planner: the seats to build or remove for three sizes of crowd and one of the manager's own.
class Estadio : public Ventana {
public:
    /// `aforo` is asked each time the manager wants the team's own seats.
    Estadio(Escritorio& escritorio, std::function<AforoDelClub()> aforo);

private:
    /// Spectators for each supporter in a good, a normal and a bad run.
    static constexpr std::array kEspectadoresPorSocio{30, 25, 20};

    /// The labels that show one recommendation.
    struct Propuesta {
        void Mostrar(double capacidad, const PorAsiento& actuales) const;
        void Vaciar() const;

        std::array<Etiqueta*, kClasesDeAsiento> cambios;
        Etiqueta* construcción;
        Etiqueta* mantenimiento;
        Etiqueta* ingreso;
    };

    static Propuesta PonerPropuesta(QGridLayout& rejilla, int columna, const QString& matriz);
    void PonerActuales(QGridLayout& rejilla);
    void PonerRachas(QGridLayout& rejilla);
    void PonerElección(QGridLayout& rejilla);
    QLayout* CrearBotones();

    void Activar() override { Calcular(); }
    void Rellenar(const std::array<QString, kClasesDeAsiento>& asientos, const QString& socios);
    void SeguirALosSocios();
    void SeguirALaProporción();
    void SeguirALaCapacidad();
    void Calcular();

    std::function<AforoDelClub()> aforo_;

    CajasDeAsientos asientos_{};
    CajaDeNúmero* socios_ = nullptr;
    CajaDeNúmero* proporción_ = nullptr;
    CajaDeNúmero* capacidad_ = nullptr;

    std::array<Etiqueta*, kClasesDeAsiento> cuotas_{};
    Etiqueta* total_ = nullptr;
    Etiqueta* mantenimiento_ = nullptr;
    Etiqueta* ingreso_ = nullptr;
    std::array<Propuesta, kEspectadoresPorSocio.size()> rachas_{};
    std::array<Etiqueta*, kEspectadoresPorSocio.size()> capacidades_{};
    Propuesta elegida_{};

    /// A column stays blank until something that it depends on has been entered.
    bool conActuales_ = false;
    bool conRachas_ = false;
};
