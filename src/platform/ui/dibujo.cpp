#include "platform/ui/dibujo.h"

#include "platform/ui/escala.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

QString Ruta(const QString& arte)
{
    return ":/art/" + arte + ".svg";
}

QPixmap Renderizar(const QString& nombre, QSize tamaño, Qt::AspectRatioMode proporción)
{
    const qreal densidad = qGuiApp->devicePixelRatio();
    const QString clave = QString("%1 %2 %3 %4 %5")
                              .arg(nombre)
                              .arg(tamaño.width())
                              .arg(tamaño.height())
                              .arg(proporción)
                              .arg(densidad);
    QPixmap imagen;
    if (tamaño.isEmpty() || QPixmapCache::find(clave, &imagen))
        return imagen;

    imagen = QPixmap(tamaño * densidad);
    imagen.fill(Qt::transparent);
    QSvgRenderer arte(Ruta(nombre));
    arte.setAspectRatioMode(proporción);
    QPainter pintor(&imagen);
    arte.render(&pintor);
    pintor.end();
    imagen.setDevicePixelRatio(densidad);
    QPixmapCache::insert(clave, imagen);
    return imagen;
}

} // namespace

QPixmap Arte(const QString& nombre, QSize tamaño)
{
    return Renderizar(nombre, tamaño, Qt::IgnoreAspectRatio);
}

void PintarPlaca(QPainter& pintor, const QRect& lugar, const QColor& fondo, const QColor& borde)
{
    const qreal radio = Medida(50);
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
    if (ajuste_ == Ajuste::Reflejado)
        pintor.setTransform(QTransform(-1, 0, 0, 1, width(), 0));
    const auto proporción = ajuste_ == Ajuste::Centrado ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    pintor.drawPixmap(0, 0, Renderizar(arte_, size(), proporción));
}
