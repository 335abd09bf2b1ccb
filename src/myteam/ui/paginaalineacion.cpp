/*
 * Lays out a line-up as a pitch with a bench below it, and repeats each name as a tooltip.
 */
#include "myteam/ui/paginaalineacion.h"

#include "myteam/ui/campo.h"

namespace {

constexpr int kAlineación = 447;

} // namespace

PáginaAlineación::PáginaAlineación() : PáginaDeLogi(4)
{
    setFont(Letra());
    // Names are made here rather than straight through Campo, so that they also enter nombres_ and
    // get their tooltips.
    const auto nombre = [this](int índice) {
        return nombres_.emplace_back(Campo(matriz::kLineup, índice)->ConFondo(color::kGrisClaro));
    };
    auto* campo = CampoDeJuego(
        "", [&](int plaza) { return nombre(plaza + 1); },
        [this](int plaza) { return Campo(matriz::kLineup, plaza + 16); });
    auto* banquillo = Rejilla(
        {{Rótulo("P459", ":"), nombre(0), Hueco{}, nombre(16), Rótulo("P460"), nombre(15), Rótulo("P461")},
         {Rótulo("P465"), nombre(13), Rótulo("P462"), nombre(14), Rótulo("P463"), nombre(17),
          Rótulo("P464")}});
    Componer(Ranura(kAlineación, ":"), Columna({{campo, 1}, banquillo, Nota("P466"), Nota("P748")}));
}

void PáginaAlineación::Mostrar(const Paneles& paneles)
{
    // The base class must write the texts first, or the tooltips would repeat the names of the
    // snapshot before.
    PáginaDeLogi::Mostrar(paneles);
    for (Etiqueta* nombre : nombres_)
        nombre->setToolTip(nombre->text());
}
