#pragma once

// The controls that windows are made of. Each carries its name as its object name.

#include "platform/ui/etiqueta.h"
#include "platform/ui/leyendas.h"

#include <QGroupBox>
#include <QPushButton>

/// The name of an element of a control array: "club(8)".
QString Elemento(const QString& matriz, int índice);

/// Any Qt control, named.
template <class Control>
Control* Nuevo(const QString& nombre)
{
    auto* control = new Control;
    control->setObjectName(nombre);
    return control;
}

/// A caption. One named "P396" shows slot 396, followed by `sufijo`.
Etiqueta* Rótulo(const QString& nombre, const QString& sufijo = {});
Etiqueta* Rótulo(const QString& nombre, Leyenda leyenda);

/// A quiet paragraph of help. One named "P442" shows slot 442.
Etiqueta* Nota(const QString& nombre);
Etiqueta* Nota(const QString& nombre, Leyenda leyenda);

/// A value in a field of its own. It takes the width that its layout gives it.
Etiqueta* Dato(const QString& nombre);

/// A white card round a group of controls, with or without a title.
QGroupBox* Tarjeta(const QString& nombre, QLayout* contenido);
QGroupBox* Tarjeta(const QString& nombre, Leyenda título, QLayout* contenido);

QPushButton* Botón(const QString& nombre, Leyenda leyenda, std::function<void()> acción);

/// Colours a button; by default as the one that does its window's main job.
QPushButton* Destacado(QPushButton* botón, const QColor& fondo = {0, 112, 168},
                       const QColor& tinta = Qt::white);

/// Makes a label or a picture clickable, with a hand cursor.
void AlPulsar(QWidget* control, std::function<void()> acción);

/// The order in which the Tab key visits these controls.
void OrdenDeTabulación(const std::vector<QWidget*>& controles);
