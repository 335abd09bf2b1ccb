/*
 * Draws a vertical gauge and handles its mouse input. Carril fixes the track, AlturaDe turns a
 * value into a height on it, and Seguir does the reverse for the pointer, so a change to one
 * mapping needs the same change in the other. A left press moves the value and starts a drag,
 * which lasts until the release.
 */
#include "tools/capture/ui/barradenivel.h"

#include "platform/ui/formularios.h"
#include "shared/niveles.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kAnchoDelCarril = 300;
constexpr QSize kMando(480, 105);

} // namespace

BarraDeNivel::BarraDeNivel(int mínimo, int máximo) : QSlider(Qt::Vertical)
{
    setRange(mínimo, máximo);
    // Qt's default page step of 10 would cross a range of 0 to 9 in one go.
    setPageStep(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRectF BarraDeNivel::Carril() const
{
    const int lado = (width() - Medida(kAnchoDelCarril)) / 2;
    // Half the handle and one pixel more, so that the handle is not clipped at either end. A
    // handle 7 pixels high leaves 4.
    const int extremo = Medida(kMando.height()) / 2 + 1;
    return rect().adjusted(lado, extremo, -lado, -extremo);
}

double BarraDeNivel::AlturaDe(int valor) const
{
    // In a range of 0 to 8 on a track 160 high, value 2 lies 40 above the bottom. The range must
    // hold more than one value, or this divides by zero.
    return Carril().bottom() - Carril().height() * (valor - minimum()) / (maximum() - minimum());
}

QPointF BarraDeNivel::CentroDelMando() const
{
    return {Carril().center().x(), AlturaDe(value())};
}

void BarraDeNivel::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRectF carril = Carril();
    QRectF lleno = carril;
    lleno.setTop(AlturaDe(value()));
    pintor.fillRect(carril, color::kCampo);
    pintor.fillRect(lleno, color::kCielo);

    // A notch for each level; a longer range would be nothing but notches.
    if (maximum() <= kNivelMáximo) {
        // The two ends are the edges of the track and get no notch: 0 to 8 has seven.
        for (int valor = minimum() + 1; valor < maximum(); ++valor)
            pintor.fillRect(QRectF(carril.left(), AlturaDe(valor), carril.width(), 1), color::kBlanco);
    }

    QRectF mando(0, 0, Medida(kMando.width()), Medida(kMando.height()));
    mando.moveCenter(CentroDelMando());
    PintarPlaca(pintor, mando.toRect(), hasFocus() ? color::kOro : color::kMarino, color::kMarino);
}

void BarraDeNivel::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return;
    Seguir(*evento);
    // This flag is what mouseMoveEvent checks before it follows the pointer.
    setSliderDown(true);
}

void BarraDeNivel::mouseMoveEvent(QMouseEvent* evento)
{
    if (isSliderDown())
        Seguir(*evento);
}

void BarraDeNivel::Seguir(const QMouseEvent& ratón)
{
    // A pointer 45 above the bottom of a track 160 high gives 0.28, which in a range of 0 to 8 is
    // 2.25 and rounds to 2. Beyond the track the fraction leaves 0 to 1, and setValue brings the
    // result back into range.
    const double parte = (Carril().bottom() - ratón.position().y()) / Carril().height();
    setValue(minimum() + qRound(parte * (maximum() - minimum())));
}

void BarraDeNivel::mouseReleaseEvent(QMouseEvent*)
{
    setSliderDown(false);
}
