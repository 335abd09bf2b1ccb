/*
 * Puts a table, a notes box and two controls in one window: text that the capture box hands over
 * goes through LeerTransferencias and is added below the rows already there, until the button
 * empties the table.
 */
#include "tools/capture/ui/transferencias.h"

#include "platform/ui/cajadenotas.h"
#include "platform/ui/formularios.h"
#include "tools/capture/ui/captura.h"
#include "tools/capture/ui/tablaenventa.h"

#include <QCheckBox>

namespace {

constexpr int kTítulo = 104;
constexpr int kLimpiar = 127;
constexpr int kInstrucciones = 128;

} // namespace

Transferencias::Transferencias(Escritorio& escritorio, Captura& captura)
    : Ventana(escritorio, "Transferencias", color::kCielo)
{
    // The class has no member for the table. Both callbacks carry a copy of this pointer, so the
    // table must live as long as they can be called.
    auto* nuevos = new TablaEnVenta;
    auto* capturar = captura.NuevaCasilla(
        *this, [nuevos](const QString& texto) { nuevos->Añadir(LeerTransferencias(texto)); });
    auto* limpiar = Botón("Limpiar", Ranura(kLimpiar), [nuevos] { nuevos->Limpiar(); });

    auto* notas = new CajaDeNotas("Transferencias");
    notas->setFixedHeight(Alto(900));
    auto* rótulo = Rótulo("P129", ":")->ConLetra(Negrita())->ConColor(color::kMarino);
    Componer(Ranura(kTítulo),
             Columna({{nuevos, 1},
                      Tarjeta("Apuntes", Fila({Columna({rótulo, Hueco{}}), {notas, 1}})),
                      Nota("Instrucciones", Ranura(kInstrucciones))}),
             Ceñida(Fila({capturar, limpiar}), 240));
}
