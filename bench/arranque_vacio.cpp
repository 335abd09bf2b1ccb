/*
 * Shows an empty Qt window, as the baseline for start-up time and memory.
 */
#include "bench/primerpintado.h"

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    QWidget vacía;
    return PrimerPintado::Esperar(vacía);
}
