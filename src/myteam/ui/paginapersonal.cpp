/*
 * Lays out the page of basic data once, in the constructor: a grid of labelled fields next to a
 * picture, inside one card.
 */
#include "myteam/ui/paginapersonal.h"

namespace {

constexpr int kDueño = 14;
constexpr int kDatosPersonales = 397;

} // namespace

PáginaPersonal::PáginaPersonal() : PáginaDeLogi(1)
{
    setFont(Letra(11));
    const auto dato = [this](int índice, double puntos = 11) {
        return Campo(matriz::kBasics, índice)->ConLetra(Negrita(puntos));
    };
    auto* correo = Rótulo("P400", ":");
    // The order of the rows matters, because the e-mail field is found again by its position
    // below.
    auto* datos = Rejilla({{Rótulo("P398", ":"), dato(4, 16)},
                           {Rótulo("P404", ":"), dato(3)},
                           {Rótulo("P403", ":"), dato(9)},
                           {Rótulo("P399", Ranura(kDueño, ":")), dato(5)},
                           {Rótulo("P401", ":"), dato(7)},
                           {Rótulo("P402", ":"), dato(8)},
                           {correo, dato(6)}},
                          {0, 1});
    datos->setContentsMargins(QMargins() + Medida(300));
    datos->setSpacing(Medida(330));
    // The game no longer tells the owner's e-mail address.
    correo->hide();
    // The field was not kept in a variable: it is row 6 counting from 0, column 1. A row added or
    // removed above it changes that number.
    datos->itemAtPosition(6, 1)->widget()->hide();

    auto* ficha = Fila({{new Dibujo("Ilustración", "miequipo"), 1}, {Columna({Hueco{}, datos, Hueco{}}), 3}});
    ficha->setContentsMargins(Medida(300), 0, 0, 0);
    Componer(Ranura(kDatosPersonales, ":"), Columna({Tarjeta("Ficha", ficha)}));
}
