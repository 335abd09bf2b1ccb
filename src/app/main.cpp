/*
 * Creates the QApplication first, since the primary screen that sizes the program can only be
 * asked for afterwards.
 */
#include "app/aplicacion.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    Aplicación zerlo(QApplication::primaryScreen()->availableSize());
    zerlo.VentanaPrincipal().showMaximized();
    return QApplication::exec();
}
