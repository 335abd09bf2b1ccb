/*
 * Takes a player's value and current form and fills a table with his value at each form. A change
 * in either input runs Calcular, which asks ValorEnOtraForma for one figure per level and writes
 * it to the labels in valores_. Those labels come from CrearTabla, so no input may change between
 * the connections and the building of the table.
 */
#include "tools/calculators/ui/valos.h"

#include "platform/regional.h"
#include "tools/calculators/calificacion.h"
#include "tools/calculators/ui/paneles.h"
#include "tools/calculators/valos.h"

#include <QComboBox>

namespace {

constexpr int kTítulo = 695;

} // namespace

Valos::Valos(Escritorio& escritorio)
    : Ventana(escritorio, "Valos", color::kCielo), valor_(new CajaDeNúmero("Valor", 8)),
      forma_(new ListaDeNiveles("Forma", kMejorForma))
{
    // Set before the connection below, so it does not reach Calcular while the labels are missing.
    // Being selected, the 0 is replaced by the first digit typed.
    valor_->setText("0");
    valor_->selectAll();
    connect(valor_, &QLineEdit::textChanged, this, [this] { Calcular(); });
    connect(forma_, &QComboBox::currentIndexChanged, this, [this] { Calcular(); });

    auto* jugador = Columna({Nota("P697"),
                             Encabezado("P109"),
                             valor_,
                             Encabezado("P149"),
                             forma_,
                             Hueco{},
                             {new Dibujo("Balón", "balon"), 5},
                             Hueco{}});
    QWidget* méritos =
        TarjetaDeMéritos("P696", {ranura::kMismaFórmula, ranura::kMásRápida, ranura::kSinInternet});
    Componer(Ranura(kTítulo), Fila({{Columna({{Tarjeta("Jugador", jugador), 1}, méritos}), 2},
                                    {Tarjeta("PorForma", CrearTabla()), 3}}));
    setFocusProxy(valor_);
}

QLayout* Valos::CrearTabla()
{
    auto* tabla = Rejilla({}, {1, 1});
    // The best form gets the top row, but the array runs the other way: form 1 is at index 0.
    for (int forma = kMejorForma; forma >= 1; --forma) {
        Etiqueta* nombre = Rótulo(Elemento("Formas", forma - 1), [forma] { return NivelConPalabra(forma); });
        Etiqueta* valor = Dato(Elemento("Valores", forma - 1))->ConLetra(Negrita(16));
        valor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        valores_[forma - 1] = valor->ConColor(color::kVerdeOscuro)->ALaDerecha();
        AñadirFila(tabla, {nombre->ConLetra(Letra(13)), valor});
    }
    return tabla;
}

void Valos::Calcular()
{
    const double valor = valor_->Valor();
    // A value of 80000 at form 5 gives 50000 at form 2 and a step of 10000, hence 40000 at form 1
    // and 90000 at form 6. A value of 0 blanks the whole column.
    for (int forma = 1; forma <= kMejorForma; ++forma)
        valores_[forma - 1]->setText(valor == 0 ? QString()
                                                : ConMiles(ValorEnOtraForma(valor, forma_->Nivel(), forma)));
}
