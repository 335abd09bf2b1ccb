#pragma once

#include "platform/ui/colores.h"
#include "platform/ui/escritorio.h"
#include "platform/ui/leyendas.h"

/// A child window of the main window. Its constructor is its load step; it lives, open or hidden, for as
/// long as the desktop that owns it.
class Ventana : public QWidget {
public:
    static constexpr QSize kTamaño{10890, 7425};

    /// Opens the window, brings it to the front and, unless it was there already, activates it.
    void Mostrar();

    /// Takes the window away; the one that it covered is activated.
    void Ocultar();

    /// Whether it is shown, in front or covered.
    bool Abierta() const;

    /// Otherwise a label that wraps would make the desktop scroll to the window's preferred height.
    bool hasHeightForWidth() const override { return false; }

protected:
    Ventana(Escritorio& escritorio, const QString& nombre, const QColor& color = color::kAcero,
            QSize twips = kTamaño);

    /// The usual make-up: a band in the window's colour with the title and, at its right, any `mandos`;
    /// under it the `cuerpo` on the light background picture.
    void Componer(Leyenda título, QLayout* cuerpo, QLayout* mandos = nullptr);

    /// Runs each time the window comes to the front, once it has the focus and has been relabelled.
    virtual void Activar() {}

    void paintEvent(QPaintEvent*) override;

private:
    friend class Escritorio;

    void PasarAlFrente();

    Escritorio& escritorio_;
    QColor color_;
};

/// The same make-up as a layout, for a page of a window.
QLayout* Encabezado(Leyenda título, const QColor& color, QLayout* cuerpo, QLayout* mandos = nullptr);

/// Fills a control with a plain colour.
void Teñir(QWidget* control, const QColor& color);
