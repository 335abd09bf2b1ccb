#include "myteam/ui/vistadejugadores.h"

#include "platform/ui/formularios.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <array>
#include <unordered_map>

namespace {

/// The columns' shares of the width.
int PesoDe(Celda celda)
{
    switch (celda) {
    case Celda::Nombre:
        return 1440;
    case Celda::MejorPosición:
        return 1680;
    case Celda::Edad:
    case Celda::Salario:
        return 555;
    case Celda::Tsi:
        return 585;
    default:
        return PosiciónDe(celda) ? 345 : 240;
    }
}

/// The least width in which the best position shows whole in the language of the moment: the widest of
/// its words, with the widest figures that a rating reaches.
int AnchoDeMejorPosición()
{
    const QFontMetrics medidas(VistaDeJugadores::LetraDeTabla(VistaDeJugadores::kMenuda));
    int ancho = medidas.horizontalAdvance('<' + Texto(ranura::kEntrenador).toUpper() + '>');
    for (const Posición posición : kPosiciones)
        ancho = std::max(ancho, medidas.horizontalAdvance(NombreDePosición(posición) + " 18.8/18.8=103.8%"));
    return ancho + 2 * Medida(30) + 1;
}

/// The cell without the lines that part it from its neighbours.
QRect Interior(const QRect& celda)
{
    return celda.adjusted(0, 0, -1, -1);
}

/// The room kept free at each side of a text that is not centred.
int Margen(int alineación)
{
    return alineación & Qt::AlignHCenter ? 0 : Medida(30);
}

/// A figure that is too wide is pressed together, since cutting it would change it; a name is elided.
void Escribir(QPainter& pintor, const QRect& celda, int alineación, const QString& texto, bool elidir = false)
{
    const int margen = Margen(alineación);
    const QRect lugar = celda.adjusted(margen, 0, -margen, 0);
    const QFontMetrics medidas = pintor.fontMetrics();
    const QString visible = elidir ? medidas.elidedText(texto, Qt::ElideRight, lugar.width()) : texto;
    const int ancho = medidas.horizontalAdvance(visible);
    const int base = lugar.top() + (lugar.height() + medidas.capHeight() + 1) / 2;
    if (const int holgura = lugar.width() - ancho; holgura >= 0) {
        const int sangría = alineación & Qt::AlignHCenter ? holgura / 2
                            : alineación & Qt::AlignRight ? holgura
                                                          : 0;
        pintor.drawText(lugar.left() + sangría, base, visible);
        return;
    }
    pintor.save();
    pintor.translate(lugar.left(), base);
    pintor.scale(static_cast<qreal>(lugar.width()) / ancho, 1);
    pintor.drawText(0, 0, visible);
    pintor.restore();
}

class PintorDeCeldas : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    /// The room in which the text shows whole, in the letter that it is painted in.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& índice) const override
    {
        const int ancho = AnchoDe(índice);
        return ancho == 0 ? QSize() : QSize(ancho, altos_[TipoDe(índice)]);
    }

    /// The width of that room, which is all that the view needs to share out its columns.
    int AnchoDe(const QModelIndex& índice) const
    {
        const CeldaDeJugador& celda = static_cast<const ModeloDeJugadores&>(*índice.model()).Medible(índice);
        if (celda.texto.isEmpty())
            return 0;
        const int tipo = TipoDe(celda.novedad, índice.column());
        // Most texts come again and again, in every row and snapshot: the levels, the ratings, the ages.
        // Those of many damaged snapshots are forgotten now and then.
        constexpr size_t kMedidasGuardadas = 4096;
        if (anchos_[tipo].size() >= kMedidasGuardadas)
            anchos_[tipo].clear();
        auto [medido, nuevo] = anchos_[tipo].try_emplace(celda.texto, 0);
        if (nuevo)
            medido->second = medidas_[tipo].horizontalAdvance(celda.texto);
        const Celda columna = ModeloDeJugadores::CeldaEn(índice.column());
        return medido->second + 2 * Margen(ModeloDeJugadores::AlineaciónDe(columna)) + 1;
    }

