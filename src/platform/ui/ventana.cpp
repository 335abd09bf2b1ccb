/*
 * A child window that leaves the order of windows to the desktop and paints its own background.
 * Mostrar and Ocultar only pass the request on; the desktop's stack is also what Abierta asks.
 * PasarAlFrente, private but open to the desktop as a friend, does the showing and ends in the
 * derived class's Activar.
 */
#include "platform/ui/ventana.h"

#include "platform/ui/controles.h"
#include "platform/ui/dibujo.h"
#include "platform/ui/disposicion.h"

#include <QPainter>

Ventana::Ventana(Escritorio& escritorio, const QString& nombre, const QColor& color, QSize twips)
    : escritorio_(escritorio), color_(color)
{
    setObjectName(nombre);
    // Qt then clears nothing before a repaint, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Escalar(*this, twips);
    // An explicit hide keeps Qt from showing the window by itself once it joins a visible parent's
    // layout.
    hide();
    escritorio.widget()->layout()->addWidget(this);
}

void Ventana::Mostrar()
{
    escritorio_.Traer(this);
}

void Ventana::Ocultar()
{
    escritorio_.Quitar(this);
}

bool Ventana::Abierta() const
{
    return std::ranges::count(escritorio_.pila_, this) > 0;
}

void Ventana::Componer(Leyenda título, QLayout* cuerpo, QLayout* mandos)
{
    setLayout(Encabezado(std::move(título), color_, cuerpo, mandos));
}

void Ventana::PasarAlFrente()
{
    // Labels are renewed before the window shows, and Activar runs last, so that an override can
    // move the focus.
    Rotular(*this);
    show();
    setFocus();
    Activar();
}

void Ventana::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), color::kPapel);
    PintarArte(pintor, "fondo", rect());
}

QLayout* Encabezado(Leyenda título, const QColor& color, QLayout* cuerpo, QLayout* mandos)
{
    auto* rótulo = Rótulo("Título", std::move(título))->ConLetra(Negrita(11))->ConColor(color::kBlanco);
    auto* fila = Fila({rótulo, Hueco{}});
    fila->setContentsMargins(Medida(150), Medida(45), Medida(120), Medida(45));
    if (mandos)
        fila->addLayout(mandos);
    auto* cabecera = Nuevo<QWidget>("Cabecera");
    cabecera->setLayout(fila);
    cabecera->setMinimumHeight(Medida(450));
    Teñir(cabecera, color);

    // Inside a layout without gaps, the body would inherit having none.
    auto* hoja = Nuevo<QWidget>("Cuerpo");
    cuerpo->setContentsMargins(QMargins() + Medida(120));
    hoja->setLayout(cuerpo);
    return Ceñida(Columna({cabecera, {hoja, 1}}));
}

void Teñir(QWidget* control, const QColor& color)
{
    FijarColor(*control, QPalette::Window, color);
    // Without this Qt does not paint a plain child widget's Window colour.
    control->setAutoFillBackground(true);
}
