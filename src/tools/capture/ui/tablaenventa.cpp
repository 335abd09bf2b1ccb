#include "tools/capture/ui/tablaenventa.h"

#include "platform/ui/formularios.h"
#include "shared/niveles.h"
#include "shared/textos.h"
#include "tools/capture/ranuras.h"

#include <QHeaderView>
#include <QScrollBar>

#include <numeric>

namespace {

using Campo = JugadorEnVenta::Campo;

constexpr int kPrimerEncabezado = 105;

bool EsNivel(int columna)
{
    return columna >= Campo::Condición && columna <= Campo::BalónParado;
}

bool EsPuntuación(int columna)
{
    return columna >= Campo::PrimeraPuntuación && columna < Campo::Mejor;
}

QColor Fondo(int columna)
{
    const bool gris = columna == Campo::Precio || columna == Campo::Edad || columna == Campo::Límite ||
                      EsPuntuación(columna);
    return gris ? color::kGrisClaro : color::kBlanco;
}

Qt::Alignment Alineación(int columna)
{
    if (columna == Campo::Nombre || columna == Campo::Dueño || columna == Campo::Mejor)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (columna == Campo::Precio || columna == Campo::Tsi)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

QString PistaDelEncabezado(int columna)
{
    if (columna >= Campo::Condición)
        return Texto(ranura::kCondición + columna - Campo::Condición);
    if (columna == Campo::Dueño)
        return Texto(ranura::kDueño);
    return columna == Campo::Edad ? Texto(ranura::kEdad) : QString();
}

} // namespace

class TablaEnVenta::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Añadir(const std::vector<JugadorEnVenta>& nuevos)
    {
        beginInsertRows({}, rowCount({}), rowCount({}) + static_cast<int>(nuevos.size()) - 1);
        jugadores_.insert(jugadores_.end(), nuevos.begin(), nuevos.end());
        endInsertRows();
    }

    void Limpiar()
    {
        beginResetModel();
        jugadores_.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(jugadores_.size()); }
    int columnCount(const QModelIndex&) const override { return Campo::Campos; }

    QVariant data(const QModelIndex& celda, int papel) const override
    {
        const QString& texto = jugadores_.at(celda.row()).celdas.at(celda.column());
        switch (papel) {
        case Qt::DisplayRole:
            return texto;
        case Qt::ToolTipRole:
            return EsNivel(celda.column()) ? PalabraDeNivel(texto) : texto;
        case Qt::BackgroundRole:
            return Fondo(celda.column());
        case Qt::TextAlignmentRole:
            return Alineación(celda.column()).toInt();
        default:
            return {};
        }
    }

    QVariant headerData(int columna, Qt::Orientation orientación, int papel) const override
    {
        if (orientación == Qt::Vertical)
            return {};
        switch (papel) {
        case Qt::DisplayRole:
            return Texto(kPrimerEncabezado + columna);
        case Qt::ToolTipRole:
            return PistaDelEncabezado(columna);
        default:
            return {};
        }
    }

private:
    std::vector<JugadorEnVenta> jugadores_;
};

TablaEnVenta::TablaEnVenta() : modelo_(new Modelo(this))
{
    setObjectName("Nuevos");
    setModel(modelo_);
    setFont(LetraEstrecha(7.5));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The columns share out the width and a long owner is elided, so the bar comes only for what no
    // sharing can fit, such as a field that runs on.
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(Medida(255));

    QHeaderView* encabezados = horizontalHeader();
    encabezados->setObjectName("Etiqueta");
    encabezados->setFont(font());
    encabezados->setFixedHeight(Medida(285));
    encabezados->setSectionsClickable(false);
    encabezados->setHighlightSections(false);
    encabezados->setMinimumSectionSize(0);
    encabezados->setSectionResizeMode(QHeaderView::Fixed);
    AlRotular(this, [this] { MedirColumnas(); });
}

void TablaEnVenta::Añadir(const std::vector<JugadorEnVenta>& jugadores)
{
    if (jugadores.empty())
        return;
    const int primera = modelo_->rowCount({});
    modelo_->Añadir(jugadores);
    for (int fila = primera; fila < modelo_->rowCount({}); ++fila) {
        for (int columna = 0; columna < Campo::Campos; ++columna) {
            anchoDeCeldas_[columna] =
                std::max(anchoDeCeldas_[columna], sizeHintForIndex(modelo_->index(fila, columna)).width());
        }
    }
    MedirColumnas();
    scrollToBottom();
}

void TablaEnVenta::Limpiar()
{
    modelo_->Limpiar();
    anchoDeCeldas_.fill(0);
    MedirColumnas();
}

void TablaEnVenta::resizeEvent(QResizeEvent* evento)
{
    // First, since the view sets the bars from the columns as they are, and a bar that the old widths
    // call for would be painted before the new ones send it away.
    MedirColumnas();
    QTableView::resizeEvent(evento);
}

int TablaEnVenta::AnchoSinBarras() const
{
    // The margins are the headers' room.
    const QSize sitio = (rect() - (QMargins() + frameWidth()) - viewportMargins()).size();
    // Only the rows bring the upright bar. One that comes because the sideways bar takes a row's height
    // must not count, or it would keep the sideways bar, and so itself, once the columns fit again.
    const bool conBarra = verticalHeader()->length() > sitio.height();
    return sitio.width() - (conBarra ? verticalScrollBar()->sizeHint().width() : 0);
}

/// Each column is as wide as its caption or its widest cell, with more air on a wide screen, and the name
/// takes the rest. Should that leave the name less than its own texts need, the owner gives way, down to
/// the width of its caption, and is elided: it is read once, while the names and prices are compared row
/// by row. Where even that is not enough, as when a field runs on over a whole copied line, every column
/// keeps its width and the table scrolls sideways.
void TablaEnVenta::MedirColumnas()
{
    constexpr int kAire = 450;
    const int aire = Medida(45) + Ancho(kAire) - Medida(kAire);
    // The grid line at a cell's right is taken from its column, as the caption's is not.
    const int línea = showGrid() ? 1 : 0;
    const QHeaderView& encabezados = *horizontalHeader();
    std::array<int, Campo::Campos> anchos{};
    for (int columna = 0; columna < Campo::Campos; ++columna) {
        anchos[columna] = std::max(encabezados.sectionSizeHint(columna), anchoDeCeldas_[columna] + línea) +
                          (columna == Campo::Nombre ? 0 : aire);
    }

    const int sobra = AnchoSinBarras() - std::accumulate(anchos.begin(), anchos.end(), 0);
    int& dueño = anchos[Campo::Dueño];
    const bool caben = sobra >= 0 || dueño + sobra >= encabezados.sectionSizeHint(Campo::Dueño);
    if (sobra >= 0)
        anchos[Campo::Nombre] += sobra;
    else if (caben)
        dueño += sobra;
    // The bar is left to the view only where the columns cannot fit: it would set it from the viewport as
    // it is, which an upright bar may have narrowed for a moment.
    const auto política = caben ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (horizontalScrollBarPolicy() != política)
        setHorizontalScrollBarPolicy(política);
    for (int columna = 0; columna < Campo::Campos; ++columna)
        setColumnWidth(columna, anchos[columna]);
    // Now rather than at the header's later relayout, so that no frame shows the bars of the old widths.
    updateGeometries();
}
