#pragma once

#include "myteam/ui/modelodejugadores.h"

#include <QTableView>

/// `Tabla`: all 30 columns across its width and 17 rows down its height, whatever its size.
class VistaDeJugadores : public QTableView {
public:
    static constexpr int kFilasVisibles = 17;

    /// The size of the small letter in which the best position and the totals are written, so that their
    /// words and figures fit.
    static constexpr double kMenuda = 7.2;

    explicit VistaDeJugadores(ModeloDeJugadores& modelo);

    /// Shows `Barra` when the players do not all fit. Hidden, it returns to the top.
    void PrepararPara(size_t jugadores);

    /// Fills that place, and shares it out among the rows and columns.
    void Ocupar(const QRect& lugar);

    /// The part of the head that is kept free, under the captions, for the sort arrows.
    static int AltoDeFlechas();

    /// The letter of the table: the narrow cut unless the screen is wide.
    static QFont LetraDeTabla(double puntos, bool negrita = false);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    /// The room in which the column's caption and every cell of it show whole.
    int AnchoNecesario(int columna) const;

    ModeloDeJugadores& modelo_;
};
