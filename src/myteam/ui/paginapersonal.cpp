#include "myteam/ui/paginapersonal.h"

namespace {

constexpr int kDueño = 14;
constexpr int kDatosPersonales = 397;

} // namespace

PáginaPersonal::PáginaPersonal() : PáginaDeLogi(1)
{
    using matriz::kBasics;
    auto* correo = Rótulo("P400", ":");
    auto* datos = Rejilla({{Rótulo("P398", ":"), Campo(kBasics, 4)->ConLetra(Negrita(13))},
                           {Rótulo("P404", ":"), Campo(kBasics, 3)},
                           {Rótulo("P403", ":"), Campo(kBasics, 9)},
                           {Rótulo("P399", Ranura(kDueño, ":")), Campo(kBasics, 5)},
                           {Rótulo("P401", ":"), Campo(kBasics, 7)},
                           {Rótulo("P402", ":"), Campo(kBasics, 8)},
                           {correo, Campo(kBasics, 6)}},
                          {0, 1});
    datos->setContentsMargins(QMargins() + Medida(300));
    datos->setSpacing(Medida(210));
    // The game no longer tells the owner's e-mail address.
    correo->hide();
    datos->itemAtPosition(6, 1)->widget()->hide();

    auto* ficha = Fila({{new Dibujo("Ilustración", "miequipo"), 1}, {datos, 3}});
    ficha->setContentsMargins(Medida(300), 0, 0, 0);
    Componer(Ranura(kDatosPersonales, ":"), Columna({Hueco{}, Tarjeta("Ficha", ficha), Hueco{}}));
}
