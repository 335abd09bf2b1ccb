/*
 * Keeps the stack of child windows and shows the front one. Traer and Quitar both note the front
 * window, change the stack, and let CambiarDeFrente compare the two.
 */
#include "platform/ui/escritorio.h"

#include "platform/ui/dibujo.h"
#include "platform/ui/disposicion.h"
#include "platform/ui/ventana.h"

Escritorio::Escritorio()
{
    auto* fondo = new Dibujo("Fondo", "escritorio", Dibujo::Ajuste::Estirado);
    fondo->setLayout(Ceñida(Columna({})));
    setObjectName("Escritorio");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(fondo);
}

void Escritorio::Traer(Ventana* ventana)
{
    Ventana* anterior = AlFrente();
    // Erasing first keeps each window in the stack once, so bringing an open one forward merely
    // moves it.
    std::erase(pila_, ventana);
    pila_.push_back(ventana);
    CambiarDeFrente(anterior);
}

void Escritorio::Quitar(Ventana* ventana)
{
    Ventana* anterior = AlFrente();
    std::erase(pila_, ventana);
    CambiarDeFrente(anterior);
}

void Escritorio::CambiarDeFrente(Ventana* anterior)
{
    Ventana* ventana = AlFrente();
    if (ventana == anterior)
        return;
    // After Quitar this is the window just removed, so it must still exist here.
    if (anterior)
        anterior->hide();
    // A window begins at its top, however far the one before was scrolled.
    ensureVisible(0, 0);
    if (ventana)
        ventana->PasarAlFrente();
}
