#pragma once

#include "app/navegacion.h"

#include <QGridLayout>
#include <QWidget>

#include <unordered_map>

/// The menu strip at the foot of the main window, with the three bars that open over it.
class Tira : public QWidget {
public:
    explicit Tira(const Navegación& navegación);

private:
    using CreadorDeBarra = QWidget* (*)(const Navegación&);

    /// Lays a bar over the menu. It is built the first time, which spares the start its many labels.
    void MostrarBarra(CreadorDeBarra crear);

    Navegación navegación_;
    QGridLayout* capas_;
    std::unordered_map<CreadorDeBarra, QWidget*> barras_;
};
