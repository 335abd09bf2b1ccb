#include "platform/ui/colores.h"

#include <QWidget>

void FijarColor(QWidget& control, QPalette::ColorRole papel, const QColor& color)
{
    QPalette paleta = control.palette();
    paleta.setColor(papel, color);
    control.setPalette(paleta);
}
