#pragma once

// Captions that follow the language. A control is told once where its text comes from, shows it at once,
// and takes it anew whenever its window is relabelled.

#include <QWidget>

#include <functional>

/// A text that is worked out each time it is needed.
using Leyenda = std::function<QString()>;

void FijarFuenteDeTextos(std::function<QString(int ranura)> textos);

/// A slot of the language table, followed by `sufijo`. The table's "&&" stands for one "&".
Leyenda Ranura(int ranura, const QString& sufijo = {});

/// The slot that a name such as "P396" or "P469b" carries, followed by `sufijo`.
Leyenda RanuraDelNombre(const QString& nombre, const QString& sufijo = {});

/// Runs `acción` now and at every relabelling: for list entries, table heads and the like.
void AlRotular(QWidget* control, std::function<void()> acción);

/// Relabels a window, or any control, with everything inside it.
void Rotular(QWidget& raíz);

/// Shows the text literally on a label, a button or a group box; any other control gets it as its name
/// for accessibility tools.
void FijarLeyenda(QWidget* control, const QString& texto);

template <class Control>
Control* ConLeyenda(Control* control, Leyenda leyenda)
{
    AlRotular(control, [control, leyenda] { FijarLeyenda(control, leyenda()); });
    return control;
}

template <class Control>
Control* ConPista(Control* control, Leyenda pista)
{
    AlRotular(control, [control, pista] { control->setToolTip(pista()); });
    return control;
}
