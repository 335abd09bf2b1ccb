/*
 * Paints shield-shaped badges from a small table of colours and stripe angles, and returns them as
 * encoded images. RutaDeLogo turns a team id into the path of its badge, and Logo turns that path
 * back into the picture by comparing it with the path that each table row builds. Nothing is kept
 * between calls, so a badge is drawn anew for each request.
 */
#include "standin/logos.h"

#include "standin/demo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace sustituto {
namespace {

struct Escudo {
    int equipo;
    const char* formato;
    QRgb campo;
    QRgb franjas;
    int inclinación;

    QString Ruta() const { return QString("/Logos/%1.%2").arg(equipo).arg(formato); }
};

constexpr Escudo kEscudos[] = {
    {kEquipoRival, "jpg", 0xF7F3E8, 0xC8372D, 0}, {kEquipoDeDemo, "png", 0x1E6B45, 0xF7F3E8, 45},
    {482114, "png", 0xF2B632, 0x7A2E1D, 90},      {30211, "jpg", 0x4B2A7B, 0xE3C567, -45},
    {74257, "png", 0x1F5FA8, 0xBFE0F5, 90},
};

QImage Dibujar(const Escudo& escudo)
{
    const QColor tinta(0x22, 0x2A, 0x35);
    const QPointF centro(60, 56);
    QPainterPath contorno({60, 6});
    contorno.quadTo(82, 18, 106, 16);
    contorno.cubicTo(108, 70, 94, 98, 60, 114);
    contorno.cubicTo(26, 98, 12, 70, 14, 16);
    contorno.quadTo(38, 18, 60, 6);

    QImage imagen(120, 120, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillPath(contorno, QColor(escudo.campo));

    QPainterPath franjas;
    // Stripes 14 wide at these offsets leave gaps of 14 and lie evenly about zero, the point that
    // they then turn around.
    for (const int x : {-35, -7, 21})
        franjas.addRect(x, -80, 14, 160);
    // The call written last acts first on the points: the stripes turn about the origin and only
    // then move to the shield's centre.
    const QTransform giro = QTransform().translate(centro.x(), centro.y()).rotate(escudo.inclinación);
    pintor.fillPath(giro.map(franjas).intersected(contorno), QColor(escudo.franjas));
    pintor.strokePath(contorno, QPen(tinta, 4));

    pintor.setPen(QPen(tinta, 2));
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(centro, 18, 18);
    QPolygonF parche;
    // Five corners, from 90 to 378 degrees; 450 would repeat the first.
    for (int ángulo = 90; ángulo < 450; ángulo += 72) {
        parche << centro + QLineF::fromPolar(7, ángulo).p2();
        pintor.drawLine(QLineF::fromPolar(17, ángulo).translated(centro));
    }
    pintor.setBrush(tinta);
    pintor.drawPolygon(parche);
    pintor.end();
    return imagen;
}

} // namespace

QString RutaDeLogo(int equipo)
{
    for (const Escudo& escudo : kEscudos)
        if (escudo.equipo == equipo)
            return escudo.Ruta();
    return {};
}

QByteArray Logo(const QString& ruta)
{
    QBuffer archivo;
    for (const Escudo& escudo : kEscudos)
        if (escudo.Ruta() == ruta)
            Dibujar(escudo).save(&archivo, escudo.formato, 85);
    return archivo.data();
}

} // namespace sustituto
