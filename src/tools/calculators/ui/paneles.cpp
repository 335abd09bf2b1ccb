/*
 * Builds the labels, boards and cards that the calculator windows share, so that they look alike.
 * Each function returns a new widget, which the window places in its own layout; a window that has
 * results to show keeps the pointer to the label and writes to it later. The Marcador for a single
 * result only builds a row and hands it to the one that takes a layout.
 */
#include "tools/calculators/ui/paneles.h"

#include "platform/regional.h"
#include "tools/calculators/asientos.h"
#include "tools/calculators/calificacion.h"

#include <QCheckBox>

Etiqueta* Encabezado(const QString& nombre, const QString& sufijo)
{
    return Rótulo(nombre, sufijo)->ConLetra(Negrita(10))->ConColor(color::kMarino);
}

Etiqueta* CifraGrande(const QString& nombre, double puntos)
{
    // The font has to be in place before its metrics are read below, or the height would suit the
    // default type.
    auto* cifra = (new Etiqueta(nombre))->ConLetra(Negrita(puntos))->ConColor(color::kBlanco)->Centrada();
    // An empty label is a little lower than a filled one, and the window would jump.
    cifra->setMinimumHeight(cifra->fontMetrics().lineSpacing() + Medida(30));
    return cifra;
}

QWidget* Marcador(Etiqueta* leyenda, QLayout* resultados)
{
    leyenda->ConLetra(Negrita(10))->ConColor(color::kOro)->Centrada();
    auto* marcador = Tarjeta("Marcador", Columna({Hueco{}, leyenda, resultados, Hueco{}}));
    FijarColor(*marcador, QPalette::Base, color::kMarino);
    return marcador;
}

QWidget* Marcador(Etiqueta* leyenda, Etiqueta* resultado, Etiqueta* unidad)
{
    auto* fila = Fila({Hueco{}, resultado});
    // The unit copies the font that the result has at this moment, so the result must be styled
    // before it comes here.
    if (unidad)
        fila->addWidget(unidad->ConLetra(resultado->font())->ConColor(color::kBlanco));
    fila->addStretch(1);
    return Marcador(leyenda, fila);
}

Etiqueta* CuotaIdeal(int clase)
{
    // Index 0 of these names belongs to the heading, so class 0 is named as element 1.
    auto* cuota = new Etiqueta(Elemento("PorcentajeIdeal", clase + 1), ConPorCiento(kRepartoIdeal.at(clase)));
    return cuota->ConColor(color::kTintaSuave)->ALaDerecha();
}

Etiqueta* TítuloDeCuotasIdeales(Leyenda leyenda)
{
    auto* título = Rótulo("PorcentajeIdeal(0)", std::move(leyenda));
    título->setToolTip("% Ideal de Capacidad");
    return título->ConLetra(Negrita())->ConColor(color::kTintaSuave)->ALaDerecha();
}

QWidget* TarjetaDeCalificaciones()
{
    return Tarjeta("Escala",
                   Columna({Nota("Calificaciones", EscalaDeCalificaciones)->ConLetra(Letra(9))->Centrada()}));
}

QWidget* TarjetaDeMéritos(const QString& crédito, const std::vector<int>& ranuras)
{
    auto* columna = Columna({Nota(crédito)->ConLetra(Negrita())->ConColor(color::kMarino)});
    columna->setSpacing(Medida(15));
    for (const int ranura : ranuras) {
        auto* mérito = ConLeyenda(Nuevo<QCheckBox>('P' + QString::number(ranura)), Ranura(ranura));
        mérito->setChecked(true);
        mérito->setEnabled(false);
        // Nothing to click, but still to be read.
        FijarColor(*mérito, QPalette::WindowText, color::kTintaSuave);
        FijarColor(*mérito, QPalette::Text, color::kVerdeOscuro);
        columna->addWidget(mérito);
    }
    return Tarjeta("Méritos", columna);
}

QPlainTextEdit* CajaDeAyuda(const QString& nombre, Leyenda texto)
{
    auto* caja = Nuevo<QPlainTextEdit>(nombre);
    caja->setReadOnly(true);
    caja->setFrameShape(QFrame::NoFrame);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The size of the box's contents is ignored, so a long text does not stretch the window; the
    // caller's layout has to give it room.
    caja->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Keeps the function and not its result, so that each relabelling fetches the text anew.
    AlRotular(caja, [caja, texto] { caja->setPlainText(texto()); });
    return caja;
}
