/*
 * Shows a player's card beside a stack of four panes chosen with radio buttons. Seleccionar and
 * Vaciar set the player and then go through Cuadro_Click, which switches the pane and loads only
 * what that pane needs. Graphs read their history from archivos_, so FijarArchivos should come
 * before Seleccionar. Prices are asked of tasador_, whose answers arrive in MostrarTasación.
 */
#include "myteam/ui/paneldejugador.h"

#include "platform/ui/cajadenotas.h"
#include "shared/textos.h"

namespace {

constexpr int kPrimerPanel = 537;
constexpr int kSeleccionaUnJugador = 582;

} // namespace

PanelDeJugador::PanelDeJugador(QSize rincón)
{
    // The panes are added in the order of the Panel enum, since its values serve as indexes of the
    // stack: notes 0, state 1, values 2, price 3.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{new CajaDeNotas(kCarpetaHrf), Gráfica1, Gráfica2, VerPrecios()})
        Frame8->addWidget(panel);
    // The size hints of the panes are ignored, so that a large one cannot push the card or the
    // buttons aside.
    Frame8->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* opciones = Ceñida(Columna({}));
    opciones->setContentsMargins(Medida(105), Medida(45), Medida(45), Medida(45));
    for (const Panel panel : {kNotas, kEstado, kValores, kPrecio}) {
        // Captions run from slot 537 for the notes to 540 for the price.
        Cuadro[panel] =
            ConLeyenda(Nuevo<QRadioButton>(Elemento("Cuadro", panel)), Ranura(kPrimerPanel + panel));
        connect(Cuadro[panel], &QRadioButton::clicked, [this, panel] { Cuadro_Click(panel); });
        opciones->addWidget(Cuadro[panel]);
    }
    auto* tarjeta = Tarjeta("Paneles", opciones);
    tarjeta->setFixedWidth(rincón.width());
    auto* derecha = Columna({tarjeta});
    derecha->addSpacing(rincón.height() + Medida(75));

    setLayout(Ceñida(Fila({ficha_, {Frame8, 1}, Ceñida(derecha)}), 75));
    ficha_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // This has to follow the loop above, because Cuadro_Click uses the buttons created there.
    Vaciar();
    Cuadro[kNotas]->setFocusPolicy(Qt::ClickFocus);
}

QWidget* PanelDeJugador::VerPrecios()
{
    const auto cabeza = [](const char* nombre) {
        return Rótulo(nombre)->ConColor(color::kMarino)->Centrada();
    };
    auto* cifras =
        Rejilla({{cabeza("P198"), cabeza("P206")},
                 {Precio->ConLetra(Negrita(16))->Centrada(), Fuentes->ConLetra(Negrita(16))->Centrada()}},
                {3, 2});
    // Both legends are functions that read tasación_ when they are called, so they follow each new
    // valuation without being set again.
    ConLeyenda(Estado, [this] { return TextoDeEstado(tasación_.estado); });
    ConLeyenda(Precio, [this] { return TextoDePrecio(tasación_); });
    return Tarjeta("VerPrecios", Columna({Estado->ConLetra(Negrita())->Centrada(), cifras,
                                          Nota("P205")->ConLetra(Letra(7))->Centrada()}));
}

void PanelDeJugador::FijarArchivos(const QStringList& archivos)
{
    archivos_ = archivos;
    const PeriodoDeHistoria periodo = CalcularDías(archivos);
    Gráfica1->FijarPeriodo(periodo);
    Gráfica2->FijarPeriodo(periodo);
}

void PanelDeJugador::Seleccionar(const FilaJugador& jugador)
{
    jugador_ = jugador;
    ficha_->Mostrar(&jugador);
    const auto abierto = static_cast<Panel>(Frame8->currentIndex());
    // Choosing a player leaves the notes for the state graph. Any other pane stays open and is
    // loaded again for the new player.
    Cuadro_Click(abierto == kNotas ? kEstado : abierto);
}

void PanelDeJugador::Vaciar()
{
    jugador_.reset();
    ficha_->Mostrar(nullptr);
    tasador_.Descartar();
    Cuadro_Click(kNotas);
}

void PanelDeJugador::Cuadro_Click(Panel panel)
{
    // setChecked does not emit clicked, so this does not call the method again.
    Cuadro[panel]->setChecked(true);
    Frame8->setCurrentIndex(panel);
    // Without a player the graph is given an empty history, which replaces that of the player
    // before.
    if (panel == kEstado || panel == kValores) {
        (panel == kEstado ? Gráfica1 : Gráfica2)
            ->Trazar(jugador_ ? LeerHistoria(archivos_, (*jugador_)[Celda::Id])
                              : std::vector<HitoDeJugador>());
    } else if (panel == kPrecio && jugador_) {
        tasador_.Tasar(jugador_->Petición());
    } else if (panel == kPrecio) {
        MostrarTasación({kSeleccionaUnJugador, {}, {}});
    }
}

void PanelDeJugador::MostrarTasación(const Tasación& tasación)
{
    // Stored before the labels change, because their legends read it.
    tasación_ = tasación;
    Estado->setText(TextoDeEstado(tasación.estado));
    Precio->setText(TextoDePrecio(tasación));
    Fuentes->setText(tasación.fuentes);
}
