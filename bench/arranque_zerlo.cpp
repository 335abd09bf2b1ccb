/*
 * Builds the whole application and reports its status once its main window has been painted.
 */
#include "app/aplicacion.h"
#include "bench/primerpintado.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    Aplicación zerlo(QApplication::primaryScreen()->availableSize());
    return PrimerPintado::Esperar(zerlo.VentanaPrincipal());
}
