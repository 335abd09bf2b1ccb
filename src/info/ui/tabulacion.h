#pragma once

#include <QFont>
#include <QList>
#include <QTextOption>

/// How to set a table whose cells are parted by tabs, so that its columns line up.
struct Tabulación {
    QFont letraDeCabeza;
    QFont letra;
    QList<QTextOption::Tab> topes;
};

/// Measures the cells of `filas`, of which the first is the heading, and spreads them over `ancho` pixels in
/// the largest letter that fits. Columns of amounts line up at their right.
Tabulación Tabular(const QStringList& filas, int ancho);
