#pragma once

#include "platform/ui/formularios.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>

/// Adds up the prize money of a season.
class Premios : public Ventana {
public:
    explicit Premios(Escritorio& escritorio);

private:
    /// A card with the list, and over it the chosen entry in large type.
    QWidget* TarjetaDeLista(const QString& nombre, QListWidget* lista);
    void Activar() override { Calcular(); }
    void Calcular();

    QListWidget* liga_;
    QListWidget* puesto_;
    QListWidget* copa_;
    QButtonGroup ascenso_;
    QCheckBox* goleador_;
    Etiqueta* total_;
};
