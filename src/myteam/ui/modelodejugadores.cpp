/*
 * Presents the squad to a table view through Qt's model interface, as a grid whose size stays the
 * same however many players there are. Renovar sorts the squad into row positions, pairs each row
 * with the same player's earlier data and empties the cell cache; from then on data() fills that
 * cache cell by cell through Describir as the view asks. Rows refer to the squad by position, so
 * Renovar has to run after a change to it, before the view reads the model again.
 */
#include "myteam/ui/modelodejugadores.h"

#include "platform/ui/colores.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

namespace {

// Stands where the last column would have the slot of a head, since that column has a slot for its
// tooltip only.
constexpr int kSinRótulo = -1;
constexpr QColor kVerdeDeMejora{0, 192, 0};

/// The slots of each column's head and of its tooltip.
constexpr std::pair<int, int> kCabezas[kColumnas] = {
    {498, 593}, {499, 149}, {500, 132}, {501, 134}, {502, 138}, {503, 135},       {504, 136}, {506, 139},
    {507, 137}, {508, 133}, {510, 594}, {511, 595}, {512, 596}, {513, 597},       {514, 598}, {515, 599},
    {516, 600}, {131, 601}, {518, 602}, {520, 199}, {521, 603}, {522, 604},       {523, 605}, {525, 606},
    {526, 607}, {527, 608}, {528, 609}, {529, 610}, {530, 611}, {kSinRótulo, 612}};

// Ninguno takes the default branch, so a cell without a highlight keeps the ground of its column.
QColor ColorDe(Realce realce, const QColor& normal)
{
    switch (realce) {
    case Realce::Elegido:
        return color::kVerdeClaro;
    case Realce::Suplente:
        return color::kNaranja;
    case Realce::Singular:
        return color::kCian;
    case Realce::Extranjero:
        return color::kMagenta;
    case Realce::Leve:
        return color::kAmarillo;
    case Realce::Grave:
        return color::kRojo;
    default:
        return normal;
    }
}

QColor ColorDe(Novedad novedad)
{
    switch (novedad) {
    case Novedad::Mejor:
        return kVerdeDeMejora;
    case Novedad::Peor:
        return color::kRojo;
    case Novedad::PeorParaJugar:
        return color::kNaranja;
    case Novedad::Recién:
        return color::kMagenta;
    default:
        return color::kNegro;
    }
}

} // namespace

// The cache has room for the whole grid from the start. Until the first Renovar no row has a
// player, so the cells read as blank.
ModeloDeJugadores::ModeloDeJugadores(const Plantilla& plantilla, QObject* dueño)
    : QAbstractTableModel(dueño), plantilla_(plantilla), descritas_(kMáximoDeJugadores * kColumnas)
{
}

void ModeloDeJugadores::Renovar(std::optional<OrdenDeColumna> orden)
{
    // Positions in plantilla_.jugadores, not copies: a 7 in filas_[0] means that the top row shows
    // the eighth player.
    filas_ = Ordenar(plantilla_.jugadores, orden);
    // Filled in the order of filas_, so that one row number serves both lists.
    anteriores_.clear();
    for (const int fila : filas_)
        anteriores_.push_back(BuscarJugador(plantilla_.TablaAnterior, plantilla_.jugadores[fila][Celda::Id]));
    // Texts, tooltips and highlights are kept by row, so after a new sort an old entry would show
    // under another player.
    std::ranges::fill(descritas_, std::nullopt);
    // The grid keeps its 50 by 30 cells, so announcing new data over all of it is enough and the
    // model needs no reset.
    emit dataChanged(index(0, 0), index(kMáximoDeJugadores - 1, kColumnas - 1));
}

const FilaJugador* ModeloDeJugadores::JugadorEn(int fila) const
{
    return fila >= 0 && fila < std::ssize(filas_) ? &plantilla_.jugadores[filas_[fila]] : nullptr;
}

int ModeloDeJugadores::AlineaciónDe(Celda celda)
{
    if (celda == Celda::Salario || celda == Celda::Tsi)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (celda == Celda::Nombre || celda == Celda::MejorPosición || celda == Celda::Edad)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

QColor ModeloDeJugadores::FondoDe(int columna)
{
    const Celda celda = CeldaEn(columna);
    // The range relies on the order of Celda's values: one inserted between Forma and Portería
    // would turn white as well.
    const bool blanca = (celda >= Celda::Forma && celda <= Celda::Portería) || celda == Celda::MejorPosición;
    return blanca ? color::kBlanco : color::kGrisClaro;
}

int ModeloDeJugadores::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : kMáximoDeJugadores;
}

int ModeloDeJugadores::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : kColumnas;
}

ModeloDeJugadores::Descrita& ModeloDeJugadores::Describir(const QModelIndex& índice) const
{
    // Cells lie row after row: with 30 columns, row 2 and column 3 give 2 * 30 + 3 = 63.
    auto& descrita = descritas_[índice.row() * kColumnas + índice.column()];
    if (!descrita) {
        // anteriores_ is as long as filas_, so it may be read only where there is a player. A row
        // without one is cached too, as a blank cell.
        const FilaJugador* jugador = JugadorEn(índice.row());
        descrita = Descrita{jugador ? DescribirCelda(plantilla_, *jugador, anteriores_[índice.row()],
                                                     CeldaEn(índice.column()))
                                    : CeldaDeJugador()};
    }
    return *descrita;
}

QVariant ModeloDeJugadores::data(const QModelIndex& índice, int papel) const
{
    if (!índice.isValid())
        return {};
    const Celda celda = CeldaEn(índice.column());
    const FilaJugador* jugador = JugadorEn(índice.row());
    switch (papel) {
    case Qt::DisplayRole:
        return Describir(índice).celda.texto;
    case Qt::ToolTipRole: {
        // The optional tells a tooltip not yet worked out from an empty one, so an empty one is
        // not worked out again.
        std::optional<QString>& pista = Describir(índice).pista;
        if (!pista)
            pista =
                jugador ? PistaDeCelda(plantilla_, *jugador, anteriores_[índice.row()], celda) : QString();
        return *pista;
    }
    case Qt::BackgroundRole: {
        std::optional<Realce>& realce = Describir(índice).realce;
        if (!realce)
            realce = jugador ? RealzarCelda(plantilla_, *jugador, celda) : Realce::Ninguno;
        return ColorDe(*realce, FondoDe(índice.column()));
    }
    case Qt::ForegroundRole:
        return ColorDe(Describir(índice).celda.novedad);
    case Qt::TextAlignmentRole:
        return AlineaciónDe(celda);
    default:
        return {};
    }
}

QVariant ModeloDeJugadores::headerData(int columna, Qt::Orientation orientación, int papel) const
{
    if (orientación != Qt::Horizontal || columna < 0 || columna >= kColumnas)
        return {};
    const auto& [rótulo, pista] = kCabezas[columna];
    const Celda celda = CeldaEn(columna);
    switch (papel) {
    case Qt::DisplayRole:
        return Texto(rótulo);
    case Qt::ToolTipRole:
        return Texto(pista) + (celda == Celda::Edad ? kSeparadorDeEdad + Texto(ranura::kDías) : QString());
    case Qt::BackgroundRole:
        // White columns keep a white head; the others get plain grey, which sets the head off from
        // their light grey cells.
        return FondoDe(columna) == color::kBlanco ? color::kBlanco : color::kGris;
    case Qt::TextAlignmentRole:
        return AlineaciónDe(celda);
    default:
        return {};
    }
}
