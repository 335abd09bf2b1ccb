#pragma once

#include "app/navegacion.h"

#include <QWidget>

/// The menu strip at the foot of the main window, with the three bars that open over it.
class Tira : public QWidget {
public:
    explicit Tira(const Navegación& navegación);
};
