/*
 * Surrounds a player table with headings, totals and sort arrows that follow its columns. The
 * constructor makes the labels and the arrows once, `Renovar` refreshes rows and texts from the
 * squad, and `Colocar` places everything by the sections of the table's header. An arrow stores
 * its order and sorts the model again, but leaves the totals alone, because they do not depend on
 * the order. A click on a player goes to the caller's function.
 */
#include "myteam/ui/cuadrodeplantilla.h"

#include "platform/ui/formularios.h"

#include <QHeaderView>
#include <QPainter>

namespace {

constexpr int kVerdeSeleccionado = 591;
constexpr int kColoresDeAlineación = 592;
constexpr int kEstrellasDelPartido = 612;
constexpr int kEdadMedia = 809;
constexpr int kSalarioTotal = 810;
constexpr int kTsiTotal = 811;
constexpr int kEstrellasTotales = 812;

/// A sort arrow. It is drawn, because at this size a letter would be a smudge.
class Ángulo : public Etiqueta {
public:
    explicit Ángulo(OrdenDeColumna orden)
        : Etiqueta(
              Elemento(orden.ascendente ? "Ascendente" : "Descendente", static_cast<int>(orden.columna))),
          haciaArriba_(orden.ascendente)
    {
        setAccessibleName(haciaArriba_ ? "^" : "v");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor tinta = palette().color(QPalette::WindowText);
        const qreal lado = height() * 0.3;
        // The y axis grows downwards, so a negative tip points up. At a height of 20, `lado` is 6
        // and an upward arrow runs from (-6, 3) over (0, -3) to (6, 3).
        const qreal punta = haciaArriba_ ? -lado / 2 : lado / 2;
        QPainter pintor(this);
        // White ink marks the arrow of the current order, as `ColorearFlechas` sets it, and so the
        // ground turns dark with it.
        pintor.fillRect(rect(), tinta == color::kBlanco ? color::kMarino : color::kGrisClaro);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(tinta, height() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.translate(QRectF(rect()).center());
        pintor.drawPolyline(QPolygonF({{-lado, -punta}, {0, punta}, {lado, -punta}}));
    }

private:
    bool haciaArriba_;
};

Etiqueta* EnVerde(Etiqueta* etiqueta, int pista)
{
    return ConPista(etiqueta->ConFondo(color::kVerdeClaro), Ranura(pista));
}

} // namespace

// The view is built on `*modelo_`, so `modelo_` has to stay declared before `Tabla` in the class.
CuadroDePlantilla::CuadroDePlantilla(const Plantilla& plantilla,
                                     std::function<void(const FilaJugador&, Celda)> alPulsar)
    : plantilla_(plantilla), modelo_(new ModeloDeJugadores(plantilla, this)),
      Tabla(new VistaDeJugadores(*modelo_)),
      Estrella(ConPista(new Dibujo("Estrella", "estrella"), Ranura(kEstrellasDelPartido)))
{
    setObjectName("Frame7");
    Teñir(this, color::kAcero);
    Tabla->setParent(this);
    Estrella->setParent(this);
    connect(Tabla, &QTableView::clicked, [this, alPulsar](const QModelIndex& índice) {
        // A copy, because a download may replace the squad while the click shows a message.
        if (const FilaJugador* jugador = modelo_->JugadorEn(índice.row()))
            alPulsar(FilaJugador(*jugador), ModeloDeJugadores::CeldaEn(índice.column()));
    });

    // From left to right.
    Menú7 = Encabezar(new Etiqueta("Menú7"), Celda::Nombre, Celda::Pases);
    Menú7->ConLetra(VistaDeJugadores::LetraDeTabla(9, true))->ConColor(color::kBlanco);
    // `Encabezar` has already centred the label and given it the small letter, so its own font and
    // alignment must be set after that call.
    Menú7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Encabezar(EnVerde(Rótulo("P505"), kVerdeSeleccionado), Celda::BalónParado, Celda::BalónParado);
    media_ = Encabezar(EnVerde(new Etiqueta("MediaSeleccionada"), kColoresDeAlineación), Celda::ComoPortero,
                       Celda::ComoDelantero);
    Edades = Total("Edades", kEdadMedia, Celda::Edad);
    Encabezar(EnVerde(Rótulo("P519"), kVerdeSeleccionado), Celda::Experiencia, Celda::Experiencia);
    Salarios = Total("Salarios", kSalarioTotal, Celda::Salario);
    Valores = Total("Valores", kTsiTotal, Celda::Tsi);
    Encabezar(Rótulo("P524")->ConFondo(color::kGrisClaro), Celda::GolesEnCarrera, Celda::Hattricks);
    Estrellas = Total("Estrellas", kEstrellasTotales, Celda::Estrellas);

    for (int columna = 0; columna < kColumnas; ++columna) {
        // Each column gets two arrows: the descending one goes into the foot of the header and the
        // ascending one below the table.
        for (const bool ascendente : {false, true}) {
            const OrdenDeColumna orden{ModeloDeJugadores::CeldaEn(columna), ascendente};
            auto* flecha = new Ángulo(orden);
            flecha->setParent(this);
            AlPulsar(flecha, [this, orden] { Ordenar(orden); });
            flechas_.push_back({flecha, orden});
        }
    }
    ColorearFlechas();
    AlRotular(this, [this] { Renovar(); });
}

// The order of the calls counts: `Colocar` walks this list from its end and limits each label by
// the one after it, so a new heading must be added at its place from left to right.
Etiqueta* CuadroDePlantilla::Encabezar(Etiqueta* etiqueta, Celda desde, Celda hasta)
{
    etiqueta->setParent(this);
    etiqueta->setContentsMargins(Medida(30), 0, Medida(30), 0);
    encabezamientos_.push_back({etiqueta, desde, hasta});
    return etiqueta->ConLetra(VistaDeJugadores::LetraDeTabla(VistaDeJugadores::kMenuda))->Centrada();
}

Etiqueta* CuadroDePlantilla::Total(const QString& nombre, int pista, Celda columna)
{
    auto* total = Encabezar(ConPista(new Etiqueta(nombre), Ranura(pista)), columna, columna);
    // A total needs the whole width of its single column, so the side margins that `Encabezar`
    // gave it are taken away again.
    total->setContentsMargins({});
    return total->ConLetra(VistaDeJugadores::LetraDeTabla(VistaDeJugadores::kMenuda, true))
        ->ConColor(color::kBlanco);
}

void CuadroDePlantilla::Renovar()
{
    // Without a stored order the one in use stays.
    if (const auto guardado = OrdenGuardado())
        orden_ = guardado;
    ColorearFlechas();
    modelo_->Renovar(orden_);
    Tabla->PrepararPara(plantilla_.jugadores.size());

    const TotalesDePlantilla totales = Totalizar(plantilla_.jugadores);
    Menú7->setText(totales.resumen);
    Edades->setText(totales.edades);
    Salarios->setText(totales.salarios);
    Valores->setText(totales.valores);
    Estrellas->setText(totales.estrellas);
    media_->setText(MediaSeleccionada(plantilla_.contadores));
    // The new texts may need other widths, so the labels are placed again. While hidden this can
    // wait, because `showEvent` does it.
    if (isVisible())
        Colocar();
}

void CuadroDePlantilla::Ordenar(OrdenDeColumna orden)
{
    // `Renovar` prefers the stored order to `orden_`, so a choice that was not stored would be
    // lost at the next refresh.
    GuardarOrden(orden);
    orden_ = orden;
    ColorearFlechas();
    modelo_->Renovar(orden_);
}

void CuadroDePlantilla::ColorearFlechas()
{
    // While `orden_` is empty the comparison is false for every arrow, so none is white: the
    // ascending ones are blue and the descending ones red.
    for (const auto& [flecha, orden] : flechas_)
        flecha->ConColor(orden == orden_ ? color::kBlanco : orden.ascendente ? color::kAzul : color::kRojo);
}

QRect CuadroDePlantilla::Columnas(Celda desde, Celda hasta, int arriba, int alto) const
{
    const QHeaderView& cabezas = *Tabla->horizontalHeader();
    // Cells count from 1 and header sections from 0.
    const int primera = static_cast<int>(desde) - 1;
    const int última = static_cast<int>(hasta) - 1;
    const int izquierda = cabezas.sectionPosition(primera);
    // The last pixel of the last column stays free: a section at 100 that is 40 wide gives a width
    // of 39.
    const int derecha = cabezas.sectionPosition(última) + cabezas.sectionSize(última) - 1;
    return {Tabla->x() + izquierda, arriba, derecha - izquierda, alto};
}

void CuadroDePlantilla::Colocar()
{
    const int margen = Medida(45);
    const int altoDeTotales = Medida(225);
    const int altoDeFlechas = VistaDeJugadores::AltoDeFlechas();
    // The table takes its place first, because all the geometry below is read from it and its
    // header. Above it remains the strip of totals with a margin on either side, below it the
    // arrows and a margin.
    Tabla->Ocupar(rect().adjusted(margen, altoDeTotales + 2 * margen, -margen, -altoDeFlechas - margen));

    // With the header at 100, 60 high, and arrows of 12, this is 147: the arrows cover 147 to 158
    // and leave the header's last row, 159, free.
    const int finDeCabezas = Tabla->y() + Tabla->horizontalHeader()->height() - altoDeFlechas - 1;
    for (const auto& [flecha, orden] : flechas_) {
        // `bottom()` is the last row inside the table, so one more is the first row under it.
        const int arriba = orden.ascendente ? Tabla->geometry().bottom() + 1 : finDeCabezas;
        flecha->setGeometry(Columnas(orden.columna, orden.columna, arriba, altoDeFlechas));
    }
    Estrella->setGeometry(
        Columnas(Celda::Estrellas, Celda::Estrellas, Tabla->y(), finDeCabezas - Tabla->y()) -
        (QMargins() + Medida(22)));

    // A label wider than its columns grows to both sides, and gives way to the one at its right.
    int tope = width() - margen;
    // From right to left, so that the limit `tope` is known before each label is placed.
    for (const auto& [etiqueta, desde, hasta] : QList(encabezamientos_.rbegin(), encabezamientos_.rend())) {
        QRect lugar = Columnas(desde, hasta, margen, altoDeTotales);
        const int falta = std::max(0, etiqueta->sizeHint().width() - lugar.width());
        // An odd shortage gives its extra pixel to the right: 7 missing pixels become 3 at the
        // left and 4 at the right.
        lugar.adjust(-falta / 2, 0, falta - falta / 2, 0);
        // A label 120 wide that would start at 400 with its limit at 500 moves back to 380. The
        // left margin has the last word, even over that limit.
        lugar.moveLeft(std::max(margen, std::min(lugar.left(), tope - lugar.width())));
        etiqueta->setGeometry(lugar);
        tope = lugar.left() - Medida(30);
    }
}