    void paint(QPainter* pintor, const QStyleOptionViewItem& opción, const QModelIndex& índice) const override
    {
        const QRect celda = Interior(opción.rect);
        const auto fondo = índice.data(Qt::BackgroundRole).value<QColor>();
        pintor->fillRect(celda, fondo);
        const QString texto = índice.data().toString();
        if (texto.isEmpty())
            return;

        const auto tinta = índice.data(Qt::ForegroundRole).value<QColor>();
        // No coloured text can be read on red, orange or magenta, so such a ground shrinks to a frame.
        if (EstáMarcada(índice) && fondo.hsvSaturation() == 255)
            pintor->fillRect(celda - (QMargins() + Medida(22)), color::kBlanco);

        pintor->setPen(tinta);
        pintor->setFont(LetraDe(índice));
        Escribir(*pintor, celda, índice.data(Qt::TextAlignmentRole).toInt(), texto,
                 ModeloDeJugadores::CeldaEn(índice.column()) == Celda::Nombre);
    }

private:
    /// Whether the cell tells a change since the snapshot shown before.
    static bool EstáMarcada(const QModelIndex& índice)
    {
        return static_cast<const ModeloDeJugadores&>(*índice.model()).Medible(índice).novedad !=
               Novedad::Ninguna;
    }

    /// A change is written in bold, and the best position small.
    static int TipoDe(Novedad novedad, int columna)
    {
        if (novedad != Novedad::Ninguna)
            return kNegrita;
        return ModeloDeJugadores::CeldaEn(columna) == Celda::MejorPosición ? kMenuda : kNormal;
    }

    static int TipoDe(const QModelIndex& índice)
    {
        return EstáMarcada(índice) ? kNegrita : TipoDe(Novedad::Ninguna, índice.column());
    }

    const QFont& LetraDe(const QModelIndex& índice) const { return letras_[TipoDe(índice)]; }

    enum { kNormal, kNegrita, kMenuda };
    std::array<QFont, 3> letras_{VistaDeJugadores::LetraDeTabla(kCuerpo),
                                 VistaDeJugadores::LetraDeTabla(kCuerpo, true),
                                 VistaDeJugadores::LetraDeTabla(VistaDeJugadores::kMenuda)};
    std::array<QFontMetrics, 3> medidas_{QFontMetrics(letras_[kNormal]), QFontMetrics(letras_[kNegrita]),
                                         QFontMetrics(letras_[kMenuda])};
    std::array<int, 3> altos_{medidas_[kNormal].height() + 1, medidas_[kNegrita].height() + 1,
                              medidas_[kMenuda].height() + 1};
    mutable std::array<std::unordered_map<QString, int>, 3> anchos_;
};

class Cabezas : public QHeaderView {
public:
    Cabezas() : QHeaderView(Qt::Horizontal) { setSectionResizeMode(Fixed); }

    /// The room in which the column's caption shows whole.
    int AnchoDe(int columna) const
    {
        const auto dato = [&](int papel) { return model()->headerData(columna, Qt::Horizontal, papel); };
        return medidas_.horizontalAdvance(dato(Qt::DisplayRole).toString()) +
               2 * Margen(dato(Qt::TextAlignmentRole).toInt()) + 1;
    }

protected:
    void paintSection(QPainter* pintor, const QRect& lugar, int columna) const override
    {
        const auto dato = [&](int papel) { return model()->headerData(columna, Qt::Horizontal, papel); };
        pintor->fillRect(lugar, color::kLínea);
        pintor->fillRect(Interior(lugar), dato(Qt::BackgroundRole).value<QColor>());
        pintor->setPen(color::kMarino);
        pintor->setFont(letra_);
        Escribir(*pintor, Interior(lugar).adjusted(0, 0, 0, -VistaDeJugadores::AltoDeFlechas()),
                 dato(Qt::TextAlignmentRole).toInt(), dato(Qt::DisplayRole).toString());
    }

private:
    QFont letra_ = VistaDeJugadores::LetraDeTabla(VistaDeJugadores::kMenuda, true);
    QFontMetrics medidas_{letra_};
};

bool RespondeAlClic(const FilaJugador& jugador, Celda celda)
{
    return celda == Celda::Nombre || celda == Celda::BalónParado || celda == Celda::Experiencia ||
           celda == Celda::Tsi || PosiciónDe(celda) || (celda == Celda::MejorPosición && jugador.EsPortero());
}

} // namespace

