/*
 * Turns lists of pieces into Qt layouts. Fila and Columna share Llenar and differ only in the box
 * they build, while Rejilla adds its rows one by one through AñadirFila.
 */
#include "platform/ui/disposicion.h"

namespace {

template <class Caja>
Caja* Llenar(const std::vector<Pieza>& piezas)
{
    auto* caja = new Caja;
    for (const Pieza& pieza : piezas) {
        // A piece with neither control nor layout becomes stretch, so a null pointer given as a
        // piece acts like a Hueco.
        if (pieza.control)
            caja->addWidget(pieza.control, pieza.peso);
        else if (pieza.disposición)
            caja->addLayout(pieza.disposición, pieza.peso);
        else
            caja->addStretch(pieza.peso);
    }
    return caja;
}

} // namespace

QHBoxLayout* Fila(const std::vector<Pieza>& piezas)
{
    return Llenar<QHBoxLayout>(piezas);
}

QVBoxLayout* Columna(const std::vector<Pieza>& piezas)
{
    return Llenar<QVBoxLayout>(piezas);
}

QGridLayout* Rejilla(const std::vector<std::vector<Pieza>>& filas, const std::vector<int>& pesos)
{
    auto* rejilla = new QGridLayout;
    for (const auto& fila : filas)
        AñadirFila(rejilla, fila);
    for (int columna = 0; const int peso : pesos)
        rejilla->setColumnStretch(columna++, peso);
    return rejilla;
}

void AñadirFila(QGridLayout* rejilla, const std::vector<Pieza>& piezas)
{
    // An empty grid already counts one row.
    const int fila = rejilla->count() == 0 ? 0 : rejilla->rowCount();
    // Weights of pieces do not count in a grid. A Hueco adds nothing but still takes its column,
    // which keeps later pieces aligned.
    for (int columna = 0; const Pieza& pieza : piezas) {
        if (pieza.control)
            rejilla->addWidget(pieza.control, fila, columna);
        else if (pieza.disposición)
            rejilla->addLayout(pieza.disposición, fila, columna);
        ++columna;
    }
}
