#include "myteam/ui/paginajugadores.h"

#include "myteam/elegir.h"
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
      Alineación(Destacado(Botón("Alineación", Ranura(kMiAlineación), [this] { Alineación_Click(); }))),
      cuadro_(new CuadroDePlantilla(plantilla_, std::bind_front(&PáginaJugadores::Pulsar, this))),
      panel_(new PanelDeJugador(TamañoDelBotón())), once_(new VistaDelOnce(TamañoDelBotón().width()))
{
    setObjectName("Menú(7)");
    Alineación->setFixedSize(TamañoDelBotón());
    const QMargins márgenes = QMargins() + Medida(75);
    panel_->setContentsMargins(márgenes);
    panel_->setFixedHeight(Alto(2085));

    // Three layers: the page, the line-up view over it, and the view's button over both.
    auto* rincón = Columna({Hueco{}, Fila({Hueco{}, Alineación})});
    rincón->setContentsMargins(márgenes);
    auto* capas = Ceñida(Rejilla({{Columna({{cuadro_, 1}, panel_})}}));
    capas->addWidget(once_, 0, 0);
    capas->addLayout(rincón, 0, 0);
    setLayout(capas);
    once_->hide();
    // Left in the currency of another language, every salary and TSI would seem to have changed.
    AlRotular(this, [this] { plantilla_.TablaAnterior = LeerJugadores(hojaAnterior_); });
}

void PáginaJugadores::FijarArchivos(const QStringList& archivos)
{
    panel_->FijarArchivos(archivos);
}

void PáginaJugadores::PasarDeHoja()
{
    // A snapshot without players showed nothing to compare with, so the one before it stays the reference.
    if (!plantilla_.jugadores.empty()) {
        hojaAnterior_ = hoja_;
        plantilla_.TablaAnterior = plantilla_.jugadores;
    }
    panel_->Vaciar();
}

void PáginaJugadores::Mostrar(const Hrf& hoja, const QString& paísDelClub, bool esLaÚltima)
{
    hoja_ = hoja;
    plantilla_.jugadores = LeerJugadores(hoja);
    plantilla_.paísDelClub = paísDelClub;
    plantilla_.elecciones = Elecciones(TextoDeAjustes());
    cuadro_->Renovar();
    if (esLaÚltima && !plantilla_.jugadores.empty())
        GuardarElecciones(plantilla_.elecciones.Ausentes(plantilla_.jugadores));
}

void PáginaJugadores::Pulsar(const FilaJugador& jugador, Celda celda)
{
    const qint64 tsi = RedondearEntero(jugador.Número(Celda::Tsi));
    if (celda == Celda::Nombre)
        return panel_->Seleccionar(jugador);
    if (celda == Celda::MejorPosición && jugador.EsPortero())
        return herramientas_.portero(tsi, EnteroInicial(jugador[Celda::Forma]));
    if (celda == Celda::Tsi && !jugador[celda].isEmpty())
        return herramientas_.precio(jugador.Petición(), tsi);

    const CambioDeElección cambio =
        Elegir(Elecciones(TextoDeAjustes()), plantilla_.jugadores, jugador, celda);
    for (const Aviso& aviso : cambio.avisos)
        Avisar(aviso);
    GuardarElecciones(cambio.quitar, cambio.poner);
    // What is shown is what the file holds, so a pick that could not be saved does not appear.
    plantilla_.elecciones = Elecciones(TextoDeAjustes());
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