VistaDeJugadores::VistaDeJugadores(ModeloDeJugadores& modelo) : modelo_(modelo)
{
    setObjectName("Tabla");
    setHorizontalHeader(new Cabezas);
    setItemDelegate(new PintorDeCeldas(this));
    setModel(&modelo);
    for (QHeaderView* cabezas : {horizontalHeader(), verticalHeader()})
        cabezas->setMinimumSectionSize(1);
    verticalHeader()->hide();
    verticalScrollBar()->setObjectName("Barra");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setAutoScroll(false);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);

    // The lines between the cells are the ground showing through.
    FijarColor(*viewport(), QPalette::Base, color::kLínea);
}

void VistaDeJugadores::PrepararPara(size_t jugadores)
{
    const bool conBarra = jugadores > kFilasVisibles;
    setVerticalScrollBarPolicy(conBarra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(conBarra);
    if (!conBarra)
        verticalScrollBar()->setValue(0);
}

void VistaDeJugadores::Ocupar(const QRect& lugar)
{
    const int altoDeFila = std::max(1, (lugar.height() - Medida(195) - AltoDeFlechas()) / kFilasVisibles);
    verticalHeader()->setDefaultSectionSize(altoDeFila);
    horizontalHeader()->setFixedHeight(std::max(0, lugar.height() - altoDeFila * kFilasVisibles));

    const bool conBarra = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    int ancho = lugar.width() - (conBarra ? verticalScrollBar()->sizeHint().width() : 0);
    int pesos = 0;
    for (int columna = 0; columna < kColumnas; ++columna)
        pesos += PesoDe(ModeloDeJugadores::CeldaEn(columna));
    // Each column starts from its share, so like columns are as wide as each other unless one needs more;
    // what rounding leaves goes to the names.
    const double anchoDePeso = static_cast<double>(ancho) / pesos;
    // A caption or figure too wide for its column's share takes room from the names, which are elided, down
    // to half of theirs. Past that, as with a damaged snapshot, the figure is pressed together.
    int cedible = static_cast<int>(PesoDe(Celda::Nombre) * anchoDePeso) / 2;
    for (int columna = 1; columna < kColumnas; ++columna) {
        const Celda celda = ModeloDeJugadores::CeldaEn(columna);
        int suyo = static_cast<int>(PesoDe(celda) * anchoDePeso);
        // A long position word takes its room from the names too.
        if (celda == Celda::MejorPosición)
            suyo = std::max(suyo, AnchoDeMejorPosición());
        const int falta = std::clamp(AnchoNecesario(columna) - suyo, 0, cedible);
        cedible -= falta;
        setColumnWidth(columna, suyo + falta);
        ancho -= columnWidth(columna);
    }
    setColumnWidth(0, ancho);
    setGeometry(lugar);
    updateGeometries();
}

int VistaDeJugadores::AnchoNecesario(int columna) const
{
    int ancho = static_cast<const Cabezas*>(horizontalHeader())->AnchoDe(columna);
    // The cells' own painter measures them, and needs none of the view's options to do so.
    const auto& pintor = static_cast<const PintorDeCeldas&>(*itemDelegate());
    for (int fila = 0; modelo_.JugadorEn(fila); ++fila)
        ancho = std::max(ancho, pintor.AnchoDe(modelo_.index(fila, columna)));
    return ancho;
}

int VistaDeJugadores::AltoDeFlechas()
{
    return Medida(135);
}

QFont VistaDeJugadores::LetraDeTabla(double puntos, bool negrita)
{
    const bool pantallaAncha = Ancho(1000) > Medida(1250);
    QFont letra = pantallaAncha ? Letra(puntos) : LetraEstrecha(puntos);
    letra.setBold(negrita);
    return letra;
}

void VistaDeJugadores::mouseMoveEvent(QMouseEvent* evento)
{
    const QModelIndex índice = indexAt(evento->position().toPoint());
    const FilaJugador* jugador = modelo_.JugadorEn(índice.row());
    const bool pulsable = jugador && RespondeAlClic(*jugador, ModeloDeJugadores::CeldaEn(índice.column()));
    viewport()->setCursor(pulsable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(evento);
}

void VistaDeJugadores::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // Two quick clicks on a position are two steps: starter, then substitute.
    mousePressEvent(evento);
}
