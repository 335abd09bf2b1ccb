/*
 * Turns slider values into three texts for each position. A change in the sliders runs Recalcular,
 * which reads them back, passes them to Posicionar and writes the result to the labels in celdas_.
 * Copied text takes the same road, since Capturar only fills the sliders. The pointers in celdas_
 * are null until Posiciones has made the labels, so Recalcular must not run before that.
 */
#include "tools/capture/ui/valors.h"

#include "platform/ui/formularios.h"
#include "shared/ranuras.h"
#include "tools/capture/posicionamiento.h"
#include "tools/capture/ui/captura.h"
#include "tools/capture/ui/deslizadores.h"

#include <QCheckBox>

namespace {

constexpr int kTítulo = 148;
constexpr int kPesosDelPortero = 159;
constexpr int kResetear = 165;
constexpr int kInstrucciones = 166;

// Dark green cannot be read on navy.
constexpr QColor kVerdeSobreMarino{110, 240, 130};

// Recalcular reads each of these from the sliders except kBalónParado, which has a slider but no
// part in the rating.
const std::vector kValores = {ranura::kForma,       ranura::kCondición, ranura::kJugadas,
                              ranura::kAnotación,   ranura::kPases,     ranura::kLateral,
                              ranura::kBalónParado, ranura::kDefensa,   ranura::kPortería};

Etiqueta* Encabezado(const QString& nombre)
{
    return Rótulo(nombre)->ConLetra(Negrita())->ConColor(color::kMarino)->Centrada();
}

Etiqueta* Celda(const QString& matriz, int índice)
{
    auto* celda = new Etiqueta(Elemento(matriz, índice));
    celda->ConFondo(color::kMarino)->ConColor(kVerdeSobreMarino)->ConLetra(Negrita(14))->Centrada();
    celda->setFixedWidth(Ancho(1080));
    // An empty label and one with a rating ask for heights a pixel apart, which made the grid, and the
    // sliders above it, jump at the first rating.
    const int vacía = celda->sizeHint().height();
    // A sample text, set only to measure the height it asks for; clear() below takes it out again.
    // The label then keeps the larger of the two heights, whatever text it gets later.
    celda->setText("100%");
    celda->setFixedHeight(std::max(vacía, celda->sizeHint().height()));
    celda->clear();
    return celda;
}

} // namespace

Valors::Valors(Escritorio& escritorio, Captura& captura)
    : Ventana(escritorio, "Valors", color::kCielo),
      valores_(new Deslizadores(kValores, static_cast<int>(kValores.size()), [this] { Recalcular(); }))
{
    auto* resetear = Botón("Resetear", Ranura(kResetear), [this] { valores_->Bajar(); });
    auto* capturar = captura.NuevaCasilla(*this, std::bind_front(&Valors::Capturar, this));
    Componer(Ranura(kTítulo),
             Columna({{valores_, 1}, Posiciones(), Nota("Instrucciones", Ranura(kInstrucciones))}),
             Ceñida(Fila({capturar, resetear}), 240));
}

QWidget* Valors::Posiciones()
{
    // Indexed by Posición, so the names must stand in the order of its values.
    constexpr PorPosición<const char*> kMatrices{
        {"Portero", "Lateral", "Central", "Medio", "Extremo", "Delantero"}};
    auto* rejilla = Rejilla({{Hueco{}, Encabezado("P150"), Encabezado("P151"), Encabezado("P152"), Hueco{}}},
                            {0, 0, 0, 0, 1});
    for (const Posición posición : kPosiciones) {
        // Slots for the positions follow one another, so the position's number is added to the
        // first. From kPesosDelPortero, position 0 gives P159 and position 5 gives P164, just
        // short of kResetear.
        const auto nombreDesde = [posición](int ranura) {
            return 'P' + QString::number(ranura + static_cast<int>(posición));
        };
        const QString matriz = kMatrices[posición];
        const Celdas& celdas = celdas_[posición] = {Celda(matriz, 0), Celda(matriz, 1), Celda(matriz, 2)};
        AñadirFila(rejilla, {Rótulo(nombreDesde(ranura::kPortero))->ConLetra(Negrita(10)), celdas.actual,
                             celdas.máximo, celdas.estado, Nota(nombreDesde(kPesosDelPortero))});
    }
    return Tarjeta("Posiciones", rejilla);
}

void Valors::Recalcular()
{
    const auto nivel = [this](int ranura) -> double { return valores_->De(ranura).Valor(); };
    const Habilidades habilidades{.condición = nivel(ranura::kCondición),
                                  .jugadas = nivel(ranura::kJugadas),
                                  .anotación = nivel(ranura::kAnotación),
                                  .pases = nivel(ranura::kPases),
                                  .lateral = nivel(ranura::kLateral),
                                  .defensa = nivel(ranura::kDefensa),
                                  .portería = nivel(ranura::kPortería)};
    for (const Posición posición : kPosiciones) {
        // The form goes in apart from the skills, as Habilidades has no field set for it here.
        const auto [actual, máximo, estado] =
            Posicionar(posición, habilidades, valores_->De(ranura::kForma).Valor());
        celdas_[posición].actual->setText(actual);
        celdas_[posición].máximo->setText(máximo);
        celdas_[posición].estado->setText(estado);
    }
}

void Valors::Capturar(const QString& texto)
{
    // The form is not in the copy, and the last player's would mislead.
    valores_->De(ranura::kForma).Vaciar();
    valores_->CapturarHabilidades(texto);
}
