/*
 * Draws histories as lines with dots over a grid of days and levels. The two factories fix
 * colours, scale and the value each line takes from a snapshot, while `FijarPeriodo` and `Trazar`
 * store what to show and ask for a repaint. `Punto` alone maps a day and a level to pixels: the
 * axes and the lines use it directly, and the mouse handler works backwards from it to name the
 * day and level under the pointer.
 */
#include "myteam/ui/grafica.h"

#include "platform/regional.h"
#include "platform/ui/formularios.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kValor = 579;
constexpr int kLeyendaDeEstado = 580;
constexpr int kLeyendaDePosiciones = 581;

constexpr QColor kRetícula{44, 44, 52};

} // namespace

Gráfica* Gráfica::DeEstado()
{
    // Form and stamina reach 8; the level above it only leaves room over the top dots.
    return new Gráfica("Gráfica1", "Días", "Días2", 9, 8, kLeyendaDeEstado,
                       {{color::kRojo, &HitoDeJugador::forma}, {color::kAzul, &HitoDeJugador::condición}});
}

Gráfica* Gráfica::DePosiciones()
{
    constexpr PorPosición<QColor> kColores = {
        {color::kRojo, color::kAzul, color::kVerde, color::kAmarillo, color::kMagenta, color::kCian}};
    std::vector<Serie> series;
    series.reserve(kPosiciones.size());
    for (const Posición posición : kPosiciones) {
        // The function outlives the loop, so it keeps its own copy of `posición`. Where `forma`
        // tests false, the snapshot gives no point for any position, whatever `valores` holds.
        series.push_back({kColores[posición], [posición](const HitoDeJugador& hito) {
                              return hito.forma ? std::optional<double>(hito.valores[posición])
                                                : std::nullopt;
                          }});
    }
    return new Gráfica("Gráfica2", "Días3", "Días4", 10, 10, kLeyendaDePosiciones, series);
}

Gráfica::Gráfica(const QString& nombre, const QString& nombreDeDías, const QString& nombreDeUnidad, int techo,
                 int rotulados, int leyenda, std::vector<Serie> series)
    : techo_(techo), rotulados_(rotulados), leyenda_(leyenda), series_(std::move(series)),
      días_(new Etiqueta(nombreDeDías)), unidad_(Rótulo(nombreDeUnidad, Ranura(ranura::kDías)))
{
    setObjectName(nombre);
    // Without tracking, move events would come only while a button is held, and the tooltip would
    // not follow the pointer.
    setMouseTracking(true);
    for (Etiqueta* etiqueta : {días_, unidad_}) {
        etiqueta->ConColor(color::kGris)
            ->ConLetra(Letra(6.4))
            ->setContentsMargins(Medida(22), 0, Medida(22), 0);
        Teñir(etiqueta, color::kNegro);
    }
    setLayout(Columna({Hueco{}, Ceñida(Fila({Hueco{}, días_, unidad_}))}));
    layout()->setContentsMargins(0, 0, Medida(60), 0);
    // Setting the stored period again rebuilds the tooltips, which contain a word from `Texto`.
    AlRotular(this, [this] { FijarPeriodo(periodo_); });
}

void Gráfica::FijarPeriodo(const PeriodoDeHistoria& periodo)
{
    periodo_ = periodo;
    días_->setNum(periodo.Días);
    for (Etiqueta* etiqueta : {días_, unidad_})
        etiqueta->setToolTip(periodo.FechaPrimeraHrf.isValid() ? días_->text() + ' ' + Texto(ranura::kDías)
                                                               : "");
    update();
}

// The lines join the snapshots in the order given, so they must come sorted by date.
void Gráfica::Trazar(std::vector<HitoDeJugador> historia)
{
    historia_ = std::move(historia);
    update();
}

QRectF Gráfica::Lienzo() const
{
    // The margins hold the level numbers, and keep the outermost dots whole.
    return QRectF(rect()).adjusted(Medida(285), Medida(90), -Medida(90), -Medida(75));
}

QPointF Gráfica::Punto(double día, double nivel) const
{
    const QRectF lienzo = Lienzo();
    const double AltoNivel = lienzo.height() / techo_;
    // Levels count up while y counts down, hence the subtraction. With 180 pixels and a ceiling of
    // 9, a level takes 20: level 8 lies 20 below the top edge and level 0 on the lower one.
    return lienzo.topLeft() + QPointF(día * periodo_.AnchoDía(lienzo.width()), (techo_ - nivel) * AltoNivel);
}

