/*
 * Plays a country's flag from a GIF file, stretched over a widget of fixed size. Choosing a
 * country replaces the movie, each new frame asks for a repaint, and the repaint draws the movie's
 * current picture. Show and hide events resume and pause it.
 */
#include "myteam/ui/banderaanimada.h"

#include "platform/archivos.h"
#include "platform/ui/escala.h"
#include "shared/numeros.h"
#include "shared/paises.h"

#include <QPainter>

BanderaAnimada::BanderaAnimada()
{
    setObjectName("AnimatedGIF(0)");
    setFixedSize(Medida(1020), Medida(750));
}

void BanderaAnimada::AnimarBandera(const QString& país)
{
    // The repaint is asked for before the file is looked up, so the former flag also goes when the
    // new country has none.
    AnimationTimer.reset();
    update();
    const QString ruta = RutaDeBandera(EnteroDecimalInicial(país));
    if (!ExisteArchivo(ruta))
        return;
    AnimationTimer = std::make_unique<QMovie>(ruta, "gif", this);
    AnimationTimer->setObjectName("AnimationTimer");
    connect(AnimationTimer.get(), &QMovie::frameChanged, this, [this] { update(); });
    AnimationTimer->start();
    // A movie started while the widget is hidden would run unseen, since no hide event follows to
    // pause it.
    Pausar(!isVisible());
}

void BanderaAnimada::paintEvent(QPaintEvent*)
{
    if (!AnimationTimer)
        return;
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawPixmap(rect(), AnimationTimer->currentPixmap());
}

void BanderaAnimada::showEvent(QShowEvent*)
{
    Pausar(false);
}

void BanderaAnimada::hideEvent(QHideEvent*)
{
    Pausar(true);
}

void BanderaAnimada::Pausar(bool pausa)
{
    // A flag that has used up its loops stays stopped.
    if (AnimationTimer && AnimationTimer->state() != QMovie::NotRunning)
        AnimationTimer->setPaused(pausa);
}
