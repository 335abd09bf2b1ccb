/*
 * Divides the widget's room evenly among its entries. The size hint asks for enough room for the
 * widest entry in each column and for all the rows, and each resize then hands out equal cells, so
 * the scroll bars can stay off.
 */
#include "info/ui/listafija.h"

#include "platform/ui/colores.h"
#include "platform/ui/escala.h"

ListaFija::ListaFija(const QString& nombre, const QStringList& entradas, const QFont& letra, int columnas)
    : columnas_(columnas)
{
    setObjectName(nombre);
    setFont(letra);
    addItems(entradas);
    setEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Entries run downwards, and wrapping starts the next column when the height is used up.
    setWrapping(columnas > 1);
    ConFondo(color::kBlanco);
}

ListaFija* ListaFija::ConFondo(const QColor& color)
{
    FijarColor(*this, QPalette::Base, color);
    // Disabled, but not greyed out.
    FijarColor(*this, QPalette::Text, color::kTinta);
    return this;
}

QSize ListaFija::minimumSizeHint() const
{
    int ancho = 0;
    for (int i = 0; i < count(); ++i)
        ancho = std::max(ancho, fontMetrics().horizontalAdvance(item(i)->text()));
    // The extra pixel is the one that resizeEvent sets aside: nine rows of 16 ask for 145, and
    // (145 - 1) / 9 gives 16 again.
    return {columnas_ * (ancho + Medida(150)), Filas() * fontMetrics().height() + 1};
}

void ListaFija::resizeEvent(QResizeEvent* evento)
{
    // A column that reached the very last pixel would lose its last entry to the next one.
    const QSize casilla(width() / columnas_, (height() - 1) / Filas());
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(casilla);
    QListWidget::resizeEvent(evento);
}
