/*
 * Rates a keeper from a value, a form level and a sublevel. The inputs are typed and chosen by
 * hand, or the first two are filled in through Recibir; a change to any of them runs Calcular,
 * which reads all three and writes the rating. The constructor does not calculate, so the first
 * result comes from Activar or from a change.
 */
#include "tools/calculators/ui/porteros.h"

#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/textos.h"
#include "tools/calculators/calificacion.h"
#include "tools/calculators/porteros.h"
#include "tools/calculators/ui/paneles.h"

#include <QComboBox>

namespace {

constexpr int kTítulo = 188;
constexpr int kExplicación = 196;
constexpr int kOtrasHabilidades = 197;
constexpr int kAlto = 691;

} // namespace

Porteros::Porteros(Escritorio& escritorio)
    : Ventana(escritorio, "Porteros"), valor_(new CajaDeNúmero("Valor", 8)),
      forma_(new ListaDeNiveles("Forma", kMejorForma)),
      subnivel_(new Desplegable("Nivel", kSubniveles, [](int entrada) { return Texto(kAlto + entrada); })),
      calificación_(CifraGrande("Calificación")->ConColor(color::kMarino)->ConFondo(color::kCampo))
{
    // Set before the connection, so it starts no calculation, and selected, so that the first key
    // typed replaces it.
    valor_->setText("0");
    valor_->selectAll();
    connect(valor_, &QLineEdit::textChanged, this, [this] { Calcular(); });
    for (const QComboBox* lista : std::array<QComboBox*, 2>{forma_, subnivel_})
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { Calcular(); });

    const auto verde = [](const QString& nombre) {
        return Encabezado(nombre)->ConColor(color::kVerdeOscuro);
    };
    auto* datos =
        Rejilla({{verde("P109"), verde("P149"), verde("P52")}, {valor_, forma_, subnivel_}}, {1, 1, 1});
    auto* portero = Columna({datos, {calificación_, 1}, Nota("P195")->Centrada(), Nota("P194")->Centrada()});
    using namespace ranura;
    QWidget* méritos =
        TarjetaDeMéritos("P189", {kMismaFórmula, kMuestraElPorcentaje, kMásRápida, kSinInternet});
    Etiqueta* explicación =
        Nota("P196_7", [] { return Texto(kExplicación) + ' ' + Texto(kOtrasHabilidades); });
    Componer(Ranura(kTítulo), Columna({{Tarjeta("Portero", portero), 1},
                                       Fila({{TarjetaDeCalificaciones(), 1}, {méritos, 1}}),
                                       Tarjeta("Explicación", Columna({explicación}))}));
    setFocusProxy(valor_);
}

void Porteros::Recibir(qint64 tsi, int forma)
{
    // The box takes 100 times the figure received, so 1500 becomes 150000. The limits are applied
    // before the product, so that a huge figure cannot overflow it.
    valor_->setText(QString::number(100 * std::clamp(tsi, -kEnteroMáximo, kEnteroMáximo)));
    forma_->Elegir(forma);
    Mostrar();
}

void Porteros::Calcular()
{
    // The position in the list is the value of the enumerator, so the slots from kAlto on must
    // keep the order of Subnivel.
    const auto subnivel = static_cast<Subnivel>(subnivel_->currentIndex());
    calificación_->setText(TextoDeCalificación(CalificarPortero(valor_->Valor(), forma_->Nivel(), subnivel)));
}
