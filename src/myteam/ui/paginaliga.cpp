/*
 * Lays out the league page once, in the constructor: a line for the series, a grid of five headed
 * figures, and a block of runs beside a picture. Each field is bound to a matrix and an index as
 * it is created, and Componer receives the finished cards.
 */
#include "myteam/ui/paginaliga.h"

namespace {

constexpr int kDatosDeLiga = 405;
constexpr int kPrimeraAbreviatura = 411;
constexpr int kCifras = 5;

} // namespace

PáginaLiga::PáginaLiga() : PáginaDeLogi(2)
{
    setFont(Letra(11));
    auto* cifras = Ceñida(new QGridLayout, 120);
    for (int i = 0; i < kCifras; ++i) {
        // The first column takes caption P411, hint slot 416 and field 1; the last takes P415,
        // slot 420 and field 5. Field 0 is the series, hence the i + 1.
        const int abreviatura = kPrimeraAbreviatura + i;
        auto* cabeza = Rótulo('P' + QString::number(abreviatura))->ConLetra(Negrita(12))->Centrada();
        cifras->addWidget(ConPista(cabeza->ConColor(color::kMarino), Ranura(abreviatura + kCifras)), 0, i);
        cifras->addWidget(Campo(matriz::kLeague, i + 1)->ConLetra(Negrita(40))->Centrada(), 1, i);
    }
    auto* serie = Fila({Rótulo("P406", ":"), Campo(matriz::kLeague, 0)->ConLetra(Negrita(16))});

    auto* rachas =
        Rejilla({{Rótulo("P409", ":"), Campo(matriz::kClub, 9)->ConLetra(Negrita(16))->Centrada()},
                 {Rótulo("P410", ":"), Campo(matriz::kClub, 10)->ConLetra(Negrita(16))->Centrada()}},
                {2, 1});
    // A download brings neither season nor matchday, so their fields stay hidden.
    for (int fila = 0; const char* rótulo : {"P407", "P408"}) {
        // P407 goes with field 1 and P408 with field 2.
        auto* campo = Campo(matriz::kBasics, ++fila);
        auto* sinDato = Rótulo(rótulo, ":")->ConColor(color::kTintaSuave);
        AñadirFila(rachas, {sinDato, campo});
        campo->hide();
        sinDato->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    auto* tabla = Columna({serie, cifras});
    auto* detalle = Fila({{rachas, 2}, {new Dibujo("Ilustración", "clasificaciones"), 1}});
    for (QBoxLayout* caja : std::initializer_list<QBoxLayout*>{tabla, detalle}) {
        // Adding a number to empty margins sets it on all four sides.
        caja->setContentsMargins(QMargins() + Medida(300));
        caja->setSpacing(Medida(210));
    }
    Componer(Ranura(kDatosDeLiga, ":"),
             Ceñida(Columna({Tarjeta("Puesto", tabla), {Tarjeta("Rachas", detalle), 1}}), 120));
}
