#pragma once

#include "platform/ui/ventana.h"
#include "shared/precio.h"

class Captura;
class Deslizadores;
class Etiqueta;
class QLineEdit;

/// Asks for the average selling price of a player set with sliders, copied from his page or handed over
/// by the player table.
class Precios : public Ventana {
public:
    Precios(Escritorio& escritorio, Captura& captura);

    /// Takes the player's values, each as the nearest that fits, evaluates him and shows the window.
    void Recibir(const PeticiónHAM& jugador, qint64 tsi);

private:
    QWidget* Resultados();
    void Evaluar();
    void Resetear();
    void Capturar(const QString& texto);
    void MostrarTasación(const Tasación& tasación);
    void OlvidarTasación();

    Deslizadores* valores_;
    QLineEdit* tsi_;
    Etiqueta* estado_;
    Etiqueta* precio_;
    Etiqueta* fuentes_;
    Tasador tasador_;
    Tasación tasación_;
};
