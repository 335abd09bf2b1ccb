#pragma once

#include "app/navegacion.h"

#include <QGridLayout>
#include <QWidget>

#include <unordered_map>

/// The menu strip at the foot of the main window, with the three bars that open over it.
class Tira : public QWidget {
public:
    explicit Tira(const Navegación& navegación);

    /// Relabels the strip and its bars in the current language.
    void Rotular();

private:
    using CreadorDeBarra = QWidget* (*)(const Navegación&);

    /// Lays a bar over the menu. It is built the first time, which spares the start its many labels.
    void MostrarBarra(CreadorDeBarra crear);

    /// Keeps the main window from growing so narrow that the menu's captions would be cut off.
    void AjustarAnchoMínimo();

    Navegación navegación_;
    QGridLayout* capas_;
    QLayout* menú_ = nullptr;
    std::unordered_map<CreadorDeBarra, QWidget*> barras_;
};
