#pragma once

// The bars of the menu strip. Each hides itself when it is closed or one of its entries is chosen.

#include "app/navegacion.h"

class QWidget;

QWidget* BarraDeUtilidades(const Navegación& navegación);
QWidget* BarraDeTutoriales(const Navegación& navegación);
QWidget* BarraDeReglas(const Navegación& navegación);
