/*
 * Paints the SVG art and the rounded plates. Arte and Dibujo both draw through PintarArte, which
 * keeps one renderer per picture name, so that a file is parsed only at its first use. The cache
 * has no lock, so painting belongs on one thread.
 */
#include "platform/ui/dibujo.h"

#include "platform/ui/escala.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

void PintarArte(QPainter& pintor, const QString& nombre, const QRect& lugar, Qt::AspectRatioMode proporción)
{
    // Drawing the shapes anew is quicker than filling a pixmap of a window's size, and sharp at any scale.
    static std::map<QString, QSvgRenderer*> leídos;
    QSvgRenderer*& arte = leídos[nombre];
    if (!arte)
        arte = new QSvgRenderer(":/art/" + nombre + ".svg", qGuiApp);
    // A 200 × 100 picture in a 100 × 100 place becomes 100 × 50 under KeepAspectRatio, and
    // centring leaves 25 above and below; IgnoreAspectRatio fills the place.
    QRectF destino({}, arte->viewBoxF().size().scaled(lugar.size(), proporción));
    destino.moveCenter(QRectF(lugar).center());
    arte->render(&pintor, destino);
}

QPixmap Arte(const QString& nombre, QSize tamaño)
{
    QPixmap imagen(tamaño * qGuiApp->devicePixelRatio());
    imagen.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    PintarArte(pintor, nombre, {{}, tamaño});
    pintor.end();
    return imagen;
}

void PintarPlaca(QPainter& pintor, const QRect& lugar, const QColor& fondo, const QColor& borde)
{
    const qreal radio = Medida(50);
    // A pen straddles its outline, so the plate shrinks by half a pixel on each side to keep a
    // one-pixel border inside `lugar`.
    const qreal mitadDelBorde = borde.isValid() ? 0.5 : 0;
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(borde.isValid() ? QPen(borde) : QPen(Qt::NoPen));
    pintor.setBrush(fondo);
    pintor.drawRoundedRect(QRectF(lugar) - (QMarginsF() + mitadDelBorde), radio, radio);
    pintor.restore();
}

Dibujo::Dibujo(const QString& nombre, QString arte, Ajuste ajuste) : arte_(std::move(arte)), ajuste_(ajuste)
{
    setObjectName(nombre);
}

void Dibujo::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // Maps x to width() − x, so the left edge lands on the right one.
    if (ajuste_ == Ajuste::Reflejado)
        pintor.setTransform(QTransform(-1, 0, 0, 1, width(), 0));
    const auto proporción = ajuste_ == Ajuste::Centrado ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    PintarArte(pintor, arte_, rect(), proporción);
}
