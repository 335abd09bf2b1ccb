#pragma once

// Qt layouts written as nested lists, so that a window's source looks like the window.

#include "platform/ui/escala.h"

#include <QBoxLayout>
#include <QGridLayout>

/// Empty room: it stretches in a row or a column, and leaves a cell of a grid empty.
struct Hueco {};

/// A control, a layout or empty room, with its share of the space to spare.
struct Pieza {
    Pieza(QWidget* unControl, int suPeso = 0) : control(unControl), peso(suPeso) {}
    Pieza(QLayout* unaDisposición, int suPeso = 0) : disposición(unaDisposición), peso(suPeso) {}
    Pieza(Hueco, int suPeso = 1) : peso(suPeso) {}

    QWidget* control = nullptr;
    QLayout* disposición = nullptr;
    int peso;
};

QHBoxLayout* Fila(const std::vector<Pieza>& piezas);
QVBoxLayout* Columna(const std::vector<Pieza>& piezas);

/// A grid, row by row. `pesos` shares the spare width among its columns.
QGridLayout* Rejilla(const std::vector<std::vector<Pieza>>& filas, const std::vector<int>& pesos = {});

/// Appends a row to a grid.
void AñadirFila(QGridLayout* rejilla, const std::vector<Pieza>& piezas);

/// The layout without margins, and with that many twips between its pieces.
template <class Disposición>
Disposición* Ceñida(Disposición* disposición, int twips = 0)
{
    disposición->setContentsMargins({});
    disposición->setSpacing(Medida(twips));
    return disposición;
}
