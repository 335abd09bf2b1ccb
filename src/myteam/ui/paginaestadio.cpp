/*
 * Lays out the arena's seats as a table with a row per type and a row of totals, over a picture.
 * The texts come from two arrays, arena for the seats and Larena for the fields beside them, and
 * the base class fills both.
 */
#include "myteam/ui/paginaestadio.h"

namespace {

constexpr int kEstadio = 487;
constexpr int kPrimerTipo = 489;
constexpr int kTipos = 4;

} // namespace

PáginaEstadio::PáginaEstadio() : PáginaDeLogi(6)
{
    const auto cabeza = [](const char* nombre) {
        return Rótulo(nombre)->ConLetra(Negrita(9))->ConColor(color::kMarino)->Centrada();
    };
    const auto asientos = [this](int índice) { return Campo(matriz::kArena, índice)->ALaDerecha(); };
    const auto total = [&](int índice) {
        return asientos(índice)->ConFondo(color::kMarino)->ConColor(color::kBlanco);
    };
    const auto cuota = [this](int índice) {
        return Campo(matriz::kLarena, índice)->ConLetra(Letra())->ConFondo(color::kBlanco);
    };

    auto* aforo = Rejilla(
        {{Rótulo("P488", ":")}, {Hueco{}, cabeza("P494"), Hueco{}, cabeza("P495"), Hueco{}, cabeza("P496")}},
        {0, 5, 3, 5, 1, 5, 3});
    // The first row was made with its caption alone; this field spans the six columns left.
    aforo->addWidget(Campo(matriz::kArena, 0)->ConLetra(Negrita(13)), 0, 1, 1, 6);
    for (int tipo = 0; tipo < kTipos; ++tipo) {
        // For tipo 2 this gives caption P491, arena(3) with Larena(11), arena(8) with nothing
        // beside it, and arena(14) with Larena(15).
        AñadirFila(aforo,
                   {Rótulo('P' + QString::number(kPrimerTipo + tipo), ":"), asientos(1 + tipo),
                    cuota(9 + tipo), asientos(6 + tipo), Hueco{}, asientos(12 + tipo), cuota(13 + tipo)});
    }
    // Empty cells stand in for the columns of Larena, so that each total falls under its own
    // seats.
    AñadirFila(aforo,
               {Rótulo("P493", ":")->ConLetra(Negrita(9)), total(5), Hueco{}, total(11), Hueco{}, total(16)});
    aforo->setContentsMargins(QMargins() + Medida(240));
    aforo->setSpacing(Medida(105));
    Componer(Ranura(kEstadio, ":"),
             Columna({Tarjeta("Aforo", aforo), {new Dibujo("Ilustración", "estadio"), 1}}));
}
