/*
 * Builds the window with its five rows of defenders and keeps the rating up to date. Every tick
 * box and level list is connected to Calcular, which reads all the rows again, has
 * CalificarContraataque rate them and shows the outcome in calificación_. No rating is stored
 * between changes.
 */
#include "tools/calculators/ui/contraataque.h"

#include "shared/niveles.h"
#include "tools/calculators/calificacion.h"
#include "tools/calculators/contraataque.h"
#include "tools/calculators/ui/paneles.h"

#include <QComboBox>

namespace {

constexpr int kJugador = 105;
constexpr int kTítulo = 214;

constexpr int kDefensores = 5;

} // namespace

Contraataque::Contraataque(Escritorio& escritorio)
    : Ventana(escritorio, "Contraataque"), calificación_(CifraGrande("Calificación"))
{
    // These headings and the widgets given to AñadirFila must keep the same order, with the empty
    // corner above the tick boxes.
    auto* rejilla =
        Rejilla({{Hueco{}, Encabezado("P149"), Encabezado("P135"), Encabezado("P137")}}, {0, 1, 1, 1});
    rejilla->setSpacing(Medida(120));
    for (int fila = 0; fila < kDefensores; ++fila) {
        // The reference serves only this pass, since the next emplace_back may move the elements.
        const Defensor& defensor = defensores_.emplace_back(CrearDefensor(fila));
        AñadirFila(rejilla, {defensor.juega, defensor.forma, defensor.pases, defensor.defensa});
    }
    using namespace ranura;
    QWidget* méritos =
        TarjetaDeMéritos("P215", {kMismaFórmula, kMuestraElPorcentaje, kMásRápida, kSinInternet});
    Componer(Ranura(kTítulo), Columna({Tarjeta("Defensores", Columna({Nota("P216"), rejilla})),
                                       {Marcador(Rótulo("P214"), calificación_), 1},
                                       Fila({{TarjetaDeCalificaciones(), 1}, {méritos, 1}})}));
    setFocusProxy(defensores_[0].juega);
}

Contraataque::Defensor Contraataque::CrearDefensor(int fila)
{
    const auto lista = [this, fila](const QString& matriz, int máximo) {
        auto* niveles = new ListaDeNiveles(Elemento(matriz, fila), máximo);
        // Chosen before the signal is connected, so that setting the starting level does not run
        // Calcular while the rows are still being created.
        niveles->Elegir(1);
        for (const auto papel : {QPalette::ButtonText, QPalette::Text})
            FijarColor(*niveles, papel, color::kVerdeOscuro);
        connect(niveles, &QComboBox::currentIndexChanged, this, [this] { Calcular(); });
        return niveles;
    };
    auto* juega = ConLeyenda(Nuevo<QCheckBox>(Elemento("Jugador", fila)),
                             Ranura(kJugador, QString(" %1").arg(fila + 1)));
    juega->setFont(Letra(10));
    connect(juega, &QCheckBox::toggled, this, [this] { Calcular(); });
    return {juega, lista("Forma", kMejorForma), lista("Pases", kNivelMáximo), lista("Defensa", kNivelMáximo)};
}

void Contraataque::Calcular()
{
    std::vector<NivelesDeDefensor> alineados;
    // Rows without a tick are left out; with none ticked the sum is 0 and the label goes blank.
    // One defender with form 6, passing 7 and defending 7 weighs 20 * 21 / 20 = 21 tenths, shown
    // as level 3 at 10%.
    for (const auto& [juega, forma, pases, defensa] : defensores_) {
        if (juega->isChecked())
            alineados.push_back({forma->Nivel(), pases->Nivel(), defensa->Nivel()});
    }
    calificación_->setText(TextoDeCalificación(CalificarContraataque(alineados)));
}
