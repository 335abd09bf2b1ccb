#pragma once

// Drives real windows as a manager does, finding their controls by object name.

#include "platform/red.h"
#include "platform/ui/formularios.h"
#include "tests/soporte/prueba.h"

#include <QTableView>

/// The control of that name inside `raíz`. A missing one ends the test.
template <class Control = QWidget>
Control& Hijo(const QWidget& raíz, const QString& nombre)
{
    auto* control = dynamic_cast<Control*>(raíz.findChild<QWidget*>(nombre));
    if (!control)
        throw std::runtime_error("no such control: " + nombre.toStdString());
    return *control;
}

/// What a label, a button, a text box, a list or a card shows.
QString TextoDe(const QWidget& raíz, const QString& nombre);

/// A label's text colour and the colour of its plate.
QColor TintaDe(const QWidget& raíz, const QString& nombre);
QColor FondoDe(const QWidget& raíz, const QString& nombre);

/// The tooltip that the control shows when the pointer rests on it, or an empty text when none.
QString PistaMostrada(QWidget& control);

/// Clicks a control, which must be visible.
void Pulsar(const QWidget& raíz, const QString& nombre);

/// Types over the text of a box or an editable list, key by key; "\r" is the Enter key.
void Teclear(const QWidget& raíz, const QString& nombre, const QString& texto);

/// Chooses an entry of a drop-down list, also the one already shown.
void ElegirEntrada(const QWidget& raíz, const QString& nombre, int índice);

/// Clicks a cell of a table, which must be scrolled into view.
void PulsarEnTabla(const QWidget& raíz, const QString& nombre, int fila, int columna);

/// Describes each visible caption inside `raíz` that is clipped or overlaps another control.
QStringList Recortes(QWidget& raíz);

/// The cells of a table, outside column `salvo`, that their delegate needs wider than the table shows
/// them. A cell's room is its `visualRect`, which leaves out the grid line.
std::vector<QModelIndex> CeldasCortadas(const QTableView& tabla, int salvo = -1);

/// Describes each visible, enabled control inside `raíz` that a manager can click or type into and that a
/// widget other than itself or one of its children covers at its centre, so that a real pointer misses it.
/// The `encima` are there to lie over what is under them while they are shown.
QStringList Tapados(QWidget& raíz, const QStringList& encima = {});

/// Saves a picture of the window into the folder that ZERLO_CAPTURAS names, when it names one.
void Retratar(QWidget& ventana, const QString& nombre);

/// A fixture for child windows without the rest of the program.
class PruebaDeVentana : public Prueba {
protected:
    PruebaDeVentana();

    /// Loads a window and shows it.
    template <class V, class... Argumentos>
    V& Abrir(Argumentos&&... argumentos)
    {
        auto* ventana = new V(escritorio, std::forward<Argumentos>(argumentos)...);
        ventana->Mostrar();
        return *ventana;
    }

    /// Leaves the window and comes back to it, as after a change of language.
    static void Reactivar(Ventana& ventana);

    Escritorio escritorio;
    Red red{[] { return QString(); }};
};
