#include "myteam/ui/paginajugadores.h"

#include "myteam/elegir.h"
#include "myteam/orden.h"
#include "myteam/ui/cuadrodeplantilla.h"
#include "myteam/ui/paneldejugador.h"
#include "myteam/ui/vistadelonce.h"
#include "shared/ajustes.h"
#include "shared/numeros.h"

namespace {

constexpr int kMiAlineación = 704;

QSize TamañoDelBotón()
{
    return {Medida(1560), Medida(360)};
}

} // namespace

PáginaJugadores::PáginaJugadores(HerramientasDeJugador herramientas)
    : herramientas_(std::move(herramientas)),
      Alineación(Destacado(Botón("Alineación", Ranura(kMiAlineación), [this] { Alineación_Click(); })))
{
    // Made at once, so that the keys lead through the window as they did when the whole page was: with no
    // control after the proxy box, the snapshot list would stay first instead of following it.
    Alineación->setParent(this);
    Alineación->setFixedSize(TamañoDelBotón());
    setObjectName("Menú(7)");
    // Left in the currency of another language, every salary would seem to have changed.
    AlRotular(this, [this] { plantilla_.TablaAnterior = LeerJugadores(hojaAnterior_); });
}

void PáginaJugadores::setVisible(bool visible)
{
    if (visible && !cuadro_)
        Construir();
    QWidget::setVisible(visible);
}

void PáginaJugadores::Construir()
{
    cuadro_ = new CuadroDePlantilla(plantilla_, std::bind_front(&PáginaJugadores::Pulsar, this));
    panel_ = new PanelDeJugador(TamañoDelBotón());
    once_ = new VistaDelOnce(TamañoDelBotón().width());
    const QMargins márgenes = QMargins() + Medida(75);
    panel_->setContentsMargins(márgenes);
    panel_->setFixedHeight(Alto(2085));
    panel_->FijarArchivos(archivos_);

    // Three layers: the page, the line-up view over it, and the view's button over both.
    auto* rincón = Columna({Hueco{}, Fila({Hueco{}, Alineación})});
    rincón->setContentsMargins(márgenes);
    auto* capas = Ceñida(Rejilla({{Columna({{cuadro_, 1}, panel_})}}));
    capas->addWidget(once_, 0, 0);
    capas->addLayout(rincón, 0, 0);
    setLayout(capas);
    // The table, the panel and the pitch came after the button, so they would lie over it and take its
    // clicks.
    Alineación->raise();
    once_->hide();
    cuadro_->Renovar();
}

void PáginaJugadores::FijarArchivos(const QStringList& archivos)
{
    archivos_ = archivos;
    if (panel_)
        panel_->FijarArchivos(archivos);
}

void PáginaJugadores::PasarDeHoja()
{
    // A snapshot without players, such as a download that brought none, would leave nothing to compare
    // with, so the one shown before it stays the reference.
    if (!plantilla_.jugadores.empty()) {
        hojaAnterior_ = hoja_;
        plantilla_.TablaAnterior = plantilla_.jugadores;
    }
    if (panel_)
        panel_->Vaciar();
}

void PáginaJugadores::Mostrar(const Hrf& hoja, const QString& paísDelClub, bool esLaÚltima)
{
    hoja_ = hoja;
    plantilla_.jugadores = LeerJugadores(hoja);
    plantilla_.paísDelClub = paísDelClub;
    plantilla_.elecciones = Elecciones(TextoDeAjustes());
    plantilla_.contadores = Contar(plantilla_.elecciones, plantilla_.jugadores);
    // A load sorts as a click on the stored arrow would, and like the click it writes the key, now as the
    // whole number of that arrow.
    if (const auto orden = OrdenGuardado())
        GuardarOrden(*orden);
    if (cuadro_)
        cuadro_->Renovar();
    if (esLaÚltima && !plantilla_.jugadores.empty())
        GuardarElecciones(plantilla_.elecciones.Ausentes(plantilla_.jugadores));
}

void PáginaJugadores::Pulsar(const FilaJugador& jugador, Celda celda)
{
    const qint64 tsi = RedondearEntero(jugador.NúmeroDecimal(Celda::Tsi));
    if (celda == Celda::Nombre)
        return panel_->Seleccionar(jugador);
    if (celda == Celda::MejorPosición && jugador.EsPortero())
        return herramientas_.portero(tsi, EnteroDecimalInicial(jugador[Celda::Forma]));
    if (celda == Celda::Tsi && !jugador[celda].isEmpty())
        return herramientas_.precio(jugador.Petición(), tsi);

    const Elecciones antes(TextoDeAjustes());
    const CambioDeElección cambio = Elegir(antes, plantilla_.jugadores, jugador, celda);
    for (const Aviso& aviso : cambio.avisos)
        Avisar(aviso);
    GuardarElecciones(cambio.quitar, cambio.poner);
    // What is shown is what the file holds, so a pick that could not be saved does not appear.
    plantilla_.elecciones = Elecciones(TextoDeAjustes());
    plantilla_.contadores =
        Recontar(plantilla_.contadores, antes, plantilla_.elecciones, plantilla_.jugadores, jugador);
    cuadro_->Renovar();
}

void PáginaJugadores::Alineación_Click()
{
    const bool abrir = once_->isHidden();
    cuadro_->setHidden(abrir);
    panel_->setHidden(abrir);
    if (abrir)
        once_->Mostrar(ColocarOnce(Elecciones(TextoDeAjustes()), plantilla_.jugadores));
    else
        once_->hide();
}
