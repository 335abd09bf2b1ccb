/*
 * Turns the seats sold in each class into the attendance, the share of each class and the gate
 * income for the chosen type of match. An edit in a seat box or a change of match runs Calcular,
 * which fills the total and the shares and ends in MostrarIngreso. Activar goes straight to
 * MostrarIngreso, which reads the boxes afresh and so needs no earlier Calcular.
 */
#include "tools/calculators/ui/taquillaje.h"

#include "platform/regional.h"
#include "shared/numeros.h"
#include "tools/calculators/taquillaje.h"
#include "tools/calculators/ui/paneles.h"

namespace {

constexpr int kTítulo = 734;
constexpr int kLocalidadesVendidas = 735;
// First of a run of slots, one for each seat class: class 2 is labelled P738.
constexpr int kPopulares = 736;
constexpr int kTipoDePartido = 741;
constexpr int kLigaEnCasa = 742;

} // namespace

Taquillaje::Taquillaje(Escritorio& escritorio)
    : Ventana(escritorio, "Taquillaje", color::kCielo),
      público_(Dato("Público")->ConLetra(Negrita(kCuerpoDeEntrada))->ALaDerecha()),
      ingreso_(CifraGrande("Ingreso"))
{
    QLayout* partidos = ApilarOpciones(partido_, "Partido", kLigaEnCasa, kPartidosConTaquilla);
    // Checked before the signal is connected. Otherwise Calcular would run now, while the pointers
    // in localidades_ are still null.
    partido_.button(0)->setChecked(true);
    connect(&partido_, &QButtonGroup::idToggled, this, [this] { Calcular(); });

    auto* cuerpo = Rejilla({{Tarjeta("P735", Ranura(kLocalidadesVendidas), CrearLocalidades()),
                             Tarjeta("P741", Ranura(kTipoDePartido), partidos)},
                            {Marcador(Rótulo("P747", ":"), ingreso_, Rótulo("P268")),
                             Tarjeta("Campo", Columna({new Dibujo("Gradas", "estadio")}))}},
                           {2, 1});
    cuerpo->setRowStretch(0, 3);
    cuerpo->setRowStretch(1, 2);
    Componer(Ranura(kTítulo), cuerpo);
    // Has to follow the building of the grid above, where CrearLocalidades fills localidades_.
    setFocusProxy(localidades_[0]);
}

QLayout* Taquillaje::CrearLocalidades()
{
    Etiqueta* ideal = TítuloDeCuotasIdeales([] { return "% Ideal"; });
    ideal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* rejilla = Rejilla({{Hueco{}, Hueco{}, Hueco{}, ideal}}, {0, 3, 1, 1});
    for (int clase = 0; clase < kClasesDeAsiento; ++clase) {
        auto* caja = new CajaDeNúmero(Elemento("Localidad", clase + 1), 6);
        // A rewrite fires this handler again from within. The nested run ends there because a
        // number already rewritten gives the same text.
        connect(caja, &QLineEdit::textChanged, this, [this, caja] {
            // Setting the same text would send the cursor to its end.
            if (const QString número = ConPunto(caja->Valor()); número != caja->text())
                caja->setText(número);
            Calcular();
        });
        localidades_[clase] = caja;
        cuotas_[clase] =
            (new Etiqueta(Elemento("Porcentaje", clase + 1)))->ConLetra(Negrita(10))->ALaDerecha();
        AñadirFila(rejilla, {Rótulo('P' + QString::number(kPopulares + clase), ":")->ConLetra(Letra(10)),
                             caja, cuotas_[clase], CuotaIdeal(clase)->ConLetra(Letra(10))});
    }
    AñadirFila(rejilla, {Encabezado("P740", ":"), público_});
    return rejilla;
}

void Taquillaje::Calcular()
{
    const PorAsiento vendidas = LeerAsientos(localidades_);
    const double público = TotalDeAsientos(vendidas);
    público_->setText(ConMarcaRegional(público));
    // A share of nothing is undefined, so a total of 0 blanks the labels, which also clears
    // earlier shares.
    for (int clase = 0; clase < kClasesDeAsiento; ++clase)
        cuotas_[clase]->setText(público == 0 ? QString() : ConPorCiento(Cuota(vendidas[clase], público)));
    MostrarIngreso();
}

void Taquillaje::MostrarIngreso()
{
    // The cast relies on a button being checked, since checkedId gives -1 otherwise. The
    // constructor checks button 0 for that.
    const auto partido = static_cast<PartidoConTaquilla>(partido_.checkedId());
    ingreso_->setText(ConMiles(IngresoDeTaquilla(LeerAsientos(localidades_), partido)));
}