void Gráfica::PintarEjes(QPainter& pintor) const
{
    const int marca = Medida(75);
    pintor.setFont(Letra(6));
    for (int nivel = 1; nivel <= rotulados_; ++nivel) {
        const QPoint origen = Punto(0, nivel).toPoint();
        // The top level is the upper edge, which needs no line of its own.
        if (nivel < techo_) {
            pintor.setPen(kRetícula);
            pintor.drawLine(origen, QPoint(width(), origen.y()));
            pintor.setPen(color::kBlanco);
            pintor.drawLine(origen - QPoint(marca, 0), origen);
        }
        pintor.setPen(color::kGris);
        // The box is one pixel high and does not clip, so the number is centred on its grid line.
        // It ends half a tick's length before the tick.
        pintor.drawText(QRect(0, origen.y(), origen.x() - marca * 3 / 2, 1),
                        Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(nivel));
    }
    // Closer than this, the day ticks would merge into a bar.
    constexpr double kMenorSeparación = 2;
    // The levels are already drawn, so only the day ticks are left out.
    if (periodo_.AnchoDía(Lienzo().width()) < kMenorSeparación)
        return;
    pintor.setPen(color::kBlanco);
    for (int día = 1; día < periodo_.Días; ++día) {
        const int x = qRound(Punto(día, 0).x());
        pintor.drawLine(x, height() - marca, x, height());
    }
}

void Gráfica::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    PintarPlaca(pintor, rect(), color::kNegro);
    // The axes come before antialiasing is switched on, which keeps their thin lines sharp, and
    // under the series.
    PintarEjes(pintor);

    // A hand-edited file can hold any value; the painter copes only with those near the pane.
    constexpr double kLejos = 1e5;
    const qreal grosor = Medida(240) / 10.0;
    pintor.setRenderHint(QPainter::Antialiasing);
    for (const Serie& serie : series_) {
        // The points are gathered first so that the dots can be painted over all the lines of
        // their series. A snapshot without a value is skipped, and the line runs straight on to
        // the next one.
        QList<QPointF> puntos;
        for (const HitoDeJugador& hito : historia_) {
            if (const auto nivel = serie.valor(hito)) {
                // The distance is counted in days, not in snapshots, so gaps in the history keep
                // their width.
                const QPointF punto = Punto(periodo_.FechaPrimeraHrf.daysTo(hito.fecha), *nivel);
                puntos += {std::clamp(punto.x(), -kLejos, kLejos), std::clamp(punto.y(), -kLejos, kLejos)};
            }
        }
        pintor.setPen(QPen(serie.color, grosor));
        for (qsizetype i = 1; i < puntos.size(); ++i)
            pintor.drawLine(puntos[i - 1], puntos[i]);
        // The round cap turns each point into a disc twice as wide as the line.
        pintor.setPen(QPen(color::kBlanco, 2 * grosor, Qt::SolidLine, Qt::RoundCap));
        pintor.drawPoints(puntos.constData(), static_cast<int>(puntos.size()));
    }
}

void Gráfica::mouseMoveEvent(QMouseEvent* evento)
{
    const QPointF lugar = evento->position() - Punto(0, techo_);
    // One day to the right and one level down, in pixels; dividing by it undoes `Punto`.
    const QPointF paso = Punto(1, techo_ - 1) - Punto(0, techo_);
    const qint64 día = std::max<qint64>(0, RedondearEntero(lugar.x() / paso.x()));
    // With 20 pixels to a level and a ceiling of 9, a pointer 45 below the top gives 2.25, rounded
    // to 2, and so level 7.
    const qint64 nivel = techo_ - RedondearEntero(lugar.y() / paso.y());
    // Left of the graph the day has been held at 0, so only days past the end, or a period without
    // a valid first date, clear the tooltip.
    const bool dentro = periodo_.FechaPrimeraHrf.isValid() && día <= periodo_.Días;
    setToolTip(dentro ? QString("%1 | %2 %3 (%4)")
                            .arg(FormatoDeFecha(periodo_.FechaPrimeraHrf.addDays(día)), Texto(kValor),
                                 QString::number(nivel), Texto(leyenda_))
                      : QString());
}
