/*
 * Turns two spans of training, each an age and a number of weeks, together with a training type
 * and a trainer level, into a percentage of the next level. A change to any arrow or list ends in
 * Calcular, which reads all the controls afresh, so no figure is kept between changes. The trainer
 * list also feeds the captions of the training list, so a new trainer relabels it before the
 * result is worked out.
 */
#include "tools/calculators/ui/entreno.h"

#include "platform/regional.h"
#include "shared/edades.h"
#include "shared/textos.h"
#include "tools/calculators/ayuda.h"
#include "tools/calculators/entreno.h"
#include "tools/calculators/ui/paneles.h"

#include <QComboBox>

namespace {

constexpr int kTítulo = 715;
constexpr int kPrimerTipo = 720;

constexpr int kSemanasMáximas = 8;

} // namespace

Entreno::Entreno(Escritorio& escritorio)
    : Ventana(escritorio, "Entreno", color::kCielo, {10980, 7425}),
      entrenador_(new ListaDeNiveles("Entrenador", kMejorEntrenador)),
      entrenamiento_(new Desplegable("Entrenamiento", kTiposDeEntreno,
                                     [this](int tipo) { return NombreDelEntreno(tipo); })),
      porcentaje_(CifraGrande("Porcentaje"))
{
    auto* periodos = Rejilla({{Encabezado("P716", ":"), Encabezado("P717", ":")}}, {1, 1});
    for (int i = 0; const QString sufijo : {"", "2"}) {
        const Periodo periodo{new Flechas("BEdad" + sufijo, kEdadMínima, kEdadMáxima),
                              new Flechas("BSemanas" + sufijo, 0, kSemanasMáximas)};
        AñadirFila(periodos,
                   {Contador("Edad" + sufijo, periodo.edad), Contador("Semanas" + sufijo, periodo.semanas)});
        // Calcular reads both periods through these pointers, whichever arrow was moved, so both
        // must be stored before it first runs.
        periodos_[i++] = periodo;
    }
    connect(entrenamiento_, &QComboBox::currentIndexChanged, this, [this] { Calcular(); });
    connect(entrenador_, &QComboBox::currentIndexChanged, this, [this] {
        Rotular(*entrenamiento_);
        Calcular();
    });

    auto* plan = Columna({Encabezado("P718", ":"), entrenamiento_, Encabezado("P719", ":"), entrenador_,
                          Rótulo("P727", " = 100%")->ConColor(color::kTintaSuave)});
    QPlainTextEdit* consejos = CajaDeAyuda("Información", AyudaDelEntreno);
    consejos->setFont(Letra(8.5));
    Componer(Ranura(kTítulo), Columna({Fila({{Tarjeta("Periodos", periodos), 2}, {Tarjeta("Plan", plan), 3}}),
                                       Marcador(Rótulo("P715"), porcentaje_),
                                       {Tarjeta("Ayuda", Columna({consejos})), 1}}));
    // The connections react only to changes, so the starting values need this one call.
    Calcular();
    setFocusProxy(periodos_[0].edad);
}

QLayout* Entreno::Contador(const QString& nombre, Flechas* flechas)
{
    Etiqueta* cifra = Dato(nombre)->ConLetra(Negrita(18))->Centrada();
    cifra->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The signal below reports only changes, so the starting value is written by hand.
    cifra->setNum(flechas->value());
    connect(flechas, &Flechas::valueChanged, this, [this, cifra](int valor) {
        cifra->setNum(valor);
        Calcular();
    });
    return Ceñida(Fila({{cifra, 1}, flechas}), 30);
}

QString Entreno::NombreDelEntreno(int tipo) const
{
    // Type 1, for example, takes its name from slot 721, followed in brackets by the weeks that a
    // level needs under the chosen trainer.
    return Texto(kPrimerTipo + tipo) + " (" + ConMarcaRegional(SemanasPorNivel(tipo, entrenador_->Nivel())) +
           ')';
}

void Entreno::Calcular()
{
    const auto leer = [](const Periodo& periodo) {
        return PeriodoDeEntreno{periodo.edad->value(), periodo.semanas->value()};
    };
    const double semanas = SemanasPorNivel(entrenamiento_->currentIndex(), entrenador_->Nivel());
    // There may be no percentage to give; the label is then emptied, so that an old result does
    // not linger.
    const auto ganado = PorcentajeEntrenado(semanas, {leer(periodos_[0]), leer(periodos_[1])});
    porcentaje_->setText(ganado ? ConPorCiento(*ganado) : QString());
}
