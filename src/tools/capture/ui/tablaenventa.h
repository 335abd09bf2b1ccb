#pragma once

#include "tools/capture/enventa.h"

#include <QTableView>

/// The table `Nuevos`: the players for sale, in the order in which they were captured.
class TablaEnVenta : public QTableView {
public:
    TablaEnVenta();

    void Añadir(const std::vector<JugadorEnVenta>& jugadores);
    void Limpiar();

protected:
    /// Also when the viewport narrows for the scroll bar.
    void resizeEvent(QResizeEvent* evento) override;

private:
    class Modelo;

    /// The width that the columns can share: the table's inside, less the upright bar when the rows need
    /// it at the table's full height.
    int AnchoSinBarras() const;
    void MedirColumnas();

    Modelo* modelo_;
    /// The widest that a cell of each column needs, over every row captured.
    std::array<int, JugadorEnVenta::Campo::Campos> anchoDeCeldas_{};
};
