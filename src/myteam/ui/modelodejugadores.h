#pragma once

#include "myteam/celdas.h"
#include "myteam/orden.h"

#include <QAbstractTableModel>

/// The squad as 30 columns and 50 rows in display order, with texts, tooltips and colours.
class ModeloDeJugadores : public QAbstractTableModel {
public:
    /// The squad must outlive the model.
    ModeloDeJugadores(const Plantilla& plantilla, QObject* dueño);

    /// Takes in whatever changed in the squad, and shows it in that order.
    void Renovar(std::optional<OrdenDeColumna> orden);

    /// Null for a row past the last player.
    const FilaJugador* JugadorEn(int fila) const;
    static Celda CeldaEn(int columna) { return static_cast<Celda>(columna + 1); }

    /// The ground of a column's cells while nothing stands out in them.
    static QColor FondoDe(int columna);

    static int AlineaciónDe(Celda celda);

    /// What decides a cell's width, for a view that measures many cells and should not build variants.
    const CeldaDeJugador& Medible(const QModelIndex& índice) const { return Describir(índice).celda; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& índice, int papel) const override;
    QVariant headerData(int columna, Qt::Orientation orientación, int papel) const override;

private:
    /// A cell as far as it has been looked at.
    struct Descrita {
        CeldaDeJugador celda;
        std::optional<Realce> realce{};
        std::optional<QString> pista{};
    };

    Descrita& Describir(const QModelIndex& índice) const;

    const Plantilla& plantilla_;
    std::vector<int> filas_;
    /// The same player in the snapshot shown before, row by row.
    std::vector<const FilaJugador*> anteriores_;
    /// A cell is described when it is first looked at.
    mutable std::vector<std::optional<Descrita>> descritas_;
};
